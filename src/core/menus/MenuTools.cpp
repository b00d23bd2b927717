/*
 * Copies, empties, searches and edits Win32 menus by position. CopyMenu and InsertCopyOfMenu call
 * each other to duplicate nested popups, so a copy shares no popup handle with its source. The
 * loops that delete run from the last item to the first, which keeps the positions still to be
 * visited valid.
 */
#include <tvkui/core/MenuTools.h>

#include <tvkui/core/MenuBreakPlugin.h>
#include <tvkui/core/Mnemonics.h>

#include "core/menus/MenuSearch.h"

#include <string>

CString GetMenuItemText(HMENU hMenu, int nPosition)
{
    const int nLength = GetMenuString(hMenu, nPosition, nullptr, 0, MF_BYPOSITION);
    // The first call yields the length without the terminating null, so the buffer and the second
    // call allow for one character more.
    std::string buffer(nLength + 1, '\0');
    GetMenuString(hMenu, nPosition, buffer.data(), nLength + 1, MF_BYPOSITION);
    return buffer.c_str();
}

void CopyMenu(HMENU hSource, HMENU hTarget)
{
    const int nCount = GetMenuItemCount(hSource);
    for (int i = 0; i < nCount; ++i)
    {
        if (WMenuBreakPlugin::IsColumnBreak(hSource, i))
            continue;
        if (const HMENU hPopup = GetSubMenu(hSource, i))
            InsertCopyOfMenu(GetMenuItemText(hSource, i), hPopup, hTarget);
        else if (const UINT nID = GetMenuItemID(hSource, i))
            AppendMenu(hTarget, MF_STRING, nID, GetMenuItemText(hSource, i));
        else
            AppendMenu(hTarget, MF_SEPARATOR, 0, nullptr);
    }
}

void InsertCopyOfMenu(const char* lpszText, HMENU hSource, HMENU hTarget, int nPosition)
{
    if (const HMENU hPopup = InsertNewPopup(hTarget, nPosition, lpszText))
        CopyMenu(hSource, hPopup);
}

void EmptyMenu(HMENU hMenu)
{
    for (int i = GetMenuItemCount(hMenu) - 1; i >= 0; --i)
        DeleteMenu(hMenu, i, MF_BYPOSITION);
}

BOOL IsItemInMenu(HMENU hMenu, int nID)
{
    for (int i = GetMenuItemCount(hMenu) - 1; i >= 0; --i)
        if (GetMenuItemID(hMenu, i) == static_cast<UINT>(nID))
            return TRUE;
    return FALSE;
}

HMENU FindSubMenuByName(HMENU hMenu, const char* lpszName, CString& strText, BOOL bLast)
{
    const int nPosition = FindItemByName(hMenu, lpszName, bLast ? Match::Last : Match::First);
    // The mnemonic stays in the text handed back. If the name belongs to a plain command, the text
    // is set although the result is null.
    strText = nPosition < 0 ? CString() : StrippedMenuText(GetMenuItemText(hMenu, nPosition), kStripShortcut);
    return nPosition < 0 ? nullptr : GetSubMenu(hMenu, nPosition);
}

void ReplaceCommandInMenu(UINT nFlags, HMENU hMenu, int nOldID, int nNewID, const char* lpszText, BOOL* pbFound)
{
    const bool bInsert = !(nFlags & kReplaceByNothing);
    // GetMenuItemID returns -1 for a popup, so a negative nOldID would match popups and delete
    // them. The null check also ends the recursion at items that have no popup.
    if (!hMenu || nOldID < 0 || (bInsert && nNewID < 0))
        return;

    for (int i = GetMenuItemCount(hMenu) - 1; i >= 0; --i)
    {
        if (GetMenuItemID(hMenu, i) == static_cast<UINT>(nOldID))
        {
            DeleteMenu(hMenu, i, MF_BYPOSITION);
            // The new item takes the old one's position and the loop goes on below it, so it is
            // not visited again even if both IDs are equal.
            if (bInsert)
                InsertMenu(hMenu, i, MF_BYPOSITION | MF_STRING, nNewID, lpszText);
            if (pbFound)
                *pbFound = TRUE;
        }
        else if (nFlags & kReplaceInPopups)
            ReplaceCommandInMenu(nFlags, GetSubMenu(hMenu, i), nOldID, nNewID, lpszText, pbFound);
    }
}
