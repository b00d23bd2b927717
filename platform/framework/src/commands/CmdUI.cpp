#include <tvkfwk/commands/CmdUI.h>

#include <tvkfwk/windows/Wnd.h>

namespace
{
/// The ID of separators and of controls that stand for no command.
bool IsPlaceholderID(UINT nID)
{
    return nID == 0 || LOWORD(nID) == 0xFFFF;
}

/// An item that opens a submenu borrows the ID of its first command, so that command's state is not its own.
bool IsCommandItem(const CCmdUI& cmdUI)
{
    return cmdUI.m_pMenu && !cmdUI.m_pSubMenu;
}

void CheckMenuItemAs(const CCmdUI& cmdUI, bool bChecked, bool bRadio)
{
    const HMENU hMenu = cmdUI.m_pMenu->m_hMenu;
    MENUITEMINFO item{.cbSize = sizeof item, .fMask = MIIM_FTYPE | MIIM_STATE};
    if (!::GetMenuItemInfo(hMenu, cmdUI.m_nIndex, TRUE, &item))
        return;
    item.fType = (item.fType & ~MFT_RADIOCHECK) | (bRadio ? MFT_RADIOCHECK : 0);
    item.fState = (item.fState & ~MFS_CHECKED) | (bChecked ? MFS_CHECKED : 0);
    ::SetMenuItemInfo(hMenu, cmdUI.m_nIndex, TRUE, &item);
}

void EnableControl(HWND hControl, BOOL bOn)
{
    // A disabled control that kept the focus would leave the dialog deaf to the keyboard.
    if (!bOn && ::GetFocus() == hControl)
        ::SendMessage(::GetParent(hControl), WM_NEXTDLGCTL, 0, FALSE);
    ::EnableWindow(hControl, bOn);
}
} // namespace

void CCmdUI::Enable(BOOL bOn)
{
    m_bEnableChanged = TRUE;
    if (IsCommandItem(*this))
        ::EnableMenuItem(m_pMenu->m_hMenu, m_nIndex, MF_BYPOSITION | (bOn ? MF_ENABLED : MF_GRAYED));
    else if (!m_pMenu && m_pOther)
        EnableControl(m_pOther->m_hWnd, bOn);
}

void CCmdUI::SetCheck(int nCheck)
{
    if (IsCommandItem(*this))
        CheckMenuItemAs(*this, nCheck != 0, false);
    else if (!m_pMenu && m_pOther && (m_pOther->SendMessage(WM_GETDLGCODE) & DLGC_BUTTON))
        m_pOther->SendMessage(BM_SETCHECK, nCheck);
}

void CCmdUI::SetRadio(BOOL bOn)
{
    if (IsCommandItem(*this))
        CheckMenuItemAs(*this, bOn, true);
    else
        SetCheck(bOn ? 1 : 0);
}

void CCmdUI::SetText(LPCSTR lpszText)
{
    if (IsCommandItem(*this))
    {
        const MENUITEMINFO item{.cbSize = sizeof item, .fMask = MIIM_STRING, .dwTypeData = const_cast<LPSTR>(lpszText)};
        ::SetMenuItemInfo(m_pMenu->m_hMenu, m_nIndex, TRUE, &item);
    }
    else if (!m_pMenu && m_pOther && m_pOther->GetWindowText() != lpszText)
    {
        m_pOther->SetWindowText(lpszText);
    }
}

BOOL CCmdUI::DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHandler)
{
    if (IsPlaceholderID(m_nID))
        return TRUE;

    m_bEnableChanged = FALSE;
    MappedMessage message = MappedMessage::Update(*this);
    const BOOL bHandled = pTarget->OnCmdMsg(message);
    if (bDisableIfNoHandler && !m_bEnableChanged)
        Enable(pTarget->HasCommandHandler(m_nID));
    return bHandled;
}
