// The cell bar's buttons, its mouse, its timers and what it tells its owner.

#include <tvkui/cellbar/CellBar.h>

#include <tvkui/cellbar/CellBarMiniFrameWnd.h>

namespace
{

/// The scroll code of a press of a back or forward button by a mouse button.
UINT ScrollCode(bool bForward, bool bPage)
{
    if (bForward)
        return bPage ? SB_PAGEDOWN : SB_LINEDOWN;
    return bPage ? SB_PAGEUP : SB_LINEUP;
}

bool IsForward(int nPart)
{
    return nPart == CBP_FORWARD || nPart == CBP_DOWN;
}

} // namespace

int WTavikCellBar::ButtonAt(CPoint point) const
{
    // The popup button is looked at last, as it is the last to be placed.
    int nFound = 0;
    for (const int nPart : {CBP_BACK, CBP_FORWARD, CBP_UP, CBP_DOWN, CBP_POPUP})
    {
        if (ButtonRect(nPart).PtInRect(point))
            nFound = nPart;
    }
    return nFound;
}

bool WTavikCellBar::ScrollButtonDown(CPoint point)
{
    const int nPart = ButtonAt(point);
    if (nPart == CBP_POPUP)
    {
        if (m_mouseButton != MouseButton::Left)
            return false;
        SetCapture();
        m_bPopupButtonPressed = TRUE;
        UpdateHotTrackDisplay(CBP_POPUP, FALSE);
        return true;
    }
    if (nPart == 0)
        return false;

    const bool bForward = IsForward(nPart);
    if (bForward ? m_pGrid->IsAtEnd() : m_pGrid->IsAtBeginning())
        return true;
    SetCapture();
    m_nPressedScrollButton = nPart;
    ScrollAgain();
    SetTimer(TIMER_SCROLL_DELAY, SCROLL_DELAY_MS);
    UpdateHotTrackDisplay(nPart, FALSE);
    // The other button of the pair comes to life.
    if (bForward ? m_bAtBeginning : m_bAtEnd)
        Invalidate(FALSE);
    return true;
}

/// Scrolls as the pressed button does; false once the grid has reached that button's end.
bool WTavikCellBar::ScrollAgain()
{
    const bool bForward = IsForward(m_nPressedScrollButton);
    const UINT nCode = ScrollCode(bForward, m_mouseButton == MouseButton::Right);
    if (IsHoriz())
        m_pGrid->HorzScroll(nCode);
    else
        m_pGrid->VertScroll(nCode);
    return !(bForward ? m_pGrid->IsAtEnd() : m_pGrid->IsAtBeginning());
}

void WTavikCellBar::KillScrollTimers()
{
    if (!m_hWnd)
        return;
    KillTimer(TIMER_SCROLL_DELAY);
    KillTimer(TIMER_SCROLL_REPEAT);
}

void WTavikCellBar::ReleaseScrollButton()
{
    const int nPart = std::exchange(m_nPressedScrollButton, 0);
    KillScrollTimers();
    Invalidate(FALSE);
    if (nPart && ::GetCapture() == m_hWnd)
        ::ReleaseCapture();
}

void WTavikCellBar::ReleasePopupButton()
{
    m_bPopupButtonPressed = FALSE;
    UpdateHotTrackDisplay(CBP_POPUP, FALSE);
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
}

void WTavikCellBar::ApplyFocusRule()
{
    if (!m_pGrid->GetGetFocus() && IsFloating())
        GetTopLevelFrame()->SetFocus();
}

void WTavikCellBar::OnLButtonDown(UINT, CPoint point)
{
    m_mouseButton = MouseButton::Left;
    if (!ScrollButtonDown(point))
    {
        ClientToScreen(&point);
        StartDrag(point);
    }
}

void WTavikCellBar::OnRButtonDown(UINT nFlags, CPoint point)
{
    m_mouseButton = MouseButton::Right;
    if (!ScrollButtonDown(point))
        CControlBar::OnRButtonDown(nFlags, point);
}

void WTavikCellBar::OnLButtonDblClk(UINT, CPoint point)
{
    m_mouseButton = MouseButton::Left;
    if (!ScrollButtonDown(point))
        ToggleDockPos();
    ApplyFocusRule();
}

void WTavikCellBar::OnRButtonDblClk(UINT nFlags, CPoint point)
{
    m_mouseButton = MouseButton::Right;
    if (!ScrollButtonDown(point))
        CControlBar::OnRButtonDblClk(nFlags, point);
    ApplyFocusRule();
}

void WTavikCellBar::OnLButtonUp(UINT, CPoint)
{
    if (m_mouseButton != MouseButton::Left)
        return;
    if (m_nPressedScrollButton)
        ReleaseScrollButton();
    if (m_bPopupButtonPressed)
    {
        ReleasePopupButton();
        LaunchPopupPalette();
    }
    else
        ApplyFocusRule();
}

void WTavikCellBar::OnRButtonUp(UINT nFlags, CPoint point)
{
    if (m_mouseButton == MouseButton::Right && m_nPressedScrollButton)
        ReleaseScrollButton();
    else
        CControlBar::OnRButtonUp(nFlags, point);
}

void WTavikCellBar::OnCaptureChanged(CWnd* pWnd)
{
    // Another window took the mouse while a button was held: it is let go as on release, without its action.
    if (pWnd == this)
        return;
    if (m_nPressedScrollButton)
        ReleaseScrollButton();
    if (m_bPopupButtonPressed)
        ReleasePopupButton();
}

void WTavikCellBar::OnMouseMove(UINT, CPoint point)
{
    m_pGrid->ResetIndexUnderCursor();
    int nPart = CBP_BAR;
    if (WCellBarMiniFrameWnd* pFrame = GetFloatingFrame())
    {
        CPoint onScreen = point;
        ClientToScreen(&onScreen);
        CRect frameClient = pFrame->GetClientRect();
        pFrame->ClientToScreen(&frameClient);
        if (!frameClient.PtInRect(onScreen))
            nPart = CBP_FLOATING_FRAME;
    }
    if (const int nButton = ButtonAt(point))
        nPart = nButton;

    if (nPart != m_nPartUnderCursor)
    {
        SetCellIndexUnderCursor(m_nPartUnderCursor, nPart);
        CBCellUnderCursor(nPart);
        StartCursorTimer();
    }
    if (m_bPopupButtonPressed && nPart != CBP_POPUP)
        ReleasePopupButton();
    if (m_nPressedScrollButton && nPart != m_nPressedScrollButton)
        ReleaseScrollButton();
}

void WTavikCellBar::OnTimer(UINT_PTR nEvent)
{
    switch (nEvent)
    {
    case TIMER_SCROLL_DELAY:
        KillTimer(TIMER_SCROLL_DELAY);
        SetTimer(TIMER_SCROLL_REPEAT, SCROLL_REPEAT_MS);
        return;
    case TIMER_SCROLL_REPEAT:
        if (!m_nPressedScrollButton || !ScrollAgain())
            ReleaseScrollButton();
        return;
    case TIMER_CURSOR:
        if (CellBarHitTest(CPoint(static_cast<LPARAM>(::GetMessagePos()))) == CBP_OUTSIDE)
        {
            StopCursorTimer();
            ResetIndexUnderCursorPos();
            CBCellUnderCursor(CBP_BAR);
        }
        return;
    default:
        CControlBar::OnTimer(nEvent);
    }
}

void WTavikCellBar::StartCursorTimer()
{
    if (m_bCursorTimerRunning)
        return;
    m_bCursorTimerRunning = TRUE;
    SetTimer(TIMER_CURSOR, CURSOR_CHECK_MS);
}

void WTavikCellBar::StopCursorTimer()
{
    if (m_hWnd)
        KillTimer(TIMER_CURSOR);
    m_bCursorTimerRunning = FALSE;
}

int WTavikCellBar::CellBarHitTest(CPoint ptScreen) const
{
    const int nHit = m_pGrid->GridHitTest(ptScreen);
    if (nHit != GP_OUTSIDE)
        return nHit;
    if (const WCellBarMiniFrameWnd* pFrame = GetFloatingFrame())
    {
        if (!pFrame->GetWindowRect().PtInRect(ptScreen))
            return CBP_OUTSIDE;
        if (!GetWindowRect().PtInRect(ptScreen))
            return CBP_FLOATING_FRAME;
    }
    else if (!GetWindowRect().PtInRect(ptScreen))
        return CBP_OUTSIDE;

    ScreenToClient(&ptScreen);
    for (const int nPart : {CBP_BACK, CBP_FORWARD, CBP_UP, CBP_DOWN})
    {
        if (ButtonRect(nPart).PtInRect(ptScreen))
            return CBP_SCROLL_BUTTON;
    }
    return CBP_BAR;
}

void WTavikCellBar::SetCellIndexUnderCursor(int nOld, int nNew)
{
    m_nPartUnderCursor = nNew;
    if (!m_pGrid->GetHotTrackDisplay() || nOld == nNew)
        return;
    UpdateHotTrackDisplay(nOld, FALSE);
    UpdateHotTrackDisplay(nNew, FALSE);
    UpdateWindow();
}

void WTavikCellBar::UpdateHotTrackDisplay(int nPart, BOOL bUpdateNow)
{
    const CRect rect = ButtonRect(nPart);
    if (!m_hWnd || rect.IsRectEmpty())
        return;
    InvalidateRect(&rect, FALSE);
    if (bUpdateNow)
        UpdateWindow();
}

void WTavikCellBar::ResetIndexUnderCursorPos()
{
    const int nBefore = std::exchange(m_nPartUnderCursor, CBP_NONE);
    UpdateHotTrackDisplay(nBefore, FALSE);
    m_pGrid->ResetIndexUnderCursor();
}

void WTavikCellBar::CBCellUnderCursor(int nPart)
{
    NMCELLBAR record{{m_hWnd, m_nControlID, CBN_CELLUNDERCURSOR}, nPart};
    if (CWnd* pOwner = GetOwner())
        pOwner->SendMessage(WM_NOTIFY, m_nControlID, reinterpret_cast<LPARAM>(&record));
}

void WTavikCellBar::OnCellUnderCursor(NMHDR* pHeader, LRESULT*)
{
    const int nCell = reinterpret_cast<NMGRIDPICKER*>(pHeader)->nCell;
    // Leaving the grid is not news: the bar's own mouse handling or its timer reports where the cursor went.
    if (nCell != GP_OUTSIDE)
    {
        const int nBefore = std::exchange(m_nPartUnderCursor, nCell);
        CBCellUnderCursor(nCell);
        if (IsCellBarButton(nBefore))
            UpdateHotTrackDisplay(nBefore, TRUE);
    }
    StartCursorTimer();
}

void WTavikCellBar::OnDblClkCell(NMHDR* pHeader, LRESULT*)
{
    if (reinterpret_cast<NMGRIDPICKER*>(pHeader)->nCell == GP_EMPTY_AREA)
        ToggleDockPos();
    ApplyFocusRule();
}

void WTavikCellBar::OnSelEndOk(NMHDR*, LRESULT*)
{
    ApplyFocusRule();
}

void WTavikCellBar::OnGPLBtnDown(NMHDR* pHeader, LRESULT*)
{
    StartDrag(reinterpret_cast<NMGRIDPICKER*>(pHeader)->point);
}

void WTavikCellBar::OnGridSelEndOk(NMHDR* pHeader, LRESULT* pResult)
{
    OnSelEndOk(pHeader, pResult);
    if (m_bPopupMode)
        GetTopLevelFrame()->SetFocus();
}

void WTavikCellBar::OnGridSelEndCancel(NMHDR* pHeader, LRESULT* pResult)
{
    OnSelEndCancel(pHeader, pResult);
    if (m_bPopupMode)
        GetTopLevelFrame()->SetFocus();
}
