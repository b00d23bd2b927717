// What a host does to the items on its bars: adds, removes and finds them.

#include <tvkui/toolbar/ToolBar.h>

#include "toolbar/BarWalks.h"

#include <tvkui/toolbar/ToolBarManager.h>

#include <tvkfwk/frames/FrameWnd.h>

#include <algorithm>

namespace
{
constexpr int NOT_FOUND = -1;

bool HoldsCommand(WTavikToolBar& bar, UINT nMode, UINT nItemID)
{
    return std::ranges::any_of(ItemsOf(bar, nMode),
                               [=](WTavikToolBarItem* pItem) { return pItem->GetID() == nItemID; });
}

/// The variant in the array may be the vertical one, whose own command the host never put on the bar.
WTavikToolBarItem* FindMatch(const WTBIArray& items, UINT nItemID, DWORD_PTR dwData)
{
    for (WTavikToolBarItem* pEntry : items)
    {
        for (WTavikToolBarItem* pVariant : pEntry->GetVariants())
        {
            if (pVariant->GetID() == nItemID && pVariant->CompareItemData(dwData))
                return pEntry;
        }
    }
    return nullptr;
}

struct ItemPlace
{
    const WTavikToolBar* pBar;
    int nMode;
};

std::vector<ItemPlace> PlacesInMode(UINT nItemID, UINT nMode, CWnd* pFrame)
{
    std::vector<ItemPlace> places;
    for (WTavikToolBar* pBar : BarsOf(pFrame))
    {
        if (HoldsCommand(*pBar, nMode, nItemID))
            places.push_back({pBar, NOT_FOUND});
    }
    return places;
}

std::vector<ItemPlace> PlacesOnInspectors(UINT nItemID, const WTavikToolBarManager& manager, CWnd* pFrame)
{
    std::vector<ItemPlace> places;
    for (WTavikToolBar* pBar : BarsOf(pFrame))
    {
        for (int i = 0; pBar->IsInspector() && i < manager.GetModeCount(); ++i)
        {
            if (const UINT nMode = manager.GetModeIDFromIndex(i); HoldsCommand(*pBar, nMode, nItemID))
                places.push_back({pBar, static_cast<int>(nMode)});
        }
    }
    return places;
}
} // namespace

BOOL WTavikToolBar::AddItemToToolBar(UINT nBarID, UINT nItemID, DWORD_PTR dwData, UINT nIndex, CWnd* pFrame)
{
    WTavikToolBar* pBar = FindToolbar(nBarID, pFrame);
    const int nPlace = static_cast<int>(std::min<UINT>(nIndex, TB_UNBOUNDED));
    WTavikToolBarItem* pItem = pBar ? pBar->AddItem(nPlace, nItemID, FALSE) : nullptr;
    if (!pItem)
        return FALSE;
    pItem->SetItemInstanceData(dwData);
    pBar->UpdateToolBar();
    return TRUE;
}

BOOL WTavikToolBar::RemoveItemFromToolbar(UINT nBarID, UINT nItemID, DWORD_PTR dwData, CWnd* pFrame)
{
    WTavikToolBar* pBar = FindToolbar(nBarID, pFrame);
    if (!pBar || pBar->IsReadOnly())
        return FALSE;

    pBar->BuildStoredItems();
    pBar->BuildDefaultItems();
    const std::vector<UINT> modes = pBar->IsInspector() ? pBar->m_items.GetModes() : std::vector<UINT>{0};
    for (const UINT nMode : modes)
    {
        while (WTavikToolBarItem* pItem = FindMatch(ItemsOf(*pBar, nMode), nItemID, dwData))
            pBar->RemoveItem(pItem, nMode);
    }
    pBar->UpdateToolBar();
    return TRUE;
}

BOOL WTavikToolBar::RemoveItemFromAllToolbars(UINT nItemID, DWORD_PTR dwData, CWnd* pFrame)
{
    for (const WTavikToolBar* pBar : BarsOf(pFrame))
        RemoveItemFromToolbar(pBar->m_nID, nItemID, dwData, pFrame);
    return TRUE;
}

BOOL WTavikToolBar::RemoveAllItemsFromToolBar(UINT nBarID, CWnd* pFrame)
{
    WTavikToolBar* pBar = FindToolbar(nBarID, pFrame);
    if (!pBar || pBar->IsReadOnly())
        return FALSE;
    pBar->DeleteItems(FALSE);
    pBar->UpdateToolBar();
    return TRUE;
}

BOOL WTavikToolBar::GetToolBarItemFromIndex(UINT nBarID, int nIndex, UINT& nItemID, DWORD_PTR& dwData, CWnd* pFrame)
{
    WTavikToolBar* pBar = FindToolbar(nBarID, pFrame);
    WTavikToolBarItem* pItem = pBar ? ItemsOf(*pBar).ItemAt(nIndex) : nullptr;
    nItemID = pItem ? pItem->GetID() : 0;
    dwData = pItem ? pItem->GetItemInstanceData() : 0;
    return pItem != nullptr;
}

int WTavikToolBar::ToolBarFromItem(UINT nItemID, int& nMode, CWnd* pFrame)
{
    nMode = NOT_FOUND;
    WTavikToolBarManager* pManager = GetToolBarManager(pFrame);
    if (!pManager)
        return NOT_FOUND;

    std::vector<ItemPlace> places = PlacesInMode(nItemID, pManager->GetCurrentPropertyBarMode(FrameOf(pFrame)), pFrame);
    if (places.empty())
        places = PlacesOnInspectors(nItemID, *pManager, pFrame);
    if (places.empty())
        return NOT_FOUND;

    const auto visible = std::ranges::find_if(places, [](const ItemPlace& place) { return place.pBar->IsVisible(); });
    const ItemPlace& best = visible == places.end() ? places.front() : *visible;
    nMode = best.nMode;
    return static_cast<int>(best.pBar->m_nID);
}

BOOL WTavikToolBar::GetItemRect(UINT nItemID, CRect& rect, CWnd* pFrame)
{
    for (WTavikToolBar* pBar : BarsOf(pFrame))
    {
        if (!pBar->IsVisible())
            continue;
        for (WTavikToolBarItem* pItem : ItemsOf(*pBar))
        {
            if (pItem->GetID() == nItemID && pItem->IsItemVisible())
            {
                rect = pItem->GetRect();
                pBar->ClientToScreen(&rect);
                return TRUE;
            }
        }
    }
    return FALSE;
}
