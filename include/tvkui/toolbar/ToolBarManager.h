#pragma once

#include <tvkui/core/TBBitmapManager.h>
#include <tvkui/toolbar/BarData.h>
#include <tvkui/toolbar/ItemData.h>

#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

class CFrameWnd;

/// What the host has told the library about its toolbars: the kinds of item, the flyouts, the default bars, the
/// application modes and the button images. The host's tables are borrowed and must outlive the manager.
class TVKUI_API WTavikToolBarManager
{
public:
    WTavikToolBarManager();
    WTavikToolBarManager(const WTavikToolBarManager&) = delete;
    WTavikToolBarManager& operator=(const WTavikToolBarManager&) = delete;
    virtual ~WTavikToolBarManager();

    /// Takes the tables and the IDs of the image strips; see `WTBBitmapManager::Initialize` for the strips.
    void Initialize(ItemData* pItems, int nItems, FlyoutData* pFlyouts, int nFlyouts, UINT nAppLarge, UINT nAppSmall,
                    UINT nCommonLarge, UINT nCommonSmall, UINT nCaption, BOOL bNoCustomize);
    /// The same with a colour map for each strip.
    void Initialize(ItemData* pItems, int nItems, FlyoutData* pFlyouts, int nFlyouts, UINT nAppLarge,
                    COLORMAP* pAppLargeMap, int nAppLargeMap, UINT nAppSmall, COLORMAP* pAppSmallMap, int nAppSmallMap,
                    UINT nCommonLarge, COLORMAP* pCommonLargeMap, int nCommonLargeMap, UINT nCommonSmall,
                    COLORMAP* pCommonSmallMap, int nCommonSmallMap, UINT nCaption, COLORMAP* pCaptionMap,
                    int nCaptionMap, BOOL bNoCustomize);

    // The tables

    /// The first row of the command, or null.
    ItemData* FindItemData(UINT nID) const;
    ItemData* GetItemDataList() const { return m_Items.data(); }
    int GetItemDataCount() const { return static_cast<int>(m_Items.size()); }
    FlyoutData* GetFlyoutDataList() const { return m_Flyouts.data(); }
    int GetFlyoutDataCount() const { return static_cast<int>(m_Flyouts.size()); }
    WTBBitmapManager* GetBitmapManager() { return &m_BitmapManager; }

    // Default bars

    /// Adds a system-defined bar. `dwStyle` is its style word with the `BARSTATE_` bits. `pWhere` is the point on the
    /// screen or on the dock bar; with null a docked bar gets a row of its own. The ID list is borrowed.
    void AddDefaultToolBar(const char* pszName, UINT nID, const UINT* pItemIDs, int nCount, DWORD dwStyle,
                           const POINT* pWhere, int nFloatWidth);
    const std::vector<std::unique_ptr<WBarData>>& GetDefaultBarDataArray() const { return m_DefaultBars; }
    /// The first default bar with the ID, or null.
    WBarData* GetDefaultBarData(UINT nID) const;

    // Application modes, for inspector bars

    void RegisterPropertyBarModes(const UINT* pModes, int nCount);
    int GetModeCount() const { return static_cast<int>(m_Modes.size()); }
    BOOL ModesExist() const { return !m_Modes.empty(); }
    /// 0 when there is no such mode.
    UINT GetModeIDFromIndex(int nIndex) const;
    /// -1 when the mode is not registered.
    int GetModeIndex(UINT nModeID) const;
    /// The mode that the customise manager reports for the frame; 0 without a customise manager.
    virtual UINT GetCurrentPropertyBarMode(CFrameWnd* pFrame);
    /// The mode that inspector bars show while the user customises.
    void SetCustomizeMode(UINT nModeID) { m_nCustomizeMode = nModeID; }
    UINT GetCustomizeMode() const { return m_nCustomizeMode; }

    // Configuration files

    /// Sets the prefix of the toolbar and status-bar files. Without one they are neither read nor written.
    void SetOutputFile(const char* pszPrefix) { SetAppPrefix(pszPrefix); }
    void GetAppPrefix(CString& strPrefix) const { strPrefix = m_strAppPrefix; }
    BOOL UseCfgFiles() const { return !m_strAppPrefix.IsEmpty(); }
    /// Whether default layouts may come from the host's resources.
    void SetUseCfgResources(BOOL bUse) { m_bUseCfgResources = bUse; }
    BOOL UseCfgResources() const { return m_bUseCfgResources; }

    // Switches

    BOOL IsCustomizeable() const { return !m_bNoCustomize; }
    void SetShutdownInProgress(BOOL bShutdown) { m_bShutdownInProgress = bShutdown; }
    BOOL IsShutdownInProgress() const { return m_bShutdownInProgress; }
    /// Whether floating bars show their titles.
    void SetCaptionsOn(BOOL bOn) { m_bCaptionsOn = bOn; }
    BOOL AreCaptionsOn() const { return m_bCaptionsOn; }
    void SetBorderSize(int nSize) { m_nBorderSize = nSize; }
    int GetBorderSize() const { return m_nBorderSize; }

protected:
    void SetAppPrefix(const CString& strPrefix) { m_strAppPrefix = strPrefix; }

private:
    BOOL m_bNoCustomize = TRUE;
    std::span<ItemData> m_Items;
    std::unordered_map<UINT, ItemData*> m_ItemsByID;
    std::span<FlyoutData> m_Flyouts;
    WTBBitmapManager m_BitmapManager;
    std::vector<std::unique_ptr<WBarData>> m_DefaultBars;
    CString m_strAppPrefix;
    std::span<const UINT> m_Modes;
    UINT m_nCustomizeMode = 0;
    BOOL m_bUseCfgResources = FALSE;
    BOOL m_bShutdownInProgress = FALSE;
    BOOL m_bCaptionsOn = TRUE;
    int m_nBorderSize;
};
