#include <tvkui/frames/MiniFrameWnd.h>

#include "frames/FloatingResize.h"

#include <tvkui/frames/ResourceIds.h>
#include <tvkui/toolbar/FlyoutBar.h>
#include <tvkui/toolbar/ToolBar.h>

#include <tvkfwk/application/WinApp.h>

IMPLEMENT_DYNCREATE(WTavikMiniFrameWnd, CMiniDockFrameWnd)

BEGIN_MESSAGE_MAP(WTavikMiniFrameWnd, CMiniDockFrameWnd)
    ON_WM_NCHITTEST()
    ON_WM_NCLBUTTONDOWN()
    ON_WM_NCLBUTTONDBLCLK()
    ON_WM_WINDOWPOSCHANGING()
    ON_WM_CLOSE()
END_MESSAGE_MAP()

namespace
{

constexpr DWORD FLYOUT_FRAME_STYLE = WS_POPUP | MFS_SYNCACTIVE | MFS_4THICKFRAME | MFS_MOVEFRAME | FWS_SNAPTOBARS;
constexpr DWORD TOOLBAR_FRAME_STYLE =
    WS_POPUP | WS_SYSMENU | WS_THICKFRAME | MFS_SYNCACTIVE | MFS_BLOCKSYSMENU | FWS_SNAPTOBARS;

/// Turns a corner into the nearer of its two edges.
LRESULT WithoutCorners(LRESULT nHit, CPoint pt, const CRect& window)
{
    const bool bLeft = nHit == HTTOPLEFT || nHit == HTBOTTOMLEFT;
    const bool bTop = nHit == HTTOPLEFT || nHit == HTTOPRIGHT;
    if (!bLeft && !bTop && nHit != HTBOTTOMRIGHT)
        return nHit;

    const int nToSide = bLeft ? pt.x - window.left : window.right - pt.x;
    const int nToEnd = bTop ? pt.y - window.top : window.bottom - pt.y;
    if (nToSide < nToEnd)
        return bLeft ? HTLEFT : HTRIGHT;
    return bTop ? HTTOP : HTBOTTOM;
}

bool IsEdge(UINT nHit)
{
    return nHit == HTLEFT || nHit == HTRIGHT || nHit == HTTOP || nHit == HTBOTTOM;
}

} // namespace

WTavikMiniFrameWnd::WTavikMiniFrameWnd()
{
    HideWhenInactive(FALSE);
}

void WTavikMiniFrameWnd::AddPlugIns()
{
    AddPlugIn<WPopupPlugIn>();
}

BOOL WTavikMiniFrameWnd::Create(CWnd* pParent, DWORD dwBarStyle, CControlBar* pBar)
{
    const bool bFlyout = pBar && pBar == WTavikToolBar::GetFlyoutBar();
    const DWORD dwCaption = WTavikToolBar::AreCaptionsOn(pParent) ? WS_CAPTION : 0;
    const LPCSTR pszClass =
        AfxRegisterWndClass(CS_DBLCLKS | (bFlyout ? CS_SAVEBITS : 0), ::LoadCursor(nullptr, IDC_ARROW));
    const auto* pFlyout = bFlyout ? static_cast<const WFlyoutBar*>(pBar) : nullptr;
    const DWORD dwExStyle = pFlyout && pFlyout->CreateWithTopMostFrame() ? WS_EX_TOPMOST : 0;
    return CreateWithDockBar(dwExStyle, pszClass, bFlyout ? FLYOUT_FRAME_STYLE : TOOLBAR_FRAME_STYLE | dwCaption,
                             pParent, dwBarStyle, IDS_TAVIK_HIDE_TOOLBAR);
}

WTavikToolBar* WTavikMiniFrameWnd::GetToolBar() const
{
    return DYNAMIC_DOWNCAST(WTavikToolBar, GetFirstBar());
}

BOOL WTavikMiniFrameWnd::PreTranslateMessage(MSG* pMsg)
{
    return PopupPreTranslateMessage(pMsg) || CMiniDockFrameWnd::PreTranslateMessage(pMsg);
}

LRESULT WTavikMiniFrameWnd::OnNcHitTest(CPoint ptScreen)
{
    return WithoutCorners(CMiniDockFrameWnd::OnNcHitTest(ptScreen), ptScreen, GetWindowRect());
}

// Docking the toolbar destroys this frame, so neither handler may touch it afterwards.
void WTavikMiniFrameWnd::OnNcLButtonDown(UINT nHitTest, CPoint ptScreen)
{
    WTavikToolBar* const pBar = GetToolBar();
    if (pBar && nHitTest == HTCAPTION)
        pBar->StartDrag(ptScreen);
    else if (pBar && IsEdge(nHitTest))
        TrackFloatingResize(*this, *pBar, nHitTest, ptScreen);
    else
        CMiniDockFrameWnd::OnNcLButtonDown(nHitTest, ptScreen);
}

void WTavikMiniFrameWnd::OnNcLButtonDblClk(UINT nHitTest, CPoint ptScreen)
{
    if (WTavikToolBar* pBar = GetToolBar(); pBar && nHitTest == HTCAPTION)
        pBar->RestorePreviousDockState();
    else
        CMiniDockFrameWnd::OnNcLButtonDblClk(nHitTest, ptScreen);
}

void WTavikMiniFrameWnd::OnWindowPosChanging(WINDOWPOS* pPosition)
{
    // Whoever looks at the new place later finds all of it there, not only the half that changes.
    const CRect window = GetWindowRect();
    const UINT nKept = pPosition->flags & (SWP_NOMOVE | SWP_NOSIZE);
    if (nKept == SWP_NOMOVE)
    {
        pPosition->x = window.left;
        pPosition->y = window.top;
    }
    else if (nKept == SWP_NOSIZE)
    {
        pPosition->cx = window.Width();
        pPosition->cy = window.Height();
    }
    CMiniDockFrameWnd::OnWindowPosChanging(pPosition);
}

void WTavikMiniFrameWnd::OnClose()
{
    if (WTavikToolBar* pBar = GetToolBar())
        pBar->DiscardAllItems();
    CMiniDockFrameWnd::OnClose();
    // The customisation sheet's list of bars learns of it at idle time, which its modal loop may keep waiting.
    if (WTavikToolBar::InCustomizeMode())
        AfxGetApp()->OnIdle(0);
}
