/*
 * Fills a cell bar with computed colours and applies the chosen one to the selected shapes. Create
 * adds the cells in the order of ColourOf, so a cell's number alone is enough for OnSelEndOk to
 * find its colour again. The context menu sends its commands to the main window.
 */
#include "ColourCells.h"

#include "CellBarIds.h"
#include "page/PageDocument.h"

#include <tvkfwk/application/WinThread.h>

#include <array>
#include <cmath>

BEGIN_MESSAGE_MAP(ColourCells, WTavikCellBar)
    ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

namespace
{

constexpr char SECTION[] = "Colour Bar";

/// Sixteen hues, each in five shades from light to deep (lightness and saturation in per cent), then the greys.
constexpr int HUES = 16;
constexpr std::array<std::pair<int, int>, 5> SHADES{{{92, 80}, {80, 70}, {65, 60}, {50, 55}, {35, 50}}};
constexpr int GREYS = 8;

// Converts by chroma: c is the spread between the strongest and weakest channel, x the middle one,
// and m lifts all three to the lightness. Hue 0, lightness 50 and saturation 55 give c = 0.55, x =
// 0 and m = 0.225, hence RGB(198, 57, 57).
COLORREF FromHsl(int nHue, int nLightness, int nSaturation)
{
    const double l = nLightness / 100.0;
    const double s = nSaturation / 100.0;
    const double c = (1 - std::abs(2 * l - 1)) * s;
    const double h = nHue / 60.0;
    const double x = c * (1 - std::abs(std::fmod(h, 2) - 1));
    const double m = l - c / 2;
    const std::array<double, 3> sectors[] = {{c, x, 0}, {x, c, 0}, {0, c, x}, {0, x, c}, {x, 0, c}, {c, 0, x}};
    const auto& rgb = sectors[static_cast<int>(h) % 6];
    const auto channel = [m](double v) { return static_cast<BYTE>((v + m) * 255 + 0.5); };
    return RGB(channel(rgb[0]), channel(rgb[1]), channel(rgb[2]));
}

} // namespace

int ColourCells::CountOfColours()
{
    return HUES * static_cast<int>(SHADES.size()) + GREYS;
}

// Takes cells 0 to 87: 80 shaded ones, a row of 16 hues for each shade, then 8 greys. The fixed
// cell has no colour here, so callers must deal with it first.
COLORREF ColourCells::ColourOf(int nCell)
{
    const int nShaded = HUES * static_cast<int>(SHADES.size());
    if (nCell >= nShaded)
    {
        // Cell 80 is white, 83 has level 146 and 87 is black.
        const int nLevel = 255 - (nCell - nShaded) * 255 / (GREYS - 1);
        return RGB(nLevel, nLevel, nLevel);
    }
    const auto [nLightness, nSaturation] = SHADES[nCell / HUES];
    // Multiplying before dividing keeps the hue step of 22.5 degrees: cell 37 is hue 5 of shade 2,
    // at 112 degrees.
    return FromHsl(nCell % HUES * 360 / HUES, nLightness, nSaturation);
}

BOOL ColourCells::Create(CFrameWnd& frame)
{
    if (!WTavikCellBar::Create(SECTION, "Colours", CBS_SCROLL_APART, &frame, ID_COLOUR_BAR, &frame))
        return FALSE;
    for (int nCell = 0; nCell < CountOfColours(); ++nCell)
        GetGridPicker()->AddCell(ColourOf(nCell));
    SetNumberOfCells(CountOfColours());
    // Loaded last, when the cells are in place; a failed load makes Create fail too, though the
    // window exists.
    return LoadTavikCellBar();
}

void ColourCells::OnSelEndOk(NMHDR* pHeader, LRESULT* pResult)
{
    const int nCell = reinterpret_cast<NMGRIDPICKER*>(pHeader)->nCell;
    if (PageDocument* pPage = PageDocument::Active(); pPage && pPage->CountSelected() > 0)
    {
        pPage->EditSelection([nCell](Shape& shape) {
            // A temporary shape of the same kind, with empty bounds, supplies the usual fill.
            shape.fill = nCell == GP_FIXED_CELL ? Shape::Make(shape.kind, {}).fill : ColourOf(nCell);
        });
    }
    WTavikCellBar::OnSelEndOk(pHeader, pResult);
}

void ColourCells::OnContextMenu(CWnd*, CPoint point)
{
    CMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, ID_COLOUR_BAR_PROPERTIES, "Colour Bar &Properties...");
    menu.AppendMenu(MF_STRING, ID_VIEW_COLOUR_BAR, "&Colour Bar");
    // The keyboard asks for a menu with (-1, -1), which is no place on the bar.
    if (point == CPoint(-1, -1))
        point = GetWindowRect().TopLeft();
    menu.TrackPopupMenu(TPM_RIGHTBUTTON, point.x, point.y, AfxGetMainWnd());
}
