// Building a frame's bars from the user's layout file, the factory default or the host's tables.

#include <tvkui/toolbar/ToolBar.h>

#include "toolbar/BarOrganizer.h"
#include "toolbar/BarRecords.h"
#include "toolbar/ItemMerge.h"
#include "toolbar/StoredItem.h"

#include <tvkui/core/ConfigReader.h>
#include <tvkui/core/CustomizeMgr.h>
#include <tvkui/core/UiData.h>
#include <tvkui/toolbar/ToolBarManager.h>

#include <tvkfwk/files/Archive.h>
#include <tvkfwk/frames/FrameWnd.h>
#include <tvkfwk/objects/Exception.h>
#include <tvkfwk/scopes/ScopedValue.h>
#include <tvkfwk/scopes/ScopeExit.h>

#include <algorithm>
#include <utility>

namespace
{

using BarRecordArray = CArray<WBarData*, WBarData*>;

// Gives an empty reader when the manager does not use configuration files, the same as
// LoadTavikToolBars passes on when no file is wanted.
ConfigReader OpenUserFile(const WTavikToolBarManager& manager, CFile* pFile)
{
    CString strPrefix;
    manager.GetAppPrefix(strPrefix);
    return manager.UseCfgFiles() ? ConfigReader::OpenUserFile(kToolBarFile, strPrefix, pFile) : ConfigReader();
}

/// Builds the bars of a source. False when there is no source, or it is damaged before its first bar.
bool BuildBars(const ConfigReader& source, WTavikToolBarManager& manager, CFrameWnd* pFrame)
{
    bool bAnyBuilt = false;
    const bool bWhole = source.Read([&](CArchive& ar, int nVersion) {
        const ScopedValue version(WTavikToolBar::m_unConfigVersion, nVersion);
        WTavikToolBar::LoadGlobalProperties(ar, FALSE, pFrame);
        ReadBarRecords(ar, &manager, [&](std::unique_ptr<WBarData> pBar) {
            // The call stands on the right of |=, which does not short-circuit, so later bars are
            // still created after one has succeeded.
            bAnyBuilt |= WTavikToolBar::CreateToolBar(pFrame, *pBar) != FALSE;
        });
    });
    // A source damaged after two of its five bars still counts as used. Trying the next source
    // would build bars on top of those two.
    return bWhole || bAnyBuilt;
}

void BuildBars(const ConfigSources& sources, WTavikToolBarManager& manager, CFrameWnd* pFrame)
{
    if (BuildBars(sources.primary, manager, pFrame))
        return;
    // If the primary source was not the user's file, the factory default is not tried again, and
    // the host's tables come next.
    const bool bDefaultUntried = sources.bPrimaryIsUserFile && manager.UseCfgResources();
    if (bDefaultUntried && BuildBars(ConfigReader::OpenDefault(kToolBarFile), manager, pFrame))
        return;
    for (const auto& pDefault : manager.GetDefaultBarDataArray())
        WTavikToolBar::CreateToolBar(pFrame, *pDefault);
}

/// Reads the bars of a source without building them or taking its global properties.
void ReadBarsOnly(CArchive& ar, int nVersion, WTavikToolBarManager* pManager, const BarRecordSink& take)
{
    const ScopedValue version(WTavikToolBar::m_unConfigVersion, nVersion);
    // The global properties stand before the bars in the archive, so they have to be read even
    // though they are not wanted.
    WTavikToolBar::LoadGlobalProperties(ar, TRUE, nullptr);
    ReadBarRecords(ar, pManager, take);
}

const WBarData* FindBarDataByID(const BarRecordArray& bars, UINT nID)
{
    const auto bar = std::ranges::find(bars, nID, &WBarData::m_nID);
    return bar != bars.end() ? *bar : nullptr;
}

// The new version may have a bar of its own with the ID, and has laid the dock bars out anew.
void FloatUserBar(CFrameWnd* pFrame, WBarData& bar)
{
    bar.m_nID = WTavikToolBar::GetUniqueID(pFrame);
    bar.m_bVisible = TRUE;
    bar.m_nDockBarID = AFX_IDW_DOCKBAR_FLOAT;
    bar.m_ptFloat = WBarData::DEFAULT_FLOAT_POINT;
    bar.m_PrevDockPos = DOCKPOS_TOP;
    // An ID of 0 means that none was found for the bar, which is then left out.
    if (bar.m_nID != 0)
        WTavikToolBar::CreateToolBar(pFrame, bar);
}

} // namespace

BOOL WTavikToolBar::LoadTavikToolBars(CFrameWnd* pFrame, CFrameWnd* pOwner, BOOL bUseFile, CFile* pFile)
{
    return m_pDefaultManager && LoadTavikToolBars(*m_pDefaultManager, pFrame, pOwner, bUseFile, pFile);
}

// Builds the bars from the best source, merges an older user file into them and then has the
// organizer restore them. Once a frame is found the result is TRUE, whichever source was used.
BOOL WTavikToolBar::LoadTavikToolBars(WTavikToolBarManager& manager, CFrameWnd* pFrame, CFrameWnd* pOwner,
                                      BOOL bUseFile, CFile* pFile)
{
    pFrame = FrameOf(pFrame);
    if (!pFrame)
        return FALSE;

    // While this is set, UpdateToolBar and RepositionItems return at once, so the bars are not
    // laid out one by one as they are built.
    const ScopedValue loading(m_bInLoadTavikToolBars, TRUE);
    // Holds for bars built from the host's tables. BuildBars sets the version of a file or
    // resource while it reads one.
    m_unConfigVersion = kCurrentLayoutVersion;
    BarInstanceData& bars = ObtainToolBarInstanceData(pFrame, manager);
    bars.m_pOwner = pOwner ? pOwner : pFrame;

    const ConfigSources sources = ChooseConfigSources(
        kToolBarFile, bUseFile ? OpenUserFile(manager, pFile) : ConfigReader(), manager.UseCfgResources());
    BuildBars(sources, manager, pFrame);
    // The merge needs the new bars in place, because MergeBar looks each of them up by its ID.
    sources.olderUserFile.Read([&](CArchive& ar, int nVersion) { MergeToolBars(pFrame, ar, nVersion); });

    const ScopedValue organizing(m_bOrganizing, TRUE);
    WBarOrganizer organizer;
    organizer.Initialize(pFrame, &bars);
    organizer.RestoreBars();

    manager.SetShutdownInProgress(FALSE);
    return TRUE;
}

// Compares three states: the default of the old version, the user's bars based on it, and the bars
// just built. Without the old default nothing is merged and the result is FALSE.
BOOL WTavikToolBar::MergeToolBars(CFrameWnd* pFrame, CArchive& arOld, int nOldVersion)
{
    const WCustomizeMgr* pCustomizeMgr = TVKUIGetCustomizeMgr();
    UINT nResourceID = 0;
    BarRecordArray oldDefaults;
    // Set up before the first return, so the records are freed on every way out, also when the old
    // file turns out to be damaged.
    const ScopeExit freeDefaults([&] { FreeResourceBarData(oldDefaults); });
    // The order matters: GetToolBarResID fills in nResourceID, which GetResourceBarData then uses.
    if (!pCustomizeMgr || !pCustomizeMgr->GetToolBarResID(nOldVersion, nResourceID) ||
        !GetResourceBarData(pFrame, oldDefaults, nResourceID))
        return FALSE;

    try
    {
        ReadBarsOnly(arOld, nOldVersion, GetToolBarManager(pFrame),
                     [&](std::unique_ptr<WBarData> pBar) { MergeBar(pFrame, oldDefaults, *pBar); });
    }
    catch (const CException&)
    {
        // The bars before the damage have been merged; the others keep the new default.
    }
    return TRUE;
}

void WTavikToolBar::MergeBar(CFrameWnd* pFrame, BarRecordArray& oldDefaults, WBarData& userBar)
{
    if (userBar.m_dwStyle & BARSTYLE_READ_ONLY)
        return;
    // A bar that the user made has no default to compare with, so it is created afresh as a
    // floating bar.
    if (!(userBar.m_dwStyle & BARSTYLE_SYSTEM_DEFINED))
    {
        FloatUserBar(pFrame, userBar);
        return;
    }

    // The ID of a bar that the new version lacks may just have gone to one of the user's.
    WTavikToolBar* pBar = FindToolbar(userBar.m_nID, pFrame);
    if (!pBar || pBar->IsReadOnly() || !pBar->IsSystemDefined())
        return;

    // Null if the old version had no such bar; MergeItems is called all the same.
    const WBarData* pOldDefault = FindBarDataByID(oldDefaults, userBar.m_nID);
    for (const UINT nMode : userBar.m_ItemArrays.GetModes())
        MergeItems(*pBar, pBar->ObtainItemArray(nMode), nMode, pOldDefault, userBar);
    userBar.FreeItemArrays();
}

BOOL WTavikToolBar::GetResourceBarData(CFrameWnd* pFrame, BarRecordArray& bars, UINT nResourceID)
{
    // The value is set to itself so that it is put back at the end, whatever the reading does to
    // it.
    const ScopedValue workArea(m_csArchScreen, m_csArchScreen);
    WTavikToolBarManager* pManager = GetToolBarManager(pFrame);
    const ConfigReader resource = ConfigReader::OpenResource(kToolBarFile, nResourceID);
    resource.Read([&](CArchive& ar, int nVersion) {
        ReadBarsOnly(ar, nVersion, pManager, [&](std::unique_ptr<WBarData> pBar) {
            // The merge compares items, so a default in the current form is no use to it as a block.
            if (const auto block = std::exchange(pBar->m_ItemBlock, std::nullopt))
                ParseItemBlock(*block, pManager, pBar->m_dwStyle & BARSTYLE_INSPECTOR, pBar->m_ItemArrays);
            // The array holds plain pointers and owns the records from here on.
            // FreeResourceBarData deletes them.
            bars.Add(pBar.release());
        });
    });
    return static_cast<bool>(resource);
}

// Looks for one bar in the factory default of a given version. Only a resource in the current
// layout version is accepted.
BOOL WTavikToolBar::GetResourceBarData(UINT nBarID, int nVersion, WBarData& data)
{
    const ConfigReader resource = ConfigReader::OpenDefault(kToolBarFile, nVersion);
    if (resource.LayoutVersion() != kCurrentLayoutVersion)
        return FALSE;

    const ScopedValue version(m_unConfigVersion, kCurrentLayoutVersion);
    const ScopedValue workArea(m_csArchScreen, m_csArchScreen);
    bool bFound = false;
    resource.Read([&](CArchive& ar, int) {
        LoadGlobalProperties(ar, TRUE, nullptr);
        // Records can only be passed by loading them, so each one overwrites data until the ID
        // matches. If the second of five is wanted, two are loaded.
        for (DWORD nLeft = ar.ReadUInt32(); nLeft > 0 && !bFound; --nLeft)
        {
            LoadBar(ar, data);
            bFound = data.m_nID == nBarID;
        }
    });
    // Without a match data still holds the last bar read, which the caller must not take for an
    // answer.
    if (!bFound)
        data.Reset();
    return bFound;
}

void WTavikToolBar::FreeResourceBarData(BarRecordArray& bars)
{
    for (const WBarData* pBar : bars)
        delete pBar;
    // The pointers are dangling now. Emptying the array also makes a second call harmless.
    bars.RemoveAll();
}
