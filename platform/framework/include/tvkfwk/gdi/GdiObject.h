#pragma once

#include <tvkfwk/geometry/Geometry.h>
#include <tvkfwk/objects/Object.h>

class CDC;

/// Owns a GDI object. Creating or attaching another deletes the one it had.
class TVKFWK_API CGdiObject : public CObject
{
    DECLARE_DYNAMIC(CGdiObject)

    CGdiObject() = default;
    ~CGdiObject() override;

    HGDIOBJ GetSafeHandle() const { return m_hObject; }

    /// FALSE for a null handle.
    BOOL Attach(HGDIOBJ hObject);

    /// Hands the object to the caller.
    HGDIOBJ Detach();
    BOOL DeleteObject();

    int GetObject(int nCount, void* pObject) const { return ::GetObject(m_hObject, nCount, pObject); }

    HGDIOBJ m_hObject = nullptr;
};

/// What the kinds of GDI object have in common, in terms of their own handle type.
template <class Handle>
class TypedGdiObject : public CGdiObject
{
public:
    Handle GetSafeHandle() const { return static_cast<Handle>(m_hObject); }
    operator Handle() const { return GetSafeHandle(); }
    Handle Detach() { return static_cast<Handle>(CGdiObject::Detach()); }
};

// Each FromHandle gives the object that owns the handle, else a wrapper that lasts until idle time; null for null.

class TVKFWK_API CPen : public TypedGdiObject<HPEN>
{
public:
    CPen() = default;
    CPen(int nPenStyle, int nWidth, COLORREF color) { CreatePen(nPenStyle, nWidth, color); }
    static CPen* FromHandle(HPEN hPen);

    BOOL CreatePen(int nPenStyle, int nWidth, COLORREF color) { return Attach(::CreatePen(nPenStyle, nWidth, color)); }
};

class TVKFWK_API CBitmap : public TypedGdiObject<HBITMAP>
{
public:
    static CBitmap* FromHandle(HBITMAP hBitmap);

    /// Loads through the resource chain.
    BOOL LoadBitmap(const char* lpszName);
    BOOL LoadBitmap(UINT nID) { return LoadBitmap(MAKEINTRESOURCE(nID)); }
    BOOL CreateBitmap(int nWidth, int nHeight, UINT nPlanes, UINT nBitCount, const void* pBits);
    BOOL CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight);

    int GetBitmap(BITMAP* pBitmap) const { return GetObject(sizeof *pBitmap, pBitmap); }

    /// In pixels; nothing by nothing without a bitmap.
    CSize GetSize() const;
};

class TVKFWK_API CBrush : public TypedGdiObject<HBRUSH>
{
public:
    CBrush() = default;
    explicit CBrush(COLORREF color) { CreateSolidBrush(color); }
    static CBrush* FromHandle(HBRUSH hBrush);

    BOOL CreateSolidBrush(COLORREF color) { return Attach(::CreateSolidBrush(color)); }
    BOOL CreateHatchBrush(int nHatch, COLORREF color) { return Attach(::CreateHatchBrush(nHatch, color)); }
    BOOL CreatePatternBrush(CBitmap* pBitmap) { return Attach(::CreatePatternBrush(*pBitmap)); }

    /// A chequerboard of single pixels in the text and background colours of the context that paints with it.
    BOOL CreateHalftoneBrush();
};

class TVKFWK_API CFont : public TypedGdiObject<HFONT>
{
public:
    static CFont* FromHandle(HFONT hFont);

    BOOL CreateFontIndirect(const LOGFONT* pLogFont) { return Attach(::CreateFontIndirect(pLogFont)); }

    /// The size is in tenths of a point, on `pDC` or else on the screen.
    BOOL CreatePointFont(int nPointSize, const char* lpszFaceName, CDC* pDC = nullptr);

    int GetLogFont(LOGFONT* pLogFont) const { return GetObject(sizeof *pLogFont, pLogFont); }
};

class TVKFWK_API CPalette : public TypedGdiObject<HPALETTE>
{
public:
    static CPalette* FromHandle(HPALETTE hPalette);

    BOOL CreatePalette(const LOGPALETTE* pLogPalette) { return Attach(::CreatePalette(pLogPalette)); }
    UINT GetNearestPaletteIndex(COLORREF color) const { return ::GetNearestPaletteIndex(*this, color); }
    UINT GetPaletteEntries(UINT nFirst, UINT nCount, PALETTEENTRY* pEntries) const
    {
        return ::GetPaletteEntries(*this, nFirst, nCount, pEntries);
    }
};

class TVKFWK_API CRgn : public TypedGdiObject<HRGN>
{
public:
    static CRgn* FromHandle(HRGN hRgn);

    BOOL CreateRectRgn(int l, int t, int r, int b) { return Attach(::CreateRectRgn(l, t, r, b)); }
    BOOL CreateRectRgnIndirect(const RECT* pRect) { return Attach(::CreateRectRgnIndirect(pRect)); }
    BOOL CreatePolygonRgn(const POINT* pPoints, int nCount, int nMode)
    {
        return Attach(::CreatePolygonRgn(pPoints, nCount, nMode));
    }

    int CombineRgn(const CRgn* pFirst, const CRgn* pSecond, int nMode)
    {
        return ::CombineRgn(*this, *pFirst, pSecond ? pSecond->GetSafeHandle() : nullptr, nMode);
    }
    int OffsetRgn(int dx, int dy) { return ::OffsetRgn(*this, dx, dy); }
    int GetRgnBox(RECT* pRect) const { return ::GetRgnBox(*this, pRect); }
    BOOL PtInRegion(POINT point) const { return ::PtInRegion(*this, point.x, point.y); }
};

/// The handle of a wrapper that may be null. Calling a member, even GetSafeHandle, through a null pointer is undefined.
template <class Handle>
Handle HandleOf(const TypedGdiObject<Handle>* pObject)
{
    return pObject ? pObject->GetSafeHandle() : nullptr;
}
