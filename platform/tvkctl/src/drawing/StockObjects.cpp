#include <tvkctl/drawing/StockObjects.h>

#include "drawing/StockObjectRefresh.h"

#include <tvkfwk/gdi/GdiObject.h>

#include <array>
#include <cstring>
#include <list>

namespace
{
constexpr int FirstPen = STOCK_PEN_BTNTEXT;
constexpr int FirstBrush = STOCK_BRUSH_BTNFACE;
constexpr int FirstFont = STOCK_FONT_TIP;
constexpr int LastFont = STOCK_FONT_DIALOG_BOLD;

constexpr int Chequer = -1;
constexpr std::array PenColors = {COLOR_BTNTEXT, COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW, COLOR_BTNFACE, COLOR_3DDKSHADOW};
constexpr std::array BrushColors = {COLOR_BTNFACE, Chequer, COLOR_WINDOW, COLOR_HIGHLIGHT, COLOR_INFOBK};

RGBQUAD SysColorQuad(int nColor)
{
    const COLORREF color = GetSysColor(nColor);
    return {GetBValue(color), GetGValue(color), GetRValue(color), 0};
}

/// Beside a nearly white face the highlight colour would not be seen.
int ChequerContrastColor()
{
    constexpr int SmallestVisibleStep = 24;
    const int nStep = GetGValue(GetSysColor(COLOR_BTNHIGHLIGHT)) - GetGValue(GetSysColor(COLOR_BTNFACE));
    return nStep >= SmallestVisibleStep ? COLOR_BTNHIGHLIGHT : COLOR_3DLIGHT;
}

HBRUSH CreateChequerBrush()
{
    constexpr int Side = 8;
    constexpr DWORD Even = 0xAA;
    constexpr DWORD Odd = 0x55;
    const struct
    {
        BITMAPINFOHEADER header;
        RGBQUAD colors[2];
        DWORD rows[Side];
    } pattern = {{sizeof(BITMAPINFOHEADER), Side, Side, 1, 1, BI_RGB},
                 {SysColorQuad(COLOR_BTNFACE), SysColorQuad(ChequerContrastColor())},
                 {Even, Odd, Even, Odd, Even, Odd, Even, Odd}};
    return CreateDIBPatternBrushPt(&pattern, DIB_RGB_COLORS);
}

std::array<LOGFONT, LastFont - FirstFont + 1> SystemFonts()
{
    NONCLIENTMETRICS metrics{.cbSize = sizeof metrics};
    SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    LOGFONT bold = metrics.lfMessageFont;
    bold.lfWeight = FW_BOLD;
    return {metrics.lfStatusFont, metrics.lfMessageFont, bold};
}

bool IsSameFont(const LOGFONT& a, const LOGFONT& b)
{
    return std::memcmp(&a, &b, offsetof(LOGFONT, lfFaceName)) == 0 && std::strcmp(a.lfFaceName, b.lfFaceName) == 0;
}

class StockObjects
{
public:
    StockObjects()
    {
        MakePensAndBrushes();
        MakeFonts();
    }

    void MakePensAndBrushes()
    {
        for (size_t i = 0; i < m_pens.size(); ++i)
            m_pens[i].CreatePen(PS_SOLID, 1, GetSysColor(PenColors[i]));
        for (size_t i = 0; i < m_brushes.size(); ++i)
        {
            m_brushes[i].Attach(BrushColors[i] == Chequer ? CreateChequerBrush()
                                                          : CreateSolidBrush(GetSysColor(BrushColors[i])));
        }
    }

    void MakeFonts()
    {
        const auto wanted = SystemFonts();
        for (size_t i = 0; i < m_fonts.size(); ++i)
        {
            if (m_fonts[i].m_hObject && IsSameFont(wanted[i], m_fontDescriptions[i]))
                continue;
            if (m_fonts[i].m_hObject)
                m_retiredFonts.emplace_back().Attach(m_fonts[i].Detach());
            m_fonts[i].CreateFontIndirect(&wanted[i]);
        }
        m_fontDescriptions = wanted;
    }

    CPen& Pen(int nIndex) { return m_pens.at(nIndex - FirstPen); }
    CBrush& Brush(int nIndex) { return m_brushes.at(nIndex - FirstBrush); }
    CFont& Font(int nIndex) { return m_fonts.at(nIndex - FirstFont); }

private:
    std::array<CPen, PenColors.size()> m_pens;
    std::array<CBrush, BrushColors.size()> m_brushes;
    std::array<CFont, LastFont - FirstFont + 1> m_fonts;
    decltype(SystemFonts()) m_fontDescriptions{};
    std::list<CFont> m_retiredFonts; ///< Controls go on using the font that they were given.
};

StockObjects& Stock()
{
    static StockObjects stock;
    return stock;
}
} // namespace

HGDIOBJ TavikGetStockObject(int nIndex)
{
    if (nIndex < FirstPen)
        return GetStockObject(nIndex);
    const CGdiObject* pObject = TavikGetStockGDIObject(nIndex);
    return pObject ? pObject->m_hObject : nullptr;
}

CGdiObject* TavikGetStockGDIObject(int nIndex)
{
    if (nIndex < FirstPen || nIndex > LastFont)
        return nullptr;
    if (nIndex < FirstBrush)
        return &GetStockPen(nIndex);
    if (nIndex < FirstFont)
        return &GetStockBrush(nIndex);
    return &GetStockFont(nIndex);
}

CPen& GetStockPen(int nIndex)
{
    return Stock().Pen(nIndex);
}

CBrush& GetStockBrush(int nIndex)
{
    return Stock().Brush(nIndex);
}

CFont& GetStockFont(int nIndex)
{
    return Stock().Font(nIndex);
}

void RefreshStockColors()
{
    Stock().MakePensAndBrushes();
}

void RefreshStockFonts()
{
    Stock().MakeFonts();
}
