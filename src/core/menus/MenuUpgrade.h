#pragma once

#include "core/menus/MenuEntry.h"

class WCustomizeMgr;

/// Carries a user's changes to a menu bar from the default that they were made to into a newer one.
/// Popups are matched by name, commands by ID, dynamic commands by their names.
class WMenuUpgrade
{
public:
    /// Gives the commands of an older layout version their current IDs, and drops those that are gone.
    static void RemapCommands(MenuEntries& entries, int nLayoutVersion, const WCustomizeMgr& manager);

    /// All three must have current IDs. The user's own popups go before the one named `strWindowPopup`.
    static MenuEntries MergeMenus(const MenuEntries& user, const MenuEntries& newDefault, const MenuEntries& oldDefault,
                                  const CString& strWindowPopup);
};
