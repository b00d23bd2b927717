#include <tvkfwk/gdi/GdiObject.h>

#include "objects/WrapperMap.h"

#include <tvkfwk/gdi/DC.h>
#include <tvkfwk/module/Resources.h>

IMPLEMENT_DYNAMIC(CGdiObject, CObject)

namespace
{
constexpr int tenthsOfPointPerInch = 720;

template <class Wrapper>
using GdiMap = WrapperMap<Wrapper, &CGdiObject::m_hObject>;

// Owners are all in one map, but temporary wrappers must be of the kind that was asked for.
GdiMap<CGdiObject> g_owners;
GdiMap<CPen> g_pens;
GdiMap<CBitmap> g_bitmaps;
GdiMap<CBrush> g_brushes;
GdiMap<CFont> g_fonts;
GdiMap<CPalette> g_palettes;
GdiMap<CRgn> g_regions;

template <class Wrapper>
Wrapper* OwnerOrTemporary(GdiMap<Wrapper>& temporaries, HGDIOBJ hObject)
{
    if (auto* pOwner = dynamic_cast<Wrapper*>(g_owners.FindOwner(hObject)))
        return pOwner;

    // The wrapper is empty when an earlier object with this handle was deleted through it.
    Wrapper* pTemporary = temporaries.FromHandle(hObject);
    if (pTemporary)
        pTemporary->m_hObject = hObject;
    return pTemporary;
}
} // namespace

CGdiObject::~CGdiObject()
{
    DeleteObject();
}

BOOL CGdiObject::Attach(HGDIOBJ hObject)
{
    if (hObject != m_hObject)
        DeleteObject();
    return g_owners.Attach(*this, hObject);
}

HGDIOBJ CGdiObject::Detach()
{
    return g_owners.Detach(*this);
}

BOOL CGdiObject::DeleteObject()
{
    return m_hObject && ::DeleteObject(Detach());
}

CPen* CPen::FromHandle(HPEN hPen)
{
    return OwnerOrTemporary(g_pens, hPen);
}

CBitmap* CBitmap::FromHandle(HBITMAP hBitmap)
{
    return OwnerOrTemporary(g_bitmaps, hBitmap);
}

CBrush* CBrush::FromHandle(HBRUSH hBrush)
{
    return OwnerOrTemporary(g_brushes, hBrush);
}

CFont* CFont::FromHandle(HFONT hFont)
{
    return OwnerOrTemporary(g_fonts, hFont);
}

CPalette* CPalette::FromHandle(HPALETTE hPalette)
{
    return OwnerOrTemporary(g_palettes, hPalette);
}

CRgn* CRgn::FromHandle(HRGN hRgn)
{
    return OwnerOrTemporary(g_regions, hRgn);
}

BOOL CBitmap::LoadBitmap(const char* lpszName)
{
    return Attach(::LoadBitmap(AfxFindResourceHandle(lpszName, RT_BITMAP), lpszName));
}

BOOL CBitmap::CreateBitmap(int nWidth, int nHeight, UINT nPlanes, UINT nBitCount, const void* pBits)
{
    return Attach(::CreateBitmap(nWidth, nHeight, nPlanes, nBitCount, pBits));
}

BOOL CBitmap::CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight)
{
    return Attach(::CreateCompatibleBitmap(*pDC, nWidth, nHeight));
}

CSize CBitmap::GetSize() const
{
    BITMAP bitmap{};
    GetBitmap(&bitmap);
    return {bitmap.bmWidth, bitmap.bmHeight};
}

BOOL CBrush::CreateHalftoneBrush()
{
    static constexpr WORD rows[] = {0x5555, 0xAAAA, 0x5555, 0xAAAA, 0x5555, 0xAAAA, 0x5555, 0xAAAA};
    CBitmap pattern;
    return pattern.CreateBitmap(std::size(rows), std::size(rows), 1, 1, rows) && CreatePatternBrush(&pattern);
}

BOOL CFont::CreatePointFont(int nPointSize, const char* lpszFaceName, CDC* pDC)
{
    const int nPixelsPerInch = pDC ? pDC->GetDeviceCaps(LOGPIXELSY) : CClientDC(nullptr).GetDeviceCaps(LOGPIXELSY);
    LOGFONT font{.lfHeight = -::MulDiv(nPointSize, nPixelsPerInch, tenthsOfPointPerInch), .lfCharSet = DEFAULT_CHARSET};
    ::lstrcpyn(font.lfFaceName, lpszFaceName, LF_FACESIZE);
    return CreateFontIndirect(&font);
}
