#pragma once

#include <tvkfwk/controls/TreeCtrl.h>
#include <tvkui/Export.h>

/// The item data of a command in a tree that mirrors a menu. Popups and the two markers have none.
struct MenuItemData
{
    UINT id = 0;      ///< kDynamicCommandID for a dynamic command.
    CString name;     ///< For a dynamic command, its name within the category.
    CString category; ///< Empty unless the command is dynamic.
};

/// Appends an item of such a tree, with all that is below it, to a menu. Each dynamic command takes a reference to its
/// ID, or is left out when none is left. `bShortcuts` is for the item itself: those below always show their shortcuts.
TVKUI_API void BuildMenuFromTree(const CTreeCtrl& tree, HTREEITEM hItem, HMENU hTarget, BOOL bShortcuts);
