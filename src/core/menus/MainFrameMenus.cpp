/*
 * Gives access to the main window's menus, and tells the items that Windows adds for document
 * windows from the application's own, so that copying and saving can leave them out. The functions
 * that fetch a window or menu give null when there is none.
 */
#include "core/menus/MainFrameMenus.h"

#include <tvkfwk/application/WinApp.h>
#include <tvkfwk/frames/FrameIds.h>
#include <tvkfwk/frames/MDIFrameWnd.h>
#include <tvkui/core/CustomizeMgr.h>
#include <tvkui/core/MenuTools.h>
#include <tvkui/core/UiData.h>

namespace
{

/// The application's, not the calling thread's: the thread that loads the shortcut keys has none.
CWnd* MainWindow()
{
    const CWinApp* pApp = AfxGetApp();
    return pApp ? pApp->m_pMainWnd : nullptr;
}

} // namespace

CMDIFrameWnd* GetMDIMainFrame()
{
    const WCustomizeMgr* pManager = TVKUIGetCustomizeMgr();
    return pManager && pManager->IsMDITemplate() ? dynamic_cast<CMDIFrameWnd*>(MainWindow()) : nullptr;
}

HMENU GetShownMenu()
{
    const CWnd* pMainWindow = MainWindow();
    return pMainWindow ? ::GetMenu(pMainWindow->m_hWnd) : nullptr;
}

HMENU GetNoDocumentMenu()
{
    const CMDIFrameWnd* pFrame = GetMDIMainFrame();
    return pFrame ? pFrame->m_hMenuDefault : nullptr;
}

void RedrawMenuBar()
{
    if (const CWnd* pMainWindow = MainWindow())
        DrawMenuBar(pMainWindow->m_hWnd);
}

bool IsWindowListCommand(int nID)
{
    // The comparison has to be signed: as an unsigned number, the -1 of a popup would lie above
    // the first document's ID.
    return nID >= AFX_IDM_FIRST_MDICHILD;
}

bool IsInWindowList(HMENU hMenu, int nPosition)
{
    const UINT nID = GetMenuItemID(hMenu, nPosition);
    // A separator has ID 0 and counts by what follows it. When it is the last item, the next ID is
    // -1, so it does not belong to the list.
    return IsWindowListCommand(nID != 0 ? nID : GetMenuItemID(hMenu, nPosition + 1));
}

bool IsDocumentWindowControl(HMENU hMenu, int nPosition)
{
    // Windows puts the system menu at the front of the bar, without a text. An untitled popup at
    // another position is not taken for it.
    if (GetSubMenu(hMenu, nPosition))
        return nPosition == 0 && GetMenuItemText(hMenu, nPosition).IsEmpty();
    const UINT nID = GetMenuItemID(hMenu, nPosition);
    return nID == SC_MINIMIZE || nID == SC_RESTORE || nID == SC_CLOSE;
}
