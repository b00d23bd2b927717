/*
 * Hosts document windows in an MDI client and lets the active one determine the menu, title,
 * accelerators and command handling. The client is created in OnCreateClient, and MDIGetActive is
 * the question on which most of the rest depends. Menu changes end in ShowMenuBar, which hands the
 * client both the bar and the popup that lists the open windows. On destruction the children go
 * first, while the client and the default menu are still there.
 */
#include <tvkfwk/frames/MDIFrameWnd.h>

#include <tvkfwk/documents/DocTemplate.h>
#include <tvkfwk/documents/Document.h>
#include <tvkfwk/frames/MDIChildWnd.h>
#include <tvkfwk/module/Module.h>
#include <tvkfwk/module/StandardIds.h>

IMPLEMENT_DYNCREATE(CMDIFrameWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CMDIFrameWnd, CFrameWnd)
    ON_WM_DESTROY()
    ON_COMMAND(ID_WINDOW_NEW, &CMDIFrameWnd::OnWindowNew)
    ON_COMMAND_RANGE(ID_WINDOW_ARRANGE, ID_WINDOW_TILE_VERT, &CMDIFrameWnd::OnWindowCommand)
    ON_UPDATE_COMMAND_UI_RANGE(ID_WINDOW_NEW, ID_WINDOW_TILE_VERT, &CMDIFrameWnd::OnUpdateWindowCommand)
END_MESSAGE_MAP()

namespace
{

// A null popup has an item count of -1, so the loop does not run. A submenu entry reports an ID of
// -1, which lies outside the range.
bool HasWindowCommand(HMENU hPopup)
{
    for (int n = 0; n < ::GetMenuItemCount(hPopup); ++n)
    {
        const UINT nID = ::GetMenuItemID(hPopup, n);
        if (nID >= ID_WINDOW_NEW && nID <= ID_WINDOW_TILE_VERT)
            return true;
    }
    return false;
}

/// The client also holds the title windows of minimised children.
CMDIChildWnd* FindAnyChild(HWND hClient)
{
    for (HWND hWnd = ::GetWindow(hClient, GW_CHILD); hWnd; hWnd = ::GetWindow(hWnd, GW_HWNDNEXT))
    {
        if (CMDIChildWnd* pChild = DYNAMIC_DOWNCAST(CMDIChildWnd, CWnd::FromHandlePermanent(hWnd)))
            return pChild;
    }
    return nullptr;
}

} // namespace

BOOL CMDIFrameWnd::OnCreateClient(LPCREATESTRUCT pCreate, CCreateContext*)
{
    return CreateClient(pCreate, CMenu::FromHandle(GetWindowMenuPopup(::GetMenu(m_hWnd))));
}

BOOL CMDIFrameWnd::CreateClient(LPCREATESTRUCT, CMenu* pWindowMenu)
{
    constexpr DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS | MDIS_ALLCHILDSTYLES;
    // The client adds its list of children to this popup and numbers them upwards from
    // AFX_IDM_FIRST_MDICHILD, the limit that the status line prompts also test.
    CLIENTCREATESTRUCT client{HandleOf(pWindowMenu), AFX_IDM_FIRST_MDICHILD};
    // The pane ID makes the frame's layout give the client the space that the bars leave.
    m_hWndMDIClient = ::CreateWindowEx(WS_EX_CLIENTEDGE, "MDICLIENT", nullptr, style, 0, 0, 0, 0, m_hWnd,
                                       reinterpret_cast<HMENU>(AFX_IDW_PANE_FIRST), AfxGetInstanceHandle(), &client);
    return m_hWndMDIClient && m_client.SubclassWindow(m_hWndMDIClient);
}

LRESULT CMDIFrameWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The client handle is still null for messages that arrive before OnCreateClient, and
    // DefFrameProc accepts that.
    return ::DefFrameProc(m_hWnd, m_hWndMDIClient, message, wParam, lParam);
}

void CMDIFrameWnd::OnDestroy()
{
    // The documents go first, so that none of them brings its shared menu back to be destroyed with the frame.
    while (CMDIChildWnd* pChild = FindAnyChild(m_hWndMDIClient))
        pChild->DestroyWindow();
    CFrameWnd::OnDestroy();
}

// Can be called before the client exists, and then reports no child and not maximised.
CMDIChildWnd* CMDIFrameWnd::MDIGetActive(BOOL* pbMaximized) const
{
    BOOL bMaximized = FALSE;
    const LRESULT active =
        m_hWndMDIClient ? ::SendMessage(m_hWndMDIClient, WM_MDIGETACTIVE, 0, reinterpret_cast<LPARAM>(&bMaximized)) : 0;
    if (pbMaximized)
        *pbMaximized = bMaximized;
    return DYNAMIC_DOWNCAST(CMDIChildWnd, FromHandlePermanent(reinterpret_cast<HWND>(active)));
}

// Never null: without a child the main frame stands in, so callers can go on to ask for a
// document.
CFrameWnd* CMDIFrameWnd::GetActiveFrame()
{
    CFrameWnd* const pChild = MDIGetActive();
    return pChild ? pChild : this;
}

void CMDIFrameWnd::MDIActivate(CWnd* pChild)
{
    ::SendMessage(m_hWndMDIClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(pChild->m_hWnd), 0);
}

void CMDIFrameWnd::MDIMaximize(CWnd* pChild)
{
    ::SendMessage(m_hWndMDIClient, WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(pChild->m_hWnd), 0);
}

void CMDIFrameWnd::MDICascade()
{
    ::SendMessage(m_hWndMDIClient, WM_MDICASCADE, 0, 0);
}

void CMDIFrameWnd::MDITile(int nType)
{
    ::SendMessage(m_hWndMDIClient, WM_MDITILE, nType, 0);
}

void CMDIFrameWnd::MDIIconArrange()
{
    ::SendMessage(m_hWndMDIClient, WM_MDIICONARRANGE, 0, 0);
}

// The message map limits the IDs to the arranging commands, so what reaches the last branch is one
// of the two ways of tiling.
void CMDIFrameWnd::OnWindowCommand(UINT nID)
{
    if (nID == ID_WINDOW_ARRANGE)
        MDIIconArrange();
    else if (nID == ID_WINDOW_CASCADE)
        MDICascade();
    else
        MDITile(nID == ID_WINDOW_TILE_HORZ ? MDITILE_HORIZONTAL : MDITILE_VERTICAL);
}

void CMDIFrameWnd::OnWindowNew()
{
    // Without a child, or with a document that has no template, there is nothing to open a second
    // window from.
    CDocument* const pDoc = GetActiveFrame()->GetActiveDocument();
    if (!pDoc || !pDoc->GetDocTemplate())
        return;
    if (CFrameWnd* pFrame = pDoc->GetDocTemplate()->CreateNewFrame(pDoc, GetActiveFrame()))
        pFrame->InitialUpdateFrame(pDoc, TRUE);
}

void CMDIFrameWnd::OnUpdateWindowCommand(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(MDIGetActive() != nullptr);
}

// Recognises the popup by its command IDs and not by its caption, so translated menus work too.
// The search runs from the right, and the rightmost match wins.
HMENU CMDIFrameWnd::GetWindowMenuPopup(HMENU hMenuBar)
{
    for (int n = ::GetMenuItemCount(hMenuBar) - 1; n >= 0; --n)
    {
        if (HasWindowCommand(::GetSubMenu(hMenuBar, n)))
            return ::GetSubMenu(hMenuBar, n);
    }
    return nullptr;
}

void CMDIFrameWnd::ShowMenuBar(HMENU hMenuBar)
{
    if (!hMenuBar)
        return;
    ::SendMessage(m_hWndMDIClient, WM_MDISETMENU, reinterpret_cast<WPARAM>(hMenuBar),
                  reinterpret_cast<LPARAM>(GetWindowMenuPopup(hMenuBar)));
    // The system does not redraw the bar after WM_MDISETMENU.
    DrawMenuBar();
}

void CMDIFrameWnd::OnUpdateFrameMenu(HMENU hMenuAlt)
{
    // The child picks the menu and calls ShowMenuBar directly, so this does not call itself in a
    // circle.
    if (CMDIChildWnd* pChild = MDIGetActive())
        pChild->OnUpdateFrameMenu(hMenuAlt);
    else
        ShowMenuBar(hMenuAlt ? hMenuAlt : m_hMenuDefault);
}

void CMDIFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    // The system adds the title of a maximised window itself.
    BOOL bMaximized = FALSE;
    const CMDIChildWnd* const pChild = MDIGetActive(&bMaximized);
    // With an ordinary child the title becomes "Editor - Letter". With a maximised one only
    // "Editor" is set, so that the document does not appear twice.
    UpdateFrameTitleForDocument(bAddToTitle && pChild && !bMaximized ? pChild->GetActiveDocument() : nullptr);
}

BOOL CMDIFrameWnd::PreTranslateMessage(MSG* pMsg)
{
    // Messages other than keys cannot be accelerators and skip the search for the active child.
    if (pMsg->message < WM_KEYFIRST || pMsg->message > WM_KEYLAST)
        return CFrameWnd::PreTranslateMessage(pMsg);

    const CMDIChildWnd* const pChild = MDIGetActive();
    // The child's keys come before the frame's own. The command is sent to this frame, and
    // OnCmdMsg leads it back to the child.
    if (pChild && pChild->m_hAccelTable && ::TranslateAccelerator(m_hWnd, pChild->m_hAccelTable, pMsg))
        return TRUE;
    // The MDI keys, such as Ctrl+F4, come last, so that an accelerator table can redefine them.
    return CFrameWnd::PreTranslateMessage(pMsg) || ::TranslateMDISysAccel(m_hWndMDIClient, pMsg);
}

// The order is the active child's view, the child, this frame and finally the application.
BOOL CMDIFrameWnd::OnCmdMsg(MappedMessage& message)
{
    CMDIChildWnd* const pChild = MDIGetActive();
    return (pChild && pChild->OnCmdMsg(message)) || CFrameWnd::OnCmdMsg(message);
}
