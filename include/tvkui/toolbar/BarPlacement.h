#pragma once

#include <tvkui/toolbar/DockPosition.h>

#include <tvkfwk/geometry/Geometry.h>

/// Where a bar is, and where a double click sends it back to.
struct TBarPlacement
{
    DockPosition position = DOCKPOS_TOP;
    DockPosition previous = DOCKPOS_FLOATING;
    CRect rcLastDocked{0, 0, 0, 0}; ///< The window rectangle in the client coordinates of its dock bar.
    CPoint ptLastFloat{100, 100};   ///< The top-left corner of its floating frame, on the screen.
};

/// Where the record from which a bar was made puts it. Read once, when the bars are placed after loading.
struct TStoredPlacement
{
    UINT nDockBarID = 0;
    DockPosition previous = DOCKPOS_FLOATING;
    CRect rect{0, 0, 0, 0};
    CPoint ptFloat{0, 0};
};

/// The size of a bar in each of its three shapes, as measured when a drag starts.
struct TBarShapes
{
    CSize floating{300, 60};
    CSize horizontal{300, 30};
    CSize vertical{30, 150};
};
