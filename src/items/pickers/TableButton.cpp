// The table button: where its grid opens, how it grows and what it chooses.

#include <tvkui/items/TableButton.h>

#include <tvkfwk/gdi/DC.h>
#include <tvkfwk/gdi/SelectedObject.h>
#include <tvkfwk/scopes/ScopedValue.h>
#include <tvkui/core/UiData.h>
#include <tvkui/items/ResourceIds.h>
#include <tvkui/toolbar/FlyoutBar.h>
#include <tvkui/toolbar/ToolBar.h>

#include <algorithm>
#include <utility>

namespace
{
constexpr DWORD kPopupStyle = WS_POPUP | WS_VISIBLE | WS_BORDER | WS_SYSMENU;
constexpr int kHeaderPadding = 8;
/// The window's border and the last line of the cell frames.
constexpr int kFrameExtra = 3;

/// The cells counted from an anchor towards a coordinate: each whose near edge is at or before it.
int CellsFrom(int nAnchor, int nCoordinate, int nCellSize, bool bForwards, int nShown)
{
    const int nDistance = bForwards ? nCoordinate - nAnchor : nAnchor - nCoordinate;
    if (nDistance < 0 || nCellSize <= 0)
        return 0;
    return std::min(nDistance / nCellSize + 1, nShown);
}

/// How many cells fit from an edge of the window to a point, and to the screen's edge.
int CellsNeeded(int nFromEdge, int nCellSize)
{
    return nCellSize > 0 ? std::max(0, nFromEdge) / nCellSize + 1 : 0;
}
} // namespace

WTBITableColButton::WTBITableColButton() = default;

WTBITableColButton::~WTBITableColButton()
{
    if (m_pPopup && m_pPopup->m_hWnd)
        m_pPopup->DestroyWindow();
}

WTavikToolBarItem* WTBITableColButton::ConstructItem()
{
    return new WTBITableColButton;
}

void WTBITableColButton::SetRowColMax(int nColumns, int nRows)
{
    m_nColMax = std::max(1, nColumns);
    m_nRowMax = std::max(1, nRows);
}

BOOL WTBITableColButton::GetDisplayString(CString& strText, int nRows, int nColumns)
{
    CString strUnit;
    if (!m_nIndicatorString || (nRows == 0 && nColumns == 0) || !strUnit.LoadString(m_nIndicatorString))
    {
        strText.LoadString(IDS_TAVIK_TABLE_NO_SELECTION);
        return TRUE;
    }
    if (m_bColumnsOnly)
        strText.Format("%d %s", nColumns, strUnit.GetString());
    else
        strText.Format("(%d x %d) %s", nRows, nColumns, strUnit.GetString());
    return TRUE;
}

CSize WTBITableColButton::WindowSize(int nColumns, int nRows) const
{
    return {nColumns * m_nColSize + kFrameExtra, nRows * m_nRowSize + m_nHeaderSize + kFrameExtra};
}

void WTBITableColButton::CalculateTablePopup(CRect* pRect)
{
    {
        CString strText;
        GetDisplayString(strText, 0, 0);
        CClientDC dc(nullptr);
        const SelectedObject font(dc, GetTvkUiData()->GetDialogFont());
        m_nHeaderSize = dc.GetTextExtent(strText).cy + kHeaderPadding;
    }

    m_shown = {m_nColNum, m_nColNum};
    const CSize start = WindowSize(m_nColNum, m_nColNum);
    const int nFullHeight = m_bColumnsOnly ? start.cy + m_nHeaderSize : WindowSize(1, m_nRowMax).cy;
    const int nFullWidth = WindowSize(m_nColMax, 1).cx;
    const CRect button = *pRect;

    const int nBelow = ::GetSystemMetrics(SM_CYSCREEN) - button.bottom;
    const int nAbove = button.top;
    if (nBelow > nFullHeight)
        m_bTopAligned = TRUE;
    else if (nAbove > nFullHeight)
        m_bTopAligned = FALSE;
    else
        m_bTopAligned = nAbove < nBelow;

    const int nRight = ::GetSystemMetrics(SM_CXSCREEN) - button.left;
    const int nLeft = button.left;
    if (nRight > nFullWidth)
        m_bLeftAligned = TRUE;
    else if (nLeft > nFullWidth)
        m_bLeftAligned = FALSE;
    else
        m_bLeftAligned = nLeft < nRight;

    const int y = m_bTopAligned ? button.bottom : button.top - start.cy;
    const int x = m_bLeftAligned ? button.left : button.right - start.cx;
    *pRect = CRect(CPoint(x, y), start);
}

CPoint WTBITableColButton::ToScreen(CPoint ptClient) const
{
    if (HasBarWindow())
        m_pParentBar->ClientToScreen(&ptClient);
    return ptClient;
}

// The mouse

BOOL WTBITableColButton::OnTBLButtonDown(UINT, CPoint point)
{
    if (m_bTracking || !m_bEnabled || !HasBarWindow() || !ShowPopup())
        return TRUE;
    WTavikToolBar::CancelToolTips();
    HoldFlyout();
    m_pParentBar->SetItemCapture(this);
    SetPushState(TRUE);
    if (!OpenPopup(point))
    {
        ClearSettings();
        return TRUE;
    }
    m_bTracking = TRUE;
    Invalidate();
    return TRUE;
}

BOOL WTBITableColButton::OpenPopup(CPoint ptPress)
{
    CRect rect = GetRect();
    m_pParentBar->ClientToScreen(&rect);
    CalculateTablePopup(&rect);
    if (!m_pPopup)
    {
        auto pPopup = std::make_unique<WColWnd>(*this);
        if (!pPopup->CreateEx(WS_EX_TOOLWINDOW, "STATIC", "", kPopupStyle, rect, nullptr, 0))
            return FALSE;
        m_pPopup = std::move(pPopup);
    }
    else
        m_pPopup->SetWindowPos(&CWnd::wndTop, rect.left, rect.top, rect.Width(), rect.Height(), SWP_SHOWWINDOW);
    // The press is on the button, beside the grid's anchor corner: nothing is selected yet, whichever way it grows.
    CPoint ptClient = ToScreen(ptPress);
    m_pPopup->ScreenToClient(&ptClient);
    m_pPopup->SetLastPoint(ptClient);
    m_pPopup->SetActiveWindow();
    m_pPopup->Invalidate(TRUE);
    return TRUE;
}

BOOL WTBITableColButton::OnTBMouseMove(UINT, CPoint point)
{
    if (HasCapture() && m_bTracking && m_pPopup)
        GrowTowards(ToScreen(point));
    return TRUE;
}

void WTBITableColButton::GrowTowards(CPoint ptScreen)
{
    const CRect popup = m_pPopup->GetWindowRect();
    CSize shown = m_shown;
    if (!m_bColumnsOnly)
    {
        const int nRoom = m_bTopAligned ? ::GetSystemMetrics(SM_CYSCREEN) - popup.top : popup.bottom;
        const int nFitting = (nRoom - m_nHeaderSize - kFrameExtra) / std::max(1, m_nRowSize);
        const bool bBeyond =
            m_bTopAligned ? ptScreen.y > popup.bottom - m_nHeaderSize : ptScreen.y < popup.top + m_nHeaderSize;
        const int nNeeded = CellsNeeded(m_bTopAligned ? ptScreen.y - popup.top : popup.bottom - ptScreen.y, m_nRowSize);
        if (bBeyond)
            shown.cy = std::max<int>(shown.cy, std::min({nNeeded, m_nRowMax, nFitting}));
    }
    {
        const int nRoom = m_bLeftAligned ? ::GetSystemMetrics(SM_CXSCREEN) - popup.left : popup.right;
        const int nFitting = (nRoom - kFrameExtra) / std::max(1, m_nColSize);
        const bool bBeyond = m_bLeftAligned ? ptScreen.x > popup.right : ptScreen.x < popup.left;
        const int nNeeded =
            CellsNeeded(m_bLeftAligned ? ptScreen.x - popup.left : popup.right - ptScreen.x, m_nColSize);
        if (bBeyond)
            shown.cx = std::max<int>(shown.cx, std::min({nNeeded, m_nColMax, nFitting}));
    }

    if (shown != m_shown)
    {
        m_shown = shown;
        const CSize size = WindowSize(shown.cx, shown.cy);
        const int x = m_bLeftAligned ? popup.left : popup.right - size.cx;
        const int y = m_bTopAligned ? popup.top : popup.bottom - size.cy;
        m_pPopup->SetWindowPos(nullptr, x, y, size.cx, size.cy, SWP_SHOWWINDOW | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    CPoint ptClient = ptScreen;
    m_pPopup->ScreenToClient(&ptClient);
    m_pPopup->SetLastPoint(ptClient);
    m_pPopup->Invalidate(TRUE);
}

BOOL WTBITableColButton::OnTBLButtonUp(UINT, CPoint point)
{
    if (!HasCapture())
        return TRUE;
    // A release on the button leaves the grid open, to be chosen from with a click.
    if (GetRect().PtInRect(point))
        return TRUE;

    const BOOL bPressed = IsPressed();
    {
        const ScopedValue closing(m_bClosing, TRUE);
        m_pParentBar->ReleaseItemCapture();
    }
    if (bPressed && m_pPopup)
        CloseUpTableColWindow(ToScreen(point));
    SetPushState(FALSE);
    Invalidate();
    if (m_pPopup && m_pPopup->m_hWnd)
        m_pPopup->ShowWindow(SW_HIDE);
    m_bTracking = FALSE;
    ReleaseFlyout();
    return TRUE;
}

BOOL WTBITableColButton::OnTBRButtonUp(UINT, CPoint)
{
    return m_bTracking;
}

void WTBITableColButton::OnReleaseCapture()
{
    if (!m_bClosing)
        ClearSettings();
}

void WTBITableColButton::OnTBCancelMode()
{
    ClearSettings();
}

void WTBITableColButton::ClearSettings()
{
    if (HasCapture())
        m_pParentBar->ReleaseItemCapture();
    if (IsPressed())
    {
        SetPushState(FALSE);
        Invalidate();
    }
    if (m_pPopup && m_pPopup->m_hWnd)
        m_pPopup->ShowWindow(SW_HIDE);
    m_bTracking = FALSE;
    ReleaseFlyout();
}

// On a flyout

WFlyoutBar* WTBITableColButton::FlyoutOfButton() const
{
    WTavikToolBar* pFlyout = WTavikToolBar::GetFlyoutBar();
    return pFlyout && pFlyout == m_pParentBar ? static_cast<WFlyoutBar*>(pFlyout) : nullptr;
}

void WTBITableColButton::HoldFlyout()
{
    // The grid takes the focus, which closes a flyout: the flyout waits until the grid is done with.
    if (WFlyoutBar* pFlyout = FlyoutOfButton())
    {
        pFlyout->SetDelayDelete(TRUE);
        m_bHoldsFlyout = TRUE;
    }
}

void WTBITableColButton::ReleaseFlyout()
{
    // Then it closes, as after a click on any of its buttons; it frees the button once the handler has returned.
    if (WFlyoutBar* pFlyout = FlyoutOfButton(); pFlyout && std::exchange(m_bHoldsFlyout, FALSE))
    {
        pFlyout->SetDelayDelete(FALSE);
        WTavikToolBar::DeleteFlyout();
    }
}

// The choice

CSize WTBITableColButton::CellsAt(CPoint ptClient) const
{
    if (!m_pPopup)
        return {0, 0};
    const CRect grid = m_pPopup->GetGridArea();
    const int nColumns = m_bLeftAligned ? CellsFrom(grid.left, ptClient.x, m_nColSize, true, m_shown.cx)
                                        : CellsFrom(grid.right, ptClient.x, m_nColSize, false, m_shown.cx);
    int nRows = 0;
    if (m_bColumnsOnly)
        nRows = m_shown.cy;
    else
        nRows = m_bTopAligned ? CellsFrom(grid.top, ptClient.y, m_nRowSize, true, m_shown.cy)
                              : CellsFrom(grid.bottom, ptClient.y, m_nRowSize, false, m_shown.cy);
    if (nRows == 0 || nColumns == 0)
        return {0, 0};
    return {nColumns, nRows};
}

LRESULT WTBITableColButton::CloseUpTableColWindow(CPoint ptScreen)
{
    if (!m_pPopup || !m_pPopup->m_hWnd)
        return 0;
    CPoint ptClient = ptScreen;
    m_pPopup->ScreenToClient(&ptClient);
    const CSize cells = CellsAt(ptClient);
    const int nRows = m_bColumnsOnly ? 0 : cells.cy;
    return MAKELONG(nRows, cells.cx);
}
