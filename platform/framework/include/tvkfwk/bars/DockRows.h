#pragma once

// The arithmetic of a dock bar. It speaks of rows; a vertical dock bar transposes what goes in and what comes out.

#include <tvkfwk/Export.h>
#include <tvkfwk/geometry/Geometry.h>

#include <span>
#include <vector>

/// Neighbours, and rows, share their borders by this many pixels. The outermost borders lie outside the dock bar.
constexpr int DOCK_OVERLAP = 2;

/// One slot of a dock bar. The slots begin with a row break, and every row ends with one.
struct DockSlot
{
    enum class Kind
    {
        RowBreak,
        HiddenBar,
        Bar,
    };

    Kind kind = Kind::RowBreak;
    CRect rect; ///< In the dock bar's client coordinates.
};

/// What becomes of a bar that runs over the end of its row.
enum class RowOverflow
{
    Fit,  ///< It is pulled back, or wraps to a new row when its neighbours leave it no room at all.
    Clip, ///< It stays where it was put.
};

struct DockRowLayout
{
    std::vector<CRect> rects;   ///< For each slot; only those of visible bars mean anything.
    std::vector<int> rowStarts; ///< The slots, in rising order, that wrapped and need a row break before them.
    CSize extent;
};

/// Stacks the rows. A bar keeps its size, and its place along the row unless its neighbour is in the way.
TVKFWK_API DockRowLayout LayOutDockRows(std::span<const DockSlot> slots, int nRowLength, RowOverflow overflow);

struct DockInsertion
{
    int nSlot;    ///< The bar goes before this slot, or after the last.
    bool bNewRow; ///< A row break goes after the bar.

    bool operator==(const DockInsertion&) const = default;
};

/// Where a bar goes that is dropped at `rect`: into the row that holds its centre, or else into a new one.
TVKFWK_API DockInsertion FindDockInsertion(std::span<const DockSlot> slots, const CRect& rect);

/// Where a row after the last would begin.
TVKFWK_API int NextDockRowTop(std::span<const DockSlot> slots);
