#include <tvkui/customize/ShortcutKeyPage.h>

#include "customize/CommandPages.h"
#include "customize/DialogControls.h"

#include <tvkctl/plugins/HelpPlugIns.h>
#include <tvkfwk/application/WinApp.h>
#include <tvkui/core/CommandInfo.h>
#include <tvkui/core/ConfigKinds.h>
#include <tvkui/core/CustomizeMgr.h>
#include <tvkui/core/IDManager.h>
#include <tvkui/core/Mnemonics.h>
#include <tvkui/core/UiData.h>
#include <tvkui/customize/KeyPageIds.h>
#include <tvkui/customize/SCKViewDialog.h>
#include <tvkui/shortcuts/SCKManager.h>

namespace
{

UINT TemplateID()
{
    return customize::PageTemplate(IDD_SHORTCUT_KEY_PAGE, IDD_SHORTCUT_KEY_PAGE_WORKSPACE);
}

constexpr char MultipleConflicts[] = "Conflicts with multiple shortcuts.";

} // namespace

BOOL WSCKCmdTree::FilterCommandCategories(CString& strCategory, CString& strCommand, UINT /*nID*/)
{
    CString& strTested = strCommand.IsEmpty() ? strCategory : strCommand;
    if (!(GetCommandUIFlags(strTested) & kShortcutCommand))
        return FALSE;
    StripMnemonic(strTested, kStripAll);
    return TRUE;
}

IMPLEMENT_DYNCREATE(WShortcutKeyPage, CPropertyPage)

BEGIN_MESSAGE_MAP(WShortcutKeyPage, CPropertyPage)
    ON_WM_VKEYTOITEM()
    ON_NOTIFY(TVN_SELCHANGED, IDC_SCK_COMMAND_TREE, &WShortcutKeyPage::OnCmdTreeSelChanged)
    ON_BN_CLICKED(IDC_SCK_ASSIGN, &WShortcutKeyPage::OnAssign)
    ON_BN_CLICKED(IDC_SCK_DELETE, &WShortcutKeyPage::OnDelete)
    ON_BN_CLICKED(IDC_SCK_SAVE_AS, &WShortcutKeyPage::OnSaveAs)
    ON_BN_CLICKED(IDC_SCK_RESET, &WShortcutKeyPage::OnResetBtn)
    ON_BN_CLICKED(IDC_SCK_LOAD, &WShortcutKeyPage::OnLoad)
    ON_BN_CLICKED(IDC_SCK_VIEW_ALL, &WShortcutKeyPage::OnViewAll)
    ON_CBN_SELCHANGE(IDC_SCK_TABLE, &WShortcutKeyPage::OnTableComboChange)
    ON_BN_CLICKED(IDC_SCK_TAKE_OVER, &WShortcutKeyPage::UpdateUI)
    ON_BN_CLICKED(IDC_SCK_SHOW_LOSER, &WShortcutKeyPage::UpdateUI)
    ON_LBN_SELCHANGE(IDC_SCK_KEY_LIST, &WShortcutKeyPage::UpdateUI)
    ON_WM_DESTROY()
    ON_EN_SETFOCUS(IDC_SCK_KEY_FIELD, &WShortcutKeyPage::OnEditGetsFocus)
    ON_EN_KILLFOCUS(IDC_SCK_KEY_FIELD, &WShortcutKeyPage::OnEditLosesFocus)
    ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

WShortcutKeyPage::WShortcutKeyPage(UINT nCommand)
    : WPlugInWindow(TemplateID()), m_sequence(TRUE), m_nLinkedCommand(nCommand)
{
    customize::ForgetLinkedCommand();
}

WShortcutKeyPage::WShortcutKeyPage(const char* /*lpszUnused*/, const char* lpszCommand)
    : WPlugInWindow(TemplateID()), m_sequence(FALSE), m_nLinkedCommand(kDynamicCommandID),
      m_strLinkedCommand(lpszCommand)
{
    customize::ForgetLinkedCommand();
}

WShortcutKeyPage::~WShortcutKeyPage() = default;

WSCKManager* WShortcutKeyPage::GetSckManager()
{
    const WTvkUiData* pData = GetTvkUiData();
    return pData ? pData->GetSckManager() : nullptr;
}

WCustomizeMgr* WShortcutKeyPage::GetCustomizeManager()
{
    return TVKUIGetCustomizeMgr();
}

WIDManager* WShortcutKeyPage::GetIDManager()
{
    return TVKUIGetIDManager();
}

void WShortcutKeyPage::AddPlugIns()
{
    AddPlugIn<WPlugInHelp>(TemplateID());
}

void WShortcutKeyPage::DoDataExchange(CDataExchange* pDX)
{
    DDX_Control(pDX, IDC_SCK_COMMAND_TREE, m_cmdTree);
    DDX_Control(pDX, IDC_SCK_KEY_LIST, m_keyList);
    DDX_Control(pDX, IDC_SCK_HELP_TEXT, m_helpText);
    DDX_Control(pDX, IDC_SCK_KEY_FIELD, m_keyField);
    DDX_Control(pDX, IDC_SCK_TABLE, m_tableCombo);
}

BOOL WShortcutKeyPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();

    m_categoryButton.Replace(*this, IDC_SCK_CATEGORY_BUTTON, IDC_SCK_CATEGORY_LABEL, m_cmdTree);
    m_cmdTree.FillTree(0U);
    m_cmdTree.SetLocalTime(WCommand::GetUpdateTime());
    UpdatePage();
    return TRUE;
}

void WShortcutKeyPage::UpdatePage()
{
    if (!m_hWnd)
        return;
    WSCKManager* pManager = GetSckManager();
    if (!pManager)
    {
        HideTableCombo();
        UpdateUI();
        return;
    }

    m_nTableID = pManager->GetCurrentTable();
    m_sequence.SetMode(pManager->GetTableFlags(m_nTableID) & SCK_TABLE_MULTI_STROKE);
    if (pManager->HasTables())
        FillTableCombo();
    else
        HideTableCombo();
    if (!pManager->IsCustomizing())
        pManager->BeginCustomize();
    UpdateUI();
}

BOOL WShortcutKeyPage::AddSeparatorToTableCombo(UINT /*nTableID*/)
{
    return FALSE;
}

void WShortcutKeyPage::FillTableCombo()
{
    const WSCKManager* pManager = GetSckManager();
    m_tableCombo.ResetContent();
    m_tableIDs.clear();
    UINT nDefaultID = 0;
    TSCKTableData* pTables = nullptr;
    int nCount = 0;
    pManager->GetTables(nDefaultID, pTables, nCount);

    int nGroup = 0;
    const auto add = [&](UINT nTableID) {
        if (m_tableCombo.AddString(CString::FromResource(nTableID), nGroup) >= 0)
            m_tableIDs.push_back(nTableID);
        if (AddSeparatorToTableCombo(nTableID))
            ++nGroup;
    };
    add(nDefaultID);
    for (int i = 0; i < nCount; ++i)
        add(pTables[i].nTableID);
    UpdateTableCombo();
}

void WShortcutKeyPage::UpdateTableCombo()
{
    const int nSelected = m_tableCombo.GetCurSel();
    if (nSelected >= 0 && static_cast<size_t>(nSelected) < m_tableIDs.size() && m_tableIDs[nSelected] == m_nTableID)
        return;
    if (const auto found = std::ranges::find(m_tableIDs, m_nTableID); found != m_tableIDs.end())
        m_tableCombo.SetCurSel(static_cast<int>(found - m_tableIDs.begin()));
}

void WShortcutKeyPage::HideTableCombo()
{
    // Before the page is first shown its controls are not visible yet, though they will be.
    if (!(m_tableCombo.GetStyle() & WS_VISIBLE))
        return;
    GetDlgItem(IDC_SCK_TABLE_LABEL)->ShowWindow(SW_HIDE);
    m_tableCombo.ShowWindow(SW_HIDE);

    const auto rectOf = [&](const CWnd& control) { return ControlRect(*this, control); };
    if (CWnd* pSpace = GetDlgItem(IDC_SCK_TABLE_SPACE))
    {
        pSpace->ShowWindow(SW_HIDE);
        CRect rcList = rectOf(m_keyList);
        rcList.bottom = rectOf(m_cmdTree).bottom;
        m_keyList.MoveWindow(&rcList);
    }
    else
    {
        CRect rcTree = rectOf(m_cmdTree);
        rcTree.bottom = rectOf(m_tableCombo).bottom;
        m_cmdTree.MoveWindow(&rcTree);
    }
}

void WShortcutKeyPage::OnTableComboChange()
{
    const int nSelected = m_tableCombo.GetCurSel();
    if (nSelected < 0 || static_cast<size_t>(nSelected) >= m_tableIDs.size() || !GetSckManager())
        return;
    m_nTableID = m_tableIDs[nSelected];
    m_sequence.SetMode(GetSckManager()->GetTableFlags(m_nTableID) & SCK_TABLE_MULTI_STROKE);
    UpdateUI();
}

BOOL WShortcutKeyPage::OnSetActive()
{
    const BOOL bResult = CPropertyPage::OnSetActive();
    m_cmdTree.RefillIfChangedElsewhere();
    if (std::exchange(m_bFirstActivation, FALSE))
        LinkOwnCommand();
    m_cmdTree.SetLinkedSelection();
    UpdateUI();
    return bResult;
}

/// The page opens on the command it was made for, unless a page shown before has left one.
void WShortcutKeyPage::LinkOwnCommand()
{
    WCustomizeMgr* pCustomizeMgr = GetCustomizeManager();
    if (!pCustomizeMgr || pCustomizeMgr->IsLinkedCommandSet())
        return;
    if (!m_strLinkedCommand.IsEmpty())
        pCustomizeMgr->SetLinkedCommand(m_strLinkedCommand);
    else if (m_nLinkedCommand != 0 && m_nLinkedCommand != kDynamicCommandID)
        pCustomizeMgr->SetLinkedCommand(m_nLinkedCommand);
}

BOOL WShortcutKeyPage::OnKillActive()
{
    if (const HTREEITEM hCaret = m_cmdTree.GetSelectedItem())
        m_cmdTree.UpdateAllSelections(hCaret);
    return TRUE;
}

void WShortcutKeyPage::OnOK()
{
    if (WSCKManager* pManager = GetSckManager())
        pManager->SaveShortcutKeys(this, FALSE);
}

void WShortcutKeyPage::OnCancel()
{
    if (WSCKManager* pManager = GetSckManager())
        pManager->RevertChanges(this);
}

BOOL WShortcutKeyPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    return m_categoryButton.RouteCommand(wParam, lParam) || WPlugInWindow::OnCommand(wParam, lParam);
}

void WShortcutKeyPage::OnDestroy()
{
    ClearKeyList();
    if (WSCKManager* pManager = GetSckManager())
        pManager->EndCustomize();
    CPropertyPage::OnDestroy();
}

void WShortcutKeyPage::OnCmdTreeSelChanged(NMHDR* /*pHeader*/, LRESULT* pResult)
{
    *pResult = 0;
    m_categoryButton.Update(FALSE);
    UpdateUI();

    CString strHelp;
    m_cmdTree.GetHelpText(strHelp);
    SetHelpText(strHelp);
}

void WShortcutKeyPage::SetHelpText(const CString& strText)
{
    m_helpText.SetWindowText(strText);
}

UINT WShortcutKeyPage::GetSelectedCommandID(CString& strCategory, CString& strCommand) const
{
    const HTREEITEM hItem = m_cmdTree.m_hWnd ? m_cmdTree.GetSelectedItem() : nullptr;
    const HTREEITEM hParent = hItem ? m_cmdTree.GetParentItem(hItem) : nullptr;
    if (!hParent || m_cmdTree.ItemHasChildren(hItem))
        return 0;

    // A dynamic command keeps its real name in the tree, mnemonic marks and all.
    m_cmdTree.GetTreeItemText(hParent, strCategory);
    m_cmdTree.GetTreeItemText(hItem, strCommand);
    const WIDManager* pIDManager = GetIDManager();
    if (pIDManager && pIDManager->IsCustomCategory(strCategory))
        return kDynamicCommandID;
    return static_cast<UINT>(m_cmdTree.GetItemData(hItem));
}

void WShortcutKeyPage::ClearKeyList()
{
    if (m_keyList.m_hWnd)
        m_keyList.ResetContent();
}

void WShortcutKeyPage::FillKeyList()
{
    const int nSelected = m_keyList.GetCurSel();
    ClearKeyList();

    CString strCategory, strName;
    UINT nCommand = GetSelectedCommandID(strCategory, strName);
    if (nCommand == kDynamicCommandID)
        nCommand = GetIDManager()->GetAllocatedID(strCategory, strName);
    const WSCKManager* pManager = GetSckManager();
    if (!nCommand || !pManager)
        return;

    for (POSITION pos = pManager->GetFirstShortcutPosition(m_nTableID, nCommand); pos;)
    {
        WShortcutKey* pShortcut = nullptr;
        pManager->GetNextShortcut(m_nTableID, nCommand, pos, pShortcut);
        CString strKeys;
        pShortcut->GetKeyText(strKeys);
        m_keyList.SetItemDataPtr(m_keyList.AddString(strKeys), pShortcut);
    }
    if (nSelected >= 0 && m_keyList.GetCount() > 0)
        m_keyList.SetCurSel(std::min(nSelected, m_keyList.GetCount() - 1));
}

int WShortcutKeyPage::GetCurrentConflictState(UINT& nCommand) const
{
    const WSCKManager* pManager = GetSckManager();
    if (m_sequence.IsEmpty() || !pManager)
        return kNothingTyped;
    switch (pManager->Lookup(m_nTableID, &m_sequence, SCK_MODE_ALL, &nCommand))
    {
    case SCK_TAKEN:
        return kKeysTaken;
    case SCK_PREFIX:
        return kKeysPrefix;
    default:
        return kKeysFree;
    }
}

BOOL WShortcutKeyPage::DeleteOnConflict() const
{
    return IsDlgButtonChecked(IDC_SCK_TAKE_OVER) == BST_CHECKED;
}

BOOL WShortcutKeyPage::NavigateToConflict() const
{
    return IsDlgButtonChecked(IDC_SCK_SHOW_LOSER) == BST_CHECKED;
}

void WShortcutKeyPage::Enable(int nID, BOOL bEnable)
{
    customize::EnableControl(*this, nID, bEnable, m_keyField);
}

void WShortcutKeyPage::UpdateUI()
{
    if (!m_hWnd)
        return;
    CString strCategory, strName;
    const bool bSelected = GetSelectedCommandID(strCategory, strName) != 0;
    FillKeyList();

    const WSCKManager* pManager = GetSckManager();
    EnableFileButtons(pManager != nullptr);
    Enable(IDC_SCK_RESET, pManager && pManager->CanResetToDefault());
    Enable(IDC_SCK_DELETE, ::GetFocus() == m_keyList.m_hWnd && m_keyList.GetCurSel() >= 0);

    UINT nOther = 0;
    CString strConflict;
    BOOL bAssign = FALSE;
    switch (GetCurrentConflictState(nOther))
    {
    case kKeysFree:
        bAssign = bSelected;
        break;
    case kKeysTaken:
        bAssign = bSelected && DeleteOnConflict();
        GetCommandName(nOther, strConflict);
        break;
    case kKeysPrefix:
        strConflict = MultipleConflicts;
        break;
    default:
        break;
    }
    Enable(IDC_SCK_ASSIGN, bAssign);
    SetDlgItemText(IDC_SCK_CONFLICT, strConflict);

    CString strFile;
    if (pManager)
        pManager->GetActiveFilePath(strFile);
    RemovePath(strFile);
    SetDlgItemText(IDC_SCK_ACTIVE_FILE, strFile);

    if (m_tableCombo.GetStyle() & WS_VISIBLE)
        UpdateTableCombo();
}

void WShortcutKeyPage::EnableFileButtons(BOOL bEnable)
{
    for (const int nID : {IDC_SCK_LOAD, IDC_SCK_SAVE_AS, IDC_SCK_VIEW_ALL, IDC_SCK_KEY_FIELD})
        Enable(nID, bEnable);
}

void WShortcutKeyPage::GetCommandName(UINT nCommand, CString& strName)
{
    const WCommandInfo command = TVKUIGetCustomizeMgr()->GetCommandInformation(nCommand);
    strName = command.GetCategoryName() + " : " + command.GetCommandName();
}

void WShortcutKeyPage::RemovePath(CString& strPath)
{
    const int nSlash =
        std::max(strPath.ReverseFind('\\'), std::max(strPath.ReverseFind('/'), strPath.ReverseFind(':')));
    strPath = strPath.Mid(nSlash + 1);
}

void WShortcutKeyPage::RemoveUnderlines(CString& strText)
{
    strText.Remove('&');
}

void WShortcutKeyPage::OnAssign()
{
    AssignShortcutKey();
    UpdateUI();
}

void WShortcutKeyPage::OnDelete()
{
    DeleteShortcutKey();
    UpdateUI();
}

void WShortcutKeyPage::OnSaveAs()
{
    if (WSCKManager* pManager = GetSckManager())
        pManager->SaveShortcutKeys(this, TRUE);
    UpdateUI();
}

void WShortcutKeyPage::OnLoad()
{
    if (WSCKManager* pManager = GetSckManager())
        pManager->LoadShortcutKeys(this, TRUE);
    UpdateUI();
}

void WShortcutKeyPage::OnResetBtn()
{
    if (WSCKManager* pManager = GetSckManager())
        pManager->ResetToDefault(this);
    UpdateUI();
}

void WShortcutKeyPage::OnViewAll()
{
    WSCKViewDialog(this).DoModal();
}

int WShortcutKeyPage::OnVKeyToItem(UINT nKey, CWnd* /*pListBox*/, UINT /*nIndex*/)
{
    if (nKey != VK_DELETE)
        return -1;
    OnDelete();
    return -2;
}

void WShortcutKeyPage::OnContextMenu(CWnd* pWnd, CPoint point)
{
    if (pWnd && pWnd->m_hWnd == m_cmdTree.m_hWnd)
        m_cmdTree.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(pWnd->m_hWnd), MAKELPARAM(point.x, point.y));
    else
        CPropertyPage::OnContextMenu(pWnd, point);
}
