#include "toolbar/editing/DropGeometry.h"

#include <algorithm>

namespace
{
/// The bar's upper and lower margins count as part of the rows beside them.
int WithinRows(std::span<const CRect> items, int y)
{
    const int nBottom = std::ranges::max(items, {}, &CRect::bottom).bottom;
    return std::max<int>(std::min(y, nBottom - 1), items.front().top);
}
} // namespace

DropGap GapInRows(std::span<const CRect> items, CPoint pt)
{
    if (items.empty())
        return {};

    const int y = WithinRows(items, pt.y);
    int nRowBottom = 0;
    bool bInRow = false;
    for (int i = 0; i < std::ssize(items); ++i)
    {
        // A short item, centred in the row, may start below the point too.
        if (items[i].top > y && (!bInRow || items[i].top >= nRowBottom))
            return {i, true};
        if (!bInRow && items[i].bottom > y)
        {
            bInRow = true;
            nRowBottom = items[i].bottom;
        }
        if (bInRow && items[i].CenterPoint().x > pt.x)
            return {i, false};
    }
    return {static_cast<int>(items.size()), false};
}

DropGap GapInColumn(std::span<const CRect> items, CPoint pt)
{
    const auto next = std::ranges::find_if(items, [pt](const CRect& rect) { return rect.CenterPoint().y > pt.y; });
    return {static_cast<int>(next - items.begin()), false};
}
