/*
 * Measures a bar's items for the line arithmetic and puts them where the finished lines say. The
 * constructor derives the rules from the bar and its position, then stores each item's variant and
 * extent at the same index in m_items and m_extents. Place later walks the lines from top to
 * bottom. Its layout must be made from these same items, since lines refer to them by index.
 */
#include "toolbar/ItemLayout.h"

#include "toolbar/BarWalks.h"

namespace
{
constexpr int GRIPPER_BAND = 8;

LineRules RulesOf(const WTavikToolBar& bar, DockPosition position, bool bRegulated)
{
    LineRules rules;
    rules.cell = {bar.GetItemWidth(), bar.GetItemHeight()};
    rules.margin = {bar.GetMargin(FALSE, position), bar.GetMargin(TRUE, position)};
    // At most one extent is set: a band above the lines or, failing that, one beside them.
    if (bar.ShowGripper(TRUE, position))
        rules.gripper.cy = GRIPPER_BAND;
    else if (bar.ShowGripper(FALSE, position))
        rules.gripper.cx = GRIPPER_BAND;
    rules.bVertical = IsVerticalPosition(position);
    rules.bFloating = position == DOCKPOS_FLOATING;
    rules.bRegulated = bRegulated;
    rules.bFlat = bar.IsFlat();
    if (rules.bFloating)
        rules.nWidthLimit = WorkAreaSize().cx;
    return rules;
}

ItemExtent ExtentOf(WTavikToolBarItem& item, DockPosition position)
{
    CRect rect;
    item.GetToolBarItemRect(&rect, position);
    return {rect.Size(), static_cast<int>(item.GetLeftMargin()), static_cast<int>(item.GetRightMargin()),
            item.IsSpacer() != FALSE};
}
} // namespace

CSize WorkAreaSize()
{
    // The full screen is the fallback that remains if the system call fails.
    CRect area(0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN));
    ::SystemParametersInfo(SPI_GETWORKAREA, 0, &area, 0);
    return area.Size();
}

ItemLayout::ItemLayout(WTavikToolBar& bar, DockPosition position, bool bRegulated, bool bCreate)
    : m_bar(bar), m_rules(RulesOf(bar, position, bRegulated))
{
    for (const WTavikToolBarItem* pEntry : ItemsOf(bar))
        m_items.push_back(VariantFor(*pEntry, !m_rules.bVertical));
    bar.UpdateItemSizes();
    for (WTavikToolBarItem* pItem : m_items)
    {
        // An item is created before it is measured, so that its extent is that of the finished
        // item.
        if (bCreate && !pItem->IsCreated())
            bar.CreateToolBarItem(pItem);
        m_extents.push_back(ExtentOf(*pItem, position));
    }
}

void ItemLayout::Place(const LineLayout& layout, CPoint topLeft) const
{
    // With topLeft.y 0, a margin of 2 and a gripper band of 8, the first line starts at 10. If it
    // is 22 high with a gap of 5, the next starts at 37.
    topLeft.y += m_rules.margin.cy + m_rules.gripper.cy;
    for (const ItemLine& line : layout.lines)
    {
        Place(line, topLeft);
        topLeft.y += line.size.cy + line.nGap;
    }
}

void ItemLayout::Place(const ItemLine& line, CPoint topLeft) const
{
    const std::vector<CPoint> corners = PlaceLine(m_extents, line, m_rules);
    for (int i = line.nFirst; i < line.nEnd; ++i)
    {
        WTavikToolBarItem& item = *m_items[i];
        // Items are indexed from the start of the bar, corners from the start of the line: if
        // nFirst is 3, item 4 takes corners[1].
        item.SetPosition(topLeft + corners[i - line.nFirst]);
        // The size is set anew each time, since PlaceSeparator may have stretched this spacer in
        // an earlier layout.
        if (m_extents[i].bSpacer)
            item.SetItemSize(SPACER_LENGTH, m_rules.bVertical ? m_rules.cell.cx : m_rules.cell.cy);
        item.ShowItem(TRUE);
    }
    // This must follow the loop, whose size and position for the line's last item it replaces.
    if (line.bGroupEnd && m_rules.HasSeparators())
        PlaceSeparator(*m_items[line.nEnd - 1], topLeft.y + line.size.cy);
}

void ItemLayout::PlaceSeparator(WTavikToolBarItem& spacer, int y) const
{
    // In a client area 200 wide, with a margin of 3 and a LineStart of 11, the separator is 197 -
    // 11 = 186 long.
    const int nRight = m_bar.GetClientRect().Width() - m_rules.margin.cx;
    spacer.SetItemSize(nRight - m_rules.LineStart(), SEPARATOR_HEIGHT);
    spacer.SetPosition({m_rules.LineStart(), y});
}
