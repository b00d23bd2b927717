/*
 * Shows a menu as a tree and owns the data behind its rows. FillFromMenu walks a menu in memory
 * and adds each row through InsertEntry, which hands a MenuItemData record to the tree;
 * OnDeleteItem frees that record when the row goes. Only commands and place holders have a record,
 * so the tests for menus, separators and empty markers build on its absence and on the row's text.
 * Deletions are passed on to the page, which keeps handles of its own.
 */
#include <tvkui/customize/MenuTreeCtrl.h>

#include <tvkctl/menus/MemMenu.h>
#include <tvkctl/tree/TreeEdit.h>
#include <tvkfwk/application/WinApp.h>
#include <tvkfwk/menus/Menu.h>
#include <tvkui/core/ConfigKinds.h>
#include <tvkui/core/CustomizeMgr.h>
#include <tvkui/core/IDManager.h>
#include <tvkui/core/ResourceIds.h>
#include <tvkui/core/UiData.h>
#include <tvkui/customize/MenuPage.h>
#include <tvkui/customize/MenuPageIds.h>

namespace
{

constexpr int ImageWidth = 16;
// Pixels of this pure green in the bitmap become transparent.
constexpr COLORREF ImageMask = RGB(0, 255, 0);

/// The command of the verbs of the selected object, whose place holder keeps its own text.
constexpr UINT OleVerbsPlaceHolder = 0xE210;

/// The first command of the list of document windows that the frame puts into its Window menu.
constexpr UINT FirstWindowListID = 0xFF00;

/// What a maximised document window lends the menu bar: its restore, minimise and close commands.
constexpr UINT DocumentWindowCommands[] = {SC_MINIMIZE, SC_RESTORE, SC_CLOSE};

} // namespace

IMPLEMENT_DYNAMIC(WMenuTreeCtrl, WTreeCtrl)

BEGIN_MESSAGE_MAP(WMenuTreeCtrl, WTreeCtrl)
    ON_COMMAND(ID_MENU_TREE_CUT, &WMenuTreeCtrl::OnCut)
    ON_COMMAND(ID_MENU_TREE_COPY, &WMenuTreeCtrl::OnCopy)
    ON_COMMAND(ID_MENU_TREE_PASTE, &WMenuTreeCtrl::OnPaste)
    ON_COMMAND(ID_MENU_TREE_RENAME, &WMenuTreeCtrl::OnRename)
    ON_COMMAND(ID_MENU_TREE_DELETE, &WMenuTreeCtrl::OnDelete)
    ON_WM_CONTEXTMENU()
    ON_WM_KEYDOWN()
    ON_WM_CHAR()
    ON_WM_DESTROY()
    ON_NOTIFY_REFLECT(TVN_DELETEITEM, &WMenuTreeCtrl::OnDeleteItem)
END_MESSAGE_MAP()

WMenuTreeCtrl::WMenuTreeCtrl()
    : m_pCustomizeMgr(TVKUIGetCustomizeMgr()), m_nBitmapID(IDB_COMMAND_TREE),
      m_strSeparator(CString::FromResource(IDS_MENU_SEPARATOR_MARKER)),
      m_strEmpty(CString::FromResource(IDS_MENU_EMPTY_MARKER))
{
}

WMenuTreeCtrl::~WMenuTreeCtrl() = default;

WMenuPage* WMenuTreeCtrl::GetPage() const
{
    return dynamic_cast<WMenuPage*>(GetParent());
}

// The row a command applies to: the explicit target if one is set, else the selection.
HTREEITEM WMenuTreeCtrl::Entry() const
{
    return m_hTarget ? m_hTarget : GetSelectedItem();
}

// Null for a null handle and for rows without a record: menus, separators and empty markers.
const MenuItemData* WMenuTreeCtrl::GetRecord(HTREEITEM hItem) const
{
    return hItem ? reinterpret_cast<const MenuItemData*>(GetItemData(hItem)) : nullptr;
}

BOOL WMenuTreeCtrl::IsEmptyMarker(HTREEITEM hItem) const
{
    // Marker and separator are told apart by their text alone, so the strings compared must be the
    // ones the rows were inserted with.
    return hItem && !GetRecord(hItem) && GetItemText(hItem) == m_strEmpty;
}

BOOL WMenuTreeCtrl::IsSeparator(HTREEITEM hItem) const
{
    return hItem && !GetRecord(hItem) && GetItemText(hItem) == m_strSeparator;
}

BOOL WMenuTreeCtrl::IsPlaceHolder(HTREEITEM hItem) const
{
    const MenuItemData* pRecord = GetRecord(hItem);
    return pRecord && m_pCustomizeMgr && m_pCustomizeMgr->IsMenuPlaceHolder(static_cast<int>(pRecord->id));
}

// Found by exclusion: a row that has no record and is neither marker nor separator. Any new kind
// of row without a record would count as a menu here.
BOOL WMenuTreeCtrl::IsMenu(HTREEITEM hItem) const
{
    return hItem && !GetRecord(hItem) && !IsEmptyMarker(hItem) && !IsSeparator(hItem);
}

// A row counts as lying within its own branch, since the climb towards the root starts at the row
// itself.
BOOL WMenuTreeCtrl::IsWithinBranch(HTREEITEM hItem, HTREEITEM hAncestor) const
{
    for (HTREEITEM hAt = hItem; hAt; hAt = GetParentItem(hAt))
    {
        if (hAt == hAncestor)
            return TRUE;
    }
    return FALSE;
}

void WMenuTreeCtrl::MakeImages()
{
    // The flag is set before the attempt, so the list is made once at most and a failure is not
    // tried again on the next fill.
    if (std::exchange(m_bImageListMade, TRUE))
        return;
    if (m_ImageList.Create(m_nBitmapID, ImageWidth, 0, ImageMask))
        SetImageList(&m_ImageList, TVSIL_NORMAL);
}

HTREEITEM WMenuTreeCtrl::InsertEntry(UINT nHow, const CString& strText, int nImage, int nSelectedImage,
                                     HTREEITEM hParent, HTREEITEM hAfter, std::unique_ptr<MenuItemData> pRecord,
                                     int nChildren)
{
    TVINSERTSTRUCT insert{};
    // A null parent means the top level, and a null predecessor the end of the list.
    insert.hParent = hParent ? hParent : TVI_ROOT;
    insert.hInsertAfter = hAfter ? hAfter : TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM;
    insert.item.pszText = const_cast<char*>(strText.GetString());
    insert.item.iImage = nImage;
    insert.item.iSelectedImage = nSelectedImage;
    insert.item.lParam = reinterpret_cast<LPARAM>(pRecord.get());
    const HTREEITEM hItem = InsertTreeItem(nHow, insert, nChildren);
    // The tree takes over the record only if the row was made; otherwise pRecord still owns it and
    // frees it on return.
    if (hItem)
        pRecord.release();
    return hItem;
}

HTREEITEM WMenuTreeCtrl::InsertEmptyMarker(HTREEITEM hParent)
{
    return InsertEntry(kTreeInsertPlain, m_strEmpty, kSeparatorImage, kSeparatorImage, hParent, TVI_FIRST, nullptr);
}

void WMenuTreeCtrl::MarkIfEmpty(HTREEITEM hParent)
{
    if (hParent && !GetChildItem(hParent))
        InsertEmptyMarker(hParent);
}

void WMenuTreeCtrl::GetPlaceHolderText(UINT nID, CString& strText)
{
    // strText is left untouched for these two, so the caller keeps the text it already had.
    if (nID == kDynamicCommandID || nID == OleVerbsPlaceHolder)
        return;
    CString strName;
    TVKUIGetCustomizeMgr()->GetPlaceHolderString(static_cast<int>(nID), strName);
    strText.Format("<< %s >>", strName.GetString());
}

// Adds the items of a menu below hParent and calls itself for submenus. Null as parent fills the
// top level.
void WMenuTreeCtrl::FillFromMenu(WMemMenu* pMenu, HTREEITEM hParent, BOOL bSkipSystem)
{
    MakeImages();
    const int nCount = mmGetMenuItemCount(pMenu);
    if (nCount <= 0)
    {
        InsertEmptyMarker(hParent);
        return;
    }

    const WIDManager* pIDManager = TVKUIGetIDManager();
    for (int nPos = 0; nPos < nCount; ++nPos)
    {
        const UINT nID = mmGetMenuItemID(pMenu, nPos);
        WMemMenu* pSubMenu = mmGetSubMenu(pMenu, nPos);
        if (!pSubMenu && nID == 0)
        {
            // The separator before the list of document windows comes and goes with the list.
            if (nPos + 1 >= nCount || mmGetMenuItemID(pMenu, nPos + 1) != FirstWindowListID)
                InsertEntry(kTreeInsertPlain, m_strSeparator, kSeparatorImage, kSeparatorImage, hParent, TVI_LAST,
                            nullptr);
            continue;
        }

        CString strText = mmGetMenuString(pMenu, nPos, MF_BYPOSITION);
        // Cuts off the shortcut: "Open\tCtrl+O" becomes "Open".
        if (const int nTab = strText.Find('\t'); nTab >= 0)
            strText = strText.Left(nTab);
        // Tested before submenus are handled, because the system menu of a maximised document is a
        // submenu without text.
        if (bSkipSystem &&
            (strText.IsEmpty() || std::ranges::find(DocumentWindowCommands, nID) != std::end(DocumentWindowCommands)))
            continue;

        if (pSubMenu)
        {
            // The number of children is given as at least 1, because an empty submenu still gets
            // its marker row.
            const HTREEITEM hMenu = InsertEntry(kTreeInsertPlain, strText, kMenuImage, kMenuSelectedImage, hParent,
                                                TVI_LAST, nullptr, std::max(mmGetMenuItemCount(pSubMenu), 1));
            // FALSE, as a document window adds its commands only to the bar itself.
            FillFromMenu(pSubMenu, hMenu, FALSE);
            // Its items may all have been made at run time (document windows, recent files), which are left out.
            if (hMenu && !GetChildItem(hMenu))
                InsertEmptyMarker(hMenu);
            continue;
        }
        if (m_pCustomizeMgr->IsInPlaceHolderRange(static_cast<int>(nID)))
            continue;
        auto pRecord = std::make_unique<MenuItemData>(MenuItemData{.id = nID, .name = strText});
        // A number allocated at run time is no lasting name for a command: ChangeMenuA has such
        // ids released when it rewrites the main menu. The record therefore holds the shared
        // dynamic id with name and category.
        if (pIDManager && pIDManager->IsAllocatedID(nID))
            *pRecord = {.id = kDynamicCommandID,
                        .name = pIDManager->GetCmdNameFromID(nID),
                        .category = pIDManager->GetCategoryNameFromID(nID)};
        int nImage = kCommandImage;
        if (m_pCustomizeMgr->IsMenuPlaceHolder(static_cast<int>(nID)))
        {
            GetPlaceHolderText(nID, strText);
            pRecord->name = strText;
            nImage = kPlaceHolderImage;
        }
        InsertEntry(kTreeInsertPlain, strText, nImage, nImage, hParent, TVI_LAST, std::move(pRecord));
    }
}

void WMenuTreeCtrl::DeleteMenuTree()
{
    // Sends TVN_DELETEITEM for each row, through which OnDeleteItem frees the records.
    DeleteAllItems();
}

void WMenuTreeCtrl::OnDeleteItem(NMHDR* pHeader, LRESULT* pResult)
{
    *pResult = 0;
    const NMTREEVIEW& notice = *reinterpret_cast<NMTREEVIEW*>(pHeader);
    // The record pointer is null for menus, separators and markers, which delete accepts.
    delete reinterpret_cast<MenuItemData*>(notice.itemOld.lParam);
    if (notice.itemOld.hItem == m_hTarget)
        m_hTarget = nullptr;
    // The page hears of it after the record is gone and may only compare the handle.
    if (WMenuPage* pPage = GetPage())
        pPage->OnEntryDeleted(*this, notice.itemOld.hItem);
}

void WMenuTreeCtrl::OnDestroy()
{
    // The entries' records go with them, while the page can still hear of it.
    DeleteAllItems();
    Revoke();
    WTreeCtrl::OnDestroy();
}

BOOL WMenuTreeCtrl::GetItemHelpText(CString& strText, HTREEITEM hItem) const
{
    strText.Empty();
    // Without a given row the selected one is meant. A row without a record leaves strText empty
    // and gives FALSE.
    const MenuItemData* pRecord = GetRecord(hItem ? hItem : GetSelectedItem());
    if (!pRecord)
        return FALSE;
    if (pRecord->id == kDynamicCommandID)
    {
        const WIDManager* pIDManager = TVKUIGetIDManager();
        return pIDManager && pIDManager->GetHelpText(pRecord->category, pRecord->name, strText);
    }
    // The resource string holds the help text before the first line break and the tooltip after
    // it: "Opens a file\nOpen" yields "Opens a file".
    AfxExtractSubString(strText, CString::FromResource(pRecord->id), 0);
    return TRUE;
}

BOOL WMenuTreeCtrl::CanRemoveItem(HTREEITEM hItem) const
{
    if (!hItem)
        hItem = GetSelectedItem();
    if (!hItem || GetCount() <= 1)
        return FALSE;
    // The only top-level row must stay, even with entries below it, since new rows are inserted
    // next to a selected one. A single menu with five commands cannot be removed, but its commands
    // can.
    const bool bOnlyRoot = !GetParentItem(hItem) && !GetNextSiblingItem(hItem) && !GetPrevSiblingItem(hItem);
    return !bOnlyRoot;
}

BOOL WMenuTreeCtrl::RegisterDropTarget()
{
    // OnDestroy revokes this registration.
    return Register(this);
}

void WMenuTreeCtrl::ShowAsCut(HTREEITEM hItem, BOOL bCut)
{
    // These rows have no cut picture and stay as they are.
    if (!hItem || IsEmptyMarker(hItem) || IsSeparator(hItem))
        return;
    if (IsMenu(hItem))
        SetItemImage(hItem, bCut ? kMenuCutImage : kMenuImage, bCut ? kMenuCutSelectedImage : kMenuSelectedImage);
    else if (IsPlaceHolder(hItem))
        SetItemImage(hItem, bCut ? kPlaceHolderCutImage : kPlaceHolderImage,
                     bCut ? kPlaceHolderCutImage : kPlaceHolderImage);
    else
        SetItemImage(hItem, bCut ? kCommandCutImage : kCommandImage, bCut ? kCommandCutImage : kCommandImage);
}

// The two constants are defined separately, so the build fails as soon as their values differ.
static_assert(ID_MENU_TREE_WHATS_THIS == ID_TREE_WHATS_THIS, "the context menu asks the tree for its help");
