#pragma once

#include <tvkfwk/gdi/GdiObject.h>
#include <tvkfwk/strings/String.h>
#include <tvkui/Export.h>

#include <atomic>

class CDocTemplate;
class WAplyacel;
class WCmdStringParser;
class WContextMenuMgr;
class WCustomizeMgr;
class WIDManager;
class WSCKManager;
class WWorkspaceManager;

/// What the host tells the library at start-up. The strings are copied; the objects stay the host's.
struct TTvkUiInitData
{
    const char* lpszProfileFile = nullptr;        ///< The library's private profile (.ini) file.
    const char* lpszConfigFolder = nullptr;       ///< Where the configuration files are kept.
    const char* lpszSecondFolder = nullptr;       ///< Kept for the host; the library does not use it.
    const char* lpszConfigPrefix = nullptr;       ///< Begins the name of every configuration file.
    const char* lpszAppID = nullptr;              ///< Written into every configuration file and checked on reading.
    const char* lpszSecondID = nullptr;           ///< Written into every configuration file and not checked.
    UINT nMasterMenu = 0;                         ///< The menu resource that lists every command with its flag letters.
    WWorkspaceManager* pWSManager = nullptr;      ///< When given, it decides where files and profile values live.
    WCmdStringParser* pCmdStringParser = nullptr; ///< Null for the library's own.
};

/// Starts the library. Call it before anything else; calling it again replaces the record. Returns 1.
TVKUI_API int TVKUIInit(const TTvkUiInitData& initData);

/// What the whole library shares: the start-up record, the rotated fonts and the way to each manager.
/// It borrows every object that it is given.
class TVKUI_API WTvkUiData
{
public:
    /// TVKUIInit calls this.
    void StoreInitData(const TTvkUiInitData& initData);

    const CString& GetProfileFile() const { return m_strProfileFile; }
    /// Empty, or ends in a backslash.
    const CString& GetConfigFolder() const { return m_strConfigFolder; }
    /// Empty, or ends in a backslash.
    const CString& GetSecondFolder() const { return m_strSecondFolder; }
    const CString& GetConfigPrefix() const { return m_strConfigPrefix; }
    const CString& GetAppID() const { return m_strAppID; }
    const CString& GetSecondID() const { return m_strSecondID; }

    UINT GetMasterMenu() const { return m_nMasterMenu; }
    void SetMasterMenu(UINT nMenuID) { m_nMasterMenu = nMenuID; }

    /// \name Managers
    /// Each is null until it has registered itself. The setters ignore null.
    /// @{
    WCustomizeMgr* GetCustomizeMgr() const { return m_pCustomizeMgr; }
    void SetCustomizeMgr(WCustomizeMgr* pManager);
    WContextMenuMgr* GetContextMenuMgr() const { return m_pContextMenuMgr; }
    void SetContextMenuMgr(WContextMenuMgr* pManager);
    WIDManager* GetIDManager() const { return m_pIDManager; }
    void SetIDManager(WIDManager* pManager);
    WAplyacel* GetAccelObject() const { return m_pAccelObject; }
    void SetAccelObject(WAplyacel* pObject);
    /// Null until the registration of the shortcut keys has succeeded.
    WSCKManager* GetSckManager() const { return m_pSckManager; }
    void SetSckManager(WSCKManager* pManager);
    BOOL UsingSckManager() const { return GetSckManager() != nullptr; }
    CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }
    /// The first template stays.
    void SetDocTemplate(CDocTemplate* pTemplate);
    /// A manager or template calls this as it is destroyed, so that nobody finds it here afterwards.
    void Forget(const void* pObject);
    /// @}

    WWorkspaceManager* GetWSManager() const { return m_pWSManager; }
    void SetWSManager(WWorkspaceManager* pManager) { m_pWSManager = pManager; }

    /// The host's parser, or else the library's own.
    WCmdStringParser& GetCmdStringParser() const;
    void SetCmdStringParser(WCmdStringParser& parser) { m_pCmdStringParser = &parser; }

    HFONT GetDialogFont() const;
    /// The dialog font turned so that text runs downwards; null when the system has no font that it can turn.
    HFONT GetTopToBottomFont();
    /// The same with text running upwards.
    HFONT GetBottomToTopFont();

    /// Passes WM_SETTINGCHANGE to the control library and makes the rotated fonts again.
    void OnSettingChange(WPARAM wParam, LPARAM lParam);

private:
    void InitializeVerticalFonts();

    CString m_strProfileFile;
    CString m_strConfigFolder;
    CString m_strSecondFolder;
    CString m_strConfigPrefix;
    CString m_strAppID;
    CString m_strSecondID;
    UINT m_nMasterMenu = 0;

    bool m_bFontsMade = false;
    CFont m_TopToBottomFont;
    CFont m_BottomToTopFont;

    WCustomizeMgr* m_pCustomizeMgr = nullptr;
    WContextMenuMgr* m_pContextMenuMgr = nullptr;
    WIDManager* m_pIDManager = nullptr;
    WAplyacel* m_pAccelObject = nullptr;
    CDocTemplate* m_pDocTemplate = nullptr;
    std::atomic<WSCKManager*> m_pSckManager = nullptr;
    WWorkspaceManager* m_pWSManager = nullptr;
    WCmdStringParser* m_pCmdStringParser = nullptr;
};

/// Null until TVKUIInit has run.
TVKUI_API WTvkUiData* GetTvkUiData();

/// The registered customise manager; null when there is none, also before TVKUIInit.
TVKUI_API WCustomizeMgr* TVKUIGetCustomizeMgr();
/// The manager of dynamic command IDs; null when there is none, also before TVKUIInit.
TVKUI_API WIDManager* TVKUIGetIDManager();

/// The host calls this on WM_SYSCOLORCHANGE.
TVKUI_API void TVKUI_OnSysColorChange();
/// The host, or a toolbar that passes the message on, calls this on WM_SETTINGCHANGE.
TVKUI_API void TVKUI_OnSettingChange(WPARAM wParam, LPARAM lParam);
