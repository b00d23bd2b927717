// Loading and saving the status bar's arrangement: the user's file, the default resource or the host's list.

#include <tvkui/statusbar/StatusBar.h>

#include "toolbar/ItemMerge.h"
#include "toolbar/StoredItem.h"

#include <tvkui/core/ConfigFile.h>
#include <tvkui/core/ConfigReader.h>
#include <tvkui/core/ConfigWriter.h>
#include <tvkui/core/CustomizeMgr.h>
#include <tvkui/core/ResourceIds.h>
#include <tvkui/core/UiData.h>
#include <tvkui/toolbar/Notifications.h>
#include <tvkui/toolbar/ToolBarItem.h>
#include <tvkui/toolbar/ToolBarManager.h>

#include <tvkfwk/files/Archive.h>
#include <tvkfwk/frames/FrameWnd.h>
#include <tvkfwk/scopes/ScopedValue.h>
#include <tvkfwk/scopes/ScopeExit.h>

namespace
{
/// The first layout version whose body is the bar's record.
constexpr int RECORD_BODY_VERSION = 3;
/// The first layout version without the five unused words of the legacy body.
constexpr int SHORT_LEGACY_VERSION = 2;
// Counts of 32-bit words that are read just to reach what follows; a wrong count would shift the
// fields and items after them.
constexpr int LEGACY_UNUSED_WORDS = 5;
constexpr int LEGACY_RESERVED_WORDS = 4;
/// In a legacy body, the command that moves the items after it to the second line.
constexpr UINT LEGACY_LINE_MARK = 2;

// Turns a command stored by an older version into the present one. nNewID starts as the stored ID,
// so a command that MapCommand leaves alone comes through unchanged, and a replacement, if given,
// wins over the new ID. Without a customise manager the stored ID is returned.
UINT UpgradedCommand(UINT nStoredID, int nVersion)
{
    const WCustomizeMgr* pCustomizeMgr = TVKUIGetCustomizeMgr();
    if (nStoredID == 0 || !pCustomizeMgr)
        return nStoredID;
    UINT nNewID = nStoredID;
    UINT nReplacementID = 0;
    pCustomizeMgr->MapCommand(nVersion, nStoredID, nNewID, &nReplacementID);
    return nReplacementID != 0 ? nReplacementID : nNewID;
}

void SkipWords(CArchive& ar, int nCount)
{
    for (int i = 0; i < nCount; ++i)
        ar.ReadUInt32();
}

/// The body of the oldest files: a few words, then the items of the first line's left group and, after the line mark,
/// those of the second line's.
void ReadLegacyBody(CArchive& ar, int nVersion, WBarData& data)
{
    // The order of the reads is the file format: each read moves the archive on, so none can be
    // dropped or swapped.
    SkipWords(ar, 2);
    data.m_PrevDockPos = static_cast<DockPosition>(ar.ReadUInt32());
    SkipWords(ar, 1);
    data.m_dwStyle = ar.ReadUInt32();
    // A version 1 body skips 5 + 4 = 9 words from here, a version 2 body just the 4.
    if (nVersion < SHORT_LEGACY_VERSION)
        SkipWords(ar, LEGACY_UNUSED_WORDS);
    SkipWords(ar, LEGACY_RESERVED_WORDS);

    UINT nGroup = WTavikStatusBar::GROUP_FIRST_LEFT;
    // The line mark counts as an entry too, so it uses up one turn of the loop.
    for (int nLeft = ar.ReadBoundedCount(sizeof(DWORD)); nLeft > 0; --nLeft)
    {
        const UINT nID = UpgradedCommand(ar.ReadUInt32(), nVersion);
        if (nID == LEGACY_LINE_MARK)
        {
            nGroup = WTavikStatusBar::GROUP_SECOND_LEFT;
            continue;
        }
        // An item that the item table does not know has no record in these files.
        if (!data.m_pManager || !data.m_pManager->FindItemData(nID))
            continue;
        // Owned until it is released into a group, so an item whose data could not be read is
        // freed at the end of the turn.
        OwnedItem item(WTavikToolBar::ConstructItem(nID, data.m_pManager));
        bool bAccepted = item != nullptr;
        // The &= does not stop at the first failure, so the remaining variants are still read and
        // the archive stays in step for the next item.
        for (WTavikToolBarItem* pVariant : item ? item->GetVariants() : std::vector<WTavikToolBarItem*>())
            bAccepted &= pVariant->Archive(ar, static_cast<UINT>(nVersion)) != FALSE;
        if (bAccepted)
            data.m_ItemArrays.Obtain(nGroup).AddUnlessSecondSpacer(item.release());
    }
}

/// A record that a reader has filled holds the four groups and nothing else.
void CheckGroups(WBarData& data)
{
    for (const UINT nGroup : data.m_ItemArrays.GetModes())
    {
        if (nGroup < WTavikStatusBar::GROUP_FIRST_RIGHT || nGroup > WTavikStatusBar::GROUP_SECOND_LEFT)
            throw CArchiveException(CArchiveException::badIndex);
    }
    // A file may lack some groups; obtaining them here lets later code count on all four.
    for (UINT nGroup = WTavikStatusBar::GROUP_FIRST_RIGHT; nGroup <= WTavikStatusBar::GROUP_SECOND_LEFT; ++nGroup)
        data.m_ItemArrays.Obtain(nGroup);
    if (data.m_PrevDockPos != WTavikStatusBar::SB_AT_TOP)
        data.m_PrevDockPos = static_cast<DockPosition>(WTavikStatusBar::SB_AT_BOTTOM);
}

/// Where the user put the bar, on how many lines and whether it shows outlive an upgrade, as its items do.
void KeepUserPlacement(const WBarData& user, WBarData& data)
{
    // Of the style, just the two line bits come from the user's file; the other bits stay as the
    // new layout has them.
    constexpr DWORD LINES = WTavikStatusBar::SB_ONE_LINE | WTavikStatusBar::SB_TWO_LINES;
    data.m_PrevDockPos = user.m_PrevDockPos;
    data.m_dwStyle = (data.m_dwStyle & ~LINES) | (user.m_dwStyle & LINES);
    data.m_bVisible = user.m_bVisible;
}

ConfigReader OpenUserFile(const WTavikToolBarManager& manager, CFile* pFile)
{
    CString strPrefix;
    manager.GetAppPrefix(strPrefix);
    return ConfigReader::OpenUserFile(kStatusBarFile, strPrefix, pFile);
}
} // namespace

// Fills a record from an archive: from version 3 on the body is the serialized record, before that
// the legacy layout. Either way the groups and the position are checked at the end, and a group
// outside the four throws an archive exception.
void WTavikStatusBar::LoadStatusData(CArchive& ar, int nVersion, WBarData& data)
{
    ResetRecord(data);
    // Holds the file's version while the items are read; the earlier value returns when the scope
    // is left, by an exception too.
    const ScopedValue version(m_unConfigVersion, static_cast<UINT>(nVersion));
    if (nVersion >= RECORD_BODY_VERSION)
    {
        // Drops the groups made by ResetRecord before the record reads its own.
        data.FreeItemArrays();
        data.Serialize(ar);
    }
    else
    {
        ReadLegacyBody(ar, nVersion, data);
    }
    CheckGroups(data);
}

// Builds the groups from the host's list: 101, SB_NEXT_GROUP, 102 puts 101 in the first right
// group and 102 in the group numbered next. A null list adds no items, and an ID that yields no
// item is left out.
void WTavikStatusBar::LoadStatusData(const UINT* pItemIDs, int nCount, WBarData& data)
{
    ResetRecord(data);
    UINT nGroup = GROUP_FIRST_RIGHT;
    for (int i = 0; pItemIDs && i < nCount; ++i)
    {
        if (pItemIDs[i] == SB_NEXT_GROUP)
        {
            // A list with more separators than groups puts the rest in the last group.
            nGroup = std::min<UINT>(nGroup + 1, GROUP_SECOND_LEFT);
            continue;
        }
        if (WTavikToolBarItem* pItem = ConstructItem(pItemIDs[i], data.m_pManager))
            data.m_ItemArrays.Obtain(nGroup).Add(pItem);
    }
}

bool WTavikStatusBar::ReadSource(const ConfigReader& source, WBarData& data)
{
    const bool bRead = source.Read([&](CArchive& ar, int nVersion) { LoadStatusData(ar, nVersion, data); });
    // A read can fail halfway, so the record is set back before the next source is tried.
    if (!bRead)
        ResetRecord(data);
    return bRead;
}

// Merges per group from three layouts: the new one, the user's old one and the default of that old
// version, which lets the user's own changes be told from changes in the defaults. If there is no
// resource for the old version, the new layout stays as it was read.
void WTavikStatusBar::MergeStatusData(WBarData& newData, int, WBarData& oldUser, int nOldVersion)
{
    const WCustomizeMgr* pCustomizeMgr = TVKUIGetCustomizeMgr();
    UINT nResourceID = 0;
    if (!pCustomizeMgr || !pCustomizeMgr->GetStatusResID(nOldVersion, nResourceID) || nResourceID == 0)
        return;

    const ConfigReader oldDefaultFile = ConfigReader::OpenResource(kStatusBarFile, nResourceID);
    WBarData oldDefault;
    oldDefault.m_pManager = newData.m_pManager;
    // The resource must have exactly the version of the user's file; against another version's
    // default, differences between versions would look like the user's edits.
    const bool bRead =
        oldDefaultFile && oldDefaultFile.LayoutVersion() == nOldVersion &&
        oldDefaultFile.Read([&](CArchive& ar, int nVersion) { LoadStatusData(ar, nVersion, oldDefault); });
    if (!bRead)
    {
        if (!oldDefaultFile.IsVersionRefused())
            ConfigFileErrorMessage(nullptr, kStatusBarFile.lpszTitle, TRUE, IDS_CONFIG_BAD_VERSION);
        return;
    }
    for (UINT nGroup = GROUP_FIRST_RIGHT; nGroup <= GROUP_SECOND_LEFT; ++nGroup)
        MergeItems(*this, newData.m_ItemArrays.Obtain(nGroup), nGroup, &oldDefault, oldUser);
}

BOOL WTavikStatusBar::LoadTavikStatusBar(const UINT* pItemIDs, int nCount, BOOL bUseFile, UINT nHostStyle, CFile* pFile)
{
    return m_pDefaultManager && LoadTavikStatusBar(*m_pDefaultManager, pItemIDs, nCount, bUseFile, nHostStyle, pFile);
}

// Tries the sources in turn: the primary one that was chosen, the default resource if that was a
// user file that failed, and last the host's list. An older user file is merged into what was
// read. Then the bar takes over the items and the rest of the record is applied.
BOOL WTavikStatusBar::LoadTavikStatusBar(WTavikToolBarManager& manager, const UINT* pItemIDs, int nCount, BOOL bUseFile,
                                         UINT nHostStyle, CFile* pFile)
{
    // Kept for ResetItems, which loads from this list again, so the host's array must stay valid
    // as long as the bar can be reset.
    m_pDefaultItems = pItemIDs;
    m_nDefaultItems = nCount;
    m_nHostStyle = nHostStyle;
    m_unConfigVersion = kCurrentLayoutVersion;
    if (m_pTopLevelFrame)
        m_data.m_pManager = ObtainToolBarInstanceData(m_pTopLevelFrame, manager).m_pManager;
    if (!m_data.m_pManager)
        m_data.m_pManager = &manager;

    // Without a customise manager an older file's commands cannot be mapped, so such a file is refused.
    const bool bUseDefaults = manager.UseCfgResources() && manager.UseCfgFiles() && TVKUIGetCustomizeMgr();
    ConfigReader userFile = bUseFile && manager.UseCfgFiles() ? OpenUserFile(manager, pFile) : ConfigReader();
    const ConfigSources sources = ChooseConfigSources(kStatusBarFile, std::move(userFile), bUseDefaults);

    bool bRead = ReadSource(sources.primary, m_data);
    // If the primary source was itself the default, reading it a second time would gain nothing,
    // so this is for a failed user file.
    if (!bRead && sources.bPrimaryIsUserFile && bUseDefaults)
        bRead = ReadSource(ConfigReader::OpenDefault(kStatusBarFile), m_data);
    if (bRead && sources.olderUserFile)
    {
        WBarData oldUser;
        oldUser.m_pManager = m_data.m_pManager;
        // Frees whatever items the merge leaves in the old record, whether or not the read
        // succeeded.
        const ScopeExit freeOld([&] { oldUser.FreeItemArrays(); });
        int nOldVersion = 0;
        if (sources.olderUserFile.Read([&](CArchive& ar, int nVersion) {
                LoadStatusData(ar, nVersion, oldUser);
                nOldVersion = nVersion;
            }))
        {
            MergeStatusData(m_data, kCurrentLayoutVersion, oldUser, nOldVersion);
            KeepUserPlacement(oldUser, m_data);
        }
    }
    if (!bRead)
        LoadStatusData(pItemIDs, nCount, m_data);

    m_unConfigVersion = kCurrentLayoutVersion;
    // The items must be in the bar before the next call, which sizes and places them.
    TakeItems(m_data);
    ApplyLoadedData();
    // Set after loading, so that the name from the resources prevails over one that came with the
    // record.
    m_data.m_strName = CString::FromResource(m_nNameID);
    return TRUE;
}

// Deletes the bar's present items and moves the record's into m_items. From then on the bar holds
// them and the record does not, which is why saving has to lend them back.
void WTavikStatusBar::TakeItems(WBarData& data)
{
    DeleteItems(TRUE);
    m_items.TakeFrom(data.m_ItemArrays);
    for (UINT nGroup = GROUP_FIRST_RIGHT; nGroup <= GROUP_SECOND_LEFT; ++nGroup)
    {
        for (WTavikToolBarItem* pItem : m_items.Obtain(nGroup))
            AdoptItem(pItem);
    }
    m_nCurrentMode = GROUP_FIRST_RIGHT;
}

void WTavikStatusBar::ApplyLoadedData()
{
    if (!m_hWnd)
        return;
    ShowWindow(m_data.m_bVisible > 0 ? SW_SHOWNA : SW_HIDE);
    // Sets the opposite of the stored position on purpose, since the next call toggles it: a
    // stored top becomes bottom here, then top again, with the frame laid out on the way.
    SetPosition(m_data.m_PrevDockPos == SB_AT_TOP ? SB_AT_BOTTOM : SB_AT_TOP);
    RestorePreviousDockState();
    // On two lines the stored height covers both, so 40 gives items 20 high.
    SetItemSizes(m_data.m_cxButton, HasTwoLines() ? m_data.m_cyButton / 2 : m_data.m_cyButton);
    // The owner can hold back the layout by answering 0.
    if (m_data.m_bVisible == 1 && NotifyOwner(*this, TAVIKN_CAN_RECALC_LAYOUT) != 0)
    {
        CRect rect = GetClientRect();
        PositionItems(&rect, TRUE, m_placement.position);
    }
}

BOOL WTavikStatusBar::ResetItems()
{
    // FALSE leaves the user's file out, so the bar returns to the default resource if that can be
    // used, and otherwise to the host's list.
    LoadTavikStatusBar(m_pDefaultItems, m_nDefaultItems, FALSE, m_nHostStyle, nullptr);
    RepositionItems();
    return TRUE;
}

BOOL WTavikStatusBar::SaveTavikStatusBar(CFrameWnd*, CFile* pFile)
{
    WTavikToolBarManager* pManager = m_data.m_pManager ? m_data.m_pManager : m_pDefaultManager;
    // Without a manager, or with configuration files turned off, nothing is written and the result
    // is FALSE.
    if (!pManager || !pManager->UseCfgFiles())
        return FALSE;
    // Taken from the window at the moment of saving; a bar without a window is saved as hidden.
    m_data.m_bVisible = m_hWnd && IsWindowVisible();

    CString strPrefix;
    pManager->GetAppPrefix(strPrefix);
    // The record writes the items it holds, so it borrows the bar's for as long as it takes.
    m_data.m_ItemArrays.TakeFrom(m_items);
    // Runs on every way out, a failed write or an exception included; otherwise the bar would be
    // left without its items.
    const ScopeExit giveBack([this] { m_items.TakeFrom(m_data.m_ItemArrays); });
    return WriteConfigFile(kStatusBarFile, strPrefix, pFile, [this](CArchive& ar) { m_data.Serialize(ar); });
}
