#pragma once

#include <tvkui/toolbar/DockPosition.h>

#include <tvkfwk/geometry/Geometry.h>

/// A bar while the user drags its outline. Points and rectangles are in screen coordinates.
struct TBarDragState
{
    BOOL bDragging = FALSE;
    BOOL bNearStart = FALSE;  ///< The mouse has not yet left the small square around the start point.
    BOOL bForceFloat = FALSE; ///< Ctrl is held.
    DockPosition target = DOCKPOS_FLOATING;
    CPoint ptStart{0, 0};
    CPoint ptLast{0, 0};
    CRect rcHorizontal{0, 0, 0, 0};
    CRect rcVertical{0, 0, 0, 0};
    CRect rcFloat{0, 0, 0, 0};
};
