#pragma once

#include <tvkctl/Export.h>
#include <tvkfwk/strings/String.h>

#include <memory>
#include <windows.h>

// Menus that live in the process's memory and use no system handles. The functions mirror the system's, and treat a
// null menu as one in which nothing can be found.

struct WMemMenu;
using HMEMMENU = WMemMenu*;

/// Whoever makes a menu destroys it, or inserts it into another, which then owns it.
TVKCTL_API HMEMMENU mmCreatePopupMenu();
TVKCTL_API void mmDestroyMenu(HMEMMENU hMenu);

struct WMemMenuDeleter
{
    void operator()(HMEMMENU hMenu) const { mmDestroyMenu(hMenu); }
};
using WMemMenuPtr = std::unique_ptr<WMemMenu, WMemMenuDeleter>;

/// A copy of a menu resource; null when there is none.
TVKCTL_API HMEMMENU mmLoadMenu(UINT nResourceId);

/// Copies, with all submenus, which the caller owns; null for no menu. Bitmap and owner-drawn items keep their kind
/// and data but have no text.
TVKCTL_API HMEMMENU mmHMenu2HMemMenu(HMENU hMenu);
TVKCTL_API HMENU mmHMemMenu2HMenu(HMEMMENU hMenu);

/// Inserts before the item `nItem` (MF_BYPOSITION or MF_BYCOMMAND); a position past the end appends. With MF_POPUP,
/// `nIdOrSubMenu` is an HMEMMENU.
TVKCTL_API BOOL mmInsertMenu(HMEMMENU hMenu, UINT nItem, UINT nFlags, UINT_PTR nIdOrSubMenu, const char* pszText);
TVKCTL_API BOOL mmAppendMenu(HMEMMENU hMenu, UINT nFlags, UINT_PTR nIdOrSubMenu, const char* pszText);

/// -1 for no menu.
TVKCTL_API int mmGetMenuItemCount(HMEMMENU hMenu);

/// 0 for a separator; -1 for a submenu and for no item.
TVKCTL_API UINT mmGetMenuItemID(HMEMMENU hMenu, int nPosition);

/// Borrowed; null unless the item is a submenu.
TVKCTL_API HMEMMENU mmGetSubMenu(HMEMMENU hMenu, int nPosition);

/// The item's whole text; empty for no item.
TVKCTL_API CString mmGetMenuString(HMEMMENU hMenu, UINT nItem, UINT nFlags);
