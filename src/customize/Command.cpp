#include <tvkui/customize/Command.h>

#include "customize/CommandShared.h"

#include <tvkui/core/Category.h>
#include <tvkui/core/CmdStringParser.h>
#include <tvkui/core/CustomizeMgr.h>
#include <tvkui/core/IDManager.h>
#include <tvkui/core/UiData.h>
#include <tvkui/customize/ResourceIds.h>

#include <vector>

using namespace command_tree;

namespace
{
constexpr COLORREF ImageMask = RGB(0, 255, 0);
constexpr int ImageWidth = 16;
} // namespace

std::vector<WCategory*> command_tree::CreatingCategories()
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

void WCommand::RefillIfChangedElsewhere()
{
    if (m_UpdateTime <= m_LocalTime)
        return;
    FillTree(0U);
    m_LocalTime = m_UpdateTime;
}

void WCommand::FillTree(UINT nSelect)
{
    Fill(nSelect, nullptr, nullptr);
}

void WCommand::FillTree(const char* lpszCategory, const char* lpszCommand)
{
    Fill(0, lpszCategory, lpszCommand);
}

void WCommand::Fill(UINT nSelect, const char* lpszCategory, const char* lpszCommand)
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
    FillCustomCategories(lpszCategory, lpszCommand);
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

        // The operations find a custom category again by its item's text, so it keeps its real name, as its
        // commands do.
        const HTREEITEM hCategory = AddCategory(strName, 0, TVI_ROOT, kClosedCategory, kOpenCategory);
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
    if (!m_pContextCategory || m_strContextCommand.IsEmpty() || !HasItem(m_hContextItem))
        return FALSE;
    CString strText;
    GetTreeItemText(m_hContextItem, strText);
    return strText == m_strContextCommand && CategoryOfCommand(m_hContextItem) == m_pContextCategory;
}

BOOL WCommand::HasItem(HTREEITEM hItem) const
{
    // A handle may outlive its item; only a walk of the tree tells.
    for (HTREEITEM hAt = GetRootItem(); hItem && hAt; hAt = GetNextTreeItem(hAt))
    {
        if (hAt == hItem)
            return TRUE;
    }
    return FALSE;
}

BOOL WCommand::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_NOTIFY && reinterpret_cast<NMHDR*>(lParam)->code == TVN_SELCHANGED)
        SetContext(reinterpret_cast<NMTREEVIEW*>(lParam)->itemNew.hItem);
    return WTreeCtrl::OnChildNotify(message, wParam, lParam, pResult);
}
