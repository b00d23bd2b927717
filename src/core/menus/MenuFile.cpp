/*
 * Loads the main and context menus from the user's file or the defaults, and saves them. Loading
 * first reads a whole layout as values, merging an older user file with the new defaults, and only
 * then changes the live menus: the main menu, the context menus, and at last the menus derived
 * from the main one. A source that cannot be read leads to the next best, and with none the menus
 * keep their items.
 */
#include <tvkui/core/MenuFile.h>

#include <tvkfwk/frames/MDIFrameWnd.h>
#include <tvkfwk/scopes/ScopeExit.h>
#include <tvkui/core/ConfigReader.h>
#include <tvkui/core/ConfigWriter.h>
#include <tvkui/core/ContextMenuMgr.h>
#include <tvkui/core/CustomizeMgr.h>
#include <tvkui/core/DerivedMenus.h>
#include <tvkui/core/MenuShortcuts.h>
#include <tvkui/core/UiData.h>

#include "core/menus/MainFrameMenus.h"
#include "core/menus/MenuArchive.h"
#include "core/menus/MenuUpgrade.h"

namespace
{

CMenu* GetContextMenuBar()
{
    WContextMenuMgr* pManager = GetTvkUiData()->GetContextMenuMgr();
    return pManager ? pManager->GetMainCM() : nullptr;
}

MenuEntries ReadUpgradedBar(CArchive& archive, int nLayoutVersion, bool& bContextMenusFollow)
{
    MenuEntries entries = ReadMenuBar(archive, bContextMenusFollow);
    // The version is that of the file just read, so each layout is remapped from its own version
    // before layouts are compared or merged.
    WMenuUpgrade::RemapCommands(entries, nLayoutVersion, *TVKUIGetCustomizeMgr());
    return entries;
}

/// Nothing when the source is missing or damaged, or would leave the application without a menu.
std::optional<MenuLayout> ReadLayout(const ConfigReader& source)
{
    MenuLayout layout;
    const bool bRead = source.Read([&](CArchive& archive, int nLayoutVersion) {
        bool bContextMenusFollow = false;
        layout.mainMenu = ReadUpgradedBar(archive, nLayoutVersion, bContextMenusFollow);
        // Without a bar to receive them, the context menus are left unread.
        if (bContextMenusFollow && GetContextMenuBar())
            layout.contextMenus = ReadUpgradedBar(archive, nLayoutVersion, bContextMenusFollow);
    });
    // A failed read can leave the layout half filled, so it is used only when the whole read has
    // succeeded.
    return bRead && !layout.mainMenu.empty() ? std::optional(std::move(layout)) : std::nullopt;
}

MenuLayout MergeLayouts(const MenuLayout& user, const MenuLayout& newDefault, const MenuLayout& oldDefault)
{
    const CString strWindow = CString::FromResource(IDS_MENU_WINDOW);
    // The old default is what the user started from: a difference between it and the user's menu
    // is the user's change, and one between it and the new default is the application's.
    MenuLayout merged{WMenuUpgrade::MergeMenus(user.mainMenu, newDefault.mainMenu, oldDefault.mainMenu, strWindow)};
    // Context menus are merged only when all three layouts have them. Otherwise the result has
    // none, and loading leaves the present ones alone.
    if (user.contextMenus && newDefault.contextMenus && oldDefault.contextMenus)
        merged.contextMenus =
            WMenuUpgrade::MergeMenus(*user.contextMenus, *newDefault.contextMenus, *oldDefault.contextMenus, strWindow);
    return merged;
}

std::optional<MenuLayout> UpgradeLayout(const ConfigReader& userFile, const std::optional<MenuLayout>& newDefault)
{
    const std::optional<MenuLayout> user = ReadLayout(userFile);
    // There are three ways out without a merge. An unreadable user file gives the new default; a
    // version for which no old default exists gives the user's menus as they are; an old default
    // that exists but cannot be read gives the new default.
    if (!user)
        return newDefault;

    const ConfigReader oldSource = ConfigReader::OpenDefault(kMenuFile, userFile.LayoutVersion());
    if (!oldSource)
        return user;

    const std::optional<MenuLayout> oldDefault = ReadLayout(oldSource);
    return oldDefault && newDefault ? MergeLayouts(*user, *newDefault, *oldDefault) : newDefault;
}

std::optional<MenuLayout> ReadBestLayout(BOOL bUser)
{
    const ConfigSources sources =
        ChooseConfigSources(kMenuFile, bUser ? ConfigReader::OpenUserFile(kMenuFile) : ConfigReader());
    const std::optional<MenuLayout> layout = ReadLayout(sources.primary);
    // The user's file was the first choice but is unusable, so the default is still to be tried.
    // When the first choice was not the user's file, there is nothing further to fall back on.
    if (!layout && sources.bPrimaryIsUserFile)
        return ReadLayout(ConfigReader::OpenDefault(kMenuFile));
    // With an older user file, the layout read above takes the part of the new default.
    return sources.olderUserFile ? UpgradeLayout(sources.olderUserFile, layout) : layout;
}

/// The main menu keeps its handle, which frames, templates and document windows all hold.
void RefillMainMenu(WCustomizeMgr& manager, const MenuEntries& entries)
{
    const HMENU hMainMenu = manager.GetMainMenu();
    manager.BeginMainMenuUpdate(hMainMenu, 0);
    // The update is ended even when appending throws.
    const ScopeExit endUpdate([&] { manager.EndMainMenuUpdate(hMainMenu); });
    AppendEntries(entries, hMainMenu);
}

void ReplaceContextMenus(const MenuEntries& entries)
{
    // The check comes before the bar is created, because SetMainCM turns a new bar down when none
    // is loaded, and nobody would then own it.
    if (GetContextMenuBar())
        GetTvkUiData()->GetContextMenuMgr()->SetMainCM(CreateMenuBar(entries));
}

void RebuildDerivedMenus(WCustomizeMgr& manager, UINT nNoDocStyle)
{
    if (manager.IsMDITemplate())
    {
        manager.SetNoDocumentMenuStyle(nNoDocStyle);
        BuildNoDocumentMenu(nNoDocStyle);
    }
    ReconstructOLEMenus();
    // The MDI client puts its list of documents back into the refilled menu. Windows requires
    // DrawMenuBar after this message, and the caller sees to that with RedrawMenuBar.
    if (const CMDIFrameWnd* pFrame = GetMDIMainFrame())
        SendMessage(pFrame->m_hWndMDIClient, WM_MDIREFRESHMENU, 0, 0);
}

} // namespace

BOOL LoadTavikMenus(UINT nNoDocStyle, BOOL bUser)
{
    const WCustomizeMgr* pManager = TVKUIGetCustomizeMgr();
    // Without a multiple-document template this reports success but loads nothing; such an
    // application has to call LoadTavikMenusFromFile itself.
    return pManager && pManager->IsMDITemplate() ? LoadTavikMenusFromFile(nNoDocStyle, bUser) : TRUE;
}

BOOL LoadTavikMenusFromFile(UINT nNoDocStyle, BOOL bUser)
{
    WCustomizeMgr* pManager = TVKUIGetCustomizeMgr();
    if (!pManager || !pManager->GetMainMenu())
        return FALSE;

    const std::optional<MenuLayout> layout = ReadBestLayout(bUser);

    // This waits for the thread that loads the shortcut keys, which walks the menus that are about to change.
    pManager->UsingSckManager();

    // AppendEntries writes the shortcut texts as it fills the menu, so only a menu that stays as
    // it is needs them refreshed.
    if (layout)
        RefillMainMenu(*pManager, layout->mainMenu);
    else
        RefreshMenuShortcutTexts(pManager->GetMainMenu());
    if (layout && layout->contextMenus)
        ReplaceContextMenus(*layout->contextMenus);

    // This has to follow the refill, because the derived menus are copies of the main menu's
    // popups.
    RebuildDerivedMenus(*pManager, nNoDocStyle);
    RedrawMenuBar();
    return TRUE;
}

BOOL SaveTavikMenus()
{
    // A single-document frame takes its menu with it: saving after that must not replace the user's file by nothing.
    WCustomizeMgr* pManager = TVKUIGetCustomizeMgr();
    if (!pManager || !IsMenu(pManager->GetMainMenu()))
        return FALSE;

    const HMENU hContextMenus = HandleOf(GetContextMenuBar());
    const BOOL bWritten = WriteConfigFile(kMenuFile, nullptr, nullptr, [&](CArchive& archive) {
        MenuLayout layout{CaptureMenu(pManager->GetMainMenu())};
        if (hContextMenus)
            layout.contextMenus = CaptureMenu(hContextMenus);
        WriteMenuLayout(archive, layout);
    });
    // Capturing needs the dynamic IDs still allocated to turn them into names, so the menus are
    // deallocated only afterwards. After a failed write they are left alone, and saving can be
    // tried again.
    if (bWritten)
    {
        pManager->DeallocateMenu(pManager->GetMainMenu());
        pManager->DeallocateMenu(hContextMenus);
    }
    return bWritten;
}

void ReadMenu(CArchive& archive, HMENU* phMenu, BOOL* pbMore)
{
    // The caller owns the new bar. Damage throws before the handle is stored, and when no context
    // menus follow, the caller's flag keeps its value.
    bool bContextMenusFollow = false;
    *phMenu = CreateMenuBar(ReadMenuBar(archive, bContextMenusFollow));
    if (pbMore && bContextMenusFollow)
        *pbMore = TRUE;
}

void ReadContextMenu(CArchive* pArchive)
{
    // The archive must stand just behind the main menu, where ReadMenu leaves it. The flag is
    // required by the call but not used, as nothing follows the context menus.
    bool bMore = false;
    ReplaceContextMenus(ReadMenuBar(*pArchive, bMore));
}
