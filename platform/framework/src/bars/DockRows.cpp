#include <tvkfwk/bars/DockRows.h>

#include <algorithm>
#include <climits>
#include <optional>

namespace
{

using Kind = DockSlot::Kind;

/// Fills rows from left to right and stacks them.
class RowCursor
{
public:
    CPoint Next() const { return m_next; }
    bool IsRowEmpty() const { return m_nThickness == 0; }
    CSize Extent() const { return m_extent; }

    void Pass(const CRect& bar)
    {
        m_next.x = bar.right - DOCK_OVERLAP;
        m_nThickness = std::max(m_nThickness, bar.Height());
    }

    void EndRow()
    {
        if (IsRowEmpty())
            return;
        m_next.y += m_nThickness - DOCK_OVERLAP;
        m_extent = CSize(std::max(m_extent.cx, m_next.x), std::max(m_extent.cy, m_next.y));
        m_next.x = -DOCK_OVERLAP;
        m_nThickness = 0;
    }

private:
    CPoint m_next{-DOCK_OVERLAP, -DOCK_OVERLAP};
    int m_nThickness = 0;
    CSize m_extent;
};

struct Row
{
    int nFirst;
    int nBreak;
    bool bVisible; ///< The row holds a visible bar; only then do hidden ones not count for its bounds.
    LONG top = LONG_MAX;
    LONG bottom = LONG_MIN; ///< Where the next row begins.

    bool Holds(int y) const { return y >= top && y < bottom; }
};

Row MeasureRow(std::span<const DockSlot> slots, int nFirst, int nBreak)
{
    const auto bars = slots.subspan(nFirst, nBreak - nFirst);
    Row row{nFirst, nBreak, std::ranges::find(bars, Kind::Bar, &DockSlot::kind) != bars.end()};
    for (const DockSlot& bar : bars)
    {
        if (bar.kind != Kind::Bar && row.bVisible)
            continue;
        // A bar that has never been shown has a place but no size.
        row.top = std::min(row.top, bar.rect.top);
        row.bottom = std::max({row.bottom, bar.rect.bottom - DOCK_OVERLAP, bar.rect.top + 1});
    }
    return row;
}

std::vector<Row> SplitIntoRows(std::span<const DockSlot> slots)
{
    std::vector<Row> rows;
    int nFirst = 0;
    for (int n = 0; n < std::ssize(slots); ++n)
    {
        if (slots[n].kind != Kind::RowBreak)
            continue;
        if (n > nFirst)
            rows.push_back(MeasureRow(slots, nFirst, n));
        nFirst = n + 1;
    }
    return rows;
}

DockInsertion JoinRow(std::span<const DockSlot> slots, const Row& row, int nLeft)
{
    int n = row.nFirst;
    while (n < row.nBreak && (slots[n].kind != Kind::Bar || slots[n].rect.left < nLeft))
        ++n;
    return {n, false};
}

} // namespace

DockRowLayout LayOutDockRows(std::span<const DockSlot> slots, int nRowLength, RowOverflow overflow)
{
    DockRowLayout layout;
    layout.rects.resize(slots.size());
    RowCursor cursor;
    for (int n = 0; n < std::ssize(slots); ++n)
    {
        if (slots[n].kind == Kind::RowBreak)
            cursor.EndRow();
        if (slots[n].kind != Kind::Bar)
            continue;

        int nLeft = slots[n].rect.left;
        if (overflow == RowOverflow::Fit)
        {
            nLeft = std::min(nLeft, nRowLength + DOCK_OVERLAP - slots[n].rect.Width());
            if (!cursor.IsRowEmpty() && cursor.Next().x >= nRowLength - DOCK_OVERLAP)
            {
                cursor.EndRow();
                layout.rowStarts.push_back(n);
                nLeft = cursor.Next().x;
            }
        }
        layout.rects[n] = CRect(CPoint(std::max<int>(nLeft, cursor.Next().x), cursor.Next().y), slots[n].rect.Size());
        cursor.Pass(layout.rects[n]);
    }
    layout.extent = cursor.Extent();
    return layout;
}

DockInsertion FindDockInsertion(std::span<const DockSlot> slots, const CRect& rect)
{
    const int nCentre = rect.CenterPoint().y;

    // Hidden bars keep their rows while a layout is restored, but where they were says nothing against a visible row.
    const std::vector<Row> rows = SplitIntoRows(slots);
    const Row* pHiddenMatch = nullptr;
    for (const Row& row : rows)
    {
        if (!row.bVisible)
        {
            if (row.Holds(nCentre))
                pHiddenMatch = &row;
        }
        else if (row.Holds(nCentre))
            return JoinRow(slots, row, rect.left);
        else if (nCentre < row.top)
            return pHiddenMatch ? JoinRow(slots, *pHiddenMatch, rect.left) : DockInsertion{row.nFirst, true};
        else
            pHiddenMatch = nullptr;
    }
    return pHiddenMatch ? JoinRow(slots, *pHiddenMatch, rect.left)
                        : DockInsertion{static_cast<int>(slots.size()), true};
}

int NextDockRowTop(std::span<const DockSlot> slots)
{
    int nTop = -DOCK_OVERLAP;
    for (const Row& row : SplitIntoRows(slots))
    {
        if (row.bVisible)
            nTop = row.bottom;
    }
    return nTop;
}
