// The life of an item on a bar: constructed, created, turned, discarded, selected and destroyed.

#include <tvkui/toolbar/ToolBar.h>

#include "toolbar/BarWalks.h"
#include "toolbar/editing/ItemDrag.h"

#include <tvkui/items/FlyoutButtons.h>

#include <tvkui/core/UiData.h>
#include <tvkui/toolbar/ToolBarManager.h>
#include <tvkui/toolbar/ToolBarNonWindowItem.h>

#include <utility>

namespace
{
void Discard(WTavikToolBarItem& variant)
{
    if (!variant.IsCreated() || !variant.IsDiscardable())
        return;
    variant.DiscardTavikToolBarItem();
    variant.SetCreationFlag(FALSE);
}

void Redraw(WTavikToolBarItem* pItem)
{
    WTavikToolBar* pBar = pItem ? pItem->GetParentBar() : nullptr;
    if (!pBar || !pBar->m_hWnd)
        return;
    const CRect rect = pItem->GetRect();
    pBar->InvalidateRect(&rect);
    pBar->UpdateWindow();
}
} // namespace

WTavikToolBarItem* WTavikToolBar::ConstructToolBarItem(ItemData* pRow)
{
    WTavikToolBarItem* pItem = pRow && pRow->pfnConstructItem ? pRow->pfnConstructItem() : nullptr;
    if (pItem)
        pItem->SetDefaultItemData(pRow);
    return pItem;
}

WTavikToolBarItem* WTavikToolBar::ConstructItem(UINT nItemID, WTavikToolBarManager* pManager)
{
    ItemData* pRow = pManager ? pManager->FindItemData(nItemID) : nullptr;
    WTavikToolBarItem* pItem = ConstructToolBarItem(pRow);
    if (!pItem || pRow->nVertID == 0)
        return pItem;

    if (WTavikToolBarItem* pVertical = ConstructToolBarItem(pManager->FindItemData(pRow->nVertID)))
    {
        for (WTavikToolBarItem* pVariant : {pItem, pVertical})
        {
            pVariant->SetItem(TRUE, pItem);
            pVariant->SetItem(FALSE, pVertical);
        }
    }
    return pItem;
}

void WTavikToolBar::DestroyItem(WTavikToolBarItem* pItem)
{
    if (!pItem)
        return;
    const std::vector<WTavikToolBarItem*> variants = pItem->GetVariants();
    for (WTavikToolBarItem* pVariant : variants)
    {
        if (WTavikToolBar* pBar = pVariant->GetParentBar())
            pBar->ForgetItem(pVariant);
        Discard(*pVariant);
    }
    for (WTavikToolBarItem* pVariant : variants)
        pVariant->DestroyItem();
}

void WTavikToolBar::ForgetItem(const WTavikToolBarItem* pItem)
{
    if (m_pSelectedItem == pItem)
        SelectItem(nullptr, FALSE);
    ItemDrag::ForgetItem(pItem);
    if (m_pFlyoutButton && static_cast<const WTavikToolBarItem*>(m_pFlyoutButton) == pItem)
        m_pFlyoutButton = nullptr;
    if (m_flyoutTimer.pButton && static_cast<const WTavikToolBarItem*>(m_flyoutTimer.pButton) == pItem)
    {
        KillFlyoutTimer();
        m_flyoutTimer.pButton = nullptr;
    }
    for (WTavikToolBarItem** ppHeld : {&m_input.pFocus, &m_input.pMenuCapture, &m_input.pTracked, &m_resize.pItem})
    {
        if (*ppHeld == pItem)
            *ppHeld = nullptr;
    }
    if (m_input.pCapture == pItem)
    {
        m_input.pCapture = nullptr;
        ReleaseItemCapture();
    }
}

void WTavikToolBar::CreateToolBarItem(WTavikToolBarItem* pItem)
{
    ItemCreationData data{CFont::FromHandle(GetTvkUiData()->GetDialogFont())};
    for (WTavikToolBarItem* pVariant : pItem->GetVariants())
    {
        if (pVariant->IsCreated())
            continue;
        pVariant->CreateTavikToolBarItem(this, data);
        pVariant->SetCreationFlag(TRUE);
    }
    if (!pItem->GetItem(FALSE))
        pItem->SetOrientation(m_placement.position);
}

void WTavikToolBar::CreateAllItems()
{
    if (!IsPlatformNT() && m_bEnableDiscards && !ItemsOf(*this).IsEmpty())
        UpdateToolBar();
}

void WTavikToolBar::DiscardAllItems()
{
    if (IsPlatformNT() || !m_bEnableDiscards)
        return;
    for (const WTavikToolBarItem* pItem : ItemsOf(*this))
    {
        for (WTavikToolBarItem* pVariant : pItem->GetVariants())
            Discard(*pVariant);
    }
}

void WTavikToolBar::UpdateOrientation(BOOL bHorizontal)
{
    WTBIArray* pItems = GetItemArray(0);
    if (!pItems)
        return;
    for (WTavikToolBarItem*& pEntry : *pItems)
    {
        WTavikToolBarItem* pReplaced = std::exchange(pEntry, VariantFor(*pEntry, bHorizontal));
        if (pReplaced != pEntry)
        {
            ForgetItem(pReplaced);
            if (pReplaced->IsCreated())
                pReplaced->ShowItem(FALSE);
        }
        pEntry->SetOrientation(m_placement.position);
    }
}

void WTavikToolBar::SelectItem(WTavikToolBarItem* pItem, BOOL bRedraw)
{
    if (pItem == m_pSelectedItem || (pItem && pItem->IsSpacer()))
        return;

    WTavikToolBarItem* pFormer = std::exchange(m_pSelectedItem, pItem);
    WTavikToolBar* pFormerBar = pFormer ? pFormer->GetParentBar() : nullptr;
    WTavikToolBar* pBar = pItem ? pItem->GetParentBar() : nullptr;
    if (pFormerBar && pFormerBar != pBar)
        pFormerBar->OnItemSelected(nullptr);
    if (pBar)
        pBar->OnItemSelected(pItem);
    if (bRedraw)
    {
        Redraw(pFormer);
        Redraw(pItem);
    }
}
