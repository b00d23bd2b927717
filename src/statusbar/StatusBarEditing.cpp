// The user's editing of the status bar's items in customise mode, and the keyboard's way through them. The right
// groups' arrays run from right to left, so that what the user sees behaves as on the left groups.

#include <tvkui/statusbar/StatusBar.h>

#include <tvkui/toolbar/ItemEditing.h>
#include <tvkui/toolbar/ToolBarItem.h>

#include <vector>

namespace
{
// Lets the user size, place, shift and remove items, and steps from item to item for the keyboard.
// In a right group the index grows towards the left of the screen, so the methods that turn
// indexes into screen positions ask IsRightGroup and mirror their comparisons.
// ClosestTargetFromPoint places the insertion mark and GetDropTargets names the neighbours; both
// compare the mouse with the middles of the visible items, so the mark shows where the drop goes.
// A group of 0 from GroupOf means that the item is in none, and the methods then do nothing.
bool IsSpacer(WTavikToolBarItem* pItem)
{
    return pItem && pItem->IsSpacer();
}

bool IsOtherThanSpacer(WTavikToolBarItem* pItem)
{
    return pItem && !pItem->IsSpacer();
}

int Middle(WTavikToolBarItem* pItem)
{
    return pItem->GetRect().CenterPoint().x;
}
} // namespace

BOOL WTavikStatusBar::CanSizeItem(WTavikToolBarItem* pItem, CPoint pt)
{
    if (!pItem || pItem != m_pSelectedItem || !pItem->IsSizeable() || IsReadOnly() || !IsHorizontal())
        return FALSE;
    const UINT nGroup = GroupOf(pItem);
    if (nGroup == 0 || nGroup != m_nCurrentMode)
        return FALSE;
    const CRect rect = pItem->GetRect();
    // The edge that can be dragged is the one facing the middle of the bar: the left edge in a
    // right group, the right edge in a left group.
    return IsRightGroup(nGroup) ? pt.x <= rect.left + TB_SIZING_EDGE : pt.x >= rect.right - TB_SIZING_EDGE;
}

void WTavikStatusBar::ResizeItem(CPoint ptScreen)
{
    CRect rect = m_resize.pOutline->GetRect();
    const int nMinimum = m_resize.pItem->GetMinimumLength();
    // The outer edge stays put and the minimum length limits the other. In a right group with the
    // right edge at 300 and a minimum of 20, a mouse at 290 gives a left edge of 280. The outline
    // changes here, not the item.
    if (IsRightGroup(GroupOf(m_resize.pItem)))
        rect.left = std::min<LONG>(ptScreen.x, rect.right - nMinimum);
    else
        rect.right = std::max<LONG>(ptScreen.x, rect.left + nMinimum);
    m_resize.pOutline->MoveTo(rect);
}

CRect WTavikStatusBar::ClosestTargetFromPoint(CPoint pt, BOOL& bNewRow)
{
    bNewRow = FALSE;
    const UINT nGroup = RegionFromPoint(pt);
    // Asking for a target also makes the group under the mouse current.
    m_nCurrentMode = nGroup;
    std::vector<WTavikToolBarItem*> items;
    for (WTavikToolBarItem* pItem : *GetItemArray(nGroup))
    {
        if (pItem->IsItemVisible())
            items.push_back(pItem);
    }

    // Half the mark's width is taken off, so that the mark is centred on the edge between two
    // items.
    const int nHalf = TB_INSERTION_MARK_WIDTH / 2;
    int x = 0;
    if (IsRightGroup(nGroup))
    {
        // Items at 300 to 340 and 260 to 300 have their middles at 320 and 280. With the mouse at
        // 310 the second is found, and the mark goes on its right edge at 300, between the two.
        // Past the last item the mark goes on that item's left edge.
        const auto found = std::ranges::find_if(items, [&](WTavikToolBarItem* pItem) { return Middle(pItem) < pt.x; });
        x = found != items.end() ? (*found)->GetRect().right - nHalf
            : items.empty()      ? GetWindowRect().Width() - 8 - nHalf
                                 : items.back()->GetRect().left - nHalf;
    }
    else
    {
        const auto found = std::ranges::find_if(items, [&](WTavikToolBarItem* pItem) { return Middle(pItem) > pt.x; });
        x = found != items.end() ? (*found)->GetRect().left - nHalf
            : items.empty()      ? 0
                                 : items.back()->GetRect().right - nHalf;
    }

    const CRect client = GetClientRect();
    CRect mark(x, client.top, x + TB_INSERTION_MARK_WIDTH, client.bottom);
    // Groups numbered up to GROUP_FIRST_LEFT get the upper half of the bar, the others the lower
    // half.
    if (HasTwoLines())
        (nGroup <= GROUP_FIRST_LEFT ? mark.bottom : mark.top) = client.top + client.Height() / 2;
    return mark;
}

// The neighbours are in array order, so in a right group pPrevious stands to the right of pNext on
// the screen. Either is null at an end of the group, and both are null outside the client area.
void WTavikStatusBar::GetDropTargets(WTavikToolBarItem*& pPrevious, WTavikToolBarItem*& pNext, CPoint pt)
{
    pPrevious = pNext = nullptr;
    if (!GetClientRect().PtInRect(pt))
        return;
    const UINT nGroup = RegionFromPoint(pt);
    m_nCurrentMode = nGroup;
    for (WTavikToolBarItem* pItem : *GetItemArray(nGroup))
    {
        if (!pItem->IsItemVisible())
            continue;
        const bool bBeyond = IsRightGroup(nGroup) ? Middle(pItem) < pt.x : Middle(pItem) > pt.x;
        if (bBeyond)
        {
            pNext = pItem;
            return;
        }
        pPrevious = pItem;
    }
}

void WTavikStatusBar::ShiftItem(BOOL bForward, WTavikToolBarItem* pItem)
{
    int nIndex = -1;
    const UINT nGroup = GroupOf(pItem, &nIndex);
    if (nGroup == 0)
        return;
    WTBIArray& items = *GetItemArray(nGroup);
    const bool bRight = IsRightGroup(nGroup);
    // The neighbours on the screen, and where a spacer goes between the item and each of them.
    const int nLeft = bRight ? nIndex + 1 : nIndex - 1;
    // For an item at index 2 of a right group, the left neighbour is at 3 and the right one at 1.
    // A spacer inserted at 3 follows the item in the array and so appears to its left.
    const int nRightSide = bRight ? nIndex - 1 : nIndex + 1;
    const int nBeforeLeft = bRight ? nIndex + 1 : nIndex;
    const int nBeforeRight = bRight ? nIndex : nIndex + 1;
    WTavikToolBarItem* pLeft = items.ItemAt(nLeft);
    WTavikToolBarItem* pRight = items.ItemAt(nRightSide);

    // One call makes at most one change. Forward adds a spacer on the left or, if that is not
    // possible, removes one on the right; backward removes one on the left or else adds one on the
    // right. Two spacers therefore never come to stand side by side here.
    if (bForward && IsOtherThanSpacer(pLeft))
        AddItemHelper(&items, TB_SPACER_ID, nBeforeLeft);
    else if (!bForward && IsSpacer(pLeft))
        items.DestroyAt(nLeft);
    else if (!bForward && IsOtherThanSpacer(pRight))
        AddItemHelper(&items, TB_SPACER_ID, nBeforeRight);
    else if (bForward && IsSpacer(pRight))
        items.DestroyAt(nRightSide);
    else
        return;
    UpdateToolBar();
}

void WTavikStatusBar::RemoveItem(WTavikToolBarItem* pItem, UINT)
{
    // The group passed in is not used: the item's own is looked up, and an item that is in no
    // group is left alone.
    if (const UINT nGroup = GroupOf(pItem))
        WTavikToolBar::RemoveItem(pItem, nGroup);
}

WTavikToolBarItem* WTavikStatusBar::GetNextItem(WTavikToolBarItem* pItem, BOOL bForward)
{
    int nIndex = -1;
    const UINT nGroup = GroupOf(pItem, &nIndex);
    if (nGroup == 0)
        return nullptr;
    m_nCurrentMode = nGroup;

    // The four groups are joined into one ring, so that the keyboard passes from group to group
    // and around the ends. With three items in the first group, index 1 of the second starts at 3
    // + 1 = 4.
    std::vector<WTavikToolBarItem*> ring;
    size_t nStart = 0;
    for (UINT g = GROUP_FIRST_RIGHT; g <= GROUP_SECOND_LEFT; ++g)
    {
        if (g == nGroup)
            nStart = ring.size() + static_cast<size_t>(nIndex);
        for (WTavikToolBarItem* pEntry : *GetItemArray(g))
            ring.push_back(pEntry);
    }
    // Begins one step away and stops short of a full circle, so the starting item is not returned;
    // with no other enabled item the result is null.
    for (size_t nStep = 1; nStep < ring.size(); ++nStep)
    {
        // The size is added before subtracting because the values are unsigned: from 0 in a ring
        // of 5, one step back is (0 + 5 - 1) % 5 = 4.
        const size_t n = bForward ? (nStart + nStep) % ring.size() : (nStart + ring.size() - nStep) % ring.size();
        if (ring[n]->IsItemEnabled())
        {
            IndexFromItem(ring[n], 0);
            return ring[n];
        }
    }
    return nullptr;
}
