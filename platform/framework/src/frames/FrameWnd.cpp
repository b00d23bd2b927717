/*
 * Carries a frame window from creation to deletion and ties its view, title, menus and
 * accelerators together. LoadFrame leads through Create to CreateFrameWindow, and while the window
 * is being created OnCreate picks up the create context, makes the view and lays out the frame.
 * InitialUpdateFrame is meant to follow, since it chooses the active view and shows the frame.
 * From then on that view receives the focus and has the first chance at commands. Frames must be
 * allocated with new, because PostNcDestroy deletes them.
 */
#include <tvkfwk/frames/FrameWnd.h>

#include <tvkfwk/application/WinApp.h>
#include <tvkfwk/bars/ControlBar.h>
#include <tvkfwk/documents/Document.h>
#include <tvkfwk/documents/View.h>
#include <tvkfwk/module/Resources.h>

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_CLOSE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_ERASEBKGND()
    ON_WM_SETFOCUS()
    ON_WM_ACTIVATE()
    ON_WM_NCACTIVATE()
    ON_WM_ENABLE()
    ON_WM_INITMENUPOPUP()
    ON_WM_MENUSELECT()
    ON_MESSAGE(WM_SETMESSAGESTRING, &CFrameWnd::OnSetMessageString)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, &CFrameWnd::OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

const CRect CFrameWnd::rectDefault(CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT);

CFrameWnd::~CFrameWnd()
{
    // A bar object may outlive its frame, so its pointer back to the frame is cleared.
    for (CControlBar* pBar : m_controlBars)
        pBar->m_pDockSite = nullptr;
}

LPCSTR CFrameWnd::GetIconWndClass(UINT nIDResource)
{
    const HICON hIcon = LoadResourceIcon(nIDResource);
    return AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW), ::GetSysColorBrush(COLOR_WINDOW),
                               hIcon ? hIcon : ::LoadIcon(nullptr, IDI_APPLICATION));
}

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!cs.lpszClass)
        cs.lpszClass = GetIconWndClass(0);
    // Keeps the frame from painting over its views and bars.
    cs.style |= WS_CLIPCHILDREN;
    return CWnd::PreCreateWindow(cs);
}

BOOL CFrameWnd::CreateFrameWindow(DWORD dwExStyle, LPCSTR pszClassName, DWORD dwStyle, const RECT& rect, HWND hParent,
                                  HMENU hMenu, CCreateContext* pContext)
{
    // Passed through a member, because OnCreate runs inside CreateEx and takes it from there.
    m_pCreateContext = pContext;
    // In rectDefault both edges are CW_USEDEFAULT, so subtracting them would give a size of 0 by
    // 0. The marker itself is passed on as the size instead.
    const CSize size = rect.left == CW_USEDEFAULT ? CSize(CW_USEDEFAULT, CW_USEDEFAULT) : CRect(rect).Size();
    return CreateEx(dwExStyle, pszClassName, m_strTitle, dwStyle, rect.left, rect.top, size.cx, size.cy, hParent,
                    hMenu);
}

BOOL CFrameWnd::Create(LPCSTR pszClassName, LPCSTR pszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                       LPCSTR pszMenuName, DWORD dwExStyle, CCreateContext* pContext)
{
    m_strTitle = pszWindowName;
    const HMENU hMenu = pszMenuName ? ::LoadMenu(AfxFindResourceHandle(pszMenuName, RT_MENU), pszMenuName) : nullptr;
    m_hMenuDefault = hMenu;
    if (CreateFrameWindow(dwExStyle, pszClassName, dwStyle, rect, HandleOf(pParentWnd), hMenu, pContext))
        return TRUE;
    // After a failure the frame object may already have deleted itself, so only the local handle
    // is used. The destroyed window may have taken the menu with it, hence the check.
    if (::IsMenu(hMenu))
        ::DestroyMenu(hMenu);
    return FALSE;
}

// The title is the first line of the string that shares the frame's resource ID. A missing
// accelerator table does not make the call fail.
BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    const CString title = CString::FromResource(nIDResource).SpanExcluding("\n");
    if (!Create(GetIconWndClass(nIDResource), title, dwDefaultStyle, rectDefault, pParentWnd,
                MAKEINTRESOURCE(nIDResource), 0, pContext))
        return FALSE;
    LoadAccelTable(MAKEINTRESOURCE(nIDResource));
    return TRUE;
}

BOOL CFrameWnd::LoadAccelTable(LPCSTR pszResourceName)
{
    m_hAccelTable = ::LoadAccelerators(AfxFindResourceHandle(pszResourceName, RT_ACCELERATOR), pszResourceName);
    return m_hAccelTable != nullptr;
}

int CFrameWnd::OnCreate(LPCREATESTRUCT pCreate)
{
    // The exchange clears the member, so that no pointer to the caller's context is left behind
    // after creation. Returning -1 makes the system destroy the window.
    if (CWnd::OnCreate(pCreate) == -1 || !OnCreateClient(pCreate, std::exchange(m_pCreateContext, nullptr)))
        return -1;
    // A derived frame has yet to create its status bar. A frame inside or owned by another leaves the line alone.
    if (!pCreate->hwndParent)
        PostMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE);
    RecalcLayout();
    return 0;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext)
{
    // Having no context or no view class is a success: the frame simply starts without a view.
    return !pContext || !pContext->m_pNewViewClass || CreateView(*pContext);
}

// The view is created under AFX_IDW_PANE_FIRST. By that ID the layout gives it the space that the
// bars leave, and InitialUpdateFrame finds it.
CView* CFrameWnd::CreateView(CCreateContext& context)
{
    // A frame inside another window has a sunken edge around it already.
    const DWORD dwBorder = GetStyle() & WS_CHILD ? 0 : WS_BORDER;
    auto* const pView = static_cast<CView*>(context.m_pNewViewClass->CreateObject());
    const bool bCreated = pView && pView->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | dwBorder, CRect(), this,
                                                 AFX_IDW_PANE_FIRST, &context);
    return bCreated ? pView : nullptr;
}

void CFrameWnd::OnClose()
{
    DestroyWindow();
}

void CFrameWnd::OnDestroy()
{
    // The window takes its menu with it, and only its own may go.
    if (m_hMenuDefault && ::GetMenu(m_hWnd) != m_hMenuDefault && ::IsMenu(m_hMenuDefault))
        ::SetMenu(m_hWnd, m_hMenuDefault);
    CWnd::OnDestroy();
}

void CFrameWnd::PostNcDestroy()
{
    delete this;
}

void CFrameWnd::ActivateFrame(int nCmdShow)
{
    // With -1 a minimised frame is restored and any other is shown in its present state.
    if (nCmdShow == -1)
        nCmdShow = IsIconic() ? SW_RESTORE : SW_SHOW;
    ShowWindow(nCmdShow);
    if (IsWindowVisible() && !IsIconic())
        BringWindowToTop();
}

void CFrameWnd::InitialUpdateFrame(CDocument*, BOOL bMakeVisible)
{
    // Set without notification, because the view is told of its activation at the end, once the
    // frame is visible.
    if (!m_pViewActive)
        SetActiveView(DYNAMIC_DOWNCAST(CView, GetDlgItem(AFX_IDW_PANE_FIRST)), FALSE);
    if (m_pViewActive)
        m_pViewActive->OnInitialUpdate();
    OnUpdateFrameTitle(TRUE);
    if (!bMakeVisible)
        return;

    const CWinApp* pApp = AfxGetApp();
    // Only the first showing of the main window obeys the show command given to the application.
    const bool bFirstShow = pApp && pApp->m_pMainWnd == this && !IsWindowVisible();
    ActivateFrame(bFirstShow ? pApp->m_nCmdShow : -1);
    if (m_pViewActive)
        m_pViewActive->OnActivateView(TRUE, m_pViewActive, m_pViewActive);
}

// The pointer changes before either view is told, so both find the new state if they ask the
// frame. The former view hears of it before the new one. Setting the same view again notifies
// nobody.
void CFrameWnd::SetActiveView(CView* pView, BOOL bNotify)
{
    CView* const pFormer = std::exchange(m_pViewActive, pView);
    if (pFormer == pView || !bNotify)
        return;
    if (pFormer)
        pFormer->OnActivateView(FALSE, pView, pFormer);
    if (pView)
        pView->OnActivateView(TRUE, pView, pFormer);
}

CDocument* CFrameWnd::GetActiveDocument() const
{
    return m_pViewActive ? m_pViewActive->GetDocument() : nullptr;
}

void CFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    UpdateFrameTitleForDocument(bAddToTitle ? GetActiveDocument() : nullptr);
}

void CFrameWnd::UpdateFrameTitleForDocument(const CDocument* pDoc)
{
    if (!(GetStyle() & FWS_ADDTOTITLE))
        return;
    const CString name = pDoc ? pDoc->GetTitle() : CString();
    // "Editor" with the document "Letter" gives "Editor - Letter". If either part is empty, the
    // separator is left out.
    const CString caption = m_strTitle + (m_strTitle.IsEmpty() || name.IsEmpty() ? "" : " - ") + name;
    SetWindowText(caption);
}

// SetMenu does not destroy the menu that it replaces, which is why OnDestroy can put the default
// one back.
void CFrameWnd::OnUpdateFrameMenu(HMENU hMenuAlt)
{
    ::SetMenu(m_hWnd, hMenuAlt ? hMenuAlt : m_hMenuDefault);
}

void CFrameWnd::OnSetFocus(CWnd* pOldWnd)
{
    if (m_pViewActive)
        m_pViewActive->SetFocus();
    else
        CWnd::OnSetFocus(pOldWnd);
}

BOOL CFrameWnd::OnEraseBkgnd(CDC* pDC)
{
    // An active view covers the client area, so claiming that the background is erased avoids
    // flicker.
    return m_pViewActive || CWnd::OnEraseBkgnd(pDC);
}

BOOL CFrameWnd::PreTranslateMessage(MSG* pMsg)
{
    // The accelerators are tried only after the base class has declined the message.
    return CWnd::PreTranslateMessage(pMsg) || (m_hAccelTable && ::TranslateAccelerator(m_hWnd, m_hAccelTable, pMsg));
}

// The route without the application, which CMDIChildWnd uses as it stands. The first handler that
// takes the message ends it.
BOOL CFrameWnd::RouteToViewAndFrame(MappedMessage& message)
{
    return (m_pViewActive && m_pViewActive->OnCmdMsg(message)) || CWnd::OnCmdMsg(message);
}

BOOL CFrameWnd::OnCmdMsg(MappedMessage& message)
{
    return RouteToViewAndFrame(message) || (AfxGetApp() && AfxGetApp()->OnCmdMsg(message));
}
