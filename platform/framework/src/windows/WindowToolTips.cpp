#include "windows/WindowToolTips.h"

namespace
{
bool IsMouseMessage(UINT message)
{
    return message >= WM_MOUSEFIRST && message <= WM_MOUSELAST;
}

/// The nearest window with tips, from `hWnd` up, is the one that shows them.
bool ShowsTipsOf(const CWnd& window, HWND hWnd)
{
    for (; hWnd && hWnd != window.m_hWnd; hWnd = ::GetParent(hWnd))
    {
        const CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
        if (pWnd && pWnd->HasToolTips())
            return false;
    }
    return hWnd != nullptr;
}
} // namespace

void WindowToolTips::OnMouseMessage(CWnd& window, const MSG& msg)
{
    if (!m_tip.m_hWnd)
        Create(window);

    CPoint point(msg.pt);
    window.ScreenToClient(&point);
    TOOLINFO tool{.cbSize = TTTOOLINFO_V1_SIZE};
    const INT_PTR nHit = window.OnToolHitTest(point, &tool);
    if (nHit != m_nHit)
        ReplaceTool(window, nHit, tool);

    MSG relayed = msg;
    m_tip.SendMessage(TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&relayed));
}

void WindowToolTips::Hide()
{
    m_tip.SendMessage(TTM_POP);
}

void WindowToolTips::Create(const CWnd& window)
{
    ::InitCommonControls();
    m_tip.CreateEx(WS_EX_TOPMOST, TOOLTIPS_CLASS, nullptr, WS_POPUP | TTS_ALWAYSTIP, RECT{}, window.GetParentOwner(),
                   0);
    m_nHit = -1;
}

void WindowToolTips::ReplaceTool(const CWnd& window, INT_PTR nHit, TOOLINFO tool)
{
    if (m_nHit != -1)
        m_tip.SendMessage(TTM_DELTOOL, 0, reinterpret_cast<LPARAM>(&m_tool));
    m_nHit = (tool.uFlags & TTF_ALWAYSTIP) || window.IsTopParentActive() ? nHit : -1;
    m_tool = tool;
    m_tool.uFlags &= ~(TTF_NOTBUTTON | TTF_ALWAYSTIP);
    if (m_nHit != -1)
        m_tip.SendMessage(TTM_ADDTOOL, 0, reinterpret_cast<LPARAM>(&m_tool));
}

BOOL CWnd::EnableToolTips(BOOL bEnable)
{
    if (!bEnable)
        m_pToolTips.reset();
    else if (!m_pToolTips)
        m_pToolTips = std::make_unique<WindowToolTips>();
    return TRUE;
}

void CWnd::FilterToolTipMessage(MSG* pMsg)
{
    if (!m_pToolTips)
        return;
    if (IsMouseMessage(pMsg->message) && ShowsTipsOf(*this, pMsg->hwnd))
        m_pToolTips->OnMouseMessage(*this, *pMsg);
    else if (pMsg->message == WM_KEYDOWN || pMsg->message == WM_SYSKEYDOWN)
        m_pToolTips->Hide();
}

INT_PTR CWnd::OnToolHitTest(CPoint point, TOOLINFO* pTI)
{
    const HWND hChild = ::RealChildWindowFromPoint(m_hWnd, point);
    if (!hChild || hChild == m_hWnd)
        return -1;
    if (pTI)
    {
        const bool bButton = ::SendMessage(hChild, WM_GETDLGCODE, 0, 0) & DLGC_BUTTON;
        pTI->uFlags |= TTF_IDISHWND | (bButton ? 0 : TTF_NOTBUTTON);
        pTI->hwnd = m_hWnd;
        pTI->uId = reinterpret_cast<UINT_PTR>(hChild);
        pTI->lpszText = LPSTR_TEXTCALLBACK;
    }
    return ::GetDlgCtrlID(hChild);
}
