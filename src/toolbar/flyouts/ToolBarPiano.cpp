// The piano effect: a press that slides over the items of a bar, and of its open flyout, like fingers over keys.

#include <tvkui/toolbar/FlyoutBar.h>

#include "toolbar/BarWalks.h"

#include <tvkui/items/FlyoutButtons.h>

#include <tvkfwk/frames/FrameIds.h>
#include <tvkfwk/frames/FrameWnd.h>

#include <windowsx.h>

#include <optional>
#include <vector>

namespace
{
/// The sweep's point on a bar where it is over no item: beside the bar, so that it presses none of them.
constexpr CSize OUTSIDE_OFFSET(2, 2);

/// Keeps the open flyout in memory while a sweep that runs elsewhere works on its items, which may ask it to close.
class FlyoutHold
{
public:
    // Without an open flyout nothing is held, and a flyout opened later during the same call is
    // not covered.
    FlyoutHold()
    {
        if (WTavikToolBar* pFlyout = WTavikToolBar::GetFlyoutBar())
            m_hold.emplace(static_cast<WFlyoutBar*>(pFlyout)->Deletion());
    }

private:
    std::optional<DeferredDeletion::Hold> m_hold;
};

CFrameWnd* StatusFrameOf(const WTavikToolBar& bar)
{
    return DYNAMIC_DOWNCAST(CFrameWnd, bar.GetOwner());
}
} // namespace

// Finds the bar under a client point of this one, accepting only this bar or a flyout. `pt` is
// converted to the found bar's coordinates on success and left alone otherwise.
WTavikToolBar* WTavikToolBar::PianoTargetAt(CPoint& pt)
{
    CPoint ptScreen = pt;
    ClientToScreen(&ptScreen);
    WTavikToolBar* pBar = ToolBarFromPoint(ptScreen);
    if (!pBar || (pBar != this && !pBar->IsKindOf(RUNTIME_CLASS(WFlyoutBar))) || !pBar->IsWindowVisible())
        return nullptr;
    pBar->ScreenToClient(&ptScreen);
    pt = ptScreen;
    return pBar;
}

void WTavikToolBar::ShowIdleMessage()
{
    if (CFrameWnd* pFrame = StatusFrameOf(*this))
        pFrame->SetMessageText(AFX_IDS_IDLEMESSAGE);
}

void WTavikToolBar::StartPianoEffect(UINT nFlags, CPoint pt)
{
    if (m_drag.bDragging || IsPianoEffectOn() || !DispatchPendingPaints())
        return;

    const LifeWatch alive(*this);
    SetPianoEffect(TRUE);
    MovePianoEffect(nFlags, pt);
    // TrackPianoEffect returns FALSE both for a sweep without a release and for a destroyed bar,
    // hence the second question before the bar is used again.
    if (alive.IsAlive() && !TrackPianoEffect() && alive.IsAlive())
        CancelPianoEffect();
}

BOOL WTavikToolBar::TrackPianoEffect()
{
    // These macros keep the sign. A pointer left of or above the bar has negative coordinates, and
    // -1 read as an unsigned word would become 65535.
    const auto pointOf = [](const MSG& msg) { return CPoint(GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)); };
    const auto onMove = [&](const MSG& msg) { MovePianoEffect(static_cast<UINT>(msg.wParam), pointOf(msg)); };
    const LifeWatch alive(*this);
    // Only the release of the left button ends the sweep normally; Escape does not cancel it, and
    // keys are still dispatched.
    const std::optional<MSG> release = MouseLoop{.onMove = onMove,
                                                 .endMessages = {WM_LBUTTONUP},
                                                 .cancelMessages = {},
                                                 .bEscapeCancels = false,
                                                 .bDispatchKeys = true}
                                           .Run(*this);
    if (!release || !alive.IsAlive())
        return FALSE;
    EndPianoEffect(static_cast<UINT>(release->wParam), pointOf(*release));
    return TRUE;
}

void WTavikToolBar::MovePianoEffect(UINT nFlags, CPoint pt)
{
    const FlyoutHold hold;
    CPoint ptTarget = pt;
    WTavikToolBar* pTarget = PianoTargetAt(ptTarget);
    WTavikToolBarItem* pItem = pTarget ? pTarget->ItemFromPoint(ptTarget) : nullptr;
    if (!pItem)
    {
        // Over no item, the items of the open flyout, or else of this bar, are released. A flyout
        // with a client area of 100 by 30 gets the point (102, 32), outside all its items.
        pTarget = m_pFlyout ? m_pFlyout : this;
        ptTarget = pt;
        if (m_pFlyout)
        {
            CRect client;
            m_pFlyout->GetClientRect(&client);
            ptTarget = client.BottomRight() + OUTSIDE_OFFSET;
        }
    }

    if (pTarget->UsePianoEffect())
    {
        // An item may close the flyout that holds the others, which then go with its window.
        const LifeWatch target(*pTarget);
        // Walks a copy, because a handler may change the bar's list while the loop runs.
        const std::vector<WTavikToolBarItem*> items(ItemsOf(*pTarget).begin(), ItemsOf(*pTarget).end());
        for (WTavikToolBarItem* pOther : items)
        {
            if (!pTarget->m_hWnd || !target.IsAlive())
                break;
            // The others are released before the item below is pressed, so a slide from one key to
            // the next does not leave two down.
            if (pOther != pItem && pOther->IsItemEnabled())
                pOther->OnTBPianoUp(nFlags, ptTarget);
        }
    }

    if (!pItem)
    {
        ShowIdleMessage();
    }
    else if (pItem->IsItemEnabled())
    {
        pItem->OnTBPianoDown(nFlags, ptTarget);
        CString strHelp;
        pItem->GetHelpText(strHelp);
        if (CFrameWnd* pFrame = StatusFrameOf(*this))
            pFrame->SetMessageText(strHelp);
    }
}

void WTavikToolBar::EndPianoEffect(UINT nFlags, CPoint pt)
{
    const FlyoutHold hold;
    // The sweep ends and the capture goes back before the item acts, since its command may open a
    // window that needs the mouse.
    CancelPianoEffect();

    CPoint ptTarget = pt;
    WTavikToolBar* pTarget = PianoTargetAt(ptTarget);
    WTavikToolBarItem* pItem = pTarget ? pTarget->ItemFromPoint(ptTarget) : nullptr;
    // A release over a disabled item does nothing more, and an open flyout stays.
    if (pItem && !pItem->IsItemEnabled())
        return;
    if (pItem)
    {
        // Frame and owner are copied now: the item's action may destroy this bar or the target,
        // and after it only these locals are used.
        CFrameWnd* pFrame = m_pTopLevelFrame;
        const HWND hOwner = HandleOf(pTarget->GetOwner());
        if (pItem->OnTBPianoUp(nFlags, ptTarget))
        {
            if (GetToolBarWithFocus(pFrame))
                ::SetFocus(hOwner);
            return;
        }
    }

    CPoint ptScreen = pt;
    ClientToScreen(&ptScreen);
    // Stays empty when there is no button, and PtInRect is false for an empty rectangle, so then
    // only the flyout's own area keeps it open.
    CRect button;
    WTavikToolBar* pButtonBar = m_pFlyoutButton ? m_pFlyoutButton->GetParentBar() : nullptr;
    if (pButtonBar && pButtonBar->m_hWnd)
    {
        button = m_pFlyoutButton->GetRect();
        pButtonBar->ClientToScreen(&button);
    }
    if (m_pFlyout && !m_pFlyout->GetWindowRect().PtInRect(ptScreen) && !button.PtInRect(ptScreen))
        DeleteFlyout();
}

void WTavikToolBar::CancelPianoEffect()
{
    // The flag falls before ReleaseCapture, which sends WM_CAPTURECHANGED at once; code reached
    // from there already finds the sweep over.
    SetPianoEffect(FALSE);
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    // With the focus on it, the flyout can close itself later through OnKillFocus.
    if (WTavikToolBar* pFlyout = m_pFlyout; pFlyout && static_cast<WFlyoutBar*>(pFlyout)->IsAutoDestroy())
        pFlyout->SetFocus();
    ShowIdleMessage();
}
