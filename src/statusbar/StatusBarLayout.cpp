// Where the status bar's items, size grip and regions stand, and which items show.

#include <tvkui/statusbar/StatusBar.h>

#include "statusbar/StatusGroups.h"

#include <tvkui/statusbar/StatusRegions.h>
#include <tvkui/toolbar/ToolBarItem.h>

#include <tvkctl/environment/Environment.h>
#include <tvkfwk/controls/RangeControls.h>
#include <tvkfwk/frames/FrameWnd.h>

namespace
{
/// The rectangle an item has when nothing stretches it.
CRect NaturalRect(WTavikToolBarItem& item)
{
    // While an item is stretched, its stretchy rectangle keeps the size it had before. An empty
    // one means that the item's own rectangle is already the natural one.
    const CRect stretched = item.GetStretchyRect();
    return stretched.IsRectEmpty() ? item.GetRect() : stretched;
}

// The top of a group's line. Groups 1 and 2 share the first line, at SB_TOP_OFFSET; for a line
// height of 16 the others start at 16 + 4 = 20.
int LineOffset(UINT nGroup, int nHeight)
{
    return nGroup <= 2 ? SB_TOP_OFFSET : nHeight + SB_LINE_GAP;
}

/// Gives an item its length: stretched by `nSpace`, or as it is by nature.
int Stretch(WTavikToolBarItem& item, const CRect& natural, int nSpace, bool bStretch, bool bLeftAligned)
{
    if (bStretch)
    {
        // The natural size is stored before the length changes; the next layout starts from it
        // again, so growth does not add up from one layout to the next.
        item.SetStretchyRect(natural);
        const int nGrowth = bLeftAligned ? nSpace - SB_MARGIN : nSpace;
        // A hidden left item adds nothing of its own width. With a natural width of 50 and a space
        // of 100, a visible left item becomes 50 + 96 = 146 long and a hidden one 96.
        item.SetItemLength((item.IsItemVisible() || !bLeftAligned ? natural.Width() : 0) + nGrowth);
    }
    else if (!item.GetStretchyRect().IsRectEmpty())
    {
        // Emptying the rectangle marks the item as unstretched. The caller took `natural` before
        // this, so the old width is still at hand for the next line.
        item.SetStretchyRect(CRect(0, 0, 0, 0));
        item.SetItemLength(natural.Width());
    }
    // The width is read back, not computed, because an item may refuse a length that is too short;
    // a text panel keeps room for its text.
    return item.GetRect().Width();
}
} // namespace

// Mode 0 stands for the current group, and a number outside the four groups gives null. Loops that
// run from GROUP_FIRST_RIGHT to GROUP_SECOND_LEFT can therefore use the result unchecked.
WTBIArray* WTavikStatusBar::GetItemArray(UINT nMode)
{
    if (nMode == 0)
        nMode = m_nCurrentMode;
    if (nMode < GROUP_FIRST_RIGHT || nMode > GROUP_SECOND_LEFT)
        return nullptr;
    return &m_items.Obtain(nMode);
}

// Searches the four groups in order and returns 0 when the item is in none. `pnIndex` is then left
// as it was, which is why callers set it to -1 first.
UINT WTavikStatusBar::GroupOf(WTavikToolBarItem* pItem, int* pnIndex)
{
    for (UINT nGroup = GROUP_FIRST_RIGHT; nGroup <= GROUP_SECOND_LEFT; ++nGroup)
    {
        const int nIndex = GetItemArray(nGroup)->IndexOf(pItem);
        if (nIndex >= 0)
        {
            if (pnIndex)
                *pnIndex = nIndex;
            return nGroup;
        }
    }
    return 0;
}

// Finding an item also makes its group the current one, so that a later GetItemArray(0) means that
// group. A failed search leaves the current group alone.
int WTavikStatusBar::IndexFromItem(WTavikToolBarItem* pItem, UINT)
{
    int nIndex = -1;
    if (const UINT nGroup = GroupOf(pItem, &nIndex))
        m_nCurrentMode = nGroup;
    return nIndex;
}

// Hidden items keep their rectangles, so visibility has to be tested as well as the position.
WTavikToolBarItem* WTavikStatusBar::ItemFromPoint(CPoint ptClient)
{
    for (UINT nGroup = GROUP_FIRST_RIGHT; nGroup <= GROUP_SECOND_LEFT; ++nGroup)
    {
        for (WTavikToolBarItem* pItem : *GetItemArray(nGroup))
        {
            if (pItem->IsItemVisible() && pItem->GetRect().PtInRect(ptClient))
                return pItem;
        }
    }
    return nullptr;
}

// Item 5 of group 2 gets the handle (1 << 14) | 5 = 0x4005. The handle follows the index, so it
// goes stale when items before it are added or removed.
WORD WTavikStatusBar::GetItemHandle(WTavikToolBarItem* pItem)
{
    int nIndex = -1;
    const UINT nGroup = GroupOf(pItem, &nIndex);
    return nGroup ? MakeItemHandle(nGroup, nIndex) : TB_NO_HANDLE;
}

// TB_NO_HANDLE is tested first because its bits would otherwise be decoded as a group and an
// index.
WTavikToolBarItem* WTavikStatusBar::ItemFromHandle(WORD wHandle)
{
    WTBIArray* pItems = wHandle == TB_NO_HANDLE ? nullptr : GetItemArray(GroupOfHandle(wHandle));
    return pItems ? pItems->ItemAt(IndexOfHandle(wHandle)) : nullptr;
}

// Both groups of a line are filled from the ends of the bar inwards, so the last visible item is
// the one nearest the middle. A null array gives null.
WTavikToolBarItem* WTavikStatusBar::GetLastVisibleItem(WTBIArray* pItems)
{
    for (int i = pItems ? static_cast<int>(pItems->GetSize()) - 1 : -1; i >= 0; --i)
    {
        if (pItems->GetAt(i)->IsItemVisible())
            return pItems->GetAt(i);
    }
    return nullptr;
}

// Measures the line height and, with `bMove`, lays out in two rounds: first at natural lengths,
// then with the free space given to a stretchy item. Without `bMove` no item is placed, but
// missing ones are still created. The size is returned through `pRect`.
void WTavikStatusBar::PositionItems(CRect* pRect, BOOL bMove, DockPosition)
{
    UpdateItemSizes();
    int nHeight = m_data.m_cyButton;
    for (UINT nGroup = GROUP_FIRST_RIGHT; nGroup <= GROUP_SECOND_LEFT; ++nGroup)
    {
        for (WTavikToolBarItem* pItem : *GetItemArray(nGroup))
        {
            // A spacer takes its height from the line, so counting it would keep the line tall
            // after a tall item has gone.
            if (pItem->IsSpacer())
                continue;
            // Items are created before they are measured, but not without a bar window or while
            // the bar is being destroyed.
            if (!pItem->IsCreated() && m_hWnd && !m_bDestroying)
                CreateToolBarItem(pItem);
            nHeight = std::max<int>(nHeight, pItem->GetRect().Height());
        }
    }

    if (bMove)
    {
        for (UINT nGroup = GROUP_FIRST_RIGHT; nGroup <= GROUP_SECOND_LEFT; ++nGroup)
        {
            if (IsShownGroup(nGroup))
                PlaceGroup(nGroup, 0, nHeight);
        }
        // The free space is measured between the last visible items, so visibility must be settled
        // before GetStretchySpace is called.
        ShowHideItems();
        for (const UINT nLeftGroup : {GROUP_FIRST_LEFT, GROUP_SECOND_LEFT})
        {
            int nSpace = 0;
            // The group that takes the space may be the left group or its right neighbour on the
            // same line.
            if (const UINT nStretched = IsShownGroup(nLeftGroup) ? GetStretchySpace(nLeftGroup, &nSpace) : 0)
            {
                PlaceGroup(nStretched, nSpace, nHeight);
                // Stretching moves edges, so what fits is decided again.
                ShowHideItems();
            }
        }
    }

    // For a line height of 16 the bar is 17 high with one line and 35 with two.
    pRect->bottom = pRect->top + (HasTwoLines() ? 2 * nHeight + 3 : nHeight + 1);
    pRect->right = STRETCHED_LENGTH;
}

// Places a left group from the left margin rightwards and a right group from the size grip
// leftwards. A space of 0 puts every item back to its natural length.
void WTavikStatusBar::PlaceGroup(UINT nGroup, int nSpace, int nHeight)
{
    const bool bLeftAligned = !IsRightGroup(nGroup);
    CRect grip;
    GetSizeGripRect(&grip);
    int x = bLeftAligned ? SB_MARGIN : GetClientRect().right - grip.Width() - SB_MARGIN;
    const int nTop = LineOffset(nGroup, nHeight) + 1;
    // Cleared once a stretchy item has taken the space, so later stretchy items of the group keep
    // their natural length.
    bool bStretchLeft = nSpace != 0;

    for (WTavikToolBarItem* pItem : *GetItemArray(nGroup))
    {
        // Must be read before Stretch, which changes both rectangles it is taken from.
        const CRect natural = NaturalRect(*pItem);
        const bool bStretch = bStretchLeft && pItem->IsStretchy();
        bStretchLeft = bStretchLeft && !bStretch;
        int nWidth = pItem->IsSpacer() ? SB_SPACER_WIDTH : Stretch(*pItem, natural, nSpace, bStretch, bLeftAligned);
        // In a right group `x` is the right edge of the next item, so the width comes off before
        // placing; in a left group it is added afterwards.
        if (!bLeftAligned)
            x -= nWidth;
        // Centres the item on its line: an item 16 high on a line of 20 stands 2 below the top.
        pItem->SetPosition(CPoint(x, nTop + (nHeight - natural.Height()) / 2));
        if (pItem->IsSpacer())
        {
            // A spacer fills the whole height of the line, so the centred position just set is
            // replaced by the line's top.
            pItem->SetItemSize(SB_SPACER_WIDTH, nHeight);
            pItem->SetPosition(CPoint(x, nTop));
        }
        if (bLeftAligned)
            x += nWidth;
    }
}

// Finds which group of a line holds a stretchy item and how much room lies between the two groups.
// `nGroup` must be a left group, because its right group is the number below. The left group is
// preferred if both have one, and 0 means there is nothing to stretch.
UINT WTavikStatusBar::GetStretchySpace(UINT nGroup, int* pnSpace)
{
    *pnSpace = 0;
    if (nGroup == GROUP_SECOND_LEFT && !HasTwoLines())
        return 0;
    const auto hasStretchy = [](const WTBIArray& items) {
        return std::ranges::any_of(items, [](WTavikToolBarItem* pItem) { return pItem->IsStretchy(); });
    };
    const UINT nStretched = hasStretchy(*GetItemArray(nGroup))       ? nGroup
                            : hasStretchy(*GetItemArray(nGroup - 1)) ? nGroup - 1
                                                                     : 0;
    if (nStretched == 0)
        return 0;

    WTavikToolBarItem* pLeft = GetLastVisibleItem(GetItemArray(nGroup));
    WTavikToolBarItem* pRight = GetLastVisibleItem(GetItemArray(nGroup - 1));
    CRect grip;
    GetSizeGripRect(&grip);
    if (!pLeft && !pRight)
        return 0;
    // With one side empty, the room reaches to the margin or the grip. With both, a left group
    // ending at 100 and a right one starting at 300 leave 300 - 100 - 6 = 194.
    if (!pLeft)
        *pnSpace = pRight->GetRect().left - SB_MARGIN;
    else if (!pRight)
        *pnSpace = GetClientRect().right - grip.Width() - pLeft->GetRect().right - SB_MARGIN;
    else
        *pnSpace = pRight->GetRect().left - pLeft->GetRect().right - SB_GAP_BETWEEN_GROUPS;
    return nStretched;
}

// Shows the items that fit beside the regions. Right items are settled first and left items get
// what remains, so on a narrow bar the left group gives way.
void WTavikStatusBar::ShowHideItems()
{
    const CRect client = GetClientRect();
    CRect grip;
    GetSizeGripRect(&grip);
    int nLimit = client.right - grip.Width();
    bool bModal = false;
    for (WSBRegion* pRegion : m_regions)
    {
        // A modal region covers the bar and hides all items; the others only move the limit to
        // just left of the leftmost region.
        if (pRegion->IsModal())
            bModal = true;
        else if (pRegion->m_hWnd)
            nLimit = std::min<int>(nLimit, RegionRect(*pRegion).left - 1);
    }

    const bool bHideAll = bModal || m_bMessageShown;
    for (const UINT nRight : {GROUP_FIRST_RIGHT, GROUP_SECOND_RIGHT})
    {
        const bool bLine = !bHideAll && IsShownGroup(nRight);
        WTavikToolBarItem* pLastShown = nullptr;
        for (WTavikToolBarItem* pItem : *GetItemArray(nRight))
        {
            const CRect rect = pItem->GetRect();
            const bool bShow = bLine && rect.left >= client.left + SB_MARGIN && rect.right <= nLimit;
            pItem->ShowItem(bShow);
            if (bShow)
                pLastShown = pItem;
        }
        // A right group runs leftwards, so its last shown item is its leftmost. If that starts at
        // 300, left items must end at 299 or before.
        const int nBound = pLastShown ? pLastShown->GetRect().left - 1 : nLimit;
        for (WTavikToolBarItem* pItem : *GetItemArray(nRight + 1))
        {
            const CRect rect = pItem->GetRect();
            pItem->ShowItem(bLine && rect.right <= nBound && rect.right <= nLimit);
        }
    }
}

void WTavikStatusBar::ShowSizeGrip()
{
    if (!m_pSizeGrip || !m_pSizeGrip->m_hWnd)
        return;
    CFrameWnd* pFrame = GetParentFrame();
    // GetSizeGripRect repeats this condition, and the two must agree, or the layout would reserve
    // room for a hidden grip or none for a shown one.
    const bool bShow = IsPositionedBottom() && !(pFrame && pFrame->IsZoomed()) && !UTLIsPlatformNT();
    m_pSizeGrip->ShowWindow(bShow ? SW_SHOWNA : SW_HIDE);
}

// A shown grip gives its window rectangle in screen coordinates, so only its width is of use for
// layout. A hidden one gives a width of SB_MARGIN, which keeps a gap at the right end.
void WTavikStatusBar::GetSizeGripRect(CRect* pRect)
{
    CFrameWnd* pFrame = GetParentFrame();
    const bool bShown = m_pSizeGrip && m_pSizeGrip->m_hWnd && IsPositionedBottom() && !(pFrame && pFrame->IsZoomed()) &&
                        !UTLIsPlatformNT();
    *pRect = bShown ? m_pSizeGrip->GetWindowRect() : CRect(0, 0, SB_MARGIN, 0);
}

int WTavikStatusBar::GripWidth()
{
    CRect grip;
    GetSizeGripRect(&grip);
    return grip.Width();
}

void WTavikStatusBar::GetAdjustedRect(CRect* pRect)
{
    *pRect = GetClientRect();
    pRect->DeflateRect(SB_MARGIN, SB_REGION_INSET, GripWidth() + SB_MARGIN, SB_REGION_INSET);
}

// Despite its name this returns a group number. The border is halfway between the innermost
// visible items: with edges at 100 and 300, x = 200 still belongs to the left group.
UINT WTavikStatusBar::RegionFromPoint(CPoint pt)
{
    const CRect client = GetClientRect();
    const UINT nRight = HasTwoLines() && pt.y > client.Height() / 2 ? GROUP_SECOND_RIGHT : GROUP_FIRST_RIGHT;
    WTavikToolBarItem* pLeft = GetLastVisibleItem(GetItemArray(nRight + 1));
    WTavikToolBarItem* pRight = GetLastVisibleItem(GetItemArray(nRight));
    const int nLeftEdge = pLeft ? pLeft->GetRect().right : client.left + SB_MARGIN;
    const int nRightEdge = pRight ? pRight->GetRect().left : client.right - GripWidth() - SB_MARGIN;
    return pt.x <= (nLeftEdge + nRightEdge) / 2 ? nRight + 1 : nRight;
}

void WTavikStatusBar::OnWindowPosChanged(WINDOWPOS* pPosition)
{
    WTavikToolBar::OnWindowPosChanged(pPosition);
    LayOutBar();
}

// The order matters: the grip's size and visibility decide where regions start, and the regions'
// rectangles decide which items fit.
void WTavikStatusBar::LayOutBar()
{
    if (!m_hWnd)
        return;
    const CRect client = GetClientRect();
    if (m_pSizeGrip && m_pSizeGrip->m_hWnd)
    {
        const int nGripWidth = ::GetSystemMetrics(SM_CXVSCROLL);
        m_pSizeGrip->MoveWindow(CRect(client.right - nGripWidth, client.top, client.right, client.bottom), FALSE);
    }
    ShowSizeGrip();
    PlaceRegions();
    // A copy, because PositionItems writes the wanted size into it.
    CRect rect = client;
    PositionItems(&rect, TRUE, m_placement.position);
    Invalidate(TRUE);
    UpdateWindow();
}

// Stacks the regions leftwards in list order. With a right end of 396 and widths of 50 and 30 they
// start at 346 and 316. A modal region spans the bar and uses up no room.
void WTavikStatusBar::PlaceRegions()
{
    const CRect client = GetClientRect();
    const int nHeight = client.Height() - SB_REGION_INSET;
    int x = client.right - GripWidth();
    for (WSBRegion* pRegion : m_regions)
    {
        if (pRegion->IsModal())
        {
            pRegion->SetRegionPos(CRect(client.left + SB_MARGIN, client.top + SB_REGION_INSET,
                                        client.right - GripWidth(), client.bottom));
            continue;
        }
        const int nWidth = pRegion->GetWidthFromHeight(nHeight);
        x -= nWidth;
        pRegion->SetRegionPos(CRect(CPoint(x, client.top + SB_REGION_INSET), CSize(nWidth, nHeight)));
    }
}
