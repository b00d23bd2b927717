// Layout versions: their numbers in files, their factory defaults and the upgrade of command IDs.

#include <tvkui/core/CustomizeMgr.h>

#include <algorithm>

namespace
{

constexpr int kNoVersion = -1;

// The number that each kind of file stores for one layout version. kNoVersion means that the kind
// has no number in that version.
struct StoredNumbers
{
    int nBars;
    int nMenus;
    int nShortcuts;
};

/// By layout version.
constexpr StoredNumbers kStoredNumbers[kCurrentLayoutVersion + 1] = {
    {5, 3, kNoVersion}, {12, 6, kNoVersion}, {20, 9, 2},      {30, 12, 4},
    {100, 100, 100},    {200, 200, 200},     {300, 300, 300}, {402, 402, 402},
};

/// From this layout version on, all kinds of file store the same number.
constexpr int kFirstCommonVersion = 4;

// Guards every index into the table above and into m_Versions.
bool IsLayoutVersion(int nVersion)
{
    return nVersion >= 0 && nVersion <= kCurrentLayoutVersion;
}

} // namespace

// The kinds are tested in the order bars, menus, shortcuts, and the first flag set decides. Layout
// version 2 gives 20, 9 or 2.
int WCustomizeMgr::GetModuleVersion(int nLayoutVersion, UINT nKind)
{
    if (!IsLayoutVersion(nLayoutVersion))
        return kNoVersion;

    const StoredNumbers& numbers = kStoredNumbers[nLayoutVersion];
    if (nKind & kBarNumbering)
        return numbers.nBars;
    if (nKind & kMenuNumbering)
        return numbers.nMenus;
    return (nKind & kShortcutNumbering) ? numbers.nShortcuts : kNoVersion;
}

int WCustomizeMgr::GetPlxUIVersion(int nStoredNumber, UINT nKind)
{
    // Without this, -1 would match the missing shortcut number of version 0.
    if (nStoredNumber < 0)
        return kNoVersion;
    // The early numbers overlap between kinds: 12 is version 1 for bars but version 3 for menus.
    // From version 4 on the bar column serves for all, so 100 gives 4 whatever the kind.
    for (int nVersion = 0; nVersion <= kCurrentLayoutVersion; ++nVersion)
        if (GetModuleVersion(nVersion, nVersion < kFirstCommonVersion ? nKind : kBarNumbering) == nStoredNumber)
            return nVersion;
    return kNoVersion;
}

// Each version can be registered once; a second attempt returns FALSE and keeps the first data.
BOOL WCustomizeMgr::AddVersionInformation(int nVersion, UINT nToolBarResID, UINT nMenuResID, UINT nStatusResID,
                                          UINT nSckResID, const CmdUpgradeMapEntry* pMap, int nCount)
{
    if (!IsLayoutVersion(nVersion) || m_Versions[nVersion])
        return FALSE;

    const size_t nEntries = pMap ? std::max(nCount, 0) : 0;
    // The four resource IDs must stand in the order of the ConfigDefault values, which index them
    // in GetDefaultResID.
    m_Versions[nVersion] = VersionInfo{{pMap, nEntries}, {nToolBarResID, nMenuResID, nStatusResID, nSckResID}};
    return TRUE;
}

// A version at or below the floor counts as not registered, for command maps and defaults alike.
const WCustomizeMgr::VersionInfo* WCustomizeMgr::FindVersion(int nVersion) const
{
    const bool bKnown = IsLayoutVersion(nVersion) && nVersion > m_nVersionFloor && m_Versions[nVersion];
    return bKnown ? &*m_Versions[nVersion] : nullptr;
}

const CmdUpgradeMapEntry* WCustomizeMgr::FindCommandMapEntry(int nVersion, UINT nID) const
{
    const VersionInfo* pVersion = FindVersion(nVersion);
    if (!pVersion)
        return nullptr;

    // The map must be sorted by ascending old ID, since the search stops at the first entry that
    // is not smaller. With 10, 20 and 30, looking for 15 stops at 20 and finds nothing.
    const auto found =
        std::ranges::find_if(pVersion->upgradeMap, [nID](const auto& entry) { return entry.nOldID >= nID; });
    return found != pVersion->upgradeMap.end() && found->nOldID == nID ? &*found : nullptr;
}

// Applies the maps of all versions after nFromVersion in turn, each to the result of the one
// before. If version 3 maps 100 to 200 and version 5 maps 200 to 300, ID 100 from version 2
// becomes 300.
BOOL WCustomizeMgr::MapCommand(int nFromVersion, UINT nID, UINT& nNewID, UINT* pnReplacementID) const
{
    bool bChanged = false;
    UINT nReplacementID = 0;
    nNewID = nID;
    // Clamping before adding 1 avoids an overflow. Any negative version starts at 0, and the
    // current version or a later one runs no step, so the ID stays as it was.
    for (int nVersion = std::clamp(nFromVersion, -1, kCurrentLayoutVersion) + 1; nVersion <= kCurrentLayoutVersion;
         ++nVersion)
    {
        const CmdUpgradeMapEntry* pEntry = FindCommandMapEntry(nVersion, nNewID);
        if (pEntry)
        {
            nNewID = pEntry->nNewID;
            // A new ID of 0 counts as a change too.
            bChanged |= nNewID == 0 || nNewID != nID;
        }

        // Once there is a replacement, it is itself carried through the later versions.
        if (nReplacementID == 0)
            nReplacementID = pEntry ? pEntry->nReplacementID : 0;
        else if (const CmdUpgradeMapEntry* pNext = FindCommandMapEntry(nVersion, nReplacementID))
            nReplacementID = pNext->nReplacementID != 0 ? pNext->nReplacementID : pNext->nNewID;
    }
    if (pnReplacementID)
        *pnReplacementID = nReplacementID;
    return bChanged;
}

// Searches downwards for the nearest version that names a resource of this kind. If version 5
// names no menu but version 3 does, version 3's is used. The result is 0 if there is none.
UINT WCustomizeMgr::GetDefaultResID(ConfigDefault kind, int nVersion) const
{
    const auto nKind = static_cast<size_t>(kind);
    for (nVersion = std::min(nVersion, kCurrentLayoutVersion); nVersion >= 0; --nVersion)
        if (const VersionInfo* pVersion = FindVersion(nVersion); pVersion && pVersion->defaultResIDs[nKind] != 0)
            return pVersion->defaultResIDs[nKind];
    return 0;
}

// Like the three methods below, it sets nResID to 0 when it returns FALSE.
BOOL WCustomizeMgr::GetToolBarResID(int nVersion, UINT& nResID) const
{
    nResID = GetDefaultResID(ConfigDefault::ToolBars, nVersion);
    return nResID != 0;
}

BOOL WCustomizeMgr::GetMenuResID(int nVersion, UINT& nResID) const
{
    nResID = GetDefaultResID(ConfigDefault::Menus, nVersion);
    return nResID != 0;
}

BOOL WCustomizeMgr::GetStatusResID(int nVersion, UINT& nResID) const
{
    nResID = GetDefaultResID(ConfigDefault::StatusBar, nVersion);
    return nResID != 0;
}

BOOL WCustomizeMgr::GetShortCutKeyResID(int nVersion, UINT& nResID) const
{
    nResID = GetDefaultResID(ConfigDefault::ShortcutKeys, nVersion);
    return nResID != 0;
}
