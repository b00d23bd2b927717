#pragma once

// How a toolbar's items fall into lines. Everything here is arithmetic over sizes; ItemLayout applies it to a bar.

#include <tvkfwk/geometry/Geometry.h>

#include <climits>
#include <span>
#include <vector>

inline constexpr int SPACER_LENGTH = 6;    ///< Along a horizontal line.
inline constexpr int SEPARATOR_HEIGHT = 6; ///< The rule between two groups of a flat floating bar.

/// What line breaking needs to know of an item.
struct ItemExtent
{
    CSize size{0, 0};
    int nLeftMargin = 0;
    int nRightMargin = 0;
    bool bSpacer = false;
};

/// What line breaking needs to know of the bar in one dock position.
struct LineRules
{
    CSize cell{0, 0};
    CSize margin{0, 0};  ///< Kept on both sides of each axis.
    CSize gripper{0, 0}; ///< The band before the items: a width on the left edge, or a height on the top edge.
    bool bVertical = false;
    bool bFloating = false;
    bool bRegulated = false; ///< A docked bar is one cell thick, whatever it holds.
    bool bFlat = false;
    int nWidthLimit = INT_MAX; ///< No line of several items reaches it.

    int LineStart() const { return margin.cx + gripper.cx; }
    bool HasSeparators() const { return bFlat && bFloating; }
};

/// The items from `nFirst` up to `nEnd`, side by side.
struct ItemLine
{
    int nFirst = 0;
    int nEnd = 0;
    CSize size{0, 0};       ///< With the margins at both ends, without the gap.
    bool bGroupEnd = false; ///< A spacer ends it.
    int nGap = 0;           ///< The room below it that sets its group off from the next.
};

struct LineLayout
{
    std::vector<ItemLine> lines;
    CSize size{0, 0}; ///< With all margins and the gripper.
};

/// The line that starts at `nFirst`. A group that does not fit moves to the next line whole; after a line that had to
/// be broken inside a group (`bAfterGroupEnd` false) the rest of that group gets a line of its own.
ItemLine BreakLine(std::span<const ItemExtent> items, int nFirst, int nWidth, bool bAfterGroupEnd,
                   const LineRules& rules);

/// All lines for a width, which grows when an item needs more. No items make one empty cell.
LineLayout BreakLines(std::span<const ItemExtent> items, int nWidth, const LineRules& rules);

/// The top-left corner of each item of a line, relative to the line's.
std::vector<CPoint> PlaceLine(std::span<const ItemExtent> items, const ItemLine& line, const LineRules& rules);

/// The size of the narrowest layout that is at most `nHeight` tall, or else of the widest that there is.
CSize NarrowestLayout(std::span<const ItemExtent> items, int nHeight, const LineRules& rules);
