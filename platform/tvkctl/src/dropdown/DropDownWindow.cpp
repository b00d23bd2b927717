/*
 * Opens a popup window at a button and tells its launcher when it is gone. LaunchDropDown creates
 * the window from a runtime class; loss of activation, Escape or CloseDropDown destroys it, and
 * PostNcDestroy then calls Closed and deletes the object. The launcher thus only borrows the
 * pointer, and whichever side goes first clears the link to itself.
 */
#include <tvkctl/dropdown/DropDownWindow.h>

#include <tvkfwk/windows/WindowMessages.h>

IMPLEMENT_DYNAMIC(WDropDownWnd, CWnd)

BEGIN_MESSAGE_MAP(WDropDownWnd, CWnd)
    ON_WM_ACTIVATE()
    ON_WM_KEYDOWN()
END_MESSAGE_MAP()

namespace
{
constexpr DWORD WindowStyle = WS_POPUP | WS_BORDER;
constexpr DWORD WindowExStyle = WS_EX_TOOLWINDOW;

CRect PlaceBelowOrAbove(const CRect& button, CSize size)
{
    MONITORINFO monitor{.cbSize = sizeof monitor};
    ::GetMonitorInfo(::MonitorFromRect(&button, MONITOR_DEFAULTTONEAREST), &monitor);
    const CRect screen(monitor.rcWork);
    // Above is used only when below does not fit and above does: in a work area from 0 to 1040, a
    // button from 1000 to 1020 with a window 200 high gives a top of 800.
    const bool bBelow = button.bottom + size.cy <= screen.bottom || button.top - size.cy < screen.top;
    CPoint topLeft(button.left, bBelow ? button.bottom : button.top - size.cy);
    // The left limit is applied last, so a window wider than the work area keeps its left edge in
    // view.
    topLeft.x = std::max(screen.left, std::min(topLeft.x, screen.right - size.cx));
    return {topLeft, size};
}
} // namespace

BOOL WDropDownWnd::CreateDropDown(WDropDownWindowLauncher& launcher, CWnd* pOwner, const CRect& rcButton)
{
    m_pLauncher = &launcher;
    m_pOwner = pOwner;
    const CRect rect = PlaceBelowOrAbove(rcButton, GetDropDownSize());
    const HWND hOwner = pOwner ? ::GetAncestor(pOwner->m_hWnd, GA_ROOT) : nullptr;
    if (!CreateEx(WindowExStyle, AfxRegisterWndClass(CS_SAVEBITS, ::LoadCursor(nullptr, IDC_ARROW)), "", WindowStyle,
                  rect, CWnd::FromHandle(hOwner), 0))
        return FALSE;
    ShowWindow(SW_SHOW);
    SetFocus();
    return TRUE;
}

// The window deletes itself in PostNcDestroy, so callers must not touch it after this.
void WDropDownWnd::CloseDropDown()
{
    // Destroying the window takes the activation from it, which would close it again.
    if (m_hWnd && !std::exchange(m_bClosing, true))
        DestroyWindow();
}

void WDropDownWnd::OnActivate(UINT nState, CWnd* pOther, BOOL bMinimized)
{
    CWnd::OnActivate(nState, pOther, bMinimized);
    if (nState == WA_INACTIVE)
        CloseDropDown();
}

void WDropDownWnd::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == VK_ESCAPE)
        CloseDropDown();
    else
        CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
}

void WDropDownWnd::PostNcDestroy()
{
    if (m_pLauncher)
        std::exchange(m_pLauncher, nullptr)->Closed();
    delete this;
}

WDropDownWindowLauncher::~WDropDownWindowLauncher()
{
    if (WDropDownWnd* pWindow = std::exchange(m_pDropDown, nullptr))
    {
        // The window must not call back into a launcher that is going, and must not outlive its button.
        pWindow->m_pLauncher = nullptr;
        pWindow->CloseDropDown();
    }
}

BOOL WDropDownWindowLauncher::LaunchDropDown(CWnd* pParent, const CRect& rcButton)
{
    if (m_pDropDown || !pParent || !m_pClass || !m_pClass->IsDerivedFrom(RUNTIME_CLASS(WDropDownWnd)))
        return FALSE;
    // A click on the button takes the activation from an open window and so closes it first; this
    // test keeps the same click from opening it again.
    if (m_closed.ClosedJustNow())
        return FALSE;
    auto* pWindow = static_cast<WDropDownWnd*>(m_pClass->CreateObject());
    if (!pWindow)
        return FALSE;
    CRect screen = rcButton;
    pParent->ClientToScreen(&screen);
    // Stored before creation, so that a window closed in the course of it has its pointer cleared
    // by Closed instead of left dangling here.
    m_pDropDown = pWindow;
    if (!pWindow->CreateDropDown(*this, pParent, screen))
    {
        m_pDropDown = nullptr;
        return FALSE;
    }
    return TRUE;
}

void WDropDownWindowLauncher::CloseDropDown()
{
    if (m_pDropDown)
        m_pDropDown->CloseDropDown();
}

void WDropDownWindowLauncher::Closed()
{
    // Cleared first, so that OnDropDownClosed finds no open window.
    m_pDropDown = nullptr;
    m_closed.RecordClose();
    OnDropDownClosed();
}
