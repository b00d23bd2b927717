// Fly-by help: what the mouse rests on explains itself in the owner's status line.

#include <tvkfwk/bars/ControlBar.h>

namespace
{

/// How long the mouse must rest before the first text; later ones follow at once.
constexpr UINT FIRST_TEXT_DELAY_MS = 300;

CControlBar* g_pHolder = nullptr;
INT_PTR g_nLastHit = CControlBar::NO_HIT;

bool IsLeftButtonDown()
{
    return ::GetKeyState(VK_LBUTTON) < 0;
}

} // namespace

CControlBar* CControlBar::GetStatusTextHolder()
{
    return g_pHolder;
}

INT_PTR CControlBar::GetLastStatusHit()
{
    return g_pHolder ? g_nLastHit : NO_HIT;
}

void CControlBar::HoldStatusText()
{
    g_pHolder = this;
    ResetTimer(ID_TIMER_CHECK, CHECK_INTERVAL_MS);
}

void CControlBar::ResetTimer(UINT_PTR nEvent, UINT nMilliseconds)
{
    KillTimer(ID_TIMER_WAIT);
    KillTimer(ID_TIMER_CHECK);
    SetTimer(nEvent, nMilliseconds);
}

BOOL CControlBar::SetStatusText(INT_PTR nHit)
{
    const HWND hOwner = HandleOf(GetOwner());
    if (nHit == NO_HIT)
    {
        KillTimer(ID_TIMER_WAIT);
        KillTimer(ID_TIMER_CHECK);
        if (g_pHolder != this)
            return FALSE;
        g_pHolder = nullptr;
        ::SendMessage(hOwner, WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE, 0);
        return TRUE;
    }

    if (g_pHolder == this && g_nLastHit == nHit)
        return FALSE;
    HoldStatusText();
    ::SendMessage(hOwner, WM_SETMESSAGESTRING, nHit, 0);
    return TRUE;
}

BOOL CControlBar::PreTranslateMessage(MSG* pMsg)
{
    const bool bMouse = pMsg->message == WM_MOUSEMOVE || pMsg->message == WM_LBUTTONDOWN;
    if (bMouse && (m_dwStyle & CBRS_FLYBY))
        TrackFlyBy(*pMsg);
    return CWnd::PreTranslateMessage(pMsg);
}

void CControlBar::TrackFlyBy(const MSG& msg)
{
    // While a button is held down, its text stays.
    const bool bPressed = msg.message == WM_LBUTTONDOWN;
    if (!bPressed && IsLeftButtonDown())
        return;

    const INT_PTR nHit = FlyByHit(msg.pt);
    if (nHit == NO_HIT)
        return;
    if (bPressed || g_pHolder)
        ShowFlyBy(nHit);
    else
        ResetTimer(ID_TIMER_WAIT, FIRST_TEXT_DELAY_MS);
}

void CControlBar::ShowFlyBy(INT_PTR nHit)
{
    SetStatusText(nHit);
    if (g_pHolder == this)
        g_nLastHit = nHit;
}

INT_PTR CControlBar::FlyByHit(CPoint ptScreen)
{
    const HWND hUnder = ::WindowFromPoint(ptScreen);
    if ((hUnder != m_hWnd && !::IsChild(m_hWnd, hUnder)) || !IsTopParentActive())
        return NO_HIT;

    ScreenToClient(&ptScreen);
    TOOLINFO tool{.cbSize = sizeof tool};
    const INT_PTR nHit = OnToolHitTest(ptScreen, &tool);
    return tool.uFlags & TTF_NOTBUTTON ? NO_HIT : nHit;
}

void CControlBar::OnTimer(UINT_PTR nEvent)
{
    if (nEvent != ID_TIMER_WAIT && nEvent != ID_TIMER_CHECK)
    {
        CWnd::OnTimer(nEvent);
        return;
    }
    if (IsLeftButtonDown())
        return;

    KillTimer(ID_TIMER_WAIT);
    CPoint cursor;
    ::GetCursorPos(&cursor);
    ShowFlyBy(FlyByHit(cursor));
}
