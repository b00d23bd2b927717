/*
 * Turns menus into values and back. Capturing leaves out what is added at run time and replaces
 * anything that holds only for this run: shortcut texts are stripped and dynamic IDs become names.
 * Appending does the reverse, with the current shortcut keys and newly allocated IDs.
 * MenuMarkers::Classify gives the kind of an item that has been read from its text and ID.
 */
#include "core/menus/MenuEntry.h"

#include <tvkui/core/CustomizeMgr.h>
#include <tvkui/core/IDManager.h>
#include <tvkui/core/MenuBreakPlugin.h>
#include <tvkui/core/MenuTools.h>
#include <tvkui/core/Mnemonics.h>
#include <tvkui/core/UiData.h>

#include "core/menus/MainFrameMenus.h"
#include "core/menus/MenuSearch.h"
#include "core/menus/ShortcutText.h"

namespace
{

bool IsAddedAtRunTime(HMENU hMenu, int nPosition)
{
    // If these were captured, they would be saved as the user's own items and come back beside
    // those that are added afresh.
    return IsInWindowList(hMenu, nPosition) || IsDocumentWindowControl(hMenu, nPosition) ||
           WMenuBreakPlugin::IsColumnBreak(hMenu, nPosition) ||
           TVKUIGetCustomizeMgr()->IsInPlaceHolderRange(GetMenuItemID(hMenu, nPosition));
}

MenuEntry CaptureCommand(UINT nID, const CString& strText)
{
    MenuEntry entry{.strText = strText, .nID = nID};
    // The text that a place holder shows at the moment gives way to the manager's own string for
    // it.
    if (WCustomizeMgr* pManager = TVKUIGetCustomizeMgr(); pManager->IsMenuPlaceHolder(nID))
        pManager->GetPlaceHolderString(nID, entry.strText);

    // The number of a dynamic command is handed out at run time and can differ next time, so the
    // category and command names identify it instead.
    if (const WIDManager* pIDManager = TVKUIGetIDManager(); pIDManager && pIDManager->IsAllocatedID(nID))
    {
        entry.nID = kDynamicCommandID;
        entry.strCategory = pIDManager->GetCategoryNameFromID(nID);
        entry.strCommand = pIDManager->GetCmdNameFromID(nID);
    }
    return entry;
}

MenuEntry CaptureItem(HMENU hMenu, int nPosition)
{
    const CString strText = StrippedMenuText(GetMenuItemText(hMenu, nPosition), kStripShortcut);
    // The popup test has to come first: GetMenuItemID gives -1 for a popup, which would pass for a
    // command. The entry's ID stays 0, which is how Classify knows a popup from a command.
    if (const HMENU hPopup = GetSubMenu(hMenu, nPosition))
        return {.kind = MenuEntry::Kind::Popup, .strText = strText, .children = CaptureMenu(hPopup)};
    if (const UINT nID = GetMenuItemID(hMenu, nPosition))
        return CaptureCommand(nID, strText);
    return {.kind = MenuEntry::Kind::Separator};
}

/// 0 for a dynamic command that cannot have one.
UINT ObtainID(const MenuEntry& entry)
{
    if (!entry.IsDynamicCommand())
        return entry.nID;
    WIDManager* pIDManager = TVKUIGetIDManager();
    return pIDManager ? pIDManager->AllocateID(entry.strCategory, entry.strCommand) : 0;
}

} // namespace

std::optional<MenuEntry::Kind> MenuMarkers::Classify(const CString& strText, UINT nID) const
{
    // A command that the user has given a marker's text is still a command.
    if (nID != 0)
        return MenuEntry::Kind::Command;
    if (strText == strEmpty)
        return std::nullopt;
    return strText == strSeparator ? MenuEntry::Kind::Separator : MenuEntry::Kind::Popup;
}

MenuEntries CaptureMenu(HMENU hMenu)
{
    MenuEntries entries;
    for (int i = 0; i < GetMenuItemCount(hMenu); ++i)
        if (!IsAddedAtRunTime(hMenu, i))
            entries.push_back(CaptureItem(hMenu, i));
    return entries;
}

void AppendEntries(const MenuEntries& entries, HMENU hMenu, bool bShortcuts)
{
    for (const MenuEntry& entry : entries)
    {
        if (entry.IsSeparator())
            AppendMenu(hMenu, MF_SEPARATOR, 0, nullptr);
        else if (entry.IsPopup())
        {
            // When the popup cannot be created, its children are left out with it and take no IDs.
            if (const HMENU hPopup = InsertNewPopup(hMenu, -1, entry.strText))
                AppendEntries(entry.children, hPopup);
        }
        else if (const UINT nID = ObtainID(entry))
            AppendMenu(hMenu, MF_STRING, nID, bShortcuts ? WithShortcutText(entry.strText, nID) : entry.strText);
    }
}

HMENU CreateMenuBar(const MenuEntries& entries)
{
    const HMENU hMenu = CreateMenu();
    // Failure is thrown rather than returned, so callers can use the handle without a check.
    if (!hMenu)
        throw std::bad_alloc();
    AppendEntries(entries, hMenu);
    return hMenu;
}
