#pragma once

// The menu file keeps the main menu and the context menus as the user has arranged them.

#include <tvkui/Export.h>

#include <windows.h>

class CArchive;

/// A multiple-document application calls this once its frame exists. A single-document template loads its menus itself.
/// `nNoDocStyle` is for BuildNoDocumentMenu; without `bUser` the user's file is passed over.
TVKUI_API BOOL LoadTavikMenus(UINT nNoDocStyle = 0, BOOL bUser = TRUE);

/// Fills the main menu and the context menus from the first source that can be read: the user's file, merged with the
/// factory defaults when it is older, or the current default. With neither they stay as they are.
/// FALSE when there is no main menu.
TVKUI_API BOOL LoadTavikMenusFromFile(UINT nNoDocStyle, BOOL bUser);

/// Writes the user's file. This is for shut-down: the menus give up their references to dynamic command IDs.
TVKUI_API BOOL SaveTavikMenus();

/// Reads one menu bar from the body of a menu file into a new menu, which the caller destroys after
/// WCustomizeMgr::DeallocateMenu. Sets `*pbMore` when the context menus follow. Throws when the file is damaged.
TVKUI_API void ReadMenu(CArchive& archive, HMENU* phMenu, BOOL* pbMore = nullptr);
/// Reads the context menus, which follow the main menu, and puts them to use.
TVKUI_API void ReadContextMenu(CArchive* pArchive);
