/*
 * Breaks a run of items into lines and finds the corner of each item. BreakLine fills one line,
 * and BreakLinesOnce chains such lines, passing on whether the last one ended a group. BreakLines
 * repeats this with a larger width until the layout fits, and NarrowestLayout tries widths through
 * it. A line holds indices into its span, so PlaceLine needs the same items and rules that made
 * the line.
 */
#include "toolbar/LineBreaking.h"

#include <algorithm>
#include <cstdint>

namespace
{
constexpr int VERTICAL_SPACER_HEIGHT = 4;
constexpr int VERTICAL_GROUP_GAP = 4;
constexpr int FITTING_STEP = 6;

CSize ShapeOf(const ItemExtent& item, const LineRules& rules)
{
    if (!item.bSpacer)
        return item.size;
    return rules.bVertical ? CSize(rules.cell.cx, VERTICAL_SPACER_HEIGHT) : CSize(SPACER_LENGTH, rules.cell.cy);
}

/// The room that an item takes on its line, its leading margin included.
CSize RoomOf(const ItemExtent& item, bool bFirstOfLine, const LineRules& rules)
{
    CSize room = ShapeOf(item, rules);
    if (!bFirstOfLine)
        room.cx += std::max(item.nLeftMargin, 0);
    // A vertical regulated bar counts one cell of width whatever the item and its margin. A docked
    // horizontal one fixes the height instead, while a floating one keeps the item's height, so
    // that its line grows to the tallest.
    if (rules.bRegulated && rules.bVertical)
        room.cx = rules.cell.cx;
    else if (rules.bRegulated && !rules.bFloating)
        room.cy = rules.cell.cy;
    return room;
}

/// The cell in which an item is centred.
CSize CellOf(CSize shape, const ItemLine& line, const LineRules& rules)
{
    if (!rules.bRegulated)
        return shape;
    if (rules.bVertical)
        return {rules.cell.cx, shape.cy};
    return {shape.cx, rules.bFloating ? line.size.cy : rules.cell.cy};
}

int GapAfterGroup(const LineRules& rules)
{
    if (rules.bVertical)
        return VERTICAL_GROUP_GAP;
    return rules.HasSeparators() ? SEPARATOR_HEIGHT : 0;
}

// Needs at least one item, since it looks at the last line; BreakLines deals with an empty span
// first.
LineLayout BreakLinesOnce(std::span<const ItemExtent> items, int nWidth, const LineRules& rules)
{
    LineLayout layout;
    layout.size.cy = rules.margin.cy + rules.gripper.cy;
    bool bAfterGroupEnd = true;
    for (int nNext = 0; nNext < std::ssize(items);)
    {
        const ItemLine& line = layout.lines.emplace_back(BreakLine(items, nNext, nWidth, bAfterGroupEnd, rules));
        layout.size.cx = std::max(layout.size.cx, line.size.cx);
        layout.size.cy += line.size.cy + line.nGap;
        bAfterGroupEnd = line.bGroupEnd;
        nNext = line.nEnd;
    }
    // The gap after a last group stands in for the margin.
    if (layout.lines.back().nGap == 0)
        layout.size.cy += rules.margin.cy;
    return layout;
}
} // namespace

ItemLine BreakLine(std::span<const ItemExtent> items, int nFirst, int nWidth, bool bAfterGroupEnd,
                   const LineRules& rules)
{
    const std::int64_t nRoom = std::int64_t{nWidth} - rules.margin.cx;
    ItemLine line{.nFirst = nFirst, .nEnd = nFirst, .size = {rules.LineStart(), 0}};
    int nLastGroupEnd = nFirst;
    int x = rules.LineStart();
    while (line.nEnd < std::ssize(items))
    {
        const ItemExtent& item = items[line.nEnd];
        const bool bFirst = line.nEnd == nFirst;
        const CSize room = RoomOf(item, bFirst, rules);
        // With a width of 50, a margin of 2 and items 20 wide, the room ends at 48: x goes from 2
        // to 22 and 42, and a third item would reach 62. The first item is taken even if it is too
        // wide, or the loop over lines would never advance.
        const bool bFits = x + room.cx <= nRoom && x + room.cx < rules.nWidthLimit;
        const bool bClingsToLine = item.bSpacer && !rules.bVertical;
        if (!bFits && !bFirst && !bClingsToLine)
        {
            // Falls back to just behind the last spacer passed, so the items after it start the
            // next line.
            if (nLastGroupEnd > nFirst)
                line.nEnd = nLastGroupEnd;
            break;
        }

        ++line.nEnd;
        line.size.cy = std::max(line.size.cy, room.cy);
        x += room.cx;
        if (item.bSpacer)
            nLastGroupEnd = line.nEnd;
        else
            line.size.cx = x;
        x += std::max(item.nRightMargin, 0);
        if (item.bSpacer && !bAfterGroupEnd)
            break;
    }
    line.size.cx += rules.margin.cx;
    // Without the first test an empty line would count as the end of a group.
    line.bGroupEnd = line.nEnd > nFirst && nLastGroupEnd == line.nEnd;
    line.nGap = line.bGroupEnd ? GapAfterGroup(rules) : 0;
    return line;
}

LineLayout BreakLines(std::span<const ItemExtent> items, int nWidth, const LineRules& rules)
{
    if (items.empty())
        return {{}, rules.cell + rules.margin + rules.margin + rules.gripper};

    LineLayout layout = BreakLinesOnce(items, nWidth, rules);
    // An item that is too wide widens the layout, and all lines are broken anew to use that room.
    // Without margins, items of 20, 20 and 50 at width 30 first take three lines; at width 50 the
    // first two share one.
    while (layout.size.cx > nWidth)
    {
        nWidth = layout.size.cx;
        layout = BreakLinesOnce(items, nWidth, rules);
    }
    return layout;
}

std::vector<CPoint> PlaceLine(std::span<const ItemExtent> items, const ItemLine& line, const LineRules& rules)
{
    std::vector<CPoint> corners;
    int x = rules.LineStart();
    for (int i = line.nFirst; i < line.nEnd; ++i)
    {
        if (i > line.nFirst)
            x += std::max(items[i].nLeftMargin, 0);
        const CSize shape = ShapeOf(items[i], rules);
        const CSize cell = CellOf(shape, line, rules);
        // Each size is halved by itself: a shape of 15 in a cell of 22 starts at 11 - 7 = 4. A
        // shape larger than its cell gets a negative offset and sticks out on both sides.
        corners.emplace_back(x + cell.cx / 2 - shape.cx / 2, cell.cy / 2 - shape.cy / 2);
        x += cell.cx + std::max(items[i].nRightMargin, 0);
    }
    return corners;
}

CSize NarrowestLayout(std::span<const ItemExtent> items, int nHeight, const LineRules& rules)
{
    const CSize widest = BreakLines(items, INT_MAX, rules).size;
    // The result is the narrowest only to within one step, and is the real size of the layout, not
    // the width tried.
    for (int nWidth = FITTING_STEP; nWidth < widest.cx; nWidth += FITTING_STEP)
    {
        const CSize size = BreakLines(items, nWidth, rules).size;
        if (size.cy <= nHeight)
            return size;
    }
    return widest;
}
