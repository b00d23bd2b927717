// The keyboard focus among the items of one bar.

#include <tvkui/toolbar/ToolBar.h>

#include "toolbar/BarWalks.h"

#include <tvkfwk/frames/FrameWnd.h>

#include <algorithm>
#include <utility>

namespace
{
bool IsKeyDown(int nKey)
{
    return ::GetKeyState(nKey) < 0;
}

bool IsEnabled(WTavikToolBarItem* pItem)
{
    return pItem->IsItemEnabled();
}

bool IsFocusable(WTavikToolBarItem* pItem)
{
    return pItem->IsItemEnabled() && pItem->CanHaveFocus();
}

bool IsEnabledWindow(WTavikToolBarItem* pItem)
{
    return pItem->IsItemEnabled() && pItem->IsWindow();
}

using ItemTest = bool (*)(WTavikToolBarItem*);

WTavikToolBarItem* FindFirst(const WTBIArray& items, ItemTest Matches)
{
    const auto found = std::ranges::find_if(items, Matches);
    return found == items.end() ? nullptr : *found;
}

/// Goes once round the items from `pStart`, which itself is left out.
WTavikToolBarItem* FindNext(const WTBIArray& items, WTavikToolBarItem* pStart, BOOL bForward, ItemTest Matches)
{
    const int nCount = static_cast<int>(items.GetSize());
    const int nStep = bForward ? 1 : nCount - 1;
    int nIndex = items.IndexOf(pStart);
    if (nIndex < 0)
        nIndex = bForward ? nCount - 1 : 0;
    for (int nVisited = 0; nVisited < nCount; ++nVisited)
    {
        nIndex = (nIndex + nStep) % nCount;
        if (items[nIndex] != pStart && Matches(items[nIndex]))
            return items[nIndex];
    }
    return nullptr;
}

/// The enabled items that follow `pStart`, in the bar's own order, until that order repeats itself.
std::vector<WTavikToolBarItem*> LapAfter(WTavikToolBar& bar, WTavikToolBarItem* pStart, BOOL bForward)
{
    std::vector<WTavikToolBarItem*> lap;
    WTavikToolBarItem* pItem = bar.GetNextItem(pStart, bForward);
    while (pItem && pItem != pStart && std::ranges::find(lap, pItem) == lap.end())
    {
        lap.push_back(pItem);
        pItem = bar.GetNextItem(pItem, bForward);
    }
    return lap;
}

std::vector<WTavikToolBarItem*> FocusableItemsOf(WTavikToolBar& bar)
{
    WTavikToolBarItem* pFirst = bar.GetFirstItem();
    if (!pFirst)
        return {};
    std::vector<WTavikToolBarItem*> items = LapAfter(bar, pFirst, TRUE);
    items.insert(items.begin(), pFirst);
    std::erase_if(items, [](WTavikToolBarItem* pItem) { return !pItem->CanHaveFocus(); });
    return items;
}

/// Where Tab goes when it is pressed in `hWnd`; null when it leaves the bar.
WTavikToolBarItem* TabTarget(WTavikToolBar& bar, HWND hWnd, BOOL bForward)
{
    WTavikToolBarItem* pCurrent = bar.GetFocusItem();
    if (::IsChild(bar.m_hWnd, hWnd))
    {
        CPoint ptCentre = CWnd::FromHandle(hWnd)->GetWindowRect().CenterPoint();
        bar.ScreenToClient(&ptCentre);
        pCurrent = bar.ItemFromPoint(ptCentre);
    }
    if (!pCurrent)
        pCurrent = bar.GetNextFocusItem(bar.GetFirstItem(), TRUE);
    return bar.GetNextFocusItem(pCurrent, bForward);
}
} // namespace

void WTavikToolBar::SetFocusItem(WTavikToolBarItem* pItem)
{
    if (WTavikToolBarItem* pFormer = m_input.pFocus)
        pFormer->OnTBKillFocus(nullptr);
    m_input.pFocus = pItem;
    if (pItem)
        pItem->SetItemFocus();
}

WTavikToolBarItem* WTavikToolBar::GetFirstItem()
{
    return FindFirst(ItemsOf(*this), IsFocusable);
}

WTavikToolBarItem* WTavikToolBar::GetFirstWindowItem()
{
    return FindFirst(ItemsOf(*this), IsEnabledWindow);
}

WTavikToolBarItem* WTavikToolBar::GetNextItem(WTavikToolBarItem* pItem, BOOL bForward)
{
    return FindNext(ItemsOf(*this), pItem, bForward, IsEnabled);
}

WTavikToolBarItem* WTavikToolBar::GetNextWindowItem(WTavikToolBarItem* pItem, BOOL bForward)
{
    return FindNext(ItemsOf(*this), pItem, bForward, IsEnabledWindow);
}

WTavikToolBarItem* WTavikToolBar::GetNextFocusItem(WTavikToolBarItem* pItem, BOOL bForward)
{
    if (!pItem)
        return nullptr;
    const std::vector<WTavikToolBarItem*> lap = LapAfter(*this, pItem, bForward);
    if (lap.empty())
        return nullptr;
    if (pItem->IsWindow() && pItem->ItemHasFocus() && pItem->OnTab(bForward))
        return pItem;
    const auto found = std::ranges::find_if(lap, IsFocusable);
    return found == lap.end() ? pItem : *found;
}

void WTavikToolBar::OkItems()
{
    const HWND hParent = ::GetParent(m_hWnd);
    for (WTavikToolBarItem* pItem : FocusableItemsOf(*this))
        pItem->Ok();
    if (auto* pParentBar = DYNAMIC_DOWNCAST(WTavikToolBar, FromHandlePermanent(hParent)))
        pParentBar->OkItems();
}

void WTavikToolBar::CancelItems()
{
    for (WTavikToolBarItem* pItem : FocusableItemsOf(*this))
        pItem->Cancel();
}

void WTavikToolBar::ProcessItemKeyDown(MSG* pMsg)
{
    const HWND hFrame = HandleOf(m_pTopLevelFrame);
    const BOOL bForward = !IsKeyDown(VK_SHIFT);
    switch (pMsg->wParam)
    {
    case VK_TAB:
        if (IsKeyDown(VK_CONTROL))
            return ChangeToolBarFocus(bForward);
        if (WTavikToolBarItem* pNext = TabTarget(*this, pMsg->hwnd, bForward))
            return SetFocusItem(pNext);
        break;
    case VK_RETURN:
        if (m_input.pFocus && !m_input.pFocus->GetShouldProcessOk())
            return;
        OkItems();
        break;
    case VK_ESCAPE:
        CancelItems();
        break;
    default:
        return;
    }
    ::SetFocus(hFrame);
}

UINT WTavikToolBar::OnGetDlgCode()
{
    return DLGC_WANTALLKEYS;
}

void WTavikToolBar::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (m_input.pFocus)
        m_input.pFocus->OnTBKeyDown(nChar, nRepCnt, nFlags);
}

void WTavikToolBar::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (m_input.pFocus)
        m_input.pFocus->OnTBKeyUp(nChar, nRepCnt, nFlags);
}

void WTavikToolBar::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (m_input.pFocus)
        m_input.pFocus->OnTBChar(nChar, nRepCnt, nFlags);
}

void WTavikToolBar::OnKillFocus(CWnd*)
{
    if (m_input.pFocus)
        m_input.pFocus->OnTBKillFocus(nullptr);
}
