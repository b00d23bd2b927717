// Changes to the main menu while the application runs.

#include <tvkui/core/CustomizeMgr.h>

#include <tvkfwk/frames/MDIFrameWnd.h>
#include <tvkfwk/menus/Menu.h>
#include <tvkui/core/IDManager.h>
#include <tvkui/core/MenuTools.h>
#include <tvkui/core/ResourceIds.h>
#include <tvkui/customize/MenuPage.h>

#include "core/menus/MainFrameMenus.h"
#include "core/menus/MenuSearch.h"

#include <utility>

namespace
{

/// Before the window popup, and before the help popup too when that stands directly in front of it.
int PositionForNewPopup(HMENU hMenuBar)
{
    const int nWindow = FindItemByName(hMenuBar, CString::FromResource(IDS_MENU_WINDOW), Match::Last);
    const bool bHelpInFront =
        nWindow > 0 && GetMenuItemName(hMenuBar, nWindow - 1) == CString::FromResource(IDS_MENU_HELP);
    return bHelpInFront ? nWindow - 1 : nWindow;
}

HMENU FindOrMakePopup(HMENU hMenuBar, const char* lpszName)
{
    CString strText;
    if (const HMENU hPopup = FindSubMenuByName(hMenuBar, lpszName, strText))
        return hPopup;
    return InsertNewPopup(hMenuBar, PositionForNewPopup(hMenuBar), lpszName);
}

/// The popups that a new item goes into. Without a document the frame shows a copy of the main menu; the item is seen
/// there, but only lasts in the main menu itself.
std::vector<HMENU> PopupsInMenuBars(HMENU hMainMenu, const char* lpszName)
{
    std::vector<HMENU> popups;
    const HMENU hShownMenu = GetShownMenu();
    if (hShownMenu)
        popups.push_back(FindOrMakePopup(hShownMenu, lpszName));
    if (hMainMenu && hMainMenu != hShownMenu)
        popups.push_back(FindOrMakePopup(hMainMenu, lpszName));
    return popups;
}

std::vector<HMENU> PopupsInContextMenus(const CMenu* pBar, const char* lpszName)
{
    CString strText;
    const HMENU hPopup = pBar ? FindSubMenuByName(pBar->GetSafeHmenu(), lpszName, strText) : nullptr;
    return hPopup ? std::vector{hPopup} : std::vector<HMENU>{};
}

void SetFrameMenu(const CMDIFrameWnd& frame, HMENU hMenuBar, HMENU hWindowPopup)
{
    SendMessage(frame.m_hWndMDIClient, WM_MDISETMENU, reinterpret_cast<WPARAM>(hMenuBar),
                reinterpret_cast<LPARAM>(hWindowPopup));
}

} // namespace

BOOL WCustomizeMgr::AddTavikMenuItem(const char* lpszPopup, const char* lpszCategory, const char* lpszCommand,
                                     BOOL bContextMenu, int)
{
    const std::vector<HMENU> popups =
        bContextMenu ? PopupsInContextMenus(GetMainContextMenu(), lpszPopup) : PopupsInMenuBars(m_hMainMenu, lpszPopup);
    const UINT nID = !popups.empty() && m_pIDManager ? m_pIDManager->AllocateID(lpszCategory, lpszCommand) : 0;
    if (nID != 0)
        for (const HMENU hPopup : popups)
            AppendMenu(hPopup, MF_STRING, nID, lpszCommand);
    if (!bContextMenu)
        RedrawMenuBar();
    return nID != 0;
}

BOOL WCustomizeMgr::RemoveCmdFromMainMenu(UINT nID)
{
    RemoveAndReleaseCommand(m_hMainMenu, nID);
    WMenuPage::SetDynamicMenusChanged(TRUE);

    // The ID may now be given to another command, which an item left in a copy would run.
    for (const HMENU hCopy : {GetNoDocumentMenu(), m_hEmbeddingMenu, m_hIPServerMenu, m_hIPMenu})
        ReplaceCommandInMenu(kReplaceInPopups | kReplaceByNothing, hCopy, nID, 0, nullptr);
    RedrawMenuBar();
    return TRUE;
}

void WCustomizeMgr::DeallocateMenu(HMENU hMenu)
{
    if (m_pIDManager)
        ForEachCommand(hMenu, [this](HMENU, int, UINT nID) { m_pIDManager->DeAllocateID(nID); });
}

void WCustomizeMgr::BeginMainMenuUpdate(HMENU hMenu, UINT nFlags)
{
    if (const CMDIFrameWnd* pFrame = GetMDIMainFrame(); pFrame && GetShownMenu() == hMenu)
    {
        m_hTemporaryMenu = CreateMenu();
        SetFrameMenu(*pFrame, m_hTemporaryMenu, nullptr);
    }

    // A maximised document window only lends its system menu, which must not be destroyed with the rest.
    if (IsDocumentWindowControl(hMenu, 0))
        RemoveMenu(hMenu, 0, MF_BYPOSITION);

    if (nFlags & kReleaseDynamicIDs)
        DeallocateMenu(hMenu);
    EmptyMenu(hMenu);
}

void WCustomizeMgr::EndMainMenuUpdate(HMENU hMenu)
{
    const CMDIFrameWnd* pFrame = GetMDIMainFrame();
    if (!pFrame)
        return;

    if (m_hTemporaryMenu)
    {
        SetFrameMenu(*pFrame, hMenu, FindStandardPopup(hMenu, IDS_MENU_WINDOW).hMenu);
        DestroyMenu(std::exchange(m_hTemporaryMenu, nullptr));
    }
    SendMessage(pFrame->m_hWndMDIClient, WM_MDIREFRESHMENU, 0, 0);
}
