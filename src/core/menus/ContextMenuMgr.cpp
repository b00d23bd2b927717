/*
 * Keeps one menu bar whose popups are the context menus, and lends them out one at a time as a
 * copy in a single working popup. Initialize has to come first, and ReleaseContextMenu empties the
 * copy after use. Changes made to the copy do not reach the bar, which is what gets saved.
 */
#include <tvkui/core/ContextMenuMgr.h>

#include <tvkui/core/MenuShortcuts.h>
#include <tvkui/core/MenuTools.h>
#include <tvkui/core/UiData.h>

#include "core/menus/MenuSearch.h"

WContextMenuMgr::WContextMenuMgr()
{
    if (WTvkUiData* pUiData = GetTvkUiData())
        pUiData->SetContextMenuMgr(this);
}

WContextMenuMgr::~WContextMenuMgr()
{
    if (WTvkUiData* pUiData = GetTvkUiData())
        pUiData->Forget(this);
}

void WContextMenuMgr::Initialize(UINT nMenuID)
{
    m_nMenuID = nMenuID;
    m_Bar.LoadMenu(nMenuID);
    m_WorkingPopup.CreatePopupMenu();
}

CMenu* WContextMenuMgr::GetContextMenu(int nIndex)
{
    // The working popup is shared, so a further call changes the menu that an earlier caller still
    // holds.
    CopyMenu(GetSubMenu(m_Bar.GetSafeHmenu(), nIndex), m_WorkingPopup.GetSafeHmenu());
    if (TVKUIGetCustomizeMgr())
        RefreshMenuShortcutTexts(m_WorkingPopup.GetSafeHmenu());
    return &m_WorkingPopup;
}

void WContextMenuMgr::ReleaseContextMenu()
{
    EmptyMenu(m_WorkingPopup.GetSafeHmenu());
}

CMenu* WContextMenuMgr::GetMainCM()
{
    return m_Bar.GetSafeHmenu() ? &m_Bar : nullptr;
}

void WContextMenuMgr::SetMainCM(HMENU hMenu)
{
    if (!GetMainCM() || !IsMenu(hMenu) || hMenu == m_Bar.GetSafeHmenu())
        return;
    m_Bar.Attach(hMenu);
}

BOOL WContextMenuMgr::RemoveCmdFromAllContextMenus(UINT nID)
{
    // Only the bar loses the command; a copy that is already lent out keeps it.
    RemoveAndReleaseCommand(m_Bar.GetSafeHmenu(), nID);
    return TRUE;
}
