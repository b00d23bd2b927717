/*
 * Makes a frame work as a document window inside a CMDIFrameWnd, which holds the menu bar, the
 * status bar and the client window. LoadFrame finds that main frame, borrows the menu and
 * accelerators of the document template and creates the window in the client area. Activation then
 * flows from the client window through OnMDIActivate to the view and to the main frame's menu and
 * title. LoadFrame has to succeed first, since the other methods use m_pMDIFrame unchecked.
 */
#include <tvkfwk/frames/MDIChildWnd.h>

#include <tvkfwk/application/WinThread.h>
#include <tvkfwk/documents/DocTemplate.h>
#include <tvkfwk/documents/View.h>
#include <tvkfwk/frames/MDIFrameWnd.h>

IMPLEMENT_DYNCREATE(CMDIChildWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CMDIChildWnd, CFrameWnd)
    ON_WM_SIZE()
    ON_WM_SETFOCUS()
    ON_WM_MDIACTIVATE()
END_MESSAGE_MAP()

BOOL CMDIChildWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    m_pMDIFrame = DYNAMIC_DOWNCAST(CMDIFrameWnd, pParentWnd ? pParentWnd : AfxGetThread()->m_pMainWnd);
    if (!m_pMDIFrame)
    {
        // No window exists yet whose destruction would delete the object, so it is deleted here.
        PostNcDestroy();
        return FALSE;
    }
    if (auto* pTemplate = DYNAMIC_DOWNCAST(CMultiDocTemplate, pContext ? pContext->m_pNewDocTemplate : nullptr))
    {
        m_hMenuShared = pTemplate->m_hMenuShared;
        m_hAccelTable = pTemplate->m_hAccelTable;
    }
    // Asked before creation, while the previously active child still answers. ActivateFrame uses
    // the result.
    m_pMDIFrame->MDIGetActive(&m_bStartMaximized);
    return CreateFrameWindow(WS_EX_MDICHILD, GetIconWndClass(nIDResource), dwDefaultStyle | WS_CHILD, rectDefault,
                             m_pMDIFrame->m_hWndMDIClient, nullptr, pContext);
}

BOOL CMDIChildWnd::DestroyWindow()
{
    if (!m_hWnd)
        return FALSE;
    // WM_MDIDESTROY ends in the deletion of this object, so the main frame is kept in a local.
    CMDIFrameWnd* const pFrame = m_pMDIFrame;
    ::SendMessage(pFrame->m_hWndMDIClient, WM_MDIDESTROY, reinterpret_cast<WPARAM>(m_hWnd), 0);
    pFrame->OnUpdateFrameMenu(nullptr);
    pFrame->OnUpdateFrameTitle(TRUE);
    return TRUE;
}

LRESULT CMDIChildWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::DefMDIChildProc(m_hWnd, message, wParam, lParam);
}

void CMDIChildWnd::MDIMaximize()
{
    m_pMDIFrame->MDIMaximize(this);
}

void CMDIChildWnd::ActivateFrame(int nCmdShow)
{
    // Used up by the first activation, so that later ones leave the window's state alone.
    const BOOL bMaximize = std::exchange(m_bStartMaximized, FALSE);
    CFrameWnd::ActivateFrame(nCmdShow == -1 && bMaximize ? SW_SHOWMAXIMIZED : nCmdShow);
    if (GetStyle() & WS_VISIBLE)
        m_pMDIFrame->MDIActivate(this);
    ::SendMessage(m_pMDIFrame->m_hWndMDIClient, WM_MDIREFRESHMENU, 0, 0);
}

CWnd* CMDIChildWnd::GetMessageBar()
{
    return m_pMDIFrame->GetMessageBar();
}

void CMDIChildWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    CFrameWnd::OnUpdateFrameTitle(bAddToTitle);
    m_pMDIFrame->OnUpdateFrameTitle(bAddToTitle);
}

void CMDIChildWnd::OnUpdateFrameMenu(HMENU hMenuAlt)
{
    // A child without a shared menu shows the main frame's default one.
    const HMENU hOwn = m_hMenuShared ? m_hMenuShared : m_pMDIFrame->m_hMenuDefault;
    m_pMDIFrame->ShowMenuBar(hMenuAlt ? hMenuAlt : hOwn);
}

BOOL CMDIChildWnd::PreTranslateMessage(MSG* pMsg)
{
    // Passes over CFrameWnd's accelerators: the main frame translates this child's table itself,
    // with its own window as the target.
    return CWnd::PreTranslateMessage(pMsg);
}

BOOL CMDIChildWnd::OnCmdMsg(MappedMessage& message)
{
    // The application is left out because the main frame asks it after its own handlers; trying it
    // here would put it ahead of them.
    return RouteToViewAndFrame(message);
}

void CMDIChildWnd::OnSize(UINT nType, int cx, int cy)
{
    // The MDI default handling must see the size change before the frame lays itself out.
    Default();
    CFrameWnd::OnSize(nType, cx, cy);
    m_pMDIFrame->OnUpdateFrameTitle(TRUE);
}

void CMDIChildWnd::OnSetFocus(CWnd* pOldWnd)
{
    // The default handling is what activates a document window that is given the focus.
    Default();
    if (GetActiveView())
        CFrameWnd::OnSetFocus(pOldWnd);
}

// When one child replaces another, the activated one sets the menu and the other leaves it alone.
// Only when no child follows does the main frame's default menu return.
void CMDIChildWnd::OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd*)
{
    if (CView* pView = GetActiveView())
        pView->OnActivateView(bActivate, pView, pView);
    if (bActivate)
    {
        OnUpdateFrameMenu(nullptr);
        m_pMDIFrame->OnUpdateFrameTitle(TRUE);
    }
    else if (!pActivateWnd)
        m_pMDIFrame->ShowMenuBar(m_pMDIFrame->m_hMenuDefault);
}
