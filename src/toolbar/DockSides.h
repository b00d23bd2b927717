#pragma once

#include <tvkui/toolbar/DockPosition.h>
#include <tvkui/toolbar/ToolBarStyles.h>

#include <tvkfwk/frames/FrameIds.h>
#include <tvkfwk/geometry/Transposition.h>

#include <algorithm>

/// One side of a frame, under each of its names.
struct DockSide
{
    DockPosition position;
    UINT nDockBarID;
    UINT nState; ///< BARSTATE bits.
    RectSide edge;

    constexpr LayoutAxis Axis() const { return LayoutAxis(!IsVerticalPosition(position)); }
};

/// In the order in which a drag tries them and a layout is restored.
inline constexpr DockSide DOCK_SIDES[] = {
    {DOCKPOS_TOP, AFX_IDW_DOCKBAR_TOP, BARSTATE_TOP, RectSide::top},
    {DOCKPOS_BOTTOM, AFX_IDW_DOCKBAR_BOTTOM, BARSTATE_BOTTOM, RectSide::bottom},
    {DOCKPOS_LEFT, AFX_IDW_DOCKBAR_LEFT, BARSTATE_LEFT, RectSide::left},
    {DOCKPOS_RIGHT, AFX_IDW_DOCKBAR_RIGHT, BARSTATE_RIGHT, RectSide::right},
};

/// Null for floating, and for a value that is no position.
constexpr const DockSide* FindDockSide(DockPosition position)
{
    const DockSide* const pSide = std::ranges::find(DOCK_SIDES, position, &DockSide::position);
    return pSide != std::end(DOCK_SIDES) ? pSide : nullptr;
}

constexpr const DockSide* FindDockSideByID(UINT nDockBarID)
{
    const DockSide* const pSide = std::ranges::find(DOCK_SIDES, nDockBarID, &DockSide::nDockBarID);
    return pSide != std::end(DOCK_SIDES) ? pSide : nullptr;
}

/// The dock bars along the top and the bottom, whose rows run across the frame.
constexpr BOOL IsHorzDockBarID(UINT nDockBarID)
{
    return nDockBarID == AFX_IDW_DOCKBAR_TOP || nDockBarID == AFX_IDW_DOCKBAR_BOTTOM;
}
