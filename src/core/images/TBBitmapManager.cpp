// The strips and the colour table of the image store. Its drawing is in TBBitmapManagerDrawing.cpp.

#include <tvkui/core/TBBitmapManager.h>

#include <tvkui/core/ResourceIds.h>

#include <algorithm>
#include <span>

IMPLEMENT_DYNAMIC(WTBBitmapManager, CObject)

namespace
{

constexpr COLORREF kFixedColors[] = {
    RGB(0, 0, 0),     RGB(0, 0, 255),   RGB(0, 255, 0),   RGB(255, 0, 0),   RGB(255, 255, 0), RGB(255, 0, 255),
    RGB(0, 255, 255), RGB(192, 192, 0), RGB(192, 0, 192), RGB(0, 192, 192), RGB(0, 0, 128),   RGB(0, 128, 0),
};

constexpr int kBitsPerPixel = 4;
constexpr BYTE kPixelMask = 0x0F;

RGBQUAD ToQuad(COLORREF color)
{
    return {GetBValue(color), GetGValue(color), GetRValue(color), 0};
}

int SquaredDistance(const RGBQUAD& a, const RGBQUAD& b)
{
    const auto square = [](int n) { return n * n; };
    return square(a.rgbRed - b.rgbRed) + square(a.rgbGreen - b.rgbGreen) + square(a.rgbBlue - b.rgbBlue);
}

int ShiftOfPixel(UINT x)
{
    return x % 2 == 0 ? kBitsPerPixel : 0;
}

} // namespace

WTBBitmapManager::WTBBitmapManager()
    : m_ColorTable{{sizeof(BITMAPINFOHEADER), USER_IMAGE_SIDE, -USER_IMAGE_SIDE, 1, kBitsPerPixel, BI_RGB}}
{
    std::ranges::transform(kFixedColors, m_ColorTable.colors, ToQuad);
    ReadSystemColors();
}

void WTBBitmapManager::Initialize(UINT nAppLarge, UINT nAppSmall, UINT nCommonLarge, UINT nCommonSmall, UINT nCaption,
                                  const char* pszUnused)
{
    Initialize(nAppLarge, nullptr, 0, nAppSmall, nullptr, 0, nCommonLarge, nullptr, 0, nCommonSmall, nullptr, 0,
               nCaption, nullptr, 0, pszUnused);
}

void WTBBitmapManager::Initialize(UINT nAppLarge, COLORMAP* pAppLargeMap, int nAppLargeMap, UINT nAppSmall,
                                  COLORMAP* pAppSmallMap, int nAppSmallMap, UINT nCommonLarge,
                                  COLORMAP* pCommonLargeMap, int nCommonLargeMap, UINT nCommonSmall,
                                  COLORMAP* pCommonSmallMap, int nCommonSmallMap, UINT nCaption, COLORMAP*, int,
                                  const char*)
{
    m_AppLarge.Initialize(nAppLarge, pAppLargeMap, nAppLargeMap);
    m_AppSmall.Initialize(nAppSmall, pAppSmallMap, nAppSmallMap);
    if (nCommonLarge != 0)
    {
        m_CommonLarge.Initialize(nCommonLarge, pCommonLargeMap, nCommonLargeMap);
        m_CommonSmall.Initialize(nCommonSmall, pCommonSmallMap, nCommonSmallMap);
    }
    else
    {
        m_CommonLarge.Initialize(IDB_COMMON_IMAGES_LARGE);
        m_CommonSmall.Initialize(IDB_COMMON_IMAGES_SMALL);
    }

    if (nCaption == 0)
        nCaption = nCommonLarge != 0 ? nCommonLarge : IDB_COMMON_IMAGES_SMALL;
    m_Captions.Initialize(nCaption);
}

void WTBBitmapManager::SetButtonSizes(UINT cxLarge, UINT cyLarge, UINT cxSmall, UINT cySmall)
{
    for (WTBStaticBitmap* pStrip : {&m_AppLarge, &m_CommonLarge})
        pStrip->SetButtonSize(CSize(cxLarge, cyLarge));
    for (WTBStaticBitmap* pStrip : {&m_AppSmall, &m_CommonSmall})
        pStrip->SetButtonSize(CSize(cxSmall, cySmall));
}

void WTBBitmapManager::OnSysColorChange()
{
    for (WTBStaticBitmap* pStrip : {&m_AppLarge, &m_AppSmall, &m_CommonLarge, &m_CommonSmall})
        pStrip->OnSysColorChange();
    m_Captions.OnSysColorChange();
    ReadSystemColors();
}

void WTBBitmapManager::ReadSystemColors()
{
    m_ColorTable.colors[USER_COLOR_SHADOW] = ToQuad(::GetSysColor(COLOR_BTNSHADOW));
    m_ColorTable.colors[USER_COLOR_HIGHLIGHT] = ToQuad(::GetSysColor(COLOR_BTNHIGHLIGHT));
    m_ColorTable.colors[USER_COLOR_FACE] = ToQuad(::GetSysColor(COLOR_BTNFACE));
    m_ColorTable.colors[USER_COLOR_TEXT] = ToQuad(::GetSysColor(COLOR_BTNTEXT));
}

WTBStaticBitmap& WTBBitmapManager::SelectStrip(UINT& nIndex, bool bLarge)
{
    if (nIndex < FIRST_COMMON_IMAGE)
        return bLarge ? m_AppLarge : m_AppSmall;
    nIndex -= FIRST_COMMON_IMAGE;
    return bLarge ? m_CommonLarge : m_CommonSmall;
}

void WTBBitmapManager::GetButtonDIBData(void* pBits, UINT nBytes, UINT nIndex, int nColumn)
{
    WTBStaticBitmap& strip = SelectStrip(nIndex, false);
    strip.GetButtonDIBData(pBits, nBytes, static_cast<int>(nIndex), nColumn, GetColorTable());
}

BYTE WTBBitmapManager::GetNearestColorIndex(COLORREF color, const BITMAPINFO* pColorTable)
{
    if (color == ::GetSysColor(COLOR_BTNTEXT))
        return USER_COLOR_TEXT;
    // Some colour schemes give the highlight the colour of the face, and only the face is transparent.
    if (color == ::GetSysColor(COLOR_BTNFACE))
        return USER_COLOR_FACE;

    const std::span colors(reinterpret_cast<const ColorTable*>(pColorTable)->colors);
    const RGBQUAD wanted = ToQuad(color);
    const auto nearest =
        std::ranges::min_element(colors, {}, [&](const RGBQUAD& entry) { return SquaredDistance(entry, wanted); });
    return static_cast<BYTE>(nearest - colors.begin());
}

void WTBBitmapManager::SetPalette(UINT x, BYTE nColor, void* pRow)
{
    BYTE& pair = static_cast<BYTE*>(pRow)[x / 2];
    const int nShift = ShiftOfPixel(x);
    pair = static_cast<BYTE>((pair & ~(kPixelMask << nShift)) | ((nColor & kPixelMask) << nShift));
}

BYTE WTBBitmapManager::GetPalette(UINT x, const void* pRow)
{
    return (static_cast<const BYTE*>(pRow)[x / 2] >> ShiftOfPixel(x)) & kPixelMask;
}
