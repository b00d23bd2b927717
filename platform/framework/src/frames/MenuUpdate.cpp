#include <tvkfwk/frames/MenuUpdate.h>

#include <tvkfwk/commands/CmdUI.h>
#include <tvkfwk/menus/Menu.h>

#include <algorithm>

namespace
{

/// From here up, commands are the system's or list the document windows, and need no handler.
constexpr UINT FIRST_SYSTEM_COMMAND = SC_SIZE;
constexpr UINT SUBMENU = 0xFFFFFFFF;

bool IsWanted(UINT nID, std::span<const UINT> only)
{
    return nID != 0 && nID != SUBMENU && (only.empty() || std::ranges::find(only, nID) != only.end());
}

} // namespace

void UpdateMenuCommands(CMenu& menu, CCmdTarget& target, BOOL bDisableIfNoHandler, std::span<const UINT> only)
{
    // Counted from the end, the next entry keeps its place when a handler replaces its own by any number of others.
    for (int nRemaining = menu.GetMenuItemCount(); nRemaining > 0; --nRemaining)
    {
        const int nCount = menu.GetMenuItemCount();
        if (nRemaining > nCount)
            continue;

        CCmdUI entry;
        entry.m_pMenu = &menu;
        entry.m_nIndexMax = nCount;
        entry.m_nIndex = nCount - nRemaining;
        entry.m_nID = menu.GetMenuItemID(nCount - nRemaining);
        if (IsWanted(entry.m_nID, only))
            entry.DoUpdate(&target, bDisableIfNoHandler && entry.m_nID < FIRST_SYSTEM_COMMAND);
    }
}
