#pragma once

#include <tvkfwk/gdi/GdiObject.h>
#include <tvkfwk/strings/String.h>

class CWnd;

/// A device context. It deletes the one that it holds when it goes, so detach a borrowed one first, or use FromHandle.
class TVKFWK_API CDC : public CObject
{
    DECLARE_DYNAMIC(CDC)

    CDC() = default;
    ~CDC() override;

    /// The object that holds `hDC`, else a wrapper that lasts until idle time; null for null.
    static CDC* FromHandle(HDC hDC);

    operator HDC() const { return m_hDC; }
    BOOL Attach(HDC hDC);
    HDC Detach();
    BOOL DeleteDC();

    /// A memory context like `pDC`, or like the screen for null.
    BOOL CreateCompatibleDC(CDC* pDC) { return Attach(::CreateCompatibleDC(pDC ? pDC->m_hDC : nullptr)); }

    int GetDeviceCaps(int nIndex) const { return ::GetDeviceCaps(m_hDC, nIndex); }
    int SaveDC() { return ::SaveDC(m_hDC); }
    BOOL RestoreDC(int nSavedDC) { return ::RestoreDC(m_hDC, nSavedDC); }

    // Selecting returns what was selected before. SelectedObject pairs the two calls.
    HGDIOBJ SelectObject(HGDIOBJ hObject) { return ::SelectObject(m_hDC, hObject); }
    CPen* SelectObject(CPen* pPen);
    CBrush* SelectObject(CBrush* pBrush);
    CFont* SelectObject(CFont* pFont);
    CBitmap* SelectObject(CBitmap* pBitmap);
    CPalette* SelectPalette(CPalette* pPalette, BOOL bForceBackground);
    UINT RealizePalette() { return ::RealizePalette(m_hDC); }

    // Colours and modes.
    COLORREF GetTextColor() const { return ::GetTextColor(m_hDC); }
    COLORREF SetTextColor(COLORREF color) { return ::SetTextColor(m_hDC, color); }
    COLORREF GetBkColor() const { return ::GetBkColor(m_hDC); }
    COLORREF SetBkColor(COLORREF color) { return ::SetBkColor(m_hDC, color); }
    int GetBkMode() const { return ::GetBkMode(m_hDC); }
    int SetBkMode(int nMode) { return ::SetBkMode(m_hDC, nMode); }
    int SetROP2(int nMode) { return ::SetROP2(m_hDC, nMode); }
    int SetStretchBltMode(int nMode) { return ::SetStretchBltMode(m_hDC, nMode); }
    UINT SetTextAlign(UINT nFlags) { return ::SetTextAlign(m_hDC, nFlags); }
    int SetMapMode(int nMode) { return ::SetMapMode(m_hDC, nMode); }

    // Origins. Setting one returns the one before.
    CPoint GetViewportOrg() const;
    CPoint SetViewportOrg(int x, int y);
    CPoint SetViewportOrg(POINT point) { return SetViewportOrg(point.x, point.y); }
    CPoint GetWindowOrg() const;
    CPoint SetWindowOrg(int x, int y);
    CPoint SetWindowOrg(POINT point) { return SetWindowOrg(point.x, point.y); }
    CPoint SetBrushOrg(int x, int y);
    void LPtoDP(POINT* pPoints, int nCount = 1) const { ::LPtoDP(m_hDC, pPoints, nCount); }
    void DPtoLP(POINT* pPoints, int nCount = 1) const { ::DPtoLP(m_hDC, pPoints, nCount); }

    // Clipping.
    int GetClipBox(RECT* pRect) const { return ::GetClipBox(m_hDC, pRect); }
    BOOL RectVisible(const RECT* pRect) const { return ::RectVisible(m_hDC, pRect); }
    int SelectClipRgn(CRgn* pRgn, int nMode = RGN_COPY) { return ::ExtSelectClipRgn(m_hDC, HandleOf(pRgn), nMode); }
    int IntersectClipRect(int l, int t, int r, int b) { return ::IntersectClipRect(m_hDC, l, t, r, b); }
    int IntersectClipRect(const RECT* p) { return IntersectClipRect(p->left, p->top, p->right, p->bottom); }
    int ExcludeClipRect(int l, int t, int r, int b) { return ::ExcludeClipRect(m_hDC, l, t, r, b); }
    int ExcludeClipRect(const RECT* p) { return ExcludeClipRect(p->left, p->top, p->right, p->bottom); }

    // Lines and shapes.
    void MoveTo(int x, int y) { ::MoveToEx(m_hDC, x, y, nullptr); }
    void MoveTo(POINT point) { MoveTo(point.x, point.y); }
    BOOL LineTo(int x, int y) { return ::LineTo(m_hDC, x, y); }
    BOOL LineTo(POINT point) { return LineTo(point.x, point.y); }
    BOOL Polyline(const POINT* pPoints, int nCount) { return ::Polyline(m_hDC, pPoints, nCount); }
    BOOL Polygon(const POINT* pPoints, int nCount) { return ::Polygon(m_hDC, pPoints, nCount); }
    BOOL Rectangle(int l, int t, int r, int b) { return ::Rectangle(m_hDC, l, t, r, b); }
    BOOL Rectangle(const RECT* p) { return Rectangle(p->left, p->top, p->right, p->bottom); }
    BOOL Ellipse(const RECT* p) { return ::Ellipse(m_hDC, p->left, p->top, p->right, p->bottom); }
    BOOL RoundRect(const RECT* p, POINT corner)
    {
        return ::RoundRect(m_hDC, p->left, p->top, p->right, p->bottom, corner.x, corner.y);
    }
    COLORREF GetPixel(int x, int y) const { return ::GetPixel(m_hDC, x, y); }
    COLORREF GetPixel(POINT point) const { return GetPixel(point.x, point.y); }
    COLORREF SetPixel(int x, int y, COLORREF color) { return ::SetPixel(m_hDC, x, y, color); }
    COLORREF SetPixel(POINT point, COLORREF color) { return SetPixel(point.x, point.y, color); }

    // Rectangles and edges.
    void FillRect(const RECT* pRect, CBrush* pBrush) { ::FillRect(m_hDC, pRect, *pBrush); }
    void FillRect(const RECT* pRect, HBRUSH hBrush) { ::FillRect(m_hDC, pRect, hBrush); }
    void FrameRect(const RECT* pRect, CBrush* pBrush) { ::FrameRect(m_hDC, pRect, *pBrush); }
    void FrameRect(const RECT* pRect, HBRUSH hBrush) { ::FrameRect(m_hDC, pRect, hBrush); }
    void InvertRect(const RECT* pRect) { ::InvertRect(m_hDC, pRect); }
    void DrawFocusRect(const RECT* pRect) { ::DrawFocusRect(m_hDC, pRect); }
    BOOL DrawEdge(RECT* pRect, UINT nEdge, UINT nFlags) { return ::DrawEdge(m_hDC, pRect, nEdge, nFlags); }
    BOOL DrawFrameControl(RECT* pRect, UINT nType, UINT nState)
    {
        return ::DrawFrameControl(m_hDC, pRect, nType, nState);
    }

    /// Leaves the context's own colours as they were.
    void FillSolidRect(const RECT* pRect, COLORREF color);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF color);

    /// A frame one pixel wide. The top right and bottom left corners have the second colour.
    void Draw3dRect(const RECT* pRect, COLORREF topLeft, COLORREF bottomRight);
    void Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight);

    /// Inverts an outline of thickness `size` and takes away the one drawn last, if given, without flicker. Null
    /// brushes are the halftone brush. To take the last outline away alone, give an empty `pRect`.
    void DrawDragRect(const RECT* pRect, SIZE size, const RECT* pRectLast, SIZE sizeLast, CBrush* pBrush = nullptr,
                      CBrush* pBrushLast = nullptr);

    /// The shared chequerboard brush.
    static CBrush* GetHalftoneBrush();

    // Bitmaps.
    BOOL PatBlt(int x, int y, int cx, int cy, DWORD dwRop) { return ::PatBlt(m_hDC, x, y, cx, cy, dwRop); }
    BOOL BitBlt(int x, int y, int cx, int cy, CDC* pSource, int xSource, int ySource, DWORD dwRop);
    BOOL StretchBlt(int x, int y, int cx, int cy, CDC* pSource, int xSource, int ySource, int cxSource, int cySource,
                    DWORD dwRop);
    BOOL DrawIcon(int x, int y, HICON hIcon) { return ::DrawIcon(m_hDC, x, y, hIcon); }

    // Text.
    BOOL TextOut(int x, int y, const char* pText, int nCount) { return ::TextOut(m_hDC, x, y, pText, nCount); }
    BOOL TextOut(int x, int y, const CString& text) { return TextOut(x, y, text, text.GetLength()); }
    BOOL ExtTextOut(int x, int y, UINT nOptions, const RECT* pRect, const CString& text, const int* pWidths = nullptr);
    int DrawText(const char* pText, int nCount, RECT* pRect, UINT nFormat)
    {
        return ::DrawText(m_hDC, pText, nCount, pRect, nFormat);
    }
    int DrawText(const CString& text, RECT* pRect, UINT nFormat)
    {
        return DrawText(text, text.GetLength(), pRect, nFormat);
    }
    CSize GetTextExtent(const char* pText, int nCount) const;
    CSize GetTextExtent(const CString& text) const { return GetTextExtent(text, text.GetLength()); }
    BOOL GetTextMetrics(TEXTMETRIC* pMetrics) const { return ::GetTextMetrics(m_hDC, pMetrics); }

    // Printing.
    int StartDoc(const DOCINFO* pInfo) { return ::StartDoc(m_hDC, pInfo); }
    int StartPage() { return ::StartPage(m_hDC); }
    int EndPage() { return ::EndPage(m_hDC); }
    int EndDoc() { return ::EndDoc(m_hDC); }
    int AbortDoc() { return ::AbortDoc(m_hDC); }

    HDC m_hDC = nullptr;
};

/// The smallest rectangle around what can be painted.
TVKFWK_API CRect ClipBox(const CDC& dc);

/// The client area of a window, or the screen for null, until the end of the scope.
class TVKFWK_API CClientDC : public CDC
{
public:
    explicit CClientDC(const CWnd* pWnd);
    ~CClientDC() override;

private:
    HWND m_hWnd;
};

/// A whole window with its frame, or the screen for null, until the end of the scope.
class TVKFWK_API CWindowDC : public CDC
{
public:
    explicit CWindowDC(const CWnd* pWnd);
    ~CWindowDC() override;

private:
    HWND m_hWnd;
};

/// The invalid part of a window, for the handler of WM_PAINT.
class TVKFWK_API CPaintDC : public CDC
{
public:
    explicit CPaintDC(const CWnd* pWnd);
    ~CPaintDC() override;

    PAINTSTRUCT m_ps{};

private:
    HWND m_hWnd;
};
