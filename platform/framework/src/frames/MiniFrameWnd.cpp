/*
 * Implements small tool frames and, on top of them, the floating frames that hold docked control
 * bars. CMiniFrameWnd adjusts styles, hit testing and the smallest size according to its MFS
 * styles. CMiniDockFrameWnd adds a dock bar, fits itself around it through FWS_SNAPTOBARS and
 * takes its caption from the first bar. Its layout is blocked until the dock bar exists. Closing
 * it hides the bars and keeps the frame, unless there is no bar in it.
 */
#include <tvkfwk/frames/MiniFrameWnd.h>

IMPLEMENT_DYNCREATE(CMiniFrameWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CMiniFrameWnd, CFrameWnd)
    ON_WM_CREATE()
    ON_WM_NCHITTEST()
    ON_WM_GETMINMAXINFO()
    ON_WM_SYSCOMMAND()
END_MESSAGE_MAP()

namespace
{

/// The system uses the low bits of a system command itself.
constexpr UINT SYSTEM_COMMAND_MASK = 0xFFF0;

// Turns a corner into the horizontal edge beside it, so that dragging changes one dimension at a
// time: HTTOPLEFT becomes HTTOP.
LRESULT WithoutCorners(LRESULT nHit)
{
    if (nHit == HTTOPLEFT || nHit == HTTOPRIGHT)
        return HTTOP;
    return nHit == HTBOTTOMLEFT || nHit == HTBOTTOMRIGHT ? HTBOTTOM : nHit;
}

} // namespace

BOOL CMiniFrameWnd::CreateEx(DWORD dwExStyle, LPCSTR pszClassName, LPCSTR pszWindowName, DWORD dwStyle,
                             const RECT& rect, CWnd* pParentWnd)
{
    return CFrameWnd::Create(pszClassName, pszWindowName, dwStyle, rect, pParentWnd, nullptr, dwExStyle);
}

BOOL CMiniFrameWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    if (cs.style & (MFS_THICKFRAME | MFS_4THICKFRAME))
        cs.style |= WS_THICKFRAME;
    // Gives the small caption and keeps the frame off the taskbar.
    cs.dwExStyle |= WS_EX_TOOLWINDOW;
    return CFrameWnd::PreCreateWindow(cs);
}

int CMiniFrameWnd::OnCreate(LPCREATESTRUCT pCreate)
{
    if (CFrameWnd::OnCreate(pCreate) == -1)
        return -1;
    // Takes on the look of its family.
    SendMessage(WM_NCACTIVATE, FALSE);
    return 0;
}

LRESULT CMiniFrameWnd::OnNcHitTest(CPoint point)
{
    const LRESULT nHit = CFrameWnd::OnNcHitTest(point);
    // Only hits on the sizing border are reinterpreted.
    if (nHit < HTSIZEFIRST || nHit > HTSIZELAST)
        return nHit;
    // Tested before MFS_4THICKFRAME, so a frame with both styles, as CMiniDockFrameWnd::Create
    // makes, is moved by its border and not resized.
    if (GetStyle() & MFS_MOVEFRAME)
        return HTCAPTION;
    return GetStyle() & MFS_4THICKFRAME ? WithoutCorners(nHit) : nHit;
}

void CMiniFrameWnd::OnGetMinMaxInfo(MINMAXINFO* pInfo)
{
    // The system's minimum is wider than a bar of one column.
    CRect empty;
    // An empty client area grows to just the borders and caption, and that becomes the smallest
    // size.
    CalcWindowRect(&empty);
    pInfo->ptMinTrackSize = CPoint(empty.Size());
}

void CMiniFrameWnd::OnSysCommand(UINT nID, LPARAM lParam)
{
    CWnd* const pOwner = GetWindow(GW_OWNER);
    // The keyboard menu belongs to the owner, which is activated before the command is posted to
    // it. The full nID is passed on; the mask serves only the comparison.
    if (pOwner && (GetStyle() & MFS_BLOCKSYSMENU) && (nID & SYSTEM_COMMAND_MASK) == SC_KEYMENU)
    {
        pOwner->SetActiveWindow();
        pOwner->PostMessage(WM_SYSCOMMAND, nID, lParam);
    }
    else
        CFrameWnd::OnSysCommand(nID, lParam);
}

IMPLEMENT_DYNCREATE(CMiniDockFrameWnd, CMiniFrameWnd)

BEGIN_MESSAGE_MAP(CMiniDockFrameWnd, CMiniFrameWnd)
    ON_WM_CLOSE()
    ON_WM_MOUSEACTIVATE()
END_MESSAGE_MAP()

BOOL CMiniDockFrameWnd::Create(CWnd* pParent, DWORD dwBarStyle)
{
    constexpr DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | MFS_4THICKFRAME | MFS_MOVEFRAME | MFS_SYNCACTIVE |
                            MFS_BLOCKSYSMENU | FWS_SNAPTOBARS;
    return CreateWithDockBar(0, nullptr, style, pParent, dwBarStyle, AFX_IDS_HIDE);
}

BOOL CMiniDockFrameWnd::CreateWithDockBar(DWORD dwExStyle, LPCSTR pszClassName, DWORD dwStyle, CWnd* pParent,
                                          DWORD dwBarStyle, UINT nCloseTextID)
{
    // There is nothing to fit yet. A failed creation deletes the object, so no scope may hold the flag.
    m_bInRecalcLayout = TRUE;
    // OnEnable passes on only later changes, so a frame made while its parent is disabled must
    // start out disabled.
    if (!CreateEx(dwExStyle, pszClassName, "", dwStyle | (pParent->IsWindowEnabled() ? 0 : WS_DISABLED), rectDefault,
                  pParent))
        return FALSE;

    // A vertical bar calls for a dock bar aligned left; any other orientation gets the top.
    const DWORD dwAlignment = dwBarStyle & CBRS_ORIENT_VERT ? CBRS_ALIGN_LEFT : CBRS_ALIGN_TOP;
    if (!m_wndDockBar.Create(this,
                             WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | dwAlignment | (dwBarStyle & CBRS_FLOAT_MULTI),
                             AFX_IDW_DOCKBAR_FLOAT))
    {
        DestroyWindow();
        return FALSE;
    }
    // From here on layouts take effect. None is made here, because the frame has no bar yet.
    m_bInRecalcLayout = FALSE;
    TrimSystemMenu(nCloseTextID);
    return TRUE;
}

void CMiniDockFrameWnd::TrimSystemMenu(UINT nCloseTextID)
{
    CMenu* const pMenu = GetSystemMenu(FALSE);
    if (!pMenu)
        return;
    CString closeText;
    // The text is settled before the menu is emptied, since the fallback is read from the system's
    // own Close entry.
    if (!closeText.LoadString(nCloseTextID))
        pMenu->GetMenuString(SC_CLOSE, closeText, MF_BYCOMMAND);
    while (pMenu->GetMenuItemCount() > 0)
        pMenu->DeleteMenu(0, MF_BYPOSITION);
    pMenu->AppendMenu(MF_STRING, SC_CLOSE, closeText);
}

CControlBar* CMiniDockFrameWnd::GetFirstBar() const
{
    // The slots begin with a row break, and no row is empty.
    return m_wndDockBar.GetDockedControlBar(1);
}

void CMiniDockFrameWnd::RecalcLayout(BOOL bNotify)
{
    // The base class has the same guard, but the caption code below must be skipped too: during
    // creation m_wndDockBar has no window yet.
    if (m_bInRecalcLayout)
        return;
    CMiniFrameWnd::RecalcLayout(bNotify);
    const CControlBar* const pBar = GetFirstBar();
    // Set only when it differs, which spares the caption a needless redraw.
    if (pBar && pBar->GetWindowText() != GetWindowText())
        SetWindowText(pBar->GetWindowText());
}

// The bars are hidden one by one, and ShowControlBar hides the frame once none is visible. They
// stay docked here and can be shown again later.
void CMiniDockFrameWnd::OnClose()
{
    if (!GetFirstBar())
    {
        DestroyWindow();
        return;
    }
    for (int nPos = 0; nPos < m_wndDockBar.GetSlotCount(); ++nPos)
    {
        // Row breaks among the slots give null and are passed over.
        if (CControlBar* pBar = m_wndDockBar.GetDockedControlBar(nPos))
            ShowControlBar(pBar, FALSE, FALSE);
    }
}

int CMiniDockFrameWnd::OnMouseActivate(CWnd*, UINT, UINT)
{
    // The keyboard stays with the frame that the bar serves.
    const HWND hActive = ::GetActiveWindow();
    const HWND hOwner = ::GetWindow(m_hWnd, GW_OWNER);
    // The owner comes to the front only if the active window belongs to another owner chain or
    // there is none in this thread. Otherwise the activation stays where it is.
    if (hOwner && (!hActive || ::GetAncestor(hActive, GA_ROOTOWNER) != ::GetAncestor(hOwner, GA_ROOTOWNER)))
        ::SetForegroundWindow(hOwner);
    // Raises the frame without activating it. MA_NOACTIVATE still lets the click through to the
    // bar.
    SetWindowPos(&wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
    return MA_NOACTIVATE;
}
