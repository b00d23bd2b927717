/*
 * Paints the palette as a grid of colour cells and applies the one clicked. CellRect gives the
 * layout to both painting and hit testing, so the two agree. A click stores the colour in
 * g_fillColour, fills the active page's selection if there is a page, and closes the window.
 */
#include "Palette.h"

#include "page/PageDocument.h"

#include <tvkfwk/gdi/DC.h>
#include <tvkfwk/windows/WindowMessages.h>

IMPLEMENT_DYNCREATE(PaletteWindow, WDropDownWnd)

BEGIN_MESSAGE_MAP(PaletteWindow, WDropDownWnd)
    ON_WM_PAINT()
    ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

namespace
{
// Whole rows only: the number of colours must be a multiple of COLUMNS, or the last ones fall
// outside the window's height.
constexpr int kRows = static_cast<int>(std::size(kPaletteColours)) / PaletteWindow::COLUMNS;
constexpr int kMargin = 3;

CRect CellRect(int nIndex)
{
    // Cell 5 is in column 1 of row 1, so its corner is at (31, 31).
    const CPoint at(kMargin + (nIndex % PaletteWindow::COLUMNS) * PaletteWindow::CELL,
                    kMargin + (nIndex / PaletteWindow::COLUMNS) * PaletteWindow::CELL);
    return {at, CSize(PaletteWindow::CELL, PaletteWindow::CELL)};
}
} // namespace

CSize PaletteWindow::GetDropDownSize() const
{
    // With 4 columns and 2 rows this comes to 120 by 64.
    return {COLUMNS * CELL + 2 * kMargin + 2, kRows * CELL + 2 * kMargin + 2};
}

void PaletteWindow::OnPaint()
{
    CPaintDC dc(this);
    const CRect client = GetClientRect();
    dc.FillSolidRect(&client, ::GetSysColor(COLOR_BTNFACE));
    for (int i = 0; i < static_cast<int>(std::size(kPaletteColours)); ++i)
    {
        CRect cell = CellRect(i);
        cell.DeflateRect(2, 2);
        // The second, smaller fill leaves a frame of 2 pixels from this one, highlighted for the
        // current colour.
        dc.FillSolidRect(&cell, kPaletteColours[i] == g_fillColour ? ::GetSysColor(COLOR_HIGHLIGHT)
                                                                   : ::GetSysColor(COLOR_BTNSHADOW));
        cell.DeflateRect(2, 2);
        dc.FillSolidRect(&cell, kPaletteColours[i]);
    }
}

void PaletteWindow::OnLButtonUp(UINT, CPoint point)
{
    for (int i = 0; i < static_cast<int>(std::size(kPaletteColours)); ++i)
    {
        // Cells adjoin without overlap, as PtInRect leaves out the right and bottom edges; a click
        // in the margin matches none and leaves the palette open.
        if (!CellRect(i).PtInRect(point))
            continue;
        g_fillColour = kPaletteColours[i];
        if (PageDocument* pPage = PageDocument::Active())
            pPage->EditSelection([](Shape& shape) { shape.fill = g_fillColour; });
        CloseDropDown();
        return;
    }
}
