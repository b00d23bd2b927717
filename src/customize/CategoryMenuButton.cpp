#include <tvkui/customize/CategoryMenuButton.h>

#include <tvkui/core/Category.h>
#include <tvkui/core/IDManager.h>
#include <tvkui/core/UiData.h>
#include <tvkui/customize/Command.h>

#include "customize/CommandShared.h"
#include "customize/DialogControls.h"

void WCategoryMenuButton::Replace(CWnd& page, UINT nButtonID, UINT nLabelID, WCommand& tree)
{
    m_pTree = &tree;
    CWnd* pPlaceholder = page.GetDlgItem(static_cast<int>(nButtonID));
    if (!pPlaceholder)
        return;
    const CRect rect = ControlRect(page, *pPlaceholder);
    m_strMenuButtonFormat = pPlaceholder->GetWindowText();
    const HWND hBefore = ::GetWindow(pPlaceholder->m_hWnd, GW_HWNDPREV);
    pPlaceholder->DestroyWindow();
    if (!Create(m_strMenuButtonFormat, WS_VISIBLE | WS_TABSTOP, rect, &page, nButtonID))
        return;
    SetFont(page.GetFont());
    // The template's tab order: the button comes where its control was.
    SetWindowPos(hBefore ? CWnd::FromHandle(hBefore) : &CWnd::wndTop, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);

    Update(TRUE);
    if (!TVKUIGetIDManager() || m_CategoryMenu.GetMenuItemCount() <= 0)
    {
        HideAndDisable(this);
        return;
    }
    HideAndDisable(page.GetDlgItem(static_cast<int>(nLabelID)));
    SetMenu(m_CategoryMenu.m_hMenu);
    CRect rcTree = ControlRect(page, tree);
    rcTree.top = rect.bottom + kTreeGap;
    tree.MoveWindow(&rcTree);
}

void WCategoryMenuButton::Update(BOOL bForce)
{
    const WIDManager* pIDManager = TVKUIGetIDManager();
    if (!pIDManager || !m_hWnd || !m_pTree || (!bForce && !IsWindowVisible()))
        return;
    CString strName;
    const HTREEITEM hCaret = m_pTree->m_hWnd ? m_pTree->GetSelectedItem() : nullptr;
    const HTREEITEM hParent = hCaret ? m_pTree->GetParentItem(hCaret) : nullptr;
    if (hParent && !m_pTree->ItemHasChildren(hCaret))
    {
        // A custom category's item holds its real name, mnemonic marks and all.
        m_pTree->GetTreeItemText(hParent, strName);
        WCategory* pCategory = pIDManager->GetCustomCategory(strName);
        if (!pCategory || !(pCategory->GetStyles() & command_tree::CreatesCommands))
            strName.Empty();
    }
    MakeMenu();
    if (strName == m_strMenuCategory)
        return;
    // The name reads as in the tree; the format's own mnemonic stays the button's.
    CString strShown = strName;
    strShown.Replace("&", "&&");
    SetWindowText(CString::Formatted(m_strMenuButtonFormat, strShown.GetString()));
    // The button draws its face itself and is not told of a new text.
    Invalidate();
    m_strMenuCategory = strName;
}

void WCategoryMenuButton::MakeMenu()
{
    // Which entries it has depends on the caret item's category, whatever the button's text says.
    if (m_pTree && m_pTree->m_hWnd)
        m_pTree->GenerateContextMenu(m_CategoryMenu, nullptr);
}

BOOL WCategoryMenuButton::OnDDBDropDown()
{
    MakeMenu();
    if (m_CategoryMenu.GetMenuItemCount() <= 0)
        return FALSE;
    return WMenuButton::OnDDBDropDown();
}

BOOL WCategoryMenuButton::RouteCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT nID = LOWORD(wParam);
    if (lParam != 0 || HIWORD(wParam) != 0 || !m_pTree || !m_CategoryMenu.m_hMenu ||
        m_CategoryMenu.GetMenuState(nID, MF_BYCOMMAND) == static_cast<UINT>(-1))
        return FALSE;
    m_pTree->SendMessage(WM_COMMAND, wParam, 0);
    return TRUE;
}
