// The menus that the manager holds, and their place holders.

#include <tvkui/core/CustomizeMgr.h>

#include <tvkui/core/ContextMenuMgr.h>
#include <tvkui/core/MenuTools.h>
#include <tvkui/core/Mnemonics.h>
#include <tvkui/core/UiData.h>
#include <tvkui/frames/DocTemplates.h>

#include "core/menus/MainFrameMenus.h"

#include <algorithm>

// The main menu is only noted by its ID here. A context menu ID of 0 leaves the context menu
// manager as it is.
void WCustomizeMgr::RegisterMenus(UINT nMainMenuID, UINT nContextMenuID)
{
    m_nMainMenuID = nMainMenuID;
    if (nContextMenuID != 0)
    {
        m_pContextMenuMgr = std::make_unique<WContextMenuMgr>();
        m_pContextMenuMgr->Initialize(nContextMenuID);
    }
    m_bMenusRegistered = true;
}

// Fills the caller's handle on the first request and returns it unchanged afterwards. After a
// failed load it stays null, so the next call tries again.
HMENU WCustomizeMgr::LoadHeldMenu(HMENU& hHeld, UINT nResID)
{
    if (CMenu menu; !hHeld && menu.LoadMenu(nResID))
    {
        // Detached, or the local CMenu would destroy the menu on leaving the block.
        hHeld = menu.Detach();
        m_bOwnsMenus = true;
    }
    return hHeld;
}

void WCustomizeMgr::SetMainMenu(HMENU hMenu)
{
    // Setting the same menu again must not empty it. IsMenu filters out a handle that is null or
    // already destroyed.
    if (m_hMainMenu != hMenu && IsMenu(m_hMainMenu))
        EmptyMenu(m_hMainMenu);
    m_hMainMenu = hMenu;
}

// Windows destroys a menu together with the window it is attached to, so each handle is tested
// first. The handles are not cleared and must not be used afterwards.
void WCustomizeMgr::DestroyMenus()
{
    for (const HMENU hMenu : {m_hMainMenu, m_hEmbeddingMenu, m_hIPServerMenu, m_hIPMenu})
        if (m_bOwnsMenus && IsMenu(hMenu))
            DestroyMenu(hMenu);
    if (m_hMasterMemMenu)
        mmDestroyMenu(m_hMasterMemMenu);
}

// Without a document template the cast yields null, and both this and IsMDITemplate answer FALSE.
BOOL WCustomizeMgr::IsSDITemplate() const
{
    return dynamic_cast<const WTavikSingleDocTemplate*>(GetTvkUiData()->GetDocTemplate()) != nullptr;
}

BOOL WCustomizeMgr::IsMDITemplate() const
{
    return dynamic_cast<const WTavikMultiDocTemplate*>(GetTvkUiData()->GetDocTemplate()) != nullptr;
}

CMenu* WCustomizeMgr::GetContextMenu(int nIndex)
{
    return m_pContextMenuMgr ? m_pContextMenuMgr->GetContextMenu(nIndex) : nullptr;
}

void WCustomizeMgr::ReleaseContextMenu()
{
    if (m_pContextMenuMgr)
        m_pContextMenuMgr->ReleaseContextMenu();
}

CMenu* WCustomizeMgr::GetMainContextMenu()
{
    return m_pContextMenuMgr ? m_pContextMenuMgr->GetMainCM() : nullptr;
}

void WCustomizeMgr::AddMenuPlaceHolder(UINT nFirstID, UINT nLastID)
{
    m_PlaceHolders.push_back({nFirstID, nLastID});
}

// Only the first ID of a range is the place holder. For a range of 100 to 103 that is 100, while
// IsInPlaceHolderRange accepts 101 to 103.
BOOL WCustomizeMgr::IsMenuPlaceHolder(int nID) const
{
    return std::ranges::count(m_PlaceHolders, static_cast<UINT>(nID), &MenuPlaceHolderData::nFirstID) != 0;
}

BOOL WCustomizeMgr::IsInPlaceHolderRange(int nID) const
{
    const auto addsID = [nID = static_cast<UINT>(nID)](const MenuPlaceHolderData& range) {
        return range.nFirstID < nID && nID <= range.nLastID;
    };
    return IsWindowListCommand(nID) || std::ranges::any_of(m_PlaceHolders, addsID);
}

// GetMenuItemID gives -1 for a popup; the text is then left as the caller passed it.
void WCustomizeMgr::GetPlaceHolderString(int nID, CString& strText)
{
    if (nID != -1)
        strText = StrippedMenuText(mmGetMenuString(GetMasterMemMenu(), nID, MF_BYCOMMAND), kStripShortcut);
}
