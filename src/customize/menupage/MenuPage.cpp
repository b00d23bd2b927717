/*
 * Runs the property page on which the user edits the main menu or one context menu as a tree.
 * FillMenuTree copies the live menu into m_MenuTree, the handlers change only that tree, and
 * ChangeMenuA writes it back on OK or when another menu is chosen. m_nCurrentMenu ties the tree to
 * its menu: 0 is the main menu, n is submenu n - 1 of the context-menu bar. The command tree
 * supplies new entries by button, copy or drag. Both trees report deleted rows to OnEntryDeleted,
 * so that no stored handle outlives its row.
 */
#include <tvkui/customize/MenuPage.h>

#include <tvkctl/menus/MemMenu.h>
#include <tvkctl/plugins/HelpPlugIns.h>
#include <tvkfwk/application/WinApp.h>
#include <tvkfwk/menus/Menu.h>
#include <tvkui/core/ConfigKinds.h>
#include <tvkui/core/ContextMenuMgr.h>
#include <tvkui/core/CustomizeMgr.h>
#include <tvkui/core/DerivedMenus.h>
#include <tvkui/core/MenuTools.h>
#include <tvkui/core/ResourceIds.h>
#include <tvkui/core/UiData.h>
#include <tvkui/customize/MenuPageIds.h>

#include "customize/CommandPages.h"

namespace
{

// Used for the page itself and again in AddPlugIns, so the help plug-in is set up for the template
// that is really on screen.
UINT TemplateID()
{
    return customize::PageTemplate(IDD_MENU_PAGE, IDD_MENU_PAGE_WORKSPACE);
}

// Picks the resource that Reset All reads: the one stored for this layout version if there is one,
// else the factory menu. Without a customize manager it gives 0, which keeps the Reset All button
// disabled and makes OnResetAll return at once.
UINT ResetMenuResID()
{
    const WCustomizeMgr* pCustomizeMgr = TVKUIGetCustomizeMgr();
    if (!pCustomizeMgr)
        return 0;
    UINT nResID = 0;
    return pCustomizeMgr->GetMenuResID(WMenuPage::kResetLayoutVersion, nResID) ? nResID
                                                                               : pCustomizeMgr->GetFactoryMenu();
}

// Null means that the application has no context menus; the page then hides its combo box and
// edits the main menu only.
WContextMenuMgr* ContextMenus()
{
    const WTvkUiData* pData = GetTvkUiData();
    return pData ? pData->GetContextMenuMgr() : nullptr;
}

} // namespace

// Static, so these flags outlive a page; the constructor clears both for each new one, and
// OnInitDialog raises this one once the page has really been opened.
BOOL WMenuPage::m_bDirtyFlag = FALSE;
BOOL WMenuPage::m_bDynamicMenusChanged = FALSE;

IMPLEMENT_DYNCREATE(WMenuPage, CPropertyPage)

BEGIN_MESSAGE_MAP(WMenuPage, CPropertyPage)
    ON_BN_CLICKED(IDC_MENU_ADD, &WMenuPage::OnAdd)
    ON_BN_CLICKED(IDC_MENU_REMOVE, &WMenuPage::OnRemove)
    ON_BN_CLICKED(IDC_MENU_SEPARATOR, &WMenuPage::OnSeparator)
    ON_BN_CLICKED(IDC_MENU_ADD_MENU, &WMenuPage::OnAddMenu)
    ON_BN_CLICKED(IDC_MENU_MOVE_UP, &WMenuPage::OnMoveUp)
    ON_BN_CLICKED(IDC_MENU_MOVE_DOWN, &WMenuPage::OnMoveDown)
    ON_BN_CLICKED(IDC_MENU_RESET_ALL, &WMenuPage::OnResetAll)
    ON_CBN_SELCHANGE(IDC_MENU_CHOICE, &WMenuPage::OnMenuComboChange)
    ON_NOTIFY(NM_SETFOCUS, IDC_MENU_COMMAND_TREE, &WMenuPage::OnSetFocusCmdTree)
    ON_NOTIFY(NM_SETFOCUS, IDC_MENU_TREE, &WMenuPage::OnSetFocusMenuTree)
    ON_NOTIFY(TVN_SELCHANGED, IDC_MENU_COMMAND_TREE, &WMenuPage::OnSelchangedCommandTree)
    ON_NOTIFY(TVN_SELCHANGED, IDC_MENU_TREE, &WMenuPage::OnSelchangedMenuTree)
    ON_NOTIFY(TVN_DELETEITEM, IDC_MENU_COMMAND_TREE, &WMenuPage::OnCmdTreeDeleteItem)
    ON_NOTIFY(TVN_BEGINLABELEDIT, IDC_MENU_TREE, &WMenuPage::OnBeginLabelEdit)
    ON_NOTIFY(TVN_ENDLABELEDIT, IDC_MENU_TREE, &WMenuPage::OnEndLabelEdit)
    ON_WM_DESTROY()
    ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

WMenuPage::WMenuPage(const UINT* pGroupEnds, int nGroupEnds)
    : WPlugInWindow(TemplateID()), m_nResetMenuResID(ResetMenuResID()),
      m_strSeparator(CString::FromResource(IDS_MENU_SEPARATOR_MARKER)),
      m_strEmpty(CString::FromResource(IDS_MENU_EMPTY_MARKER)), m_strNewMenu(CString::FromResource(IDS_MENU_NEW_MENU))
{
    customize::ForgetLinkedCommand();
    // The group ends are copied, so the caller's array need not outlive the constructor. A null
    // pointer or a count of 0 leaves the list empty, and the menus in the combo box then form a
    // single group.
    if (pGroupEnds && nGroupEnds > 0)
        m_GroupEnds.assign(pGroupEnds, pGroupEnds + nGroupEnds);
    m_bDirtyFlag = FALSE;
    m_bDynamicMenusChanged = FALSE;
}

WMenuPage::~WMenuPage() = default;

void WMenuPage::AddPlugIns()
{
    AddPlugIn<WPlugInHelp>(TemplateID());
}

void WMenuPage::DoDataExchange(CDataExchange* pDX)
{
    DDX_Control(pDX, IDC_MENU_COMMAND_TREE, m_CmdTree);
    DDX_Control(pDX, IDC_MENU_TREE, m_MenuTree);
    DDX_Control(pDX, IDC_MENU_CHOICE, m_MenuCombo);
}

BOOL WMenuPage::OnInitDialog()
{
    const CWaitCursor wait;
    // The base class runs DoDataExchange, which attaches the tree and combo objects to their
    // controls. Nothing below may touch those members before this call.
    CPropertyPage::OnInitDialog();
    m_bDirtyFlag = TRUE;

    m_CategoryButton.Replace(*this, IDC_MENU_CATEGORY_BUTTON, IDC_MENU_CATEGORY_LABEL, m_CmdTree);
    Register(this);
    m_MenuTree.RegisterDropTarget();
    m_CmdTree.FillTree(0U);
    m_CmdTree.SetLocalTime(WCommand::GetUpdateTime());
    // Comes last because it reads the selection of the filled command tree to decide whether Add
    // is enabled.
    UpdatePage();
    return TRUE;
}

void WMenuPage::OnDestroy()
{
    // Undoes the Register of OnInitDialog while the window still exists.
    Revoke();
    CPropertyPage::OnDestroy();
}

void WMenuPage::Enable(int nID, BOOL bEnable)
{
    customize::EnableControl(*this, nID, bEnable, m_MenuTree);
}

// Rebuilds the menu side of the page from the live menus, at start-up and after the set of
// commands has changed. Edits in the tree that were not yet applied are dropped, and the page goes
// back to the main menu.
void WMenuPage::UpdatePage()
{
    if (!m_hWnd)
        return;
    const CWaitCursor wait;
    m_MenuTree.DeleteMenuTree();
    // The clipboard is only a handle and its tree, not a copy of the entry, so it must not survive
    // the refill.
    ClearClipboard();
    m_MenuTree.m_bCut = FALSE;

    if (!ContextMenus())
    {
        // The combo box's own style bit is tested, which is set even while the page has not been
        // shown yet. Once the combo box is hidden the bit is clear, so a later call does not move
        // the tree again.
        if (m_MenuCombo.GetStyle() & WS_VISIBLE)
        {
            CRect rcCombo = m_MenuCombo.GetWindowRect();
            CRect rcTree = m_MenuTree.GetWindowRect();
            ScreenToClient(&rcCombo);
            ScreenToClient(&rcTree);
            m_MenuCombo.ShowWindow(SW_HIDE);
            // The tree takes over the room of the combo box: with the combo box at 20 and the tree
            // from 50 to 200, the tree then reaches from 20 to 200. Both rectangles are in the
            // page's client coordinates, as MoveWindow expects for a child.
            rcTree.top = rcCombo.top;
            m_MenuTree.MoveWindow(&rcTree);
        }
        m_nCurrentMenu = 0;
    }
    else
        FillMenuCombo();

    FillMenuTree(nullptr);
    SelectFirstRoot();
    SetChangedFlag(FALSE, m_nResetMenuResID != 0);

    const HTREEITEM hCommand = m_CmdTree.GetSelectedItem();
    Enable(IDC_MENU_SEPARATOR, FALSE);
    // Only a leaf below a category is a command that can be added; OnSelchangedCommandTree and
    // OnAdd apply the same test.
    Enable(IDC_MENU_ADD, hCommand && m_CmdTree.GetParentItem(hCommand) && !m_CmdTree.ItemHasChildren(hCommand));
    Enable(IDC_MENU_RESET_ALL, m_nResetMenuResID != 0);
}

void WMenuPage::SelectFirstRoot()
{
    if (const HTREEITEM hRoot = m_MenuTree.GetRootItem())
        m_MenuTree.SelectItem(hRoot);
}

void WMenuPage::FillMenuCombo()
{
    m_MenuCombo.ResetContent();
    int nGroup = 0;
    m_MenuCombo.AddString(CString::FromResource(IDS_MENU_MAIN), nGroup);
    m_MenuCombo.SetCurSel(0);
    // Main menu first, context menus after it: item n of the combo box stands for submenu n - 1 of
    // the bar. ChangeMenuA, OnResetAll and OnMenuComboChange rely on this offset.
    m_nCurrentMenu = 0;

    const CMenu* pBar = ContextMenus()->GetMainCM();
    for (int k = 0; pBar && k < pBar->GetMenuItemCount(); ++k)
    {
        m_MenuCombo.AddString(GetMenuItemText(pBar->m_hMenu, k), nGroup);
        // The group number rises after the menu whose position is listed as an end. With ends 1
        // and 3, menus 0 and 1 get group 0, menus 2 and 3 get group 1, and menu 4 gets group 2.
        nGroup += static_cast<int>(std::ranges::count(m_GroupEnds, static_cast<UINT>(k)));
    }
}

void WMenuPage::GetMenuName(CString& strText, int nIndex) const
{
    if (nIndex == 0)
        strText = CString::FromResource(IDS_MENU_MAIN);
    else
        m_MenuCombo.GetLBText(nIndex, strText);
}

// Null stands for the main menu.
void WMenuPage::FillMenuTree(CMenu* pMenu)
{
    // The main menu itself, not the one that is shown: without a document that is a smaller one.
    const HMENU hMenu = pMenu ? pMenu->m_hMenu : TVKUIGetCustomizeMgr()->GetMainMenu();
    // A maximised document window puts its own system menu and buttons into the menu bar. They are
    // not part of the menu being edited and must not end up in the tree.
    const BOOL bSkipSystem = !pMenu && IsActiveMDIChildMaximized();
    // The copy lives only for this call; the tree keeps its own records of ids and names.
    const WMemMenuPtr copy(mmHMenu2HMemMenu(hMenu));
    m_MenuTree.FillFromMenu(copy.get(), nullptr, bSkipSystem);
}

// Writes the tree into the live menu of the given index. The menu handle stays the same and only
// its contents are replaced, so whoever holds the handle sees the new items.
void WMenuPage::ChangeMenuA(WMenuTreeCtrl& tree, int nIndex)
{
    WCustomizeMgr* pCustomizeMgr = TVKUIGetCustomizeMgr();
    HMENU hMenu = nullptr;
    if (nIndex == 0)
    {
        hMenu = pCustomizeMgr->GetMainMenu();
        // Opens the main menu update that EndMainMenuUpdate closes below; the items are rebuilt
        // and the dependent menus derived between the two calls.
        pCustomizeMgr->BeginMainMenuUpdate(hMenu, kReleaseDynamicIDs);
    }
    else
    {
        const CMenu* pBar = ContextMenus() ? ContextMenus()->GetMainCM() : nullptr;
        hMenu = pBar ? ::GetSubMenu(pBar->m_hMenu, nIndex - 1) : nullptr;
        // No such context menu: the function leaves before anything has been emptied.
        if (!hMenu)
            return;
        // Must come before EmptyMenu, while the old items are still in the menu to be deallocated.
        pCustomizeMgr->DeallocateMenu(hMenu);
        EmptyMenu(hMenu);
    }

    for (HTREEITEM hRoot = tree.GetRootItem(); hRoot; hRoot = tree.GetNextSiblingItem(hRoot))
        BuildMenuFromTree(tree, hRoot, hMenu, nIndex == 0);

    if (nIndex == 0)
    {
        if (pCustomizeMgr->IsMDITemplate())
        {
            // The no-document and OLE menus are derived from the main menu, so they are built only
            // after the tree has been written into it.
            BuildNoDocumentMenu(pCustomizeMgr->GetNoDocumentMenuStyle());
            BuildOLEMenus(IsActiveMDIChildMaximized());
        }
        else
            BuildOLEMenus(FALSE);
        pCustomizeMgr->EndMainMenuUpdate(hMenu);
    }
}

void WMenuPage::OnOK()
{
    // Without changes the live menu is left alone. Only the menu now in the tree is written here;
    // edits to another one were applied or dropped when the combo box changed.
    if (!m_bChanged)
        return;
    const CWaitCursor wait;
    ChangeMenuA(m_MenuTree, ContextMenus() ? m_MenuCombo.GetCurSel() : 0);
    // Windows does not repaint a menu bar by itself when its items change.
    if (CWnd* pMain = AfxGetMainWnd())
        pMain->DrawMenuBar();
}

BOOL WMenuPage::OnSetActive()
{
    CPropertyPage::OnSetActive();
    // The refill comes first, since it may replace the items among which the linked selection is
    // looked up.
    m_CmdTree.RefillIfChangedElsewhere();
    m_CmdTree.SetLinkedSelection();
    return TRUE;
}

BOOL WMenuPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The category button gets the first look at a command; what it does not take goes on to the
    // base class and the message map.
    return m_CategoryButton.RouteCommand(wParam, lParam) || WPlugInWindow::OnCommand(wParam, lParam);
}

BOOL WMenuPage::OnKillActive()
{
    // Passes the selected command on as the page is left; OnSetActive picks up the linked one.
    // Leaving is never refused.
    if (const HTREEITEM hCaret = m_CmdTree.GetSelectedItem())
        m_CmdTree.UpdateAllSelections(hCaret);
    return TRUE;
}

// Null when the parent is not a menu page, which the callers test for.
WMenuPage* WMenuPageCommandTree::GetPage() const
{
    return dynamic_cast<WMenuPage*>(GetParent());
}

void WMenuPageCommandTree::OnCommandCopy()
{
    // A category of the master menu may hold further categories: only a command can go into a menu.
    const HTREEITEM hItem = GetDragItem() ? GetDragItem() : m_hContextItem;
    WMenuPage* pPage = GetPage();
    if (!pPage || !IsCommand(hItem))
        return;
    // The old cut entry gets its normal picture back before SetClipboardItem overwrites the handle
    // that ResetCutItem needs to find it.
    pPage->ResetCutItem();
    pPage->GetMenuTree().m_bCut = FALSE;
    pPage->SetClipboardItem(hItem, this, FALSE);
}

BOOL WMenuPageCommandTree::OnAddRemoveCommand()
{
    WMenuCommand::OnAddRemoveCommand();
    SetLocalTime(GetUpdateTime());
    if (WMenuPage* pPage = GetPage())
        pPage->UpdatePage();
    return TRUE;
}

BOOL WMenuPageCommandTree::OnDragBegin(HTREEITEM hItem, COleDataSource*& pSource, DWORD& dwEffects,
                                       WDragSourceManager*& pManager)
{
    if (!WMenuCommand::OnDragBegin(hItem, pSource, dwEffects, pManager))
        return FALSE;
    // Made only once the base class has accepted the drag. IsDataAcceptable recognises the data by
    // this object, which lives until OnDragEnd.
    m_pDrag = std::make_unique<WMenuDrag>(*pSource, nullptr);
    return TRUE;
}

void WMenuPageCommandTree::OnDragEnd(HTREEITEM hItem, DWORD dwEffect, const WDragSourceManager& manager)
{
    m_pDrag.reset();
    WMenuCommand::OnDragEnd(hItem, dwEffect, manager);
}

// The entry is remembered by handle, together with the tree it belongs to, because a handle means
// nothing in another tree.
void WMenuPage::SetClipboardItem(HTREEITEM hItem, CTreeCtrl* pSource, BOOL bCut)
{
    m_hClipboardItem = hItem;
    m_pClipboardSource = pSource;
    m_bClipboardCut = bCut;
}

// Drops the page's references to a row that is going away. It only compares the handle and must
// not read the row, whose record the menu tree has already freed by then.
void WMenuPage::OnEntryDeleted(const CTreeCtrl& tree, HTREEITEM hItem)
{
    if (hItem == m_hClipboardItem && &tree == m_pClipboardSource)
    {
        ClearClipboard();
        if (&tree == &m_MenuTree)
            m_MenuTree.m_bCut = FALSE;
    }
    if (&tree == &m_MenuTree && hItem == m_hTargetHandle)
        m_hTargetHandle = nullptr;
}

void WMenuPage::OnCmdTreeDeleteItem(NMHDR* pHeader, LRESULT* pResult)
{
    *pResult = 0;
    OnEntryDeleted(m_CmdTree, reinterpret_cast<NMTREEVIEW*>(pHeader)->itemOld.hItem);
}

void WMenuPage::ResetCutItem()
{
    if (m_bClipboardCut && m_pClipboardSource == &m_MenuTree)
        m_MenuTree.ShowAsCut(m_hClipboardItem, FALSE);
}

void WMenuPage::SetChangedFlag(BOOL bChanged, BOOL bEnableReset)
{
    m_bChanged = bChanged;
    // Reset All needs both the caller's consent and a resource to read.
    Enable(IDC_MENU_RESET_ALL, bEnableReset && m_nResetMenuResID != 0);
}

void WMenuPage::ShowHelpText(const CString& strText)
{
    SetDlgItemText(IDC_MENU_HELP_TEXT, strText);
}

void WMenuPage::OnSetFocusCmdTree(NMHDR* /*pHeader*/, LRESULT* pResult)
{
    *pResult = 0;
    CString strHelp;
    m_CmdTree.GetHelpText(strHelp);
    ShowHelpText(strHelp);
}

void WMenuPage::OnSetFocusMenuTree(NMHDR* /*pHeader*/, LRESULT* pResult)
{
    *pResult = 0;
    CString strHelp;
    m_MenuTree.GetItemHelpText(strHelp);
    ShowHelpText(strHelp);
}

void WMenuPage::OnSelchangedCommandTree(NMHDR* pHeader, LRESULT* pResult)
{
    m_CategoryButton.Update(FALSE);
    OnSetFocusCmdTree(pHeader, pResult);
    const HTREEITEM hItem = m_CmdTree.GetSelectedItem();
    Enable(IDC_MENU_ADD, hItem && m_CmdTree.GetParentItem(hItem) && !m_CmdTree.ItemHasChildren(hItem));
}

void WMenuPage::OnSelchangedMenuTree(NMHDR* pHeader, LRESULT* pResult)
{
    OnSetFocusMenuTree(pHeader, pResult);
    const HTREEITEM hItem = m_MenuTree.GetSelectedItem();
    // There is no selection while the tree is emptied; the buttons then keep their state until a
    // row is selected.
    if (!hItem)
        return;
    m_MenuTree.EnsureVisible(hItem);
    // In the main menu a separator may only go inside a menu, not among the top-level names; a
    // context menu takes one at its top level too.
    Enable(IDC_MENU_SEPARATOR, m_MenuTree.GetParentItem(hItem) || IsContextMenuEdit());
    Enable(IDC_MENU_MOVE_DOWN, m_MenuTree.GetNextSiblingItem(hItem) != nullptr);
    Enable(IDC_MENU_MOVE_UP, m_MenuTree.GetPrevSiblingItem(hItem) != nullptr);
    Enable(IDC_MENU_REMOVE, !m_MenuTree.IsEmptyMarker(hItem) && m_MenuTree.CanRemoveItem(hItem));
}

void WMenuPage::OnContextMenu(CWnd* pWnd, CPoint point)
{
    const bool bTree = pWnd && (pWnd->m_hWnd == m_CmdTree.m_hWnd || pWnd->m_hWnd == m_MenuTree.m_hWnd);
    // The message is handed to the tree under the pointer, which has its own handler. A point of
    // (-1, -1), sent for the keyboard, survives the packing.
    if (bTree)
        pWnd->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(pWnd->m_hWnd), MAKELPARAM(point.x, point.y));
    else
        CPropertyPage::OnContextMenu(pWnd, point);
}

BOOL WMenuPage::IsDataAcceptable(COleDataObject* pDataObject)
{
    return WMenuDrag::Find(pDataObject) != nullptr;
}

DROPEFFECT WMenuPage::DropHitTest(CPoint /*point*/, WHilite*& /*pHilite*/)
{
    // The page knows a menu drag when it sees one but offers no drop on its own surface; the menu
    // tree is registered as a target of its own.
    return DROPEFFECT_NONE;
}

BOOL WMenuPage::OnDrop(COleDataObject* /*pDataObject*/, DROPEFFECT /*dwEffect*/, CPoint /*point*/)
{
    return FALSE;
}
