// The items of a bar by mode: building them on first use, adding and removing them.

#include <tvkui/toolbar/ToolBar.h>

#include "toolbar/BarWalks.h"
#include "toolbar/StoredItem.h"

#include <tvkui/core/ConfigKinds.h>
#include <tvkui/toolbar/ToolBarManager.h>

#include <tvkfwk/frames/FrameWnd.h>
#include <tvkfwk/scopes/ScopedValue.h>

#include <algorithm>
#include <utility>

namespace
{
bool IsSpacer(WTavikToolBarItem* pItem)
{
    return pItem && pItem->IsSpacer();
}

/// The modes to which the sections of an ID list belong, in order.
std::vector<UINT> ModesOfSections(const WTavikToolBarManager& manager, bool bInspector)
{
    std::vector<UINT> modes;
    if (!bInspector || !manager.ModesExist())
        modes.push_back(0);
    for (int i = 0; i < manager.GetModeCount(); ++i)
        modes.push_back(manager.GetModeIDFromIndex(i));
    return modes;
}
} // namespace

WTBIArray* WTavikToolBar::GetItemArray(UINT nMode)
{
    nMode = ResolveMode(nMode);
    BuildStoredItems();
    if (!m_items.Find(nMode))
        BuildDefaultItems();
    return m_items.Find(nMode);
}

UINT WTavikToolBar::ResolveMode(UINT nMode) const
{
    if (!IsInspector())
        return 0;
    if (nMode != 0)
        return nMode;
    if (m_nCurrentMode != 0)
        return m_nCurrentMode;
    WTavikToolBarManager* pManager = GetToolBarManager();
    return pManager ? pManager->GetCurrentPropertyBarMode(m_pTopLevelFrame) : 0;
}

void WTavikToolBar::BuildStoredItems()
{
    if (!m_itemBlock)
        return;
    const std::vector<BYTE> block = *std::exchange(m_itemBlock, std::nullopt);

    // A block is always of the current version, even while an older file is being merged into the bar.
    const ScopedValue version(m_unConfigVersion, UINT{kCurrentLayoutVersion});
    WTBIArrayMap arrays;
    ParseItemBlock(block, GetToolBarManager(), IsInspector(), arrays);
    TakeItems(arrays);
}

void WTavikToolBar::BuildDefaultItems()
{
    const WBarData* pDefault = m_bDestroying ? nullptr : GetDefaultBarData(m_pTopLevelFrame, m_nID);
    if (pDefault && pDefault->m_pItemIDs && pDefault->m_nItemIDCount > 0)
        BuildMissingModes({pDefault->m_pItemIDs, static_cast<size_t>(pDefault->m_nItemIDCount)});
}

void WTavikToolBar::BuildMissingModes(std::span<const UINT> itemIDs)
{
    const WTavikToolBarManager* pManager = GetToolBarManager();
    if (!pManager)
        return;

    auto section = itemIDs.begin();
    for (const UINT nMode : ModesOfSections(*pManager, IsInspector()))
    {
        const auto sectionEnd = std::find(section, itemIDs.end(), TB_NEXT_MODE);
        if (!m_items.Find(nMode))
        {
            WTBIArray& items = m_items.Obtain(nMode);
            for (const UINT nItemID : std::span(section, sectionEnd))
                AddItemHelper(&items, nItemID, -1);
        }
        if (sectionEnd == itemIDs.end())
            break;
        section = sectionEnd + 1;
    }
}

void WTavikToolBar::TakeItems(WTBIArrayMap& arrays)
{
    m_items.TakeFrom(arrays);
    for (const UINT nMode : m_items.GetModes())
    {
        for (WTavikToolBarItem* pItem : *m_items.Find(nMode))
            AdoptItem(pItem);
    }
}

BOOL WTavikToolBar::SetItems(const UINT* pItemIDs, int nCount)
{
    DeleteItems(TRUE);
    BuildMissingModes({pItemIDs, pItemIDs ? static_cast<size_t>(std::max(nCount, 0)) : 0});
    return TRUE;
}

BOOL WTavikToolBar::SetItems(WBarData& data)
{
    if (data.m_ItemArrays.IsEmpty())
        return SetItems(data.m_pItemIDs, data.m_nItemIDCount);
    DeleteItems(TRUE);
    TakeItems(data.m_ItemArrays);
    return TRUE;
}

BOOL WTavikToolBar::ResetItems()
{
    DeleteItems(TRUE);
    UpdateToolBar();
    return TRUE;
}

void WTavikToolBar::DeleteItems(BOOL bRemoveArrays)
{
    if (bRemoveArrays)
    {
        m_itemBlock.reset();
        m_items.Clear();
        return;
    }
    // A mode that had no array yet would be filled later.
    BuildStoredItems();
    BuildDefaultItems();
    m_items.DestroyItems();
}

WTavikToolBarItem* WTavikToolBar::AddItem(int nIndex, UINT nItemID, BOOL bCreate)
{
    WTBIArray& items = ObtainItemArray(0);
    WTavikToolBarItem* pItem = AddItemHelper(&items, nItemID, std::clamp(nIndex, 0, static_cast<int>(items.GetSize())));
    if (pItem && bCreate)
        CreateToolBarItem(pItem);
    return pItem;
}

WTavikToolBarItem* WTavikToolBar::AddItem(UINT nMode, CArchive& ar)
{
    WTBIArray& items = ObtainItemArray(nMode);
    WTavikToolBarItem* pItem = ReadStoredItem(ar, m_unConfigVersion, GetToolBarManager()).release();
    if (!pItem || !items.AddUnlessSecondSpacer(pItem))
        return nullptr;
    AdoptItem(pItem);
    return pItem;
}

WTBIArray& WTavikToolBar::ObtainItemArray(UINT nMode)
{
    WTBIArray* pItems = GetItemArray(nMode);
    return pItems ? *pItems : m_items.Obtain(ResolveMode(nMode));
}

WTavikToolBarItem* WTavikToolBar::AddItemHelper(WTBIArray* pItems, UINT nItemID, int nIndex)
{
    OwnedItem pItem(ConstructItem(nItemID, GetToolBarManager()));
    if (!pItem)
        return nullptr;
    AdoptItem(pItem.get());
    pItems->InsertAt(nIndex == -1 ? pItems->GetSize() : nIndex, pItem.get());
    return pItem.release();
}

void WTavikToolBar::AdoptItem(WTavikToolBarItem* pItem)
{
    for (WTavikToolBarItem* pVariant : pItem->GetVariants())
    {
        pVariant->SetParentBar(this);
        pVariant->InitItem();
    }
    m_bItemSizesStale = TRUE;
}

void WTavikToolBar::RemoveItem(WTavikToolBarItem* pItem, UINT nMode)
{
    WTBIArray* pItems = GetItemArray(nMode);
    const int nIndex = pItems ? pItems->IndexOf(pItem) : -1;
    if (nIndex < 0)
        return;

    if (IsSpacer(pItems->ItemAt(nIndex - 1)) && IsSpacer(pItems->ItemAt(nIndex + 1)))
        pItems->DestroyAt(nIndex + 1);
    pItems->DestroyAt(nIndex);
    while (IsSpacer(pItems->ItemAt(0)))
        pItems->DestroyAt(0);
    for (int nLast = static_cast<int>(pItems->GetUpperBound()); IsSpacer(pItems->ItemAt(nLast)); --nLast)
        pItems->DestroyAt(nLast);
}

WTavikToolBarItem* WTavikToolBar::ItemFromPoint(CPoint ptClient)
{
    for (WTavikToolBarItem* pItem : ItemsOf(*this))
    {
        if (pItem->GetRect().PtInRect(ptClient))
            return pItem;
    }
    return nullptr;
}

int WTavikToolBar::IndexFromItem(WTavikToolBarItem* pItem, UINT nMode)
{
    const WTBIArray* pItems = GetItemArray(nMode);
    return pItems ? pItems->IndexOf(pItem) : 0;
}

void WTavikToolBar::GetAdjacentItems(WTavikToolBarItem*& pPrevious, WTavikToolBarItem*& pNext, WTavikToolBarItem* pItem,
                                     UINT nMode)
{
    const WTBIArray& items = ItemsOf(*this, nMode);
    const int nIndex = items.IndexOf(pItem);
    pPrevious = nIndex < 0 ? nullptr : items.ItemAt(nIndex - 1);
    pNext = nIndex < 0 ? nullptr : items.ItemAt(nIndex + 1);
}

WORD WTavikToolBar::GetItemHandle(WTavikToolBarItem* pItem)
{
    const int nIndex = IndexFromItem(pItem, 0);
    return nIndex < 0 ? TB_NO_HANDLE : static_cast<WORD>(nIndex);
}

WTavikToolBarItem* WTavikToolBar::ItemFromHandle(WORD wHandle)
{
    return ItemsOf(*this).ItemAt(wHandle);
}
