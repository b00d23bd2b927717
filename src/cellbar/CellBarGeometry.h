#pragma once

// The arithmetic of a cell bar, over values: where its buttons go, how large its popup palette is, and how a saved
// floating position follows a change of screen.

#include <tvkfwk/geometry/Geometry.h>

/// The buttons along a line of cells, in the line's terms: x runs along it. Empty rectangles are buttons not shown.
struct CellBarButtons
{
    CRect back;
    CRect forward;
    CRect popup;
    CRect cells; ///< What is left for the grid.
};

/// Takes the buttons of a scroll-button style (CBS_) out of a line `line` of cells `nCell` long. `bAllFit` says that
/// every cell has a place, and then no button is shown.
CellBarButtons PlaceCellBarButtons(const CRect& line, int nCell, UINT nStyle, bool bAllFit);

/// The lines of cells of a popup palette, and the cells in each.
struct PopupLines
{
    int nPerLine;
    int nLines;
    bool bScrollBar; ///< More lines than the palette shows.
};

/// A palette of `nCells` cells `nCell` long in a line that `nExtent` leaves room for, beside a scroll bar
/// `nScrollBar` thick when it needs one, with at most `nLineLimit` lines.
PopupLines FitPopupLines(int nExtent, int nCell, int nCells, int nScrollBar, int nLineLimit);

/// A floating position saved on a screen of `saved` size, on one of `now` size. Unless both saved dimensions are
/// known it is kept, and so is a dimension that has not changed.
CPoint RescaleFloatPosition(CPoint position, CSize saved, CSize now);
