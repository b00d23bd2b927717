#include <tvkui/cellbar/CellBarMiniFrameWnd.h>

#include <tvkui/cellbar/CellBar.h>

#include <tvkctl/environment/Screen.h>
#include <tvkfwk/frames/FrameStyles.h>
#include <tvkfwk/scopes/ScopedValue.h>

IMPLEMENT_DYNCREATE(WCellBarMiniFrameWnd, CMiniFrameWnd)

BEGIN_MESSAGE_MAP(WCellBarMiniFrameWnd, CMiniFrameWnd)
    ON_WM_CLOSE()
    ON_WM_NCLBUTTONDOWN()
    ON_WM_NCLBUTTONDBLCLK()
    ON_WM_ACTIVATE()
    ON_WM_MOUSEACTIVATE()
END_MESSAGE_MAP()

namespace
{

constexpr DWORD FRAME_STYLE =
    WS_POPUP | WS_SYSMENU | FWS_SNAPTOBARS | MFS_BLOCKSYSMENU | MFS_MOVEFRAME | MFS_4THICKFRAME | MFS_SYNCACTIVE;

bool IsBorder(UINT nHitTest)
{
    return nHitTest >= HTSIZEFIRST && nHitTest <= HTSIZELAST;
}

} // namespace

WCellBarMiniFrameWnd::WCellBarMiniFrameWnd()
{
    HideWhenInactive(FALSE);
}

void WCellBarMiniFrameWnd::AddPlugIns()
{
    AddPlugIn<WPopupPlugIn>();
}

BOOL WCellBarMiniFrameWnd::Create(CWnd* pParent, DWORD dwBarStyle, const CRect& rect)
{
    const bool bPopup = m_pCellBar && m_pCellBar->InPopupMode();
    DWORD dwStyle = FRAME_STYLE | (bPopup ? 0 : WS_CAPTION);
    if (dwBarStyle & CELLBAR_FRAME_SIZABLE)
        dwStyle &= ~MFS_MOVEFRAME;
    const LPCSTR pszClass =
        AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW), ::GetSysColorBrush(COLOR_BTNFACE));

    // There is nothing to fit yet. A failed creation deletes the object, so no scope may hold the flag.
    m_bInRecalcLayout = TRUE;
    if (!CreateEx(0, pszClass, "", dwStyle, rect, pParent))
        return FALSE;
    m_bInRecalcLayout = FALSE;
    if (!bPopup)
        TrimSystemMenu();
    return TRUE;
}

void WCellBarMiniFrameWnd::TrimSystemMenu()
{
    CMenu* const pMenu = GetSystemMenu(FALSE);
    if (!pMenu)
        return;
    pMenu->DeleteMenu(SC_SIZE, MF_BYCOMMAND);
    CString strHide;
    if (strHide.LoadString(AFX_IDS_HIDE))
    {
        pMenu->DeleteMenu(SC_CLOSE, MF_BYCOMMAND);
        pMenu->AppendMenu(MF_STRING, SC_CLOSE, strHide);
    }
}

BOOL WCellBarMiniFrameWnd::PreTranslateMessage(MSG* pMsg)
{
    return PopupPreTranslateMessage(pMsg) || CMiniFrameWnd::PreTranslateMessage(pMsg);
}

void WCellBarMiniFrameWnd::RecalcLayout(BOOL bNotify)
{
    if (m_bInRecalcLayout)
        return;
    CMiniFrameWnd::RecalcLayout(bNotify);
    if (!m_pCellBar)
        return;
    if (m_pCellBar->GetWindowText() != GetWindowText())
        SetWindowText(m_pCellBar->GetWindowText());

    // A frame that has grown since its place was saved, or was saved on a larger screen, would be out of reach.
    CRect rect = GetWindowRect();
    if (AdjustRectForMultiScreens(rect))
    {
        SetWindowPos(nullptr, rect.left, rect.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        m_pCellBar->FloatingFrameMoved(rect.TopLeft());
    }
}

void WCellBarMiniFrameWnd::OnClose()
{
    if (m_pCellBar)
        m_pCellBar->ShowCellBar(FALSE);
    else
        CMiniFrameWnd::OnClose();
}

CFrameWnd* WCellBarMiniFrameWnd::TopLevelFrame() const
{
    return m_pCellBar ? m_pCellBar->GetTopLevelFrame() : nullptr;
}

void WCellBarMiniFrameWnd::OnNcLButtonDown(UINT nHitTest, CPoint ptScreen)
{
    WTavikCellBar* const pBar = m_pCellBar;
    if (pBar && (nHitTest == HTCAPTION || IsBorder(nHitTest)))
    {
        TopLevelFrame()->SetActiveWindow();
        // Docking the bar closes this frame, so nothing here may be touched afterwards.
        if (nHitTest == HTCAPTION)
            pBar->StartDrag(ptScreen);
        else
            pBar->StartResize(nHitTest, ptScreen);
        return;
    }
    CMiniFrameWnd::OnNcLButtonDown(nHitTest, ptScreen);
}

void WCellBarMiniFrameWnd::OnNcLButtonDblClk(UINT nHitTest, CPoint ptScreen)
{
    if (WTavikCellBar* pBar = m_pCellBar; pBar && nHitTest == HTCAPTION)
    {
        TopLevelFrame()->SetActiveWindow();
        pBar->ToggleDockPos();
        return;
    }
    CMiniFrameWnd::OnNcLButtonDblClk(nHitTest, ptScreen);
}

void WCellBarMiniFrameWnd::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized)
{
    CMiniFrameWnd::OnActivate(nState, pWndOther, bMinimized);
    if (nState == WA_INACTIVE && m_pCellBar && m_pCellBar->InPopupMode())
        m_pCellBar->KillPopupPalette();
}

int WCellBarMiniFrameWnd::OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message)
{
    if (m_pCellBar && !m_pCellBar->GetGetFocus() && !m_pCellBar->InPopupMode())
        TopLevelFrame()->SetActiveWindow();
    if (IsBorder(nHitTest))
        return MA_NOACTIVATE;
    return CMiniFrameWnd::OnMouseActivate(pDesktopWnd, nHitTest, message);
}
