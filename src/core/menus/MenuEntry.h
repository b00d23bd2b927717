#pragma once

// Menus as values: what the menu file holds, and what an upgrade merges.

#include <tvkfwk/strings/String.h>
#include <tvkui/core/ConfigKinds.h>
#include <tvkui/core/ResourceIds.h>

#include <optional>
#include <vector>

struct MenuEntry;
using MenuEntries = std::vector<MenuEntry>;

struct MenuEntry
{
    enum class Kind
    {
        Command,
        Separator,
        Popup,
    };

    Kind kind = Kind::Command;
    CString strText; ///< With its mnemonic, without a shortcut.
    UINT nID = 0;    ///< A dynamic command has kDynamicCommandID and its names, and holds no reference.
    CString strCategory;
    CString strCommand;
    MenuEntries children;

    bool IsCommand() const { return kind == Kind::Command; }
    bool IsDynamicCommand() const { return IsCommand() && nID == kDynamicCommandID; }
    bool IsSeparator() const { return kind == Kind::Separator; }
    bool IsPopup() const { return kind == Kind::Popup; }
};

/// The texts by which the menu file and the menu page's tree tell what is neither a command nor a popup.
struct MenuMarkers
{
    CString strSeparator = CString::FromResource(IDS_MENU_SEPARATOR_MARKER);
    CString strEmpty = CString::FromResource(IDS_MENU_EMPTY_MARKER); ///< The only item of an empty popup.

    /// The kind of an item with this text and ID; none for the empty marker.
    std::optional<MenuEntry::Kind> Classify(const CString& strText, UINT nID) const;
};

/// The items that are the application's and the user's own: not those that document windows and place holders add.
MenuEntries CaptureMenu(HMENU hMenu);

/// Appends the entries to a menu. Each dynamic command takes a reference to its ID, or is left out when none is left.
void AppendEntries(const MenuEntries& entries, HMENU hMenu, bool bShortcuts = true);

/// A new menu bar with the entries, which the caller destroys.
HMENU CreateMenuBar(const MenuEntries& entries);
