// The buttons of the menu page, the naming of entries, Reset All and the choice of the menu to edit.

#include <tvkui/customize/MenuPage.h>

#include <tvkctl/menus/MemMenu.h>
#include <tvkctl/tree/TreeEdit.h>
#include <tvkfwk/application/WinApp.h>
#include <tvkfwk/files/Archive.h>
#include <tvkfwk/menus/Menu.h>
#include <tvkfwk/objects/Exception.h>
#include <tvkfwk/scopes/ScopedValue.h>
#include <tvkui/core/ConfigFile.h>
#include <tvkui/core/ConfigKinds.h>
#include <tvkui/core/ContextMenuMgr.h>
#include <tvkui/core/CustomizeMgr.h>
#include <tvkui/core/MenuFile.h>
#include <tvkui/core/UiData.h>
#include <tvkui/customize/MenuPageIds.h>

namespace
{

/// Asks the page to open the label editor again, once the tree has finished with the one that just closed.
const UINT WM_RESTART_LABEL_EDIT = ::RegisterWindowMessage("WMenuPage restart label edit");
/// Asks the page to remove an entry. wParam: whether to do so without asking. lParam: the entry.
const UINT WM_REMOVE_ENTRY = ::RegisterWindowMessage("WMenuPage remove entry");

/// Turns off a window's drawing while it lives.
class NoRedraw
{
public:
    // The window is held by reference and must outlive this object.
    explicit NoRedraw(CWnd& window) : m_window(window) { m_window.SetRedraw(FALSE); }
    NoRedraw(const NoRedraw&) = delete;
    NoRedraw& operator=(const NoRedraw&) = delete;
    ~NoRedraw()
    {
        m_window.SetRedraw(TRUE);
        // Turning drawing on again does not repaint what changed meanwhile, so the whole window is
        // invalidated.
        m_window.Invalidate();
    }

private:
    CWnd& m_window;
};

/// The menu bar that the default menu file holds: the main menu, or the context-menu bar that follows it. Null when
/// it holds no such bar: a file without context menus leaves them as the host's resources have them.
HMENU ReadDefaultMenuBar(UINT nResID, bool bContextMenus)
{
    int nVersion = 0;
    CArchive* pArchive = OpenResConfigArchive(kMenuFile.lpszTitle, kMenuFile.dwTag, &nVersion, nResID);
    // Without an archive the caller gets null and falls back on the factory menu.
    if (!pArchive)
        return nullptr;
    HMENU hMenu = nullptr;
    try
    {
        BOOL bMore = FALSE;
        // The main menu is the first bar in the file. It must be read even when the context menus
        // are wanted, as the archive can only be read forwards; bMore tells whether a second bar
        // follows.
        ReadMenu(*pArchive, &hMenu, &bMore);
        if (bContextMenus)
        {
            // The handle is deallocated and destroyed, and set to null in the same step. If the
            // second read throws, the handler below then does not destroy the first bar again.
            TVKUIGetCustomizeMgr()->DeallocateMenu(hMenu);
            ::DestroyMenu(std::exchange(hMenu, nullptr));
            if (bMore)
                ReadMenu(*pArchive, &hMenu);
        }
    }
    catch (const CException&)
    {
        // A bar that was only partly read is thrown away, so the caller gets null and never half a
        // menu.
        if (hMenu)
        {
            TVKUIGetCustomizeMgr()->DeallocateMenu(hMenu);
            ::DestroyMenu(std::exchange(hMenu, nullptr));
        }
    }
    // Reached after success and after a caught exception alike, so the archive is given up on both
    // paths.
    AbandonConfigArchive(pArchive);
    return hMenu;
}

} // namespace

HTREEITEM WMenuPage::InsertAfterCaret(const CString& strText, int nImage, int nSelectedImage,
                                      std::unique_ptr<MenuItemData> pRecord, int nChildren, UINT nHow)
{
    const HTREEITEM hCaret = m_MenuTree.GetSelectedItem();
    // Nothing is inserted without a selected row; the record is then freed with pRecord on return.
    if (!hCaret)
        return nullptr;
    // 0 leaves the choice to the page: the way of inserting depends on whether a context menu or
    // the main menu is being edited. OnAddMenu names its way itself.
    if (nHow == 0)
        nHow = IsContextMenuEdit() ? WMenuTreeCtrl::kInsertInContextMenu : WMenuTreeCtrl::kInsertAfterCaret;
    // The new row becomes a sibling right after the selected one, never its child.
    return m_MenuTree.InsertEntry(nHow, strText, nImage, nSelectedImage, m_MenuTree.GetParentItem(hCaret), hCaret,
                                  std::move(pRecord), nChildren);
}

void WMenuPage::OnAdd()
{
    const HTREEITEM hCommand = m_CmdTree.GetSelectedItem();
    // The button's state follows the same test, repeated here so that a category can never become
    // a menu entry.
    if (!hCommand || !m_CmdTree.GetParentItem(hCommand) || m_CmdTree.ItemHasChildren(hCommand))
        return;

    CString strText = m_CmdTree.GetEntryName(hCommand);
    const auto nID = static_cast<UINT>(m_CmdTree.GetItemData(hCommand));
    auto pRecord = std::make_unique<MenuItemData>(MenuItemData{.id = nID, .name = strText});
    // Dynamic commands share this one id, so only category and name together tell them apart;
    // GetItemHelpText looks them up by that pair.
    if (nID == kDynamicCommandID)
        pRecord->category = m_CmdTree.GetItemText(m_CmdTree.GetParentItem(hCommand));

    int nImage = WMenuTreeCtrl::kCommandImage;
    if (TVKUIGetCustomizeMgr()->IsMenuPlaceHolder(static_cast<int>(nID)))
    {
        // Changes the text of the row only. The record was filled above and keeps the command's
        // own name.
        WMenuTreeCtrl::GetPlaceHolderText(nID, strText);
        nImage = WMenuTreeCtrl::kPlaceHolderImage;
    }
    // The page counts as changed only if a row was really inserted.
    if (InsertAfterCaret(strText, nImage, nImage, std::move(pRecord)))
        SetChangedFlag(TRUE, TRUE);
}

void WMenuPage::OnSeparator()
{
    const int nImage = WMenuTreeCtrl::kSeparatorImage;
    if (InsertAfterCaret(m_strSeparator, nImage, nImage, nullptr))
        SetChangedFlag(TRUE, TRUE);
}

void WMenuPage::OnAddMenu()
{
    // Inserted with an empty text, by which OnEndLabelEdit later recognises a new menu whose first
    // naming was cancelled. It has no record, which is what makes it a menu for IsMenu.
    const HTREEITEM hMenu = InsertAfterCaret("", WMenuTreeCtrl::kMenuImage, WMenuTreeCtrl::kMenuSelectedImage, nullptr,
                                             1, WMenuTreeCtrl::kInsertInContextMenu);
    if (!hMenu)
        return;
    // A menu without entries still shows one row, the marker, so that there is something to select
    // and insert after.
    m_MenuTree.InsertEmptyMarker(hMenu);
    m_MenuTree.SelectItem(hMenu);
    SetChangedFlag(TRUE, TRUE);
    // Comes last, as it puts the focus into the label editor and the row must be complete by then.
    StartNewMenuName(hMenu);
}

void WMenuPage::StartNewMenuName(HTREEITEM hItem)
{
    m_MenuTree.SetFocus();
    // Null when the edit could not be started, for instance because OnBeginLabelEdit refused it.
    if (CWnd* pEdit = m_MenuTree.EditLabel(hItem))
    {
        pEdit->SetWindowText(m_strNewMenu);
        // Selects the whole suggested name, so that the first key typed replaces it.
        pEdit->SendMessage(EM_SETSEL, 0, -1);
    }
}

void WMenuPage::OnRemove()
{
    // A posted removal names its entry in m_hTargetHandle; the button leaves that null and means
    // the selected row. The handle is taken out at once, so it cannot affect a later removal, even
    // when this one is refused or cancelled.
    const HTREEITEM hItem = std::exchange(m_hTargetHandle, nullptr);
    const HTREEITEM hEntry = hItem ? hItem : m_MenuTree.GetSelectedItem();
    if (!hEntry || m_MenuTree.IsEmptyMarker(hEntry) || !m_MenuTree.CanRemoveItem(hEntry))
        return;

    // A menu that holds only the empty marker has a child too, so it is asked about as well.
    // m_bNoConfirm is set for a quiet removal posted through PostRemoval.
    if (m_MenuTree.ItemHasChildren(hEntry) && m_MenuTree.IsMenu(hEntry) && !m_bNoConfirm)
    {
        const CString strQuestion = CString::FromResource(IDS_MENU_REMOVE_BEFORE) + m_MenuTree.GetItemText(hEntry) +
                                    CString::FromResource(IDS_MENU_REMOVE_AFTER);
        if (AfxMessageBox(strQuestion, MB_OKCANCEL | MB_ICONEXCLAMATION) != IDOK)
            return;
    }

    // Neighbour and parent are looked up before the deletion, because the handle is invalid
    // afterwards. The next row is preferred, the previous one serves at the end of the list.
    HTREEITEM hNext = m_MenuTree.GetNextSiblingItem(hEntry);
    if (!hNext)
        hNext = m_MenuTree.GetPrevSiblingItem(hEntry);
    const HTREEITEM hParent = m_MenuTree.GetParentItem(hEntry);
    m_MenuTree.DeleteItem(hEntry);
    if (hNext)
        m_MenuTree.SelectItem(hNext);

    if (!m_MenuTree.CanRemoveItem(m_MenuTree.GetSelectedItem()))
        Enable(IDC_MENU_REMOVE, FALSE);
    // The last entry of the menu has gone, so the marker takes its place.
    if (hParent && !m_MenuTree.GetChildItem(hParent))
        m_MenuTree.InsertEmptyMarker(hParent);
    SetChangedFlag(TRUE, TRUE);
}

void WMenuPage::OnMoveUp()
{
    // Whatever moves up has a row below it afterwards, so moving down becomes possible.
    Enable(IDC_MENU_MOVE_DOWN, TRUE);
    const HTREEITEM hItem = m_MenuTree.GetSelectedItem();
    const HTREEITEM hPrevious = hItem ? m_MenuTree.GetPrevSiblingItem(hItem) : nullptr;
    if (!hPrevious)
    {
        Enable(IDC_MENU_MOVE_UP, FALSE);
        return;
    }
    // The tree can only insert after a row, so moving up means going behind the one before the
    // previous. In A, B, C, moving C puts it after A and gives A, C, B. Moving B finds nothing
    // before A and uses TVI_FIRST.
    const HTREEITEM hBefore = m_MenuTree.GetPrevSiblingItem(hPrevious);
    // Stays set until the function returns, so it also covers the selection change below.
    const ScopedValue moving(m_MenuTree.m_bMoving, TRUE);
    const HTREEITEM hMoved = m_MenuTree.MoveBranch(hItem, nullptr, hBefore ? hBefore : TVI_FIRST);
    if (!hMoved)
    {
        Enable(IDC_MENU_MOVE_UP, FALSE);
        return;
    }
    // MoveBranch returns a new handle; hItem must not be used after it.
    m_MenuTree.SelectItem(hMoved);
    SetChangedFlag(TRUE, TRUE);
}

void WMenuPage::OnMoveDown()
{
    Enable(IDC_MENU_MOVE_UP, TRUE);
    const HTREEITEM hItem = m_MenuTree.GetSelectedItem();
    const HTREEITEM hNext = hItem ? m_MenuTree.GetNextSiblingItem(hItem) : nullptr;
    const ScopedValue moving(m_MenuTree.m_bMoving, TRUE);
    // Goes behind the next row: in A, B, C, moving A puts it after B and gives B, A, C. Without a
    // next row there is no move and the button is disabled.
    const HTREEITEM hMoved = hNext ? m_MenuTree.MoveBranch(hItem, nullptr, hNext) : nullptr;
    if (!hMoved)
    {
        Enable(IDC_MENU_MOVE_DOWN, FALSE);
        return;
    }
    m_MenuTree.SelectItem(hMoved);
    SetChangedFlag(TRUE, TRUE);
}

// Returns a copy in memory that the caller owns; OnResetAll puts it into a WMemMenuPtr.
WMemMenu* WMenuPage::ReadDefaultMenu() const
{
    WCustomizeMgr* pCustomizeMgr = TVKUIGetCustomizeMgr();
    UINT nStoredID = 0;
    HMENU hMenu = nullptr;
    // Only the answer counts here: is there a stored default? The id to read is m_nResetMenuResID,
    // which the constructor obtained by the same query.
    if (pCustomizeMgr->GetMenuResID(WMenuPage::kResetLayoutVersion, nStoredID))
        hMenu = ReadDefaultMenuBar(m_nResetMenuResID, IsContextMenuEdit());
    if (hMenu)
    {
        // The copy stands on its own, so the real menu can be deallocated and destroyed before
        // returning.
        WMemMenu* pCopy = mmHMenu2HMemMenu(hMenu);
        pCustomizeMgr->DeallocateMenu(hMenu);
        ::DestroyMenu(hMenu);
        return pCopy;
    }
    // Taken when no default is stored, the file could not be read, or it holds no context-menu
    // bar.
    const WContextMenuMgr* pContextMenus = GetTvkUiData()->GetContextMenuMgr();
    return mmLoadMenu(IsContextMenuEdit() && pContextMenus ? pContextMenus->GetFactoryID()
                                                           : pCustomizeMgr->GetFactoryMenu());
}

void WMenuPage::OnResetAll()
{
    if (m_nResetMenuResID == 0)
        return;
    CString strQuestion;
    // The question names the menu only where there are several to choose from.
    if (GetTvkUiData()->GetContextMenuMgr())
    {
        CString strName;
        GetMenuName(strName, m_nCurrentMenu);
        strQuestion.Format(CString::FromResource(IDS_MENU_RESET), strName.GetString());
    }
    else
        strQuestion = CString::FromResource(IDS_MENU_RESET_MAIN);
    if (AfxMessageBox(strQuestion, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;

    const CWaitCursor wait;
    const NoRedraw frozen(m_MenuTree);
    // Read before the tree is emptied. pShown points into this menu, so it has to live until
    // FillFromMenu is done.
    const WMemMenuPtr menu(ReadDefaultMenu());
    m_MenuTree.DeleteMenuTree();
    // The context-menu default is a whole bar, of which only the menu being edited is shown: with
    // m_nCurrentMenu 3 that is submenu 2.
    WMemMenu* pShown = IsContextMenuEdit() ? mmGetSubMenu(menu.get(), m_nCurrentMenu - 1) : menu.get();
    m_MenuTree.FillFromMenu(pShown, nullptr, FALSE);
    SelectFirstRoot();
    // The reset is itself a change still to be applied by OK. Reset All is disabled since the tree
    // already shows the default; the next edit enables it again.
    SetChangedFlag(TRUE, FALSE);
}

void WMenuPage::OnMenuComboChange()
{
    const int nSelected = m_MenuCombo.GetCurSel();
    // Choosing the same menu again must not reload the tree, which would lose the edits in it.
    if (nSelected < 0 || nSelected == m_nCurrentMenu)
        return;

    if (m_bChanged)
    {
        CString strName, strQuestion;
        GetMenuName(strName, m_nCurrentMenu);
        strQuestion.Format(CString::FromResource(IDS_MENU_KEEP_CHANGES), strName.GetString());
        if (AfxMessageBox(strQuestion, MB_YESNO | MB_ICONQUESTION) == IDYES)
        {
            const CWaitCursor wait;
            // Writes to the menu that was being edited, so m_nCurrentMenu may move on to the new
            // choice only after this.
            ChangeMenuA(m_MenuTree, m_nCurrentMenu);
            if (m_nCurrentMenu == 0)
            {
                // The sheet is modal: the frame draws its menu bar only while it is enabled.
                CWnd* pMain = AfxGetMainWnd();
                CWnd* pFrame = pMain ? pMain->GetTopLevelParent() : nullptr;
                if (pFrame)
                {
                    pFrame->EnableWindow(TRUE);
                    pMain->DrawMenuBar();
                    // The frame has to be disabled again, or the user could work in it behind the
                    // modal sheet.
                    pFrame->EnableWindow(FALSE);
                }
                if (CWnd* pSheet = GetParent())
                    pSheet->EnableWindow(TRUE);
            }
        }
        // Holds for both answers: on No the edits are simply lost when the tree is emptied below.
        // It also enables Reset All again after a reset.
        SetChangedFlag(FALSE, TRUE);
    }

    const NoRedraw frozen(m_MenuTree);
    m_MenuTree.DeleteMenuTree();
    m_nCurrentMenu = nSelected;
    if (nSelected == 0)
        FillMenuTree(nullptr);
    else if (const CMenu* pBar = GetTvkUiData()->GetContextMenuMgr()->GetMainCM())
        FillMenuTree(pBar->GetSubMenu(nSelected - 1));
    SelectFirstRoot();
    ClearClipboard();
    m_MenuTree.m_bCut = FALSE;
}

BOOL WMenuPage::IsReadOnlyCommand(UINT nID) const
{
    return TVKUIGetCustomizeMgr()->GetCommandInformation(nID).IsReadOnlyCmd();
}

void WMenuPage::OnBeginLabelEdit(NMHDR* pHeader, LRESULT* pResult)
{
    const HTREEITEM hItem = reinterpret_cast<NMTVDISPINFO*>(pHeader)->item.hItem;
    const MenuItemData* pRecord = m_MenuTree.GetRecord(hItem);
    // Markers, separators and place holders have no name of their own to edit. A menu has no
    // record and passes. A dynamic command skips the read-only test, as its id is the shared one
    // and says nothing about the single command.
    const bool bRefused = m_MenuTree.IsEmptyMarker(hItem) || m_MenuTree.IsSeparator(hItem) ||
                          m_MenuTree.IsPlaceHolder(hItem) ||
                          (pRecord && pRecord->id != kDynamicCommandID && IsReadOnlyCommand(pRecord->id));
    if (!bRefused)
        WTreeEdit::Attach(m_MenuTree);
    *pResult = bRefused;
}

void WMenuPage::OnEndLabelEdit(NMHDR* pHeader, LRESULT* pResult)
{
    *pResult = 0;
    const TVITEM& item = reinterpret_cast<NMTVDISPINFO*>(pHeader)->item;
    // The control passes no text when the edit was cancelled. An existing entry then keeps its
    // name, while a new menu, still without text, gets the default one.
    if (!item.pszText)
    {
        if (m_MenuTree.GetItemText(item.hItem).IsEmpty())
        {
            m_MenuTree.SetItemText(item.hItem, m_strNewMenu);
            SetChangedFlag(TRUE, TRUE);
        }
        return;
    }

    CString strText(item.pszText);
    strText.Trim();
    if (strText.IsEmpty())
    {
        AfxMessageBox(IDS_MENU_NAME_EMPTY, MB_OK);
        // Posted, not called, because the old editor is still closing during this notification.
        PostMessage(WM_RESTART_LABEL_EDIT, 0, reinterpret_cast<LPARAM>(item.hItem));
        return;
    }
    // The result of 0 makes the tree discard the raw text, so the trimmed one is set here. The
    // record stays as it is: category and name in it still find a dynamic command.
    m_MenuTree.SetItemText(item.hItem, strText);
    SetChangedFlag(TRUE, TRUE);
}

// Lets a caller request a removal while it still uses the entry; the row goes only when the
// message is handled.
void WMenuPage::PostRemoval(HTREEITEM hItem, BOOL bQuietly)
{
    PostMessage(WM_REMOVE_ENTRY, bQuietly, reinterpret_cast<LPARAM>(hItem));
}

// Compares handles on a walk through the whole tree and never passes hItem to the control, so a
// handle that is no longer valid does no harm.
BOOL WMenuPage::IsInMenuTree(HTREEITEM hItem) const
{
    for (HTREEITEM hAt = m_MenuTree.GetRootItem(); hAt; hAt = m_MenuTree.GetNextTreeItem(hAt))
    {
        if (hAt == hItem)
            return TRUE;
    }
    return FALSE;
}

LRESULT WMenuPage::_PLGINBaseClassWindowProc(UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    // The entry may have gone meanwhile.
    const auto hItem = reinterpret_cast<HTREEITEM>(lParam);
    // Both ids are registered at run time and are no constants, so they are compared here and
    // cannot be case labels.
    if (nMessage == WM_RESTART_LABEL_EDIT)
    {
        if (IsInMenuTree(hItem))
            StartNewMenuName(hItem);
        return 0;
    }
    if (nMessage == WM_REMOVE_ENTRY)
    {
        if (IsInMenuTree(hItem))
        {
            // Applies to this one removal; the old value comes back at the end of the block.
            const ScopedValue quiet(m_bNoConfirm, static_cast<BOOL>(wParam));
            m_hTargetHandle = hItem;
            OnRemove();
        }
        return 0;
    }
    return WPlugInWindow::_PLGINBaseClassWindowProc(nMessage, wParam, lParam);
}
