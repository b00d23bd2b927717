// What a WTavikTabCtrl does with the mouse and the keyboard.

#include <tvkui/controls/TabCtrl.h>

#include <tvkctl/tips/TipQuery.h>

#include <algorithm>

namespace
{

bool CopyTipText(const CString& strText, const WTipQuery& query)
{
    if (!query.pszText || query.nTextLength < 0)
        return false;

    query.pszText[strText.View().copy(query.pszText, query.nTextLength)] = '\0';
    return true;
}

} // namespace

LRESULT WTavikTabCtrl::OnNcHitTest(CPoint point)
{
    ScreenToClient(&point);
    const int nHit = TCHitTest(point);
    if (nHit == TAB_MENU_BUTTON)
        return HTMENU;
    // The common control would answer the same, but for where it believes its own items to be.
    return nHit == TAB_NONE ? HTTRANSPARENT : HTCLIENT;
}

void WTavikTabCtrl::OnLButtonDown(UINT, CPoint point)
{
    SetTCTabSelection(TCHitTest(point), TABREASON_USER, FALSE);
}

void WTavikTabCtrl::OnNcLButtonDown(UINT nHitTest, CPoint point)
{
    if (nHitTest != HTMENU)
        return CTabCtrl::OnNcLButtonDown(nHitTest, point);

    SetCapture();
    PressMenuButton(true);
}

void WTavikTabCtrl::OnLButtonUp(UINT, CPoint point)
{
    if (::GetCapture() != m_hWnd)
        return;

    ReleaseCapture();
    if (m_rcMenuButton.PtInRect(point))
        PopupMenu(point);
}

void WTavikTabCtrl::OnMouseMove(UINT, CPoint point)
{
    if (m_bMenuButtonPressed && !m_rcMenuButton.PtInRect(point))
        ReleaseCapture();
    SetTabIndexUnderCursor(m_nIndexUnderCursor, TCHitTest(point));
}

void WTavikTabCtrl::OnCaptureChanged(CWnd* pWnd)
{
    if (m_bMenuButtonPressed)
        PressMenuButton(false);
    CTabCtrl::OnCaptureChanged(pWnd);
}

void WTavikTabCtrl::PressMenuButton(bool bPressed)
{
    m_bMenuButtonPressed = bPressed;
    PaintMenuButton();
}

// Left to the common control, the arrow keys would move its selection instead of the one that shows.
void WTavikTabCtrl::OnKeyDown(UINT nChar, UINT, UINT)
{
    if (nChar == VK_LEFT || nChar == VK_UP)
        SetTCTabSelection(m_nSelection - 1, TABREASON_USER, FALSE);
    else if (nChar == VK_RIGHT || nChar == VK_DOWN)
        SetTCTabSelection(m_nSelection + 1, TABREASON_USER, FALSE);
}

void WTavikTabCtrl::OnNcMouseMove(UINT nHitTest, CPoint point)
{
    CTabCtrl::OnNcMouseMove(nHitTest, point);
    TabUnderCursorInNCArea(nHitTest);
}

void WTavikTabCtrl::TabUnderCursorInNCArea(UINT nHitTest)
{
    SetTabIndexUnderCursor(m_nIndexUnderCursor, nHitTest == HTMENU ? TAB_MENU_BUTTON : TAB_NONE);
}

LRESULT WTavikTabCtrl::OnMouseEnter(WPARAM, LPARAM)
{
    m_bMouseInside = true;
    UpdateHotTrackDisplay(m_nIndexUnderCursor, TRUE);
    return 0;
}

LRESULT WTavikTabCtrl::OnMouseLeave(WPARAM, LPARAM)
{
    m_bMouseInside = false;
    ResetIndexUnderCursorPos();
    return 0;
}

void WTavikTabCtrl::SetTabIndexUnderCursor(int nOld, int nNew)
{
    if (nOld == nNew)
        return;

    UpdateHotTrackDisplay(nOld, FALSE);
    m_nIndexUnderCursor = nNew;
    UpdateHotTrackDisplay(nNew, TRUE);
}

void WTavikTabCtrl::UpdateHotTrackDisplay(int nIndex, BOOL bUpdateNow)
{
    if (!m_hWnd)
        return;

    if (nIndex == TAB_MENU_BUTTON)
        InvalidateRect(m_rcMenuButton, FALSE);
    else
        InvalidateTab(nIndex);
    if (bUpdateNow)
        UpdateWindow();
}

LRESULT WTavikTabCtrl::OnTipQuery(WPARAM wParam, LPARAM lParam)
{
    auto* pQuery = reinterpret_cast<WTipQuery*>(lParam);
    if (!pQuery)
        return FALSE;

    switch (wParam)
    {
    case TIPQUERY_SUPPORT:
        pQuery->dwFlags |= TIPQUERY_HAS_TIPS;
        return TRUE;
    case TIPQUERY_HIT_TEST:
    {
        CPoint point = pQuery->point;
        ScreenToClient(&point);
        pQuery->nIndex = std::max(TCHitTest(point), TAB_NONE);
        return TRUE;
    }
    case TIPQUERY_TEXT:
        return CopyTipText(TabAt(pQuery->nIndex).strText, *pQuery);
    default:
        return FALSE;
    }
}
