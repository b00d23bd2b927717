// The keyboard focus from bar to bar.

#include <tvkui/toolbar/ToolBar.h>

#include "toolbar/BarWalks.h"
#include "toolbar/FocusOrder.h"

#include <tvkfwk/frames/FrameWnd.h>

#include <algorithm>

namespace
{
// The status bar is excluded by identity, since it may report the same position as an ordinary
// bar. The position is captured by value, so the test can outlive this call.
FocusOrder::BarTest IsAt(DockPosition position)
{
    return [position](const WTavikToolBar& bar) {
        return &bar != WTavikToolBar::GetStatusBar() && bar.GetDockPosition() == position;
    };
}

// The status bar comes last, so searches reach it after the bars from BarsOf.
std::vector<WTavikToolBar*> BarsAndStatusBarOf(CFrameWnd* pFrame)
{
    std::vector<WTavikToolBar*> bars = BarsOf(pFrame);
    if (WTavikToolBar* pStatusBar = WTavikToolBar::GetStatusBar())
        bars.push_back(pStatusBar);
    return bars;
}

// Items that are not windows are passed over even if their ID matches; of several matches the
// first is returned.
WTavikToolBarItem* FindWindowItem(WTavikToolBar& bar, UINT nItemID)
{
    for (WTavikToolBarItem* pItem : ItemsOf(bar))
    {
        if (pItem->IsWindow() && pItem->GetID() == nItemID)
            return pItem;
    }
    return nullptr;
}
} // namespace

BOOL WTavikToolBar::GetFocusFirst(DockPosition first, DockPosition second)
{
    return FocusOrder::RankOf(first) < FocusOrder::RankOf(second);
}

// When no bar takes the focus, it goes to the frame, and the posted SC_KEYMENU then activates the
// menu as the Alt key would.
void WTavikToolBar::ChangeToolBarFocus(BOOL bForward)
{
    CFrameWnd* pFrame = m_pTopLevelFrame;
    if (FocusOrder(pFrame, bForward).EnterAfter(*this))
        return;
    pFrame->SetFocus();
    pFrame->PostMessage(WM_SYSCOMMAND, SC_KEYMENU);
}

BOOL WTavikToolBar::SetFocusToNextToolBar(BOOL bForward, DockPosition position)
{
    return FocusOrder(m_pTopLevelFrame, bForward).EnterAfter(*this, IsAt(position));
}

BOOL WTavikToolBar::SetFocusToToolBarOnDiffDockBar(BOOL bForward)
{
    // A bar without a dock bar begins at the top when going forward and at the right when going
    // back.
    const DockPosition outermost = bForward ? DOCKPOS_TOP : DOCKPOS_RIGHT;
    const DockPosition side = m_pDockBar ? m_placement.position : outermost;
    return FocusOrder(m_pTopLevelFrame, bForward).Enter(IsAt(side));
}

BOOL WTavikToolBar::SetFocusOnAFloatingDockBar(BOOL bForward)
{
    const FocusOrder order(m_pTopLevelFrame, bForward);
    // A floating bar passes the focus on to the floating ones after it, while any other bar enters
    // them from the start.
    if (IsFloating() ? order.EnterAfter(*this, IsAt(DOCKPOS_FLOATING)) : order.Enter(IsAt(DOCKPOS_FLOATING)))
        return TRUE;
    // The status bar is tried only if no docked bar is visible; otherwise FALSE tells the caller
    // that the focus was not moved.
    const bool bAnyDocked = std::ranges::any_of(
        BarsOf(m_pTopLevelFrame), [](const WTavikToolBar* pBar) { return pBar->IsVisible() && !pBar->IsFloating(); });
    return !bAnyDocked && SetFocusToStatusBar(TRUE);
}

BOOL WTavikToolBar::SetFocusToStatusBar(int nAtBottom)
{
    // The argument is an int, and a value other than TRUE or FALSE, such as 2, finds no bar.
    WTavikToolBar* pBar = nAtBottom == TRUE || nAtBottom == FALSE ? VisibleStatusBar(nAtBottom) : nullptr;
    return pBar && FocusFirstItem(*pBar);
}

BOOL WTavikToolBar::SetToolBarFocus(UINT nBarID, CFrameWnd* pFrame)
{
    if (nBarID == TB_NO_BAR)
    {
        // GetKeyState is negative while a key is down, so holding Shift reverses the direction.
        const bool bForward = ::GetKeyState(VK_SHIFT) >= 0;
        return FocusOrder(pFrame && IsTavikToolBarsLoaded(pFrame) ? pFrame : GetToolBarHostFrame(), bForward).Enter();
    }

    WTavikToolBar* pBar = FindToolbar(nBarID, pFrame);
    if (!pBar || !pBar->IsVisible())
        return FALSE;
    // The update comes before the items are examined, as it may change which of them can take the
    // focus.
    pBar->UpdateForOwner();
    WTavikToolBarItem* pItem = pBar->GetFirstWindowItem();
    if (pItem && !pItem->CanHaveFocus())
        pItem = pBar->GetNextFocusItem(pItem, TRUE);
    // Tested again because the search for a next item may have found nothing.
    if (!pItem || !pItem->CanHaveFocus())
        return FALSE;
    pBar->SetFocusItem(pItem);
    return TRUE;
}

BOOL WTavikToolBar::SetWindowItemFocus(UINT nItemID, CFrameWnd* pFrame)
{
    for (WTavikToolBar* pBar : BarsAndStatusBarOf(pFrame))
    {
        if (!pBar->IsVisible() || !FindWindowItem(*pBar, nItemID))
            continue;
        // The update may enable the control, or switch an inspector bar to a mode that lacks it.
        pBar->UpdateForOwner();
        // Looked up a second time instead of keeping the first result, since the update may have
        // removed the item. If it is gone, the search goes on with the next bar.
        if (WTavikToolBarItem* pItem = FindWindowItem(*pBar, nItemID))
        {
            pBar->SetFocusItem(pItem);
            return TRUE;
        }
    }
    return FALSE;
}

WTavikToolBar* WTavikToolBar::GetToolBarWithFocus(CFrameWnd* pFrame)
{
    for (WTavikToolBar* pBar : BarsAndStatusBarOf(pFrame))
    {
        if (HoldsFocus(*pBar))
            return pBar;
    }
    return nullptr;
}
