#include <tvkui/customize/Command.h>

#include <tvkctl/tree/TreeEdit.h>
#include <tvkfwk/application/WinApp.h>
#include <tvkfwk/menus/Menu.h>
#include <tvkfwk/ole/DataSource.h>
#include <tvkui/core/Category.h>
#include <tvkui/core/CmdStringParser.h>
#include <tvkui/core/CommandInfo.h>
#include <tvkui/core/CustomizeMgr.h>
#include <tvkui/core/IDManager.h>
#include <tvkui/core/Mnemonics.h>
#include <tvkui/core/UiData.h>
#include <tvkui/customize/ResourceIds.h>

namespace
{
/// What the category styles say of the commands of a custom category.
constexpr DWORD CreatesCommands = 0x1;
constexpr DWORD RenamesCommands = 0x2;
constexpr DWORD DeletesCommands = 0x4;
constexpr DWORD HasProperties = 0x8;

constexpr COLORREF ImageMask = RGB(0, 255, 0);
constexpr int ImageWidth = 16;

/// Asks the tree to open the label editor on the item in wParam again, after a refused name.
constexpr UINT WM_RESTART_LABEL_EDIT = WM_APP + 0x2D2;

/// The categories that create commands, in list order: the k-th of them has the create entry k.
std::vector<WCategory*> CreatingCategories()
{
    std::vector<WCategory*> categories;
    if (const WIDManager* pIDs = TVKUIGetIDManager())
    {
        for (POSITION pos = pIDs->GetFirstCategory(); pos;)
        {
            WCategory* pCategory = pIDs->GetNextCategory(pos);
            if (pCategory && (pCategory->GetStyles() & CreatesCommands))
                categories.push_back(pCategory);
        }
    }
    return categories;
}

CString TextOf(const char* lpsz)
{
    return lpsz ? CString(lpsz) : CString();
}
} // namespace

CTime WCommand::m_UpdateTime = CTime::GetCurrentTime();

IMPLEMENT_DYNAMIC(WCommand, WTreeCtrl)

BEGIN_MESSAGE_MAP(WCommand, WTreeCtrl)
    ON_WM_CONTEXTMENU()
    ON_COMMAND_RANGE(ID_COMMAND_CREATE_FIRST, ID_COMMAND_CREATE_LAST, &WCommand::OnCommandCreate)
    ON_COMMAND(ID_COMMAND_RENAME, &WCommand::OnCommandRename)
    ON_COMMAND(ID_COMMAND_DELETE, &WCommand::OnCommandDelete)
    ON_COMMAND(ID_COMMAND_PROPERTIES, &WCommand::OnCommandProperties)
    ON_COMMAND(ID_COMMAND_COPY, &WCommand::OnCopyCommand)
    ON_NOTIFY_REFLECT(TVN_BEGINLABELEDIT, &WCommand::OnBeginLabelEdit)
    ON_NOTIFY_REFLECT(TVN_ENDLABELEDIT, &WCommand::OnEndLabelEdit)
    ON_WM_KEYDOWN()
    ON_MESSAGE(WM_RESTART_LABEL_EDIT, &WCommand::OnRestartLabelEdit)
END_MESSAGE_MAP()

WCommand::WCommand() : m_LocalTime(m_UpdateTime) {}

WCommand::~WCommand() = default;

BOOL WCommand::OnAddRemoveCommand()
{
    m_UpdateTime = m_LocalTime = CTime::GetCurrentTime();
    return TRUE;
}

BOOL WCommand::FilterCommandCategories(CString&, CString&, UINT)
{
    return TRUE;
}

void WCommand::OnCommandCopy() {}

void WCommand::OnCopyCommand()
{
    OnCommandCopy();
}

// ====================================================================================================================
// Filling
// ====================================================================================================================

void WCommand::FillTree(UINT nSelect)
{
    if (!m_bImageListMade)
    {
        m_bImageListMade = m_ImageList.Create(IDB_COMMAND_TREE, ImageWidth, 0, ImageMask);
        SetImageList(&m_ImageList, TVSIL_NORMAL);
    }
    SetIndent(0);
    DeleteAllItems();
    WCustomizeMgr* pManager = TVKUIGetCustomizeMgr();
    const HMEMMENU hMaster = pManager ? pManager->GetMasterMemMenu() : nullptr;
    const HTREEITEM hFound = hMaster ? FillTreeEx(hMaster, TVI_ROOT, nSelect) : nullptr;
    SelectItem(hFound ? hFound : GetRootItem());
    FillCustomCategories(nullptr, nullptr);
}

void WCommand::FillTree(const char* lpszCategory, const char* lpszCommand)
{
    FillTree(0U);
    if (lpszCategory && lpszCommand)
        FillCustomCategoriesSelecting(lpszCategory, lpszCommand);
}

HTREEITEM WCommand::FillTreeEx(HMEMMENU hMenu, HTREEITEM hParent, UINT nSelect)
{
    HTREEITEM hFound = nullptr;
    const int nCount = mmGetMenuItemCount(hMenu);
    for (int nPosition = 0; nPosition < nCount; ++nPosition)
    {
        const UINT nID = mmGetMenuItemID(hMenu, nPosition);
        if (nID == 0)
            continue;
        const CString strText = mmGetMenuString(hMenu, static_cast<UINT>(nPosition), MF_BYPOSITION);
        if (const HMEMMENU hPopup = mmGetSubMenu(hMenu, nPosition))
        {
            CString strCategory = strText;
            CString strNone;
            if (!FilterCommandCategories(strCategory, strNone, 0))
                continue;
            const HTREEITEM hCategory = InsertCategory(strCategory, hParent, std::max(1, mmGetMenuItemCount(hPopup)));
            if (const HTREEITEM hInside = FillTreeEx(hPopup, hCategory, nSelect); hInside && !hFound)
                hFound = hInside;
            if (!GetChildItem(hCategory))
                DeleteItem(hCategory);
            continue;
        }
        CString strNone;
        CString strCommand = strText;
        if (!FilterCommandCategories(strNone, strCommand, nID))
            continue;
        const HTREEITEM hCommand = AddCommand(strCommand, 0, hParent, kCommandImage, kCommandImage, nID);
        if (nSelect != 0 && nSelect == nID && !hFound)
            hFound = hCommand;
    }
    return hFound;
}

void WCommand::FillCustomCategories(const char* lpszCategory, const char* lpszCommand)
{
    const WIDManager* pIDs = TVKUIGetIDManager();
    if (!pIDs)
        return;
    HTREEITEM hRemembered = nullptr;
    for (POSITION pos = pIDs->GetFirstCategory(); pos;)
    {
        WCategory* pCategory = pIDs->GetNextCategory(pos);
        const CString strName = TextOf(pCategory->GetName());
        const bool bCreates = (pCategory->GetStyles() & CreatesCommands) != 0;
        if (pCategory->GetCmdCount() == 0 && !bCreates)
            continue;
        CString strCategory = strName;
        CString strNone;
        if (!FilterCommandCategories(strCategory, strNone, 0))
            continue;
        POSITION cmdPos = pCategory->GetFirstCmd();
        if (!cmdPos && !bCreates)
            continue;

        const HTREEITEM hCategory = AddCategory(strCategory, 0, TVI_ROOT, kClosedCategory, kOpenCategory);
        while (cmdPos)
        {
            const char* lpszName = pCategory->GetNextCmd(cmdPos);
            if (!lpszName)
                break;
            // A dynamic command is known by its real name, mnemonic marks and all.
            CString strFiltered = lpszName;
            CString strOwner = strName;
            if (!FilterCommandCategories(strOwner, strFiltered, 0))
                continue;
            const HTREEITEM hCommand =
                AddCommand(lpszName, 0, hCategory, kCommandImage, kCommandImage, kDynamicCommand);
            if (lpszCategory && lpszCommand && strName == lpszCategory && CString(lpszName) == lpszCommand)
                hRemembered = hCommand;
        }
        if (!pCategory->IsPreSorted())
            SortChildren(hCategory);
    }
    if (hRemembered)
        SelectItem(hRemembered);
}

void WCommand::FillCustomCategoriesSelecting(const char* lpszCategory, const char* lpszCommand)
{
    // The custom categories follow the master menu's; take them away and fill them again, remembering the command.
    HTREEITEM hItem = GetRootItem();
    while (hItem)
    {
        const HTREEITEM hNext = GetNextSiblingItem(hItem);
        CString strText;
        GetTreeItemText(hItem, strText);
        if (CustomCategory(strText))
            DeleteItem(hItem);
        hItem = hNext;
    }
    FillCustomCategories(lpszCategory, lpszCommand);
}

HTREEITEM WCommand::InsertCategory(const CString& strText, HTREEITEM hParent, int nChildren)
{
    m_Insert = {};
    m_Insert.hParent = hParent;
    m_Insert.hInsertAfter = TVI_LAST;
    m_Insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM;
    m_Insert.item.pszText = const_cast<char*>(strText.GetString());
    m_Insert.item.iImage = kClosedCategory;
    m_Insert.item.iSelectedImage = kOpenCategory;
    m_Insert.item.lParam = 0;
    return InsertTreeItem(kTreeInsertPlain, m_Insert, nChildren);
}

HTREEITEM WCommand::AddCategory(CString strText, UINT, HTREEITEM hParent, int nImage, int nSelectedImage)
{
    const HTREEITEM hItem = InsertCategory(strText, hParent, 1);
    SetItemImage(hItem, nImage, nSelectedImage);
    return hItem;
}

HTREEITEM WCommand::AddCommand(CString strText, UINT, HTREEITEM hParent, int nImage, int nSelectedImage, LPARAM lParam)
{
    m_Insert = {};
    m_Insert.hParent = hParent;
    m_Insert.hInsertAfter = TVI_LAST;
    m_Insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM;
    m_Insert.item.pszText = const_cast<char*>(strText.GetString());
    m_Insert.item.iImage = nImage;
    m_Insert.item.iSelectedImage = nSelectedImage;
    m_Insert.item.lParam = lParam;
    return InsertTreeItem(kTreeInsertPlain, m_Insert, 0);
}

// ====================================================================================================================
// Selecting and describing
// ====================================================================================================================

BOOL WCommand::SelectItem(HTREEITEM hItem)
{
    return Select(hItem, TVGN_CARET);
}

BOOL WCommand::SelectItem(UINT nID)
{
    const HTREEITEM hItem = FindItemByData(nID);
    return hItem && SelectItem(hItem);
}

BOOL WCommand::SelectItem(const char*, const char* lpszCommand)
{
    const HTREEITEM hItem = lpszCommand ? FindItemByText(lpszCommand) : nullptr;
    return hItem && SelectItem(hItem);
}

BOOL WCommand::GetHelpText(CString& strText, HTREEITEM hItem)
{
    strText.Empty();
    if (!hItem)
        hItem = GetSelectedItem();
    if (!hItem)
        return FALSE;
    const HTREEITEM hParent = GetParentItem(hItem);
    if (const WIDManager* pIDs = TVKUIGetIDManager(); hParent && pIDs)
    {
        CString strCategory;
        CString strCommand;
        GetTreeItemText(hParent, strCategory);
        GetTreeItemText(hItem, strCommand);
        if (pIDs->GetHelpText(strCategory, strCommand, strText))
            return TRUE;
    }
    if (const DWORD_PTR dwData = GetItemData(hItem); dwData != 0)
        GetTvkUiData()->GetCmdStringParser().GetMenuTipText(static_cast<UINT>(dwData), strText, -1);
    return TRUE;
}

void WCommand::SetLinkedSelection()
{
    const WCustomizeMgr* pManager = TVKUIGetCustomizeMgr();
    const HTREEITEM hCaret = GetSelectedItem();
    if (!pManager || !hCaret)
        return;
    const UINT nLinked = pManager->GetLinkedCommand();
    const CString& strLinked = pManager->GetLinkedCommandStr();
    if (nLinked != 0 && nLinked != kDynamicCommand)
    {
        if (GetItemData(hCaret) != nLinked)
            SelectItem(nLinked);
    }
    else if (nLinked == kDynamicCommand || !strLinked.IsEmpty())
    {
        CString strCaret;
        GetTreeItemText(hCaret, strCaret);
        if (strCaret != strLinked)
            SelectItem(nullptr, strLinked);
    }
}

void WCommand::UpdateAllSelections(HTREEITEM hItem)
{
    WCustomizeMgr* pManager = TVKUIGetCustomizeMgr();
    if (!pManager || !hItem)
        return;
    CString strText;
    GetTreeItemText(hItem, strText);
    pManager->SetLinkedCommand(strText);
    pManager->SetLinkedCommand(static_cast<UINT>(GetItemData(hItem)));
}

// ====================================================================================================================
// The context of an operation
// ====================================================================================================================

BOOL WCommand::IsCommand(HTREEITEM hItem) const
{
    return hItem && GetParentItem(hItem) && !GetChildItem(hItem);
}

WCategory* WCommand::CustomCategory(const CString& strName)
{
    const WIDManager* pIDs = TVKUIGetIDManager();
    return pIDs && !strName.IsEmpty() ? pIDs->GetCustomCategory(strName) : nullptr;
}

WCategory* WCommand::CategoryOfCommand(HTREEITEM hItem) const
{
    if (!IsCommand(hItem))
        return nullptr;
    CString strParent;
    GetTreeItemText(GetParentItem(hItem), strParent);
    return CustomCategory(strParent);
}

void WCommand::SetContext(HTREEITEM hItem)
{
    m_hContextItem = hItem;
    CString strText;
    GetTreeItemText(hItem, strText);
    if (IsCommand(hItem))
    {
        m_pContextCategory = CategoryOfCommand(hItem);
        m_strContextCommand = strText;
    }
    else
    {
        m_pContextCategory = hItem ? CustomCategory(strText) : nullptr;
        m_strContextCommand.Empty();
    }
}

BOOL WCommand::IsContextCurrent() const
{
    // A menu may be chosen from long after it was made, by which time the tree may have been filled again.
    if (!m_pContextCategory || m_strContextCommand.IsEmpty())
        return FALSE;
    for (HTREEITEM hItem = GetRootItem(); hItem; hItem = GetNextTreeItem(hItem))
    {
        if (hItem != m_hContextItem)
            continue;
        CString strText;
        GetTreeItemText(hItem, strText);
        return strText == m_strContextCommand && CategoryOfCommand(hItem) == m_pContextCategory;
    }
    return FALSE;
}

BOOL WCommand::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_NOTIFY && reinterpret_cast<NMHDR*>(lParam)->code == TVN_SELCHANGED)
        SetContext(reinterpret_cast<NMTREEVIEW*>(lParam)->itemNew.hItem);
    return WTreeCtrl::OnChildNotify(message, wParam, lParam, pResult);
}

// ====================================================================================================================
// The context menu and its commands
// ====================================================================================================================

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
    if (const HTREEITEM hItem = m_hContextItem ? m_hContextItem : GetSelectedItem())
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
    for (HTREEITEM hAt = GetRootItem(); hAt; hAt = GetNextTreeItem(hAt))
    {
        if (hAt != hItem)
            continue;
        EnsureVisible(hItem);
        if (CWnd* pEdit = EditLabel(hItem))
            pEdit->SendMessage(EM_SETSEL, 0, -1);
        break;
    }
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

// ====================================================================================================================
// The subclasses
// ====================================================================================================================

void WToolBarCommand::GetTreeItemText(HTREEITEM hItem, CString& strText) const
{
    WCommand::GetTreeItemText(hItem, strText);
    strText.Replace("&", "&&");
}

BOOL WToolBarCommand::FilterCommandCategories(CString& strCategory, CString& strCommand, UINT)
{
    CString& strTested = strCommand.IsEmpty() ? strCategory : strCommand;
    if (!(GetCommandUIFlags(strTested) & kToolBarCommand))
        return FALSE;
    StripMnemonic(strTested, kStripAll);
    return TRUE;
}

const CLIPFORMAT WMenuCommand::cfTavikMenu = static_cast<CLIPFORMAT>(::RegisterClipboardFormat("Tavik Menu"));

IMPLEMENT_DYNAMIC(WMenuCommand, WCommand)

BEGIN_MESSAGE_MAP(WMenuCommand, WCommand)
    ON_WM_LBUTTONDBLCLK()
    ON_WM_KEYDOWN()
    ON_WM_CHAR()
END_MESSAGE_MAP()

BOOL WMenuCommand::FilterCommandCategories(CString& strCategory, CString& strCommand, UINT)
{
    const bool bCategory = strCommand.IsEmpty();
    CString& strTested = bCategory ? strCategory : strCommand;
    if (!(GetCommandUIFlags(strTested) & kMenuCommand))
        return FALSE;
    StripMnemonic(strTested, bCategory ? kStripAll : kStripShortcut);
    return TRUE;
}

BOOL WMenuCommand::OnDragBegin(HTREEITEM hItem, COleDataSource*& pSource, DWORD& dwEffects, WDragSourceManager*&)
{
    if (!IsCommand(hItem))
        return FALSE;
    m_hDragItem = hItem;
    OnCommandCopy();
    // A command of this tree travels as no branch: the block holds null.
    const HGLOBAL hBlock = ::GlobalAlloc(GMEM_FIXED | GMEM_ZEROINIT, sizeof(UINT32));
    if (!hBlock)
        return FALSE;
    pSource->CacheGlobalData(cfTavikMenu, hBlock);
    dwEffects = DROPEFFECT_COPY;
    return TRUE;
}

void WMenuCommand::OnDragEnd(HTREEITEM, DWORD, const WDragSourceManager&)
{
    m_hDragItem = nullptr;
}

void WMenuCommand::OnLButtonDblClk(UINT, CPoint)
{
    if (IsCommand(GetSelectedItem()))
    {
        constexpr UINT AddButton = 1005;
        if (CWnd* pParent = GetParent())
            pParent->SendMessage(WM_COMMAND, AddButton);
    }
    Default();
}

void WMenuCommand::OnKeyDown(UINT nChar, UINT nRepeat, UINT nFlags)
{
    const HTREEITEM hCaret = GetSelectedItem();
    if ((nChar == 'C' || nChar == 'c') && ::GetKeyState(VK_CONTROL) < 0 && hCaret && GetParentItem(hCaret))
    {
        m_hDragItem = nullptr;
        m_hContextItem = hCaret;
        OnCommandCopy();
        return;
    }
    WCommand::OnKeyDown(nChar, nRepeat, nFlags);
}

void WMenuCommand::OnChar(UINT nChar, UINT, UINT)
{
    constexpr UINT CtrlC = 3;
    if (nChar != CtrlC)
        Default();
}
