// The context menu of a command tree, its commands, label editing and keys.

#include <tvkui/customize/Command.h>

#include "customize/CommandShared.h"

#include <tvkctl/tree/TreeEdit.h>
#include <tvkfwk/application/WinApp.h>
#include <tvkfwk/menus/Menu.h>
#include <tvkui/core/Category.h>
#include <tvkui/customize/ResourceIds.h>

using namespace command_tree;

void WCommand::OnContextMenu(CWnd*, CPoint point)
{
    const bool bByKeyboard = point.x == -1 && point.y == -1;
    CPoint ptClient = point;
    if (!bByKeyboard)
        ScreenToClient(&ptClient);
    CMenu menu;
    GenerateContextMenu(menu, bByKeyboard ? nullptr : &ptClient);
    InvokeTreeContextMenu(menu, point);
}

void WCommand::GenerateContextMenu(CMenu& menu, CPoint* pPoint)
{
    m_hContextItem = nullptr;
    if (pPoint)
    {
        UINT nFlags = 0;
        const HTREEITEM hItem = HitTest(*pPoint, &nFlags);
        if (nFlags & TVHT_ONITEM)
            m_hContextItem = hItem;
    }
    if (!m_hContextItem)
        m_hContextItem = GetSelectedItem();
    if (!menu.m_hMenu)
        menu.CreatePopupMenu();
    while (menu.GetMenuItemCount() > 0)
        menu.RemoveMenu(0, MF_BYPOSITION);

    UINT nCreateID = ID_COMMAND_CREATE_FIRST;
    for (WCategory* pCategory : CreatingCategories())
    {
        if (nCreateID > ID_COMMAND_CREATE_LAST)
            break;
        menu.AppendMenu(MF_STRING, nCreateID++, CString::Formatted(IDS_COMMAND_CREATE, TextOf(pCategory->GetName())));
    }
    if (nCreateID > ID_COMMAND_CREATE_FIRST)
        menu.AppendMenu(MF_SEPARATOR);

    if (IsCommand(m_hContextItem))
    {
        GetTreeItemText(m_hContextItem, m_strContextCommand);
        m_pContextCategory = CategoryOfCommand(m_hContextItem);
        if (m_pContextCategory)
        {
            const DWORD dwStyles = m_pContextCategory->GetStyles();
            if (dwStyles & DeletesCommands)
                menu.AppendMenu(MF_STRING, ID_COMMAND_DELETE, CString::FromResource(IDS_COMMAND_DELETE));
            if (dwStyles & HasProperties)
                menu.AppendMenu(MF_STRING, ID_COMMAND_PROPERTIES, CString::FromResource(IDS_COMMAND_PROPERTIES));
            if (dwStyles & (DeletesCommands | HasProperties))
                menu.AppendMenu(MF_SEPARATOR);
        }
        if (pPoint && IsKindOf(RUNTIME_CLASS(WMenuCommand)))
        {
            menu.InsertMenu(0, MF_BYPOSITION | MF_SEPARATOR);
            menu.InsertMenu(0, MF_BYPOSITION | MF_STRING, ID_COMMAND_COPY, CString::FromResource(IDS_COMMAND_COPY));
        }
    }

    if (pPoint)
    {
        menu.AppendMenu(MF_STRING, ID_COMMAND_WHATS_THIS, CString::FromResource(IDS_COMMAND_WHATS_THIS));
        return;
    }
    for (int nLast = menu.GetMenuItemCount() - 1; nLast >= 0 && menu.GetMenuItemID(nLast) == 0; --nLast)
        menu.RemoveMenu(static_cast<UINT>(nLast), MF_BYPOSITION);
}

void WCommand::OnCommandCreate(UINT nID)
{
    const std::vector<WCategory*> categories = CreatingCategories();
    const size_t nIndex = nID - ID_COMMAND_CREATE_FIRST;
    if (nIndex >= categories.size())
        return;
    WCategory& category = *categories[nIndex];
    const CString strName = TextOf(category.OnCommandCreate());
    if (strName.IsEmpty())
        return;
    const CString strCategory = TextOf(category.GetName());
    CString strText;
    for (HTREEITEM hRoot = GetRootItem(); hRoot; hRoot = GetNextSiblingItem(hRoot))
    {
        GetTreeItemText(hRoot, strText);
        if (strText != strCategory)
            continue;
        const HTREEITEM hCommand = AddCommand(strName, 0, hRoot, kCommandImage, kCommandImage, kDynamicCommand);
        if (!category.IsPreSorted())
            SortChildren(hRoot);
        SelectItem(hCommand);
    }
    OnAddRemoveCommand();
}

void WCommand::OnCommandDelete()
{
    if (!IsContextCurrent() || !m_pContextCategory->OnCommandDelete(m_strContextCommand))
        return;
    WCategory& category = *m_pContextCategory;
    category.RemoveCommandFromUI(m_strContextCommand, FALSE);
    const HTREEITEM hParent = GetParentItem(m_hContextItem);
    DeleteItem(std::exchange(m_hContextItem, nullptr));
    if (hParent && category.GetCmdCount() == 0 && !(category.GetStyles() & CreatesCommands))
        DeleteItem(hParent);
    OnAddRemoveCommand();
}

void WCommand::OnCommandProperties()
{
    if (IsContextCurrent())
        m_pContextCategory->OnCommandProperties(m_strContextCommand);
}

// ====================================================================================================================
// Renaming and keys
// ====================================================================================================================

void WCommand::OnCommandRename()
{
    // An entry made for an item that has gone since does nothing.
    const HTREEITEM hItem = m_hContextItem ? m_hContextItem : GetSelectedItem();
    if (HasItem(hItem))
        EditLabel(hItem);
}

void WCommand::OnBeginLabelEdit(NMHDR* pHeader, LRESULT* pResult)
{
    const HTREEITEM hItem = reinterpret_cast<NMTVDISPINFO*>(pHeader)->item.hItem;
    m_hContextItem = hItem;
    WCategory* pCategory = CategoryOfCommand(hItem);
    if (!pCategory || !(pCategory->GetStyles() & RenamesCommands))
    {
        *pResult = 1;
        return;
    }
    m_pContextCategory = pCategory;
    WTreeEdit::Attach(*this);
    *pResult = 0;
}

void WCommand::OnEndLabelEdit(NMHDR* pHeader, LRESULT* pResult)
{
    *pResult = 0;
    const TVITEM& item = reinterpret_cast<NMTVDISPINFO*>(pHeader)->item;
    // Some tree controls report an emptied label as they report a cancelled edit; only Escape cancels.
    if (!item.pszText && ::GetKeyState(VK_ESCAPE) < 0)
    {
        *pResult = 1;
        return;
    }
    CString strNew = item.pszText ? item.pszText : "";
    strNew.Trim();
    if (strNew.IsEmpty())
    {
        AfxMessageBox(IDS_COMMAND_NAME_EMPTY, MB_OK);
        PostMessage(WM_RESTART_LABEL_EDIT, reinterpret_cast<WPARAM>(item.hItem));
        return;
    }
    WCategory* pCategory = CategoryOfCommand(item.hItem);
    CString strOld;
    GetTreeItemText(item.hItem, strOld);
    if (!pCategory || !pCategory->OnCommandRename(strOld, strNew))
        return;
    const HTREEITEM hParent = GetParentItem(item.hItem);
    DeleteItem(item.hItem);
    m_hContextItem = nullptr;
    AddCommand(strNew, 0, hParent, kCommandImage, kCommandImage, kDynamicCommand);
    if (!pCategory->IsPreSorted())
        SortChildren(hParent);
}

LRESULT WCommand::OnRestartLabelEdit(WPARAM wParam, LPARAM)
{
    const auto hItem = reinterpret_cast<HTREEITEM>(wParam);
    if (!HasItem(hItem))
        return 0;
    EnsureVisible(hItem);
    if (CWnd* pEdit = EditLabel(hItem))
        pEdit->SendMessage(EM_SETSEL, 0, -1);
    return 0;
}

void WCommand::OnKeyDown(UINT nChar, UINT, UINT)
{
    const HTREEITEM hCaret = GetSelectedItem();
    m_hContextItem = hCaret;
    GetTreeItemText(hCaret, m_strContextCommand);
    if (nChar == VK_DELETE)
    {
        WCategory* pCategory = CategoryOfCommand(hCaret);
        if (pCategory && (pCategory->GetStyles() & DeletesCommands))
        {
            m_pContextCategory = pCategory;
            OnCommandDelete();
            return;
        }
    }
    else if (nChar == VK_F2)
    {
        if (hCaret)
            EditLabel(hCaret);
        return;
    }
    Default();
}
