// A push button that opens a pop-up menu.

#include <tvkctl/buttons/MenuButton.h>

#include <tvkfwk/menus/Menu.h>

IMPLEMENT_DYNAMIC(WMenuButton, CButton)

void WMenuButton::SetMenu(CMenu* pMenu, CWnd* pTarget)
{
    m_pMenu = pMenu;
    m_pTarget = pTarget;
}

UINT WMenuButton::OpenMenu()
{
    if (!m_pMenu || !m_pMenu->m_hMenu || m_pMenu->GetMenuItemCount() <= 0)
        return 0;
    const CRect rect = GetWindowRect();
    SendMessage(BM_SETSTATE, TRUE);
    const UINT nChosen = static_cast<UINT>(::TrackPopupMenu(m_pMenu->m_hMenu,
                                                            TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RETURNCMD | TPM_NONOTIFY,
                                                            rect.left, rect.bottom, 0, m_hWnd, nullptr));
    SendMessage(BM_SETSTATE, FALSE);
    if (nChosen != 0 && m_pTarget && m_pTarget->m_hWnd)
        m_pTarget->SendMessage(WM_COMMAND, MAKEWPARAM(nChosen, 0), 0);
    return nChosen;
}

BOOL WMenuButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // The click opens the menu; the parent is not told of it.
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED)
    {
        OpenMenu();
        if (pResult)
            *pResult = 0;
        return TRUE;
    }
    return CButton::OnChildNotify(message, wParam, lParam, pResult);
}
