#pragma once

#include <tvkctl/menus/MemMenu.h>
#include <tvkfwk/objects/Object.h>
#include <tvkfwk/strings/String.h>
#include <tvkui/core/CommandInfo.h>
#include <tvkui/core/ConfigKinds.h>
#include <tvkui/Export.h>

#include <array>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

class CCmdUI;
class CFrameWnd;
class CMenu;
class ShortcutRegistration;
class WContextMenuMgr;
class WIDManager;
class WSCKManager;
struct TSCKTableData;

/// What became, in one layout version, of a command ID that the version before it used.
struct CmdUpgradeMapEntry
{
    UINT nOldID;
    UINT nNewID;         ///< 0: the command was removed.
    UINT nReplacementID; ///< The command whose kind of item can read the old one's stored record, or 0.
};

struct DYNAMIC_COMMAND_INFO
{
    CString strCommand;
    CString strCategory;
    UINT nID = 0;
};

/// For BeginMainMenuUpdate: give the menu's dynamic IDs back before emptying it.
inline constexpr UINT kReleaseDynamicIDs = 1;

/// The host's registry of everything that the user may customise.
///
/// Create one after TVKUIInit, call Initialize and then the registrations, all before the toolbars and the document
/// templates are set up. Delete it after the layouts have been saved.
class TVKUI_API WCustomizeMgr : public CObject
{
public:
    WCustomizeMgr();
    ~WCustomizeMgr() override;

    /// Registers the manager in the UI data. The master menu lists every command of the application.
    void Initialize(UINT nMasterMenuID);

    /// \name Application modes
    /// An inspector bar has a set of items for each mode. The host overrides one of the two virtual functions.
    /// @{
    void RegisterApplicationModes(UINT nFirstMode, UINT nLastMode);
    /// The array stays the host's and must outlive the manager.
    void RegisterApplicationModes(UINT* pModes, int nCount);
    /// Null and -1 before any registration.
    void GetApplicationModes(UINT*& pModes, int& nCount) const;
    virtual UINT GetCurrentApplicationMode(CFrameWnd* pFrame);
    virtual UINT GetCurrentApplicationMode();
    /// @}

    /// \name Layout versions
    /// @{

    /// Registers a layout version's factory defaults (0: none) and what it did to the command IDs. The map is sorted by
    /// old ID and must outlive the manager. FALSE for a version that is registered already or does not exist.
    BOOL AddVersionInformation(int nVersion, UINT nToolBarResID, UINT nMenuResID, UINT nStatusResID, UINT nSckResID,
                               const CmdUpgradeMapEntry* pMap = nullptr, int nCount = 0);
    /// The maps and defaults of versions up to and including `nFloor` are ignored.
    void SetCompatibleVersionRange(int nFloor) { m_nVersionFloor = nFloor; }

    /// The number that a file's header holds for a layout version, or -1. `nKind` is a ConfigNumbering.
    static int GetModuleVersion(int nLayoutVersion, UINT nKind);
    /// The layout version that a header's number stands for, or -1.
    static int GetPlxUIVersion(int nStoredNumber, UINT nKind);
    static BOOL IsMajorVersion(int nStoredNumber, UINT nKind) { return GetPlxUIVersion(nStoredNumber, nKind) >= 0; }

    /// Carries an ID stored by `nFromVersion` through every later version. `nNewID` is 0 for a command that is gone.
    /// TRUE when a version changed it.
    BOOL MapCommand(int nFromVersion, UINT nID, UINT& nNewID, UINT* pnReplacementID = nullptr) const;
    const CmdUpgradeMapEntry* FindCommandMapEntry(int nVersion, UINT nID) const;

    /// The factory default of a version, or of the nearest earlier one that has one; 0 when there is none.
    UINT GetDefaultResID(ConfigDefault kind, int nVersion) const;
    BOOL GetToolBarResID(int nVersion, UINT& nResID) const;
    BOOL GetMenuResID(int nVersion, UINT& nResID) const;
    BOOL GetStatusResID(int nVersion, UINT& nResID) const;
    BOOL GetShortCutKeyResID(int nVersion, UINT& nResID) const;
    /// @}

    /// \name Commands
    /// @{

    /// From the master menu, or from the ID manager for a dynamic command; invalid when neither knows the ID.
    WCommandInfo GetCommandInformation(UINT nID);
    /// The master menu, which stays the manager's. Throws std::bad_alloc when it cannot be loaded.
    HMEMMENU GetMasterMemMenu();

    /// Reserves a range of IDs, both ends included. Call it before adding categories and loading layouts.
    void RegisterDynamicCmds(UINT nFirstID, UINT nLastID);
    void AddDynamicCmdCategory(const CRuntimeClass* pClass);
    /// The host passes the commands and the updates of the range to these two.
    void InvokeDynamicCmd(UINT nID);
    void UpdateDynamicCmd(CCmdUI* pCmdUI);
    /// Takes a command off every toolbar, menu, context menu and shortcut table.
    void RemoveDynamicCommandFromUI(const DYNAMIC_COMMAND_INFO& info);
    /// @}

    /// \name Menus
    /// @{

    /// `nContextMenuID` is a menu bar whose popups are the application's context menus, or 0.
    void RegisterMenus(UINT nMainMenuID, UINT nContextMenuID = 0);
    BOOL GetMenusRegistered() const { return m_bMenusRegistered; }
    UINT GetFactoryMenu() const { return m_nMainMenuID; }

    /// Each gives the menu that is held, loading the resource first when there is none. A manager that has loaded a
    /// menu destroys all four; in a single-document application they are set, not loaded, and stay the frame's.
    HMENU LoadMainMenu(UINT nResID) { return LoadHeldMenu(m_hMainMenu, nResID); }
    HMENU LoadEmbeddingMenu(UINT nResID) { return LoadHeldMenu(m_hEmbeddingMenu, nResID); }
    HMENU LoadIPServerMenu(UINT nResID) { return LoadHeldMenu(m_hIPServerMenu, nResID); }
    HMENU LoadIPMenu(UINT nResID) { return LoadHeldMenu(m_hIPMenu, nResID); }

    HMENU GetMainMenu() const { return m_hMainMenu; }
    HMENU GetEmbeddingMenu() const { return m_hEmbeddingMenu; }
    HMENU GetIPServerMenu() const { return m_hIPServerMenu; }
    HMENU GetIPMenu() const { return m_hIPMenu; }
    /// Empties the main menu that was held before.
    void SetMainMenu(HMENU hMenu);
    void SetEmbeddingMenu(HMENU hMenu) { m_hEmbeddingMenu = hMenu; }
    void SetIPServerMenu(HMENU hMenu) { m_hIPServerMenu = hMenu; }
    void SetIPMenu(HMENU hMenu) { m_hIPMenu = hMenu; }

    UINT GetNoDocumentMenuStyle() const { return m_nNoDocumentMenuStyle; }
    void SetNoDocumentMenuStyle(UINT nStyle) { m_nNoDocumentMenuStyle = nStyle; }
    /// Whether the UI data holds one of the library's single- or multiple-document templates.
    BOOL IsSDITemplate() const;
    BOOL IsMDITemplate() const;

    /// See WContextMenuMgr. Null without context menus.
    CMenu* GetContextMenu(int nIndex);
    void ReleaseContextMenu();
    CMenu* GetMainContextMenu();

    /// The item `nFirstID` stands for a list that is filled in at run time with the IDs up to `nLastID`.
    void AddMenuPlaceHolder(UINT nFirstID, UINT nLastID);
    BOOL IsMenuPlaceHolder(int nID) const;
    /// Whether the ID is one that such a list, or the list of document windows, adds.
    BOOL IsInPlaceHolderRange(int nID) const;
    /// The text that the master menu has for the ID.
    void GetPlaceHolderString(int nID, CString& strText);

    /// Appends a dynamic command to the named popup of the main menu, which is made if need be, or to a context menu.
    BOOL AddTavikMenuItem(const char* lpszPopup, const char* lpszCategory, const char* lpszCommand,
                          BOOL bContextMenu = FALSE, int = 0);
    BOOL RemoveCmdFromMainMenu(UINT nID);
    /// Adds a button for a dynamic command to a toolbar; see WTavikToolBar::AddTavikToolBarButton.
    static BOOL AddTavikToolBarButton(CFrameWnd* pFrame, const char* lpszBar, const char* lpszCategory,
                                      const char* lpszCommand, int nIcon, BOOL bAppend);
    /// Gives back one reference for each dynamic command in the menu and its popups.
    void DeallocateMenu(HMENU hMenu);

    /// Takes the main menu out of a multiple-document frame and empties it, so that it can be filled again.
    void BeginMainMenuUpdate(HMENU hMenu, UINT nFlags);
    void EndMainMenuUpdate(HMENU hMenu);
    /// @}

    /// \name Shortcut keys
    /// While a registration runs on another thread, each operation first waits for it to finish.
    /// @{

    /// Registers and loads the tables on a worker thread, and returns TRUE at once. The further tables share the
    /// default table's flags, and their array is copied. FALSE when there are shortcut keys already.
    BOOL RegisterShortcutKeys(UINT nFlags, UINT nDefaultTableID, const UINT* pTableIDs, int nCount);
    /// Does the same on the calling thread. When that fails the application has no shortcut keys.
    BOOL RegisterShortcutKeys(UINT nFlags, UINT nDefaultTableID, const TSCKTableData* pTables, int nCount);
    /// Whether a registration has finished. Does not wait.
    BOOL IsSckInitialized() const;
    BOOL UsingSckManager();
    /// Null when there was no registration or it failed.
    WSCKManager* GetSckManager() const;

    /// The host calls this from its pre-translation. TRUE when the key belonged to a shortcut.
    BOOL TranslateShortcutKeys(MSG* pMsg);
    void ChangeCurrentShortcutKeyTable(UINT nTableID);
    UINT GetCurrentShortcutKeyTable();
    /// A command's shortcuts, one to a line. Without shortcut keys `strKeys` is left as it is.
    void GetShortCutKeyStrings(UINT nID, CString& strKeys);
    void GetShortCutKeyStrings(const CString& strCategory, const CString& strCommand, CString& strKeys);
    BOOL SaveShortcutKeys();
    BOOL LoadShortcutKeys();
    /// @}

    /// \name The linked command
    /// The command that was selected last on a customisation page, for the next page to select too.
    /// @{
    void SetLinkedCommand(const char* lpszCommand);
    void SetLinkedCommand(UINT nID);
    /// kDynamicCommandID when it is known by name only.
    UINT GetLinkedCommand() const { return m_LinkedCommand.nID; }
    const CString& GetLinkedCommandStr() const { return m_LinkedCommand.strText; }
    BOOL IsLinkedCommandSet() const { return m_LinkedCommand.bSet; }
    void ResetLinkedCommand() { m_LinkedCommand = {}; }
    /// @}

private:
    struct VersionInfo
    {
        std::span<const CmdUpgradeMapEntry> upgradeMap;
        std::array<UINT, 4> defaultResIDs; ///< In the order of ConfigDefault.
    };

    struct MenuPlaceHolderData
    {
        UINT nFirstID;
        UINT nLastID;
    };

    struct LinkedCommand
    {
        CString strText;
        UINT nID = kDynamicCommandID;
        bool bSet = false;
    };

    const VersionInfo* FindVersion(int nVersion) const;
    void CreateCommandInfoMap();
    void RecurseThroughMenuToBuildMap(HMENU hMenu, const CString& strPath);
    HMENU LoadHeldMenu(HMENU& hHeld, UINT nResID);
    void DestroyMenus();
    /// The first step of destruction: a worker may still be using the menus and the ID manager.
    void DestroyShortcutKeys();

    UINT* m_pModes = nullptr;
    int m_nModeCount = -1;
    std::vector<UINT> m_OwnModes;

    std::array<std::optional<VersionInfo>, kCurrentLayoutVersion + 1> m_Versions;
    int m_nVersionFloor = -1;

    UINT m_nMasterMenuID = 0;
    HMEMMENU m_hMasterMemMenu = nullptr;
    std::once_flag m_CommandInfoBuilt;
    std::unordered_map<UINT, WCommandInfo> m_CommandInfo;
    std::unique_ptr<WIDManager> m_pIDManager;
    LinkedCommand m_LinkedCommand;

    bool m_bMenusRegistered = false;
    bool m_bOwnsMenus = false;
    UINT m_nMainMenuID = 0;
    UINT m_nNoDocumentMenuStyle = 0;
    HMENU m_hMainMenu = nullptr;
    HMENU m_hEmbeddingMenu = nullptr;
    HMENU m_hIPServerMenu = nullptr;
    HMENU m_hIPMenu = nullptr;
    HMENU m_hTemporaryMenu = nullptr; ///< What the frame shows while the main menu is out of it.
    std::vector<MenuPlaceHolderData> m_PlaceHolders;
    std::unique_ptr<WContextMenuMgr> m_pContextMenuMgr;

    std::unique_ptr<ShortcutRegistration> m_pShortcuts; ///< Declared in "shortcuts/Registration.h".
};
