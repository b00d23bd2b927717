/*
 * Fills the menu bars that are made from the main menu: the one for a frame without documents, and
 * those for OLE in-place containers, in-place servers and embedded documents. Each builder empties
 * its target and copies popups into it, so the handle of the target stays valid and the main menu
 * stays unchanged. The results are snapshots and have to be built again whenever the main menu
 * changes.
 */
#include <tvkui/core/DerivedMenus.h>

#include <tvkfwk/application/WinThread.h>
#include <tvkfwk/frames/MDIFrameWnd.h>
#include <tvkfwk/menus/Menu.h>
#include <tvkfwk/module/StandardIds.h>
#include <tvkui/core/CustomizeMgr.h>
#include <tvkui/core/MenuShortcuts.h>
#include <tvkui/core/MenuTools.h>
#include <tvkui/core/ResourceIds.h>
#include <tvkui/core/UiData.h>

#include "core/menus/MainFrameMenus.h"
#include "core/menus/MenuSearch.h"

namespace
{

/// Separators in an in-place menu mark where the other application's popups go.
constexpr int kGroupMarks = 2;

void AppendGroupMarks(HMENU hTarget)
{
    for (int i = 0; i < kGroupMarks; ++i)
        AppendMenu(hTarget, MF_SEPARATOR, 0, nullptr);
}

void AppendStandardPopup(HMENU hSource, UINT nNameID, HMENU hTarget)
{
    // A popup that the user has removed is passed over, so the target can end up without any; the
    // callers check for that.
    if (const FoundPopup popup = FindStandardPopup(hSource, nNameID); popup.hMenu)
        InsertCopyOfMenu(popup.strText, popup.hMenu, hTarget);
}

/// The last resort for a menu that would have no popup: the master menu's File popup.
void InsertMasterFilePopup(HMENU hTarget)
{
    CMenu masterMenu;
    masterMenu.LoadMenu(GetTvkUiData()->GetMasterMenu());
    if (const FoundPopup popup = FindStandardPopup(masterMenu.GetSafeHmenu(), IDS_MENU_FILE); popup.hMenu)
    {
        // The popup belongs to the temporary master menu and goes away with it, so the target gets
        // a copy. It is put at position 0, which is where the next line finds it to add the
        // shortcut texts.
        InsertCopyOfMenu(popup.strText, popup.hMenu, hTarget, 0);
        RefreshMenuShortcutTexts(GetSubMenu(hTarget, 0));
    }
}

/// Windows keeps the documents' controls and their list up to date only in the menu that it put them in.
void RemoveDocumentWindowItems(HMENU hCopy)
{
    // The position moves on only when the item stays, because a deletion brings the next item to
    // the same position. In a popup with a command, a separator and two documents, position 1 is
    // deleted three times. An item without a popup gives a null handle, for which the count is -1,
    // so the recursion ends there.
    for (int i = 0; i < GetMenuItemCount(hCopy);)
    {
        if (IsInWindowList(hCopy, i) || IsDocumentWindowControl(hCopy, i))
            DeleteMenu(hCopy, i, MF_BYPOSITION);
        else
            RemoveDocumentWindowItems(GetSubMenu(hCopy, i++));
    }
}

/// The bar's popups, without the untitled one that a maximised document window adds.
std::vector<int> PopupPositions(HMENU hMainMenu, BOOL bMaximized)
{
    std::vector<int> positions;
    // Items that open no popup, such as the buttons of a maximised document window, are left out
    // too. A maximised bar of the untitled popup, File and Edit gives the positions 1 and 2.
    for (int i = 0; i < GetMenuItemCount(hMainMenu); ++i)
        if (GetSubMenu(hMainMenu, i) && !(bMaximized && GetMenuItemText(hMainMenu, i).IsEmpty()))
            positions.push_back(i);
    return positions;
}

void AppendPopupAt(HMENU hSource, int nPosition, HMENU hTarget)
{
    InsertCopyOfMenu(GetMenuItemText(hSource, nPosition), GetSubMenu(hSource, nPosition), hTarget);
}

void BuildInPlaceMenu(HMENU hMainMenu, HMENU hTarget)
{
    EmptyMenu(hTarget);
    AppendStandardPopup(hMainMenu, IDS_MENU_FILE, hTarget);
    AppendGroupMarks(hTarget);
    AppendStandardPopup(hMainMenu, IDS_MENU_WINDOW, hTarget);
    RemoveDocumentWindowItems(hTarget);
    // A count of 2 means that only the marks are there, as neither popup was found. The File popup
    // then goes in front of them.
    if (GetMenuItemCount(hTarget) == kGroupMarks)
        InsertMasterFilePopup(hTarget);
}

void BuildInPlaceServerMenu(HMENU hMainMenu, HMENU hTarget, BOOL bMaximized)
{
    EmptyMenu(hTarget);
    // The container supplies the File and Window popups. A bar of File, Edit, View, Window and
    // Help thus becomes Edit, View, two marks and Help, with the marks in the place of Window.
    for (const int nPosition : PopupPositions(hMainMenu, bMaximized))
    {
        const CString strName = GetMenuItemName(hMainMenu, nPosition);
        if (strName == CString::FromResource(IDS_MENU_WINDOW))
            AppendGroupMarks(hTarget);
        else if (strName != CString::FromResource(IDS_MENU_FILE))
            AppendPopupAt(hMainMenu, nPosition, hTarget);
    }
    if (GetMenuItemCount(hTarget) == kGroupMarks)
        InsertMasterFilePopup(hTarget);
}

/// An embedded document is not saved but updated in its container. The two commands for that must be there even when
/// the user has removed those that they stand for.
void ReplaceSaveCommands(HMENU hMenuBar)
{
    constexpr struct
    {
        UINT nOldID, nNewID, nTextID;
    } kReplacements[] = {{ID_FILE_SAVE, ID_FILE_UPDATE, IDS_MENU_UPDATE},
                         {ID_FILE_SAVE_AS, ID_FILE_SAVE_COPY_AS, IDS_MENU_SAVE_COPY_AS}};

    // This is null when the user has removed the File popup; the replacements are then still made,
    // but nothing is appended.
    const HMENU hFilePopup = FindStandardPopup(hMenuBar, IDS_MENU_FILE).hMenu;
    bool bSetOff = false;
    for (const auto& [nOldID, nNewID, nTextID] : kReplacements)
    {
        const CString strText = CString::FromResource(nTextID);
        BOOL bFound = FALSE;
        ReplaceCommandInMenu(kReplaceInPopups, hMenuBar, nOldID, nNewID, strText, &bFound);
        if (bFound || !hFilePopup)
            continue;
        // One separator sets off whatever is appended. When only Save is missing, it is followed
        // by the update command alone, and Save As is replaced where it stands; when both are
        // missing, both new commands follow the same separator.
        if (!std::exchange(bSetOff, true))
            AppendMenu(hFilePopup, MF_SEPARATOR, 0, nullptr);
        AppendMenu(hFilePopup, MF_STRING, nNewID, strText);
    }
}

void BuildEmbeddingMenu(HMENU hMainMenu, HMENU hTarget, BOOL bMaximized)
{
    EmptyMenu(hTarget);
    for (const int nPosition : PopupPositions(hMainMenu, bMaximized))
        AppendPopupAt(hMainMenu, nPosition, hTarget);
    RemoveDocumentWindowItems(hTarget);
    ReplaceSaveCommands(hTarget);
}

} // namespace

void BuildNoDocumentMenu(UINT nStyle)
{
    const HMENU hTarget = GetNoDocumentMenu();
    if (!hTarget)
        return;

    // The manager needs no check here: GetNoDocumentMenu gives a menu only for a frame that
    // GetMDIMainFrame has found through the manager.
    const HMENU hMainMenu = TVKUIGetCustomizeMgr()->GetMainMenu();
    EmptyMenu(hTarget);
    if (nStyle & kWholeMenuWithoutDocument)
        CopyMenu(hMainMenu, hTarget);
    else
        for (const UINT nNameID : {IDS_MENU_FILE, IDS_MENU_VIEW, IDS_MENU_TOOLS, IDS_MENU_HELP})
            AppendStandardPopup(hMainMenu, nNameID, hTarget);
    // Both branches can have copied the document list or the controls of a maximised window, which
    // mean nothing in a frame without documents. This comes before the count, so that a bar left
    // with nothing else still gets a File popup.
    RemoveDocumentWindowItems(hTarget);
    if (GetMenuItemCount(hTarget) == 0)
        InsertMasterFilePopup(hTarget);
}

void BuildOLEMenus(BOOL bMaximized)
{
    const WCustomizeMgr* pManager = TVKUIGetCustomizeMgr();
    if (!pManager)
        return;

    const HMENU hMainMenu = pManager->GetMainMenu();
    // Each of the three menus is optional, and the application has only those that it has given to
    // the manager.
    if (const HMENU hTarget = pManager->GetIPMenu())
        BuildInPlaceMenu(hMainMenu, hTarget);
    if (const HMENU hTarget = pManager->GetIPServerMenu())
        BuildInPlaceServerMenu(hMainMenu, hTarget, bMaximized);
    if (const HMENU hTarget = pManager->GetEmbeddingMenu())
        BuildEmbeddingMenu(hMainMenu, hTarget, bMaximized);
}

BOOL ReconstructOLEMenus()
{
    BuildOLEMenus(GetMDIMainFrame() && IsActiveMDIChildMaximized());
    return TRUE;
}

BOOL IsActiveMDIChildMaximized()
{
    BOOL bMaximized = FALSE;
    const auto* pFrame = dynamic_cast<const CMDIFrameWnd*>(AfxGetMainWnd());
    // MDIGetActive fills in the flag, so it has to be called before the flag is tested. Without a
    // multiple-document frame or an open document the answer is FALSE.
    return pFrame && pFrame->MDIGetActive(&bMaximized) && bMaximized;
}
