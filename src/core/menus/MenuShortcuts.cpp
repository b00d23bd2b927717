/*
 * Keeps the shortcut keys in menu texts in step with the customize manager and one global switch.
 * A refresh walks a menu and its popups, strips the old shortcut from a command's text and, if the
 * switch is on, appends the current one. Changing the switch refreshes the library's menus through
 * the customize manager, and without a manager just the flag changes.
 */
#include <tvkui/core/MenuShortcuts.h>

#include <tvkui/core/CustomizeMgr.h>
#include <tvkui/core/MenuTools.h>
#include <tvkui/core/Mnemonics.h>
#include <tvkui/core/UiData.h>

#include "core/menus/MainFrameMenus.h"
#include "core/menus/ShortcutText.h"

namespace
{

bool g_bShortcutsShown = true;

/// Unlike ModifyMenu this keeps the item's check mark, greying and column start.
void SetItemText(HMENU hMenu, int nPosition, const CString& strText)
{
    const MENUITEMINFO info{
        .cbSize = sizeof info, .fMask = MIIM_STRING, .dwTypeData = const_cast<char*>(strText.GetString())};
    SetMenuItemInfo(hMenu, nPosition, TRUE, &info);
}

void RefreshItem(HMENU hMenu, int nPosition, UINT nID)
{
    const CString strOld = GetMenuItemText(hMenu, nPosition);
    // An item without a string, such as a bitmap item, stays as it is.
    if (strOld.IsEmpty())
        return;

    const CString strBare = StrippedMenuText(strOld, kStripShortcut);
    const CString strNew = g_bShortcutsShown ? WithShortcutText(strBare, nID) : strBare;
    if (strNew != strOld)
        SetItemText(hMenu, nPosition, strNew);
}

} // namespace

CString WithShortcutText(const CString& strText, UINT nID)
{
    CString strKeys;
    if (WCustomizeMgr* pManager = TVKUIGetCustomizeMgr())
        pManager->GetShortCutKeyStrings(nID, strKeys);
    // Several shortcuts come separated by line feeds: for "Open" with the keys "Ctrl+O\nF3" the
    // result is "Open", a TAB and "Ctrl+O".
    return strKeys.IsEmpty() ? strText : strText + '\t' + strKeys.SpanExcluding("\n");
}

void ShowTavikMenuShortcuts(BOOL bShow)
{
    if (g_bShortcutsShown == (bShow != FALSE))
        return;
    // The flag is set before the refresh because RefreshItem reads it for every text.
    g_bShortcutsShown = bShow;
    RefreshAllMenuShortcutTexts();
}

BOOL IsTavikMenuShortcutsShown()
{
    return g_bShortcutsShown;
}

void RefreshMenuShortcutTexts(HMENU hMenu)
{
    // The system menu of a maximised document window names keys that are the system's, not ours.
    for (int i = 0; i < GetMenuItemCount(hMenu); ++i)
    {
        if (IsDocumentWindowControl(hMenu, i))
            continue;
        if (const HMENU hPopup = GetSubMenu(hMenu, i))
            RefreshMenuShortcutTexts(hPopup);
        else if (const UINT nID = GetMenuItemID(hMenu, i))
            RefreshItem(hMenu, i, nID);
    }
}

void RefreshAllMenuShortcutTexts()
{
    if (const WCustomizeMgr* pManager = TVKUIGetCustomizeMgr())
        for (const HMENU hMenu : {pManager->GetMainMenu(), pManager->GetEmbeddingMenu(), pManager->GetIPServerMenu(),
                                  pManager->GetIPMenu(), GetNoDocumentMenu()})
            RefreshMenuShortcutTexts(hMenu);
}
