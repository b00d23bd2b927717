#pragma once

#include <tvkfwk/geometry/Geometry.h>

class WTavikDockObj;

/// A side of the frame on which dock objects are docked, or the floating ones. The number is stored in the docking
/// file.
enum DockBarPos : int
{
    DOCKBAR_TOP = 0,
    DOCKBAR_BOTTOM = 1,
    DOCKBAR_LEFT = 2,
    DOCKBAR_RIGHT = 3,
    DOCKBAR_FLOAT = 4,
};

inline constexpr int DOCKBAR_COUNT = 5;

/// Whether a stored number names a position.
constexpr bool IsDockBarPos(int nPos)
{
    return nPos >= DOCKBAR_TOP && nPos <= DOCKBAR_FLOAT;
}

/// Whether a position is one of the four sides.
constexpr bool IsDockedPos(int nPos)
{
    return nPos >= DOCKBAR_TOP && nPos <= DOCKBAR_RIGHT;
}

/// Whether the objects of a side lie in rows (top, bottom) rather than columns.
constexpr bool IsHorizontalPos(int nPos)
{
    return nPos == DOCKBAR_TOP || nPos == DOCKBAR_BOTTOM;
}

/// The kinds of object that a dock bar keeps apart. Only windows are ever docked; the others are kept as keys.
enum DockType : int
{
    DOCKTYPE_MENUS = 0,
    DOCKTYPE_PALETTES = 1,
    DOCKTYPE_STATUSBAR = 2,
    DOCKTYPE_TOOLBARS = 3,
    DOCKTYPE_WINDOWS = 4,
};

inline constexpr int DOCKTYPE_COUNT = 5;

/// Where a placement puts an object, relative to its target.
enum : UINT
{
    PDO_NONE = 0,
    PDO_BEFORE = 1, ///< Left of the target in a row; a new column before it on a left or right bar.
    PDO_AFTER = 2,  ///< Right of the target; a new column after it.
    PDO_ABOVE = 3,  ///< A new row before the target's; before it in its column.
    PDO_BELOW = 4,  ///< A new row after the target's; after it in its column.
    PDO_ONTO = 5,   ///< Merged into the target, onto itself, or into an empty bar (no target).
    PDO_FLOAT = 6,  ///< A float frame of its own.
};

/// What a placement did or, as a test, would do.
struct TPDOInfo
{
    UINT nLocation = PDO_NONE;
    WTavikDockObj* pTarget = nullptr; ///< Borrowed; null when the location has no target.
    CPoint ptOffset;                  ///< Added to the drop point when a float frame is made.
};
