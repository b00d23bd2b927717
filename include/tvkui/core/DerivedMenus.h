#pragma once

// The menus that are made from the main menu, so that they follow the user's changes to it.

#include <tvkui/Export.h>

#include <windows.h>

/// For BuildNoDocumentMenu: show the whole main menu, not only its File, View, Tools and Help popups.
inline constexpr UINT kWholeMenuWithoutDocument = 1;

/// Rebuilds the menu that a multiple-document frame shows when no document is open.
TVKUI_API void BuildNoDocumentMenu(UINT nStyle);

/// Rebuilds the embedding and in-place menus. With `bMaximized` the main menu may hold a document window's system menu.
TVKUI_API void BuildOLEMenus(BOOL bMaximized);
/// The same, finding out for itself whether a document window is maximised. Returns TRUE.
TVKUI_API BOOL ReconstructOLEMenus();

TVKUI_API BOOL IsActiveMDIChildMaximized();
