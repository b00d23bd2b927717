#pragma once

// Operations on any Win32 menu.

#include <tvkfwk/strings/String.h>
#include <tvkui/Export.h>

/// The whole text of the item at a position.
TVKUI_API CString GetMenuItemText(HMENU hMenu, int nPosition);

/// Appends a copy of every item of `hSource`, popups included, without check marks or greying.
TVKUI_API void CopyMenu(HMENU hSource, HMENU hTarget);
/// Inserts a new popup that holds a copy of `hSource`; position -1 is the end.
TVKUI_API void InsertCopyOfMenu(const char* lpszText, HMENU hSource, HMENU hTarget, int nPosition = -1);
/// Deletes every item, and with them the popups.
TVKUI_API void EmptyMenu(HMENU hMenu);

/// Looks at the menu's own items, not into its popups.
TVKUI_API BOOL IsItemInMenu(HMENU hMenu, int nID);
/// The popup of the first (or last) item whose text, without mnemonic and shortcut, is `lpszName`; or null.
/// `strText` receives the text with its mnemonic.
TVKUI_API HMENU FindSubMenuByName(HMENU hMenu, const char* lpszName, CString& strText, BOOL bLast = FALSE);

enum ReplaceCommandFlags : UINT
{
    kReplaceInPopups = 1,  ///< Walk the popups too.
    kReplaceByNothing = 2, ///< Only delete.
};

/// Puts an item with the new ID and text in the place of every item with the old ID, and sets `*pbFound` if it meets
/// one.
TVKUI_API void ReplaceCommandInMenu(UINT nFlags, HMENU hMenu, int nOldID, int nNewID, const char* lpszText,
                                    BOOL* pbFound = nullptr);
