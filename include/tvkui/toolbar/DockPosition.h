#pragma once

/// Where a toolbar is. The values are stored in the layout file.
enum DockPosition : int
{
    DOCKPOS_FLOATING = 1,
    DOCKPOS_TOP = 2,
    DOCKPOS_BOTTOM = 3,
    DOCKPOS_LEFT = 4,
    DOCKPOS_RIGHT = 5,
    DOCKPOS_CURRENT = 6, ///< In an item's rectangle queries only: the orientation that the item has now.
};

/// True for the two sides on which a bar runs downwards. A floating bar counts as horizontal.
constexpr bool IsVerticalPosition(DockPosition position)
{
    return position == DOCKPOS_LEFT || position == DOCKPOS_RIGHT;
}

/// True for the four sides of a frame.
constexpr bool IsDockedPosition(DockPosition position)
{
    return position >= DOCKPOS_TOP && position <= DOCKPOS_RIGHT;
}
