#pragma once

#include <tvkui/toolbar/DockPosition.h>

#include <tvkfwk/geometry/Geometry.h>
#include <tvkfwk/windows/DragOutline.h>

#include <memory>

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
    CRect rcFloat{0, 0, 0, 0}; ///< With its frame.
    std::unique_ptr<DragOutline> pOutline;

    /// The one of the three rectangles that the bar would take now.
    const CRect& TargetRect() const
    {
        if (target == DOCKPOS_FLOATING)
            return rcFloat;
        return IsVerticalPosition(target) ? rcVertical : rcHorizontal;
    }
};
