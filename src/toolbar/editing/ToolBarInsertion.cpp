// Where a dropped item goes, and the spacers that come and go with it.

#include <tvkui/toolbar/ToolBar.h>

#include "toolbar/BarWalks.h"
#include "toolbar/editing/DropGeometry.h"
#include "toolbar/StoredItem.h"

#include <tvkui/toolbar/ToolBarSpacer.h>

#include <tvkfwk/geometry/Transposition.h>

#include <algorithm>

namespace
{
bool IsSpacer(WTavikToolBarItem* pItem)
{
    return pItem && pItem->IsSpacer();
}

bool IsOtherThanSpacer(WTavikToolBarItem* pItem)
{
    return pItem && !pItem->IsSpacer();
}
} // namespace

WTavikToolBarItem* WTavikToolBar::ClosestItemFromPoint(CPoint pt, BOOL& bNewRow)
{
    const WTBIArray& items = ItemsOf(*this);
    std::vector<CRect> rects;
    for (WTavikToolBarItem* pItem : items)
        rects.push_back(pItem->GetRect());

    const DropGap gap = IsSingleColumn() ? GapInColumn(rects, pt) : GapInRows(rects, pt);
    bNewRow = gap.bNewRow;
    return items.ItemAt(gap.nNext);
}

void WTavikToolBar::GetDropTargets(WTavikToolBarItem*& pPrevious, WTavikToolBarItem*& pNext, CPoint pt)
{
    BOOL bNewRow = FALSE;
    pNext = ClosestItemFromPoint(pt, bNewRow);
    const WTBIArray& items = ItemsOf(*this);
    pPrevious = items.ItemAt((pNext ? items.IndexOf(pNext) : static_cast<int>(items.GetSize())) - 1);
}

CRect WTavikToolBar::ClosestTargetFromPoint(CPoint pt, BOOL& bNewRow)
{
    WTavikToolBarItem* pNext = ClosestItemFromPoint(pt, bNewRow);
    const WTBIArray& items = ItemsOf(*this);
    if (items.IsEmpty())
        return {0, 0, 0, 0};

    const LayoutAxis axis(!IsSingleColumn());
    const CRect beside = axis.Orient((pNext ? pNext : items[items.GetUpperBound()])->GetRect());
    const CPoint corner((pNext ? beside.left : beside.right) - TB_INSERTION_MARK_WIDTH / 2, beside.top);
    const int nThickness = axis.Across(CSize(GetItemWidth(), GetItemHeight()));
    return axis.Orient(CRect(corner, CSize(TB_INSERTION_MARK_WIDTH, nThickness)));
}

BOOL WTavikToolBar::OnSeparateRows(WTavikToolBarItem* pFirst, WTavikToolBarItem* pSecond)
{
    return pFirst && pSecond && pFirst->GetRect().bottom < pSecond->GetRect().top;
}

BOOL WTavikToolBar::OnSeparateRows(int nFirst, int nSecond)
{
    const WTBIArray& items = ItemsOf(*this);
    return OnSeparateRows(items.ItemAt(nFirst), items.ItemAt(nSecond));
}

void WTavikToolBar::GetSpacerRect(WTavikToolBarItem* pItem, CRect& rect)
{
    CRect active;
    GetActiveRect(active);
    rect = pItem->GetRect();
    const int nIndex = IndexFromItem(pItem, 0);
    if (IsSingleColumn())
        rect = CRect(CPoint(active.left, rect.bottom - 1), CSize(active.Width(), WTavikToolBarSpacer::LENGTH));
    else if (OnSeparateRows(nIndex, nIndex + 1))
        rect.right = active.right + WTavikToolBarSpacer::LENGTH / 2;
}

WTavikToolBarItem* WTavikToolBar::AddItem(int nIndex, WTavikToolBarItem* pSource, BOOL bCreate)
{
    WTBIArray& items = ObtainItemArray(0);
    OwnedItem pCopy = pSource ? CopyItem(*pSource, GetToolBarManager()) : nullptr;
    if (!pCopy)
        return nullptr;
    AdoptItem(pCopy.get());
    items.InsertAt(std::clamp(nIndex, 0, static_cast<int>(items.GetSize())), pCopy.get());
    if (bCreate)
        CreateToolBarItem(pCopy.get());
    return pCopy.release();
}

WTavikToolBarItem* WTavikToolBar::InsertItem(CPoint pt, WTavikToolBarItem* pSource)
{
    WTavikToolBarItem* pPrevious = nullptr;
    WTavikToolBarItem* pNext = nullptr;
    GetDropTargets(pPrevious, pNext, pt);
    const int nIndex = pNext ? IndexFromItem(pNext, 0) : static_cast<int>(ObtainItemArray(0).GetSize());
    const bool bBetweenGroupRows = IsSpacer(pPrevious) && OnSeparateRows(pPrevious, pNext);

    WTavikToolBarItem* pCopy = AddItem(nIndex, pSource, FALSE);
    if (!pCopy)
        return nullptr;
    const bool bSpaced = pCopy->ItemRequiresSpacing();
    if (bBetweenGroupRows || (bSpaced && IsOtherThanSpacer(pNext)))
        AddItem(nIndex + 1, TB_SPACER_ID, FALSE);
    if (bSpaced && IsOtherThanSpacer(pPrevious))
        AddItem(nIndex, TB_SPACER_ID, FALSE);

    UpdateOrientation(IsHorizontal());
    WTavikToolBarItem* pEntry = VariantFor(*pCopy, IsHorizontal());
    SelectItem(pEntry, TRUE);
    return pEntry;
}

void WTavikToolBar::ShiftItem(BOOL bForward, WTavikToolBarItem* pItem)
{
    WTavikToolBarItem* pPrevious = nullptr;
    WTavikToolBarItem* pNext = nullptr;
    GetAdjacentItems(pPrevious, pNext, pItem, 0);
    const int nIndex = IndexFromItem(pItem, 0);

    if (bForward && IsOtherThanSpacer(pPrevious))
        AddItem(nIndex, TB_SPACER_ID, FALSE);
    else if (!bForward && IsSpacer(pPrevious))
        ObtainItemArray(0).DestroyAt(nIndex - 1);
    else if (!bForward && IsOtherThanSpacer(pNext))
        AddItem(nIndex + 1, TB_SPACER_ID, FALSE);
    else if (bForward && IsSpacer(pNext))
        ObtainItemArray(0).DestroyAt(nIndex + 1);
    else
        return;
    UpdateToolBar();
}
