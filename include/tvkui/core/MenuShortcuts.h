#pragma once

#include <tvkui/Export.h>

#include <windows.h>

/// Chooses whether menus show each command's shortcut behind its text. They start doing so.
TVKUI_API void ShowTavikMenuShortcuts(BOOL bShow);
TVKUI_API BOOL IsTavikMenuShortcutsShown();

/// Brings the shortcuts shown in a menu and its popups up to date. Null is allowed.
TVKUI_API void RefreshMenuShortcutTexts(HMENU hMenu);
/// Does that for the main, embedding and in-place menus and for the menu shown when no document is open.
TVKUI_API void RefreshAllMenuShortcutTexts();
