/*
 * Finds, visits, adds and deletes items in Win32 menus. The name searches look at one menu level
 * and compare texts stripped of mnemonic and shortcut, whereas ForEachCommand goes down into the
 * popups and is what RemoveAndReleaseCommand deletes through.
 */
#include "core/menus/MenuSearch.h"

#include <tvkui/core/IDManager.h>
#include <tvkui/core/MenuTools.h>
#include <tvkui/core/Mnemonics.h>
#include <tvkui/core/UiData.h>

CString GetMenuItemName(HMENU hMenu, int nPosition)
{
    return StrippedMenuText(GetMenuItemText(hMenu, nPosition), kStripAll);
}

int FindItemByName(HMENU hMenu, const char* lpszName, Match match)
{
    const int nCount = GetMenuItemCount(hMenu);
    // Match::Last uses the same loop from the other end: with 5 items, i = 0 looks at position 4.
    for (int i = 0; i < nCount; ++i)
        if (const int nPosition = match == Match::First ? i : nCount - 1 - i;
            GetMenuItemName(hMenu, nPosition) == lpszName)
            return nPosition;
    return -1;
}

FoundPopup FindStandardPopup(HMENU hMenuBar, UINT nNameID)
{
    FoundPopup popup;
    popup.hMenu = FindSubMenuByName(hMenuBar, CString::FromResource(nNameID), popup.strText);
    return popup;
}

void ForEachCommand(HMENU hMenu, const std::function<void(HMENU hHolder, int nPosition, UINT nID)>& visit)
{
    for (int i = GetMenuItemCount(hMenu) - 1; i >= 0; --i)
    {
        if (const HMENU hPopup = GetSubMenu(hMenu, i))
            ForEachCommand(hPopup, visit);
        else if (const UINT nID = GetMenuItemID(hMenu, i))
            visit(hMenu, i, nID);
    }
}

HMENU InsertNewPopup(HMENU hMenu, int nPosition, const char* lpszText)
{
    const HMENU hPopup = CreatePopupMenu();
    if (InsertMenu(hMenu, nPosition, MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(hPopup), lpszText))
        return hPopup;
    // A popup is destroyed along with the menu that holds it, so one that could not be inserted
    // must be destroyed here.
    DestroyMenu(hPopup);
    return nullptr;
}

void RemoveAndReleaseCommand(HMENU hMenu, UINT nID)
{
    WIDManager* pIDManager = TVKUIGetIDManager();
    ForEachCommand(hMenu, [&](HMENU hHolder, int nPosition, UINT nItemID) {
        if (nItemID != nID)
            return;
        // This shifts just the positions behind nPosition, which have been visited already.
        DeleteMenu(hHolder, nPosition, MF_BYPOSITION);
        if (pIDManager)
            pIDManager->DeAllocateID(nID);
    });
}
