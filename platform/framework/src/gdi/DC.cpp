#include <tvkfwk/gdi/DC.h>

#include "objects/WrapperMap.h"

#include <tvkfwk/gdi/SelectedObject.h>

IMPLEMENT_DYNAMIC(CDC, CObject)

namespace
{
WrapperMap<CDC, &CDC::m_hDC> g_contexts;

template <class Wrapper>
Wrapper* Select(HDC hDC, Wrapper* pObject)
{
    return Wrapper::FromHandle(static_cast<decltype(HandleOf(pObject))>(::SelectObject(hDC, HandleOf(pObject))));
}

/// A frame of the given thickness just inside `pRect`; nothing for null.
void CreateOutline(CRgn& outline, const RECT* pRect, SIZE thickness)
{
    const CRect outer = pRect && !::IsRectEmpty(pRect) ? CRect(*pRect) : CRect();
    outline.CreateRectRgnIndirect(outer);

    CRect inner = outer;
    inner.DeflateRect(thickness);
    if (inner.IsRectEmpty())
        return;

    CRgn hole;
    hole.CreateRectRgnIndirect(inner);
    outline.CombineRgn(&outline, &hole, RGN_DIFF);
}
} // namespace

CDC::~CDC()
{
    DeleteDC();
}

CDC* CDC::FromHandle(HDC hDC)
{
    return g_contexts.FromHandle(hDC);
}

BOOL CDC::Attach(HDC hDC)
{
    if (hDC != m_hDC)
        DeleteDC();
    return g_contexts.Attach(*this, hDC);
}

HDC CDC::Detach()
{
    return g_contexts.Detach(*this);
}

BOOL CDC::DeleteDC()
{
    return m_hDC && ::DeleteDC(Detach());
}

CPen* CDC::SelectObject(CPen* pPen)
{
    return Select(m_hDC, pPen);
}

CBrush* CDC::SelectObject(CBrush* pBrush)
{
    return Select(m_hDC, pBrush);
}

CFont* CDC::SelectObject(CFont* pFont)
{
    return Select(m_hDC, pFont);
}

CBitmap* CDC::SelectObject(CBitmap* pBitmap)
{
    return Select(m_hDC, pBitmap);
}

CPalette* CDC::SelectPalette(CPalette* pPalette, BOOL bForceBackground)
{
    return CPalette::FromHandle(::SelectPalette(m_hDC, HandleOf(pPalette), bForceBackground));
}

CPoint CDC::GetViewportOrg() const
{
    CPoint origin;
    ::GetViewportOrgEx(m_hDC, &origin);
    return origin;
}

CPoint CDC::SetViewportOrg(int x, int y)
{
    CPoint previous;
    ::SetViewportOrgEx(m_hDC, x, y, &previous);
    return previous;
}

CPoint CDC::GetWindowOrg() const
{
    CPoint origin;
    ::GetWindowOrgEx(m_hDC, &origin);
    return origin;
}

CPoint CDC::SetWindowOrg(int x, int y)
{
    CPoint previous;
    ::SetWindowOrgEx(m_hDC, x, y, &previous);
    return previous;
}

CPoint CDC::SetBrushOrg(int x, int y)
{
    CPoint previous;
    ::SetBrushOrgEx(m_hDC, x, y, &previous);
    return previous;
}

void CDC::FillSolidRect(const RECT* pRect, COLORREF color)
{
    // Opaque text of no characters fills without a brush.
    const COLORREF previous = SetBkColor(color);
    ::ExtTextOut(m_hDC, 0, 0, ETO_OPAQUE, pRect, nullptr, 0, nullptr);
    SetBkColor(previous);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color)
{
    FillSolidRect(CRect(x, y, x + cx, y + cy), color);
}

void CDC::Draw3dRect(const RECT* pRect, COLORREF topLeft, COLORREF bottomRight)
{
    const CRect rect = *pRect;
    Draw3dRect(rect.left, rect.top, rect.Width(), rect.Height(), topLeft, bottomRight);
}

void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight)
{
    if (cx <= 0 || cy <= 0)
        return;
    FillSolidRect(x, y, cx - 1, 1, topLeft);
    FillSolidRect(x, y, 1, cy - 1, topLeft);
    FillSolidRect(x + cx - 1, y, 1, cy, bottomRight);
    FillSolidRect(x, y + cy - 1, cx, 1, bottomRight);
}

void CDC::DrawDragRect(const RECT* pRect, SIZE size, const RECT* pRectLast, SIZE sizeLast, CBrush* pBrush,
                       CBrush* pBrushLast)
{
    CBrush halftone;
    halftone.CreateHalftoneBrush();
    const HBRUSH hBrush = pBrush ? *pBrush : halftone;
    const HBRUSH hBrushLast = pBrushLast ? *pBrushLast : halftone;

    CRgn outline;
    CRgn lastOutline;
    CreateOutline(outline, pRect, size);
    CreateOutline(lastOutline, pRectLast, sizeLast);

    const SavedDC saved(m_hDC);
    SetROP2(R2_XORPEN);
    SetTextColor(RGB(0, 0, 0));
    SetBkColor(RGB(255, 255, 255));
    if (hBrush == hBrushLast)
        outline.CombineRgn(&outline, &lastOutline, RGN_XOR);
    else
        ::FillRgn(m_hDC, lastOutline, hBrushLast);
    ::FillRgn(m_hDC, outline, hBrush);
}

CBrush* CDC::GetHalftoneBrush()
{
    static CBrush brush;
    if (!brush.m_hObject)
        brush.CreateHalftoneBrush();
    return &brush;
}

BOOL CDC::BitBlt(int x, int y, int cx, int cy, CDC* pSource, int xSource, int ySource, DWORD dwRop)
{
    return ::BitBlt(m_hDC, x, y, cx, cy, pSource ? pSource->m_hDC : nullptr, xSource, ySource, dwRop);
}

BOOL CDC::StretchBlt(int x, int y, int cx, int cy, CDC* pSource, int xSource, int ySource, int cxSource, int cySource,
                     DWORD dwRop)
{
    return ::StretchBlt(m_hDC, x, y, cx, cy, *pSource, xSource, ySource, cxSource, cySource, dwRop);
}

BOOL CDC::ExtTextOut(int x, int y, UINT nOptions, const RECT* pRect, const CString& text, const int* pWidths)
{
    return ::ExtTextOut(m_hDC, x, y, nOptions, pRect, text, text.GetLength(), pWidths);
}

CSize CDC::GetTextExtent(const char* pText, int nCount) const
{
    CSize extent;
    ::GetTextExtentPoint32(m_hDC, pText, nCount, &extent);
    return extent;
}

CRect ClipBox(const CDC& dc)
{
    CRect box;
    dc.GetClipBox(&box);
    return box;
}
