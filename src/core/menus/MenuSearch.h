#pragma once

// The menu operations that only the library itself needs. The exported ones are in MenuTools.h.

#include <tvkfwk/strings/String.h>

#include <functional>

/// An item's text without mnemonic and shortcut.
CString GetMenuItemName(HMENU hMenu, int nPosition);

enum class Match
{
    First,
    Last,
};

/// The position of an item of the menu itself, or -1.
int FindItemByName(HMENU hMenu, const char* lpszName, Match match);

struct FoundPopup
{
    HMENU hMenu = nullptr;
    CString strText;
};

/// The popup whose name is in one of the IDS_MENU_ strings.
FoundPopup FindStandardPopup(HMENU hMenuBar, UINT nNameID);

/// Visits every command of the menu and its popups, from the last to the first, so that `visit` may delete it.
void ForEachCommand(HMENU hMenu, const std::function<void(HMENU hHolder, int nPosition, UINT nID)>& visit);

/// Inserts an empty popup, which the menu owns; position -1 is the end.
HMENU InsertNewPopup(HMENU hMenu, int nPosition, const char* lpszText);

/// Deletes the command wherever it is, and gives back the reference that each item held to a dynamic ID.
void RemoveAndReleaseCommand(HMENU hMenu, UINT nID);
