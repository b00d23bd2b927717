/*
 * Gives a flyout bar its window, its mouse and focus handling, and a deletion that waits until its
 * own code has unwound. A request to close during a tracking loop is only noted, and DelayScope
 * repeats it when the outermost loop ends. Close then hides the window and queues the destruction,
 * which waits for the holds that WindowProc and DelayScope take on m_deletion. A drag ends by
 * docking or floating the bar found under the flyout's id. The statics m_pFlyout and
 * m_pFlyoutButton tell which flyout is open and which button it belongs to.
 */
#include <tvkui/toolbar/FlyoutBar.h>

#include <tvkui/items/FlyoutButtons.h>

#include "toolbar/ToolBarSounds.h"

#include <tvkui/toolbar/DockRequests.h>
#include <tvkui/toolbar/Notifications.h>

#include <tvkctl/environment/Environment.h>
#include <tvkctl/sounds/Sounds.h>
#include <tvkfwk/frames/FrameWnd.h>

IMPLEMENT_DYNAMIC(WFlyoutBar, WTavikToolBar)
IMPLEMENT_DYNAMIC(WFlyoutBuddyBar, WFlyoutBar)

BEGIN_MESSAGE_MAP(WFlyoutBar, WTavikToolBar)
    ON_WM_KILLFOCUS()
    ON_WM_KEYDOWN()
    ON_WM_SYSKEYDOWN()
    ON_WM_NCHITTEST()
    ON_WM_LBUTTONDOWN()
    ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

/// The flyout stays open while one of its own loops runs, and closes at its end if it was asked to meanwhile.
class WFlyoutBar::DelayScope
{
public:
    explicit DelayScope(WFlyoutBar& flyout) : m_flyout(flyout), m_hold(flyout.m_deletion)
    {
        // Only the scope that found the flag clear resets it, so a loop nested in another does not
        // let the flyout close early.
        m_bOuter = !m_flyout.m_bDelayDelete;
        m_flyout.SetDelayDelete(TRUE);
    }
    ~DelayScope()
    {
        if (m_bOuter)
            m_flyout.SetDelayDelete(FALSE);
    }
    DelayScope(const DelayScope&) = delete;
    DelayScope& operator=(const DelayScope&) = delete;

private:
    WFlyoutBar& m_flyout;
    // Members end after the destructor's body, so a close that it sets off frees the object only once the scope is
    // over.
    DeferredDeletion::Hold m_hold;
    bool m_bOuter = false;
};

WFlyoutBar::WFlyoutBar()
{
    m_nTBStyle |= BARSTYLE_PIANO;
}

WFlyoutBar::~WFlyoutBar()
{
    m_deletion.Cancel();
}

BOOL WFlyoutBar::CreateFlyoutWindow(CFrameWnd* pFrame)
{
    m_pTopLevelFrame = pFrame;
    m_dwStyle |= CBRS_FLYBY | (UTLIsUIShell() ? CBRS_BORDER_3D : 0);
    if (!CreateBarWindow(pFrame, WS_CHILD, CRect(0, 0, 0, 0), AFX_IDW_TOOLBAR))
        return FALSE;
    SetID(TB_NO_BAR);
    SetOwner(GetToolBarOwner(pFrame));
    return TRUE;
}

void WFlyoutBar::SetDelayDelete(BOOL bDelay)
{
    m_bDelayDelete = bDelay;
    // The pending mark is taken back before DeleteFlyout runs, so one noted request leads to one
    // attempt.
    if (bDelay || !std::exchange(m_bDeletePending, FALSE))
        return;
    if (GetFlyoutBar() == this)
        DeleteFlyout();
}

void WFlyoutBar::Close()
{
    // Its items may be at work for the very request, so the window goes out of sight now and is destroyed, with them,
    // once no handler of the flyout runs any more.
    CFrameWnd* pFrame = m_hWnd ? GetDockingFrame() : nullptr;
    // A bar docked in the main frame has that frame as its docking frame; only the bar may be
    // hidden then, not the application's window.
    if (pFrame == m_pTopLevelFrame)
        pFrame = nullptr;
    if (pFrame)
        pFrame->ShowWindow(SW_HIDE);
    else if (m_hWnd)
        ShowWindow(SW_HIDE);
    // The handle is kept rather than the pointer, since the frame object may be gone when the
    // request runs. IsChild then checks that the bar still sits in that window.
    const HWND hFrame = pFrame ? pFrame->m_hWnd : nullptr;
    m_deletion.Request([this, hFrame] {
        if (hFrame && m_hWnd && ::IsChild(hFrame, m_hWnd))
            ::DestroyWindow(hFrame);
        // DeleteFlyout cleared m_pFlyout before calling Close, so PostNcDestroy returns early and
        // leaves the deletion to this line.
        delete this;
    });
}

LRESULT WFlyoutBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const DeferredDeletion::Hold hold(m_deletion);
    return WTavikToolBar::WindowProc(message, wParam, lParam);
}

void WFlyoutBar::PostNcDestroy()
{
    // Gone with its frame, while still open: when the whole frame closes, say.
    if (m_pFlyout != this)
        return;
    m_pFlyout = nullptr;
    m_pFlyoutButton = nullptr;
    m_deletion.Request([this] { delete this; });
}

BOOL WFlyoutBar::TrackPianoEffect()
{
    const DelayScope delay(*this);
    return WTavikToolBar::TrackPianoEffect();
}

BOOL WFlyoutBar::Track()
{
    const DelayScope delay(*this);
    return WTavikToolBar::Track();
}

BOOL WFlyoutBar::ShowGripper(BOOL bTopEdge, DockPosition) const
{
    // True when exactly one of the two flags is set: a top gripper without m_bLeftGripper, a left
    // gripper with it. The negations make any nonzero BOOL compare as one.
    return !bTopEdge != !m_bLeftGripper;
}

void WFlyoutBar::GiveFocusToFrame()
{
    if (::GetFocus() == m_hWnd)
        m_pTopLevelFrame->SetFocus();
}

void WFlyoutBar::OnKillFocus(CWnd* pNewWnd)
{
    WTavikToolBar::OnKillFocus(pNewWnd);
    if (m_bAutoDestroy && GetFlyoutBar() == this)
        DeleteFlyout();
}

void WFlyoutBar::OnKeyDown(UINT, UINT, UINT)
{
    GiveFocusToFrame();
}

void WFlyoutBar::OnSysKeyDown(UINT, UINT, UINT)
{
    GiveFocusToFrame();
}

LRESULT WFlyoutBar::OnNcHitTest(CPoint)
{
    return HTCLIENT;
}

void WFlyoutBar::OnContextMenu(CWnd*, CPoint) {}

void WFlyoutBar::OnLButtonDown(UINT nFlags, CPoint pt)
{
    WTavikToolBarItem* pItem = MouseTarget(pt);
    WTavikToolBar* pButtonBar = m_pFlyoutButton ? m_pFlyoutButton->GetParentBar() : nullptr;
    // The press goes to the button's bar, because a sweep started there reaches both that bar and
    // the flyout, while one started here would reach the flyout alone.
    if (pItem && !pItem->IsSpacer() && !pItem->KeepsItsPress() && pButtonBar && pButtonBar->UsePianoEffect() &&
        pButtonBar->m_hWnd)
    {
        MapWindowPoints(pButtonBar, &pt, 1);
        pButtonBar->StartPianoEffect(nFlags, pt);
        return;
    }
    WTavikToolBar::OnLButtonDown(nFlags, pt);
}

void WFlyoutBar::EndDrag()
{
    // Both values come from the running drag and are read before CancelDrag ends it.
    const DockPosition target = m_drag.target;
    const CRect outline = m_drag.TargetRect();
    CancelDrag();
    WTavikToolBar* pBar = FindToolbar(m_nToolbarID, m_pTopLevelFrame);
    if (!pBar)
        return;

    if (target != DOCKPOS_FLOATING)
    {
        pBar->Show(TRUE, TRUE);
        DockControlBarAt(m_pTopLevelFrame, pBar, DockPosToDockLoc(target), &outline);
    }
    else
    {
        pBar->Show(TRUE, FALSE);
        pBar->SetFloatWidth(m_nFloatWidth);
        FloatControlBarAt(m_pTopLevelFrame, pBar, outline.left, outline.top,
                          CBRS_ALIGN_TOP | (m_dwDockStyle & CBRS_FLOAT_MULTI));
    }
    GiveFocusToFrame();
    if (!m_bAutoDestroy)
    {
        TFlyoutTornOffNotification record{m_nToolbarID};
        NotifyOwner(*pBar, TAVIKN_FLYOUT_TORN_OFF, &record);
    }
    if (target != DOCKPOS_FLOATING)
    {
        PLXUIPlaySound(SOUND_DOCK);
        m_pTopLevelFrame->RecalcLayout(TRUE);
    }
    else
    {
        PLXUIPlaySound(SOUND_UNDOCK);
    }
}
