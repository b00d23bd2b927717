// Where the cell bar is: docked in its holder, floating in its own frame, or open as a popup palette.

#include <tvkui/cellbar/CellBar.h>

#include <tvkui/cellbar/CellBarMiniFrameWnd.h>

#include <tvkfwk/bars/DockBar.h>

namespace
{

// Cleared before a side's own bits are set, so that nothing of the previous side remains.
constexpr DWORD DOCKED_CLEARED_BITS = CBRS_ALIGN_ANY | CBRS_BORDER_ANY;

/// The control-bar styles of the bar and of its holder on a side.
struct SideStyles
{
    DockPos position;
    DWORD dwBar;
    DWORD dwHolder;
};

// The borders are drawn by the bar, while the holder gets the alignment alone. There is no row for
// DOCKPOS_FLOATING, which SetBorderStyles deals with before it searches the table.
constexpr SideStyles SIDE_STYLES[] = {
    {DOCKPOS_TOP, CBRS_ALIGN_TOP | CBRS_BORDER_TOP | CBRS_BORDER_3D, CBRS_ALIGN_TOP},
    {DOCKPOS_BOTTOM, CBRS_ALIGN_BOTTOM | CBRS_BORDER_BOTTOM | CBRS_BORDER_3D, CBRS_ALIGN_BOTTOM},
    {DOCKPOS_LEFT, CBRS_ALIGN_LEFT | CBRS_BORDER_TOP | CBRS_BORDER_BOTTOM | CBRS_BORDER_LEFT | CBRS_BORDER_3D,
     CBRS_ALIGN_LEFT},
    {DOCKPOS_RIGHT, CBRS_ALIGN_RIGHT | CBRS_BORDER_TOP | CBRS_BORDER_BOTTOM | CBRS_BORDER_RIGHT | CBRS_BORDER_3D,
     CBRS_ALIGN_RIGHT},
};

constexpr UINT SWP_MOVE_ONLY = SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE;

} // namespace

// The class of the parent window tells whether the bar is in a frame, so no separate flag has to
// be kept in step. An open popup palette counts as well. Callers also use this after FloatCellBar
// to learn whether it worked.
WCellBarMiniFrameWnd* WTavikCellBar::GetFloatingFrame() const
{
    return m_hWnd ? DYNAMIC_DOWNCAST(WCellBarMiniFrameWnd, GetParent()) : nullptr;
}

void WTavikCellBar::SetBorderStyles(DockPos position)
{
    if (position == DOCKPOS_FLOATING)
    {
        // The holder keeps its last docked style, as the bar is not in it.
        SetBarStyle((GetBarStyle() & ~CBRS_BORDER_ANY) | CBRS_ALIGN_ANY | CBRS_FLOATING);
        return;
    }
    for (const SideStyles& side : SIDE_STYLES)
    {
        if (side.position != position)
            continue;
        SetBarStyle((GetBarStyle() & ~(DOCKED_CLEARED_BITS | CBRS_FLOATING)) | side.dwBar);
        m_holder.SetBarStyle((m_holder.GetBarStyle() & ~DOCKED_CLEARED_BITS) | side.dwHolder);
    }
}

// Changes the position for good, unlike the popup palette, which comes back to where it was. The
// members and border styles are set first, as the moves and layouts after them rely on the new
// state. Passing the present position again is allowed and applies it anew, but makes it the
// previous position too.
void WTavikCellBar::SetDockPos(DockPos position)
{
    const DockPos previous = std::exchange(m_dockPos, position);
    m_previousDockPos = previous;
    SetBorderStyles(position);
    if (previous == DOCKPOS_FLOATING && position != DOCKPOS_FLOATING)
        DockCellBar();

    if (position == DOCKPOS_FLOATING)
    {
        // Read before the bar changes its parent, because IsWindowVisible depends on the parents
        // as well, and a new frame is not shown yet.
        const bool bVisible = IsWindowVisible() && !m_bShowPending;
        FloatCellBar();
        if (WCellBarMiniFrameWnd* pFrame = GetFloatingFrame())
        {
            pFrame->SetWindowPos(nullptr, m_nXFloatPos, m_nYFloatPos, 0, 0, SWP_MOVE_ONLY);
            // The frame gets its size before it is shown, so it does not appear in a wrong one.
            pFrame->RecalcLayout(TRUE);
            if (bVisible)
                pFrame->ShowWindow(SW_SHOWNA);
        }
    }
    else
        PlaceHolderInZOrder();
    LayoutChanged();
}

void WTavikCellBar::PlaceHolderInZOrder()
{
    CFrameWnd* const pFrame = GetTopLevelFrame();
    // A top or a bottom holder is placed by the top dock bar, a left or a right one by the left
    // dock bar.
    const UINT nDockBarID = IsVerticalPosition(m_dockPos) ? AFX_IDW_DOCKBAR_LEFT : AFX_IDW_DOCKBAR_TOP;
    CControlBar* const pDockBar = pFrame ? pFrame->GetControlBar(nDockBarID) : nullptr;
    if (!pDockBar || !m_holder.m_hWnd)
        return;
    // Just before the dock bar, the holder is offered the frame's room first and takes the outer strip.
    const HWND hBefore = ::GetWindow(pDockBar->m_hWnd, GW_HWNDPREV);
    // SetWindowPos puts a window behind the one it is given, so the holder goes behind the dock
    // bar's predecessor: from A, dock bar comes A, holder, dock bar. If the holder is that
    // predecessor, nothing is left to do. A dock bar without a predecessor needs wndTop.
    if (hBefore == m_holder.m_hWnd)
        return;
    m_holder.SetWindowPos(hBefore ? CWnd::FromHandle(hBefore) : &CWnd::wndTop, 0, 0, 0, 0,
                          SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// Gives the bar a docked start, with the bottom in place of floating. Before Create only the
// members are set, and Create then uses the position. SetDockPos leaves the old position in
// m_previousDockPos, so that member is set last.
void WTavikCellBar::InitializeDockPosition(DockPos position)
{
    const DockPos docked = position == DOCKPOS_FLOATING ? DOCKPOS_BOTTOM : position;
    if (m_bCreated)
        SetDockPos(docked);
    m_dockPos = docked;
    m_previousDockPos = DOCKPOS_FLOATING;
}

void WTavikCellBar::ToggleDockPos()
{
    if (m_bPopupMode)
        GetTopLevelFrame()->SetFocus();
    else if (IsFloating())
        SetDockPos(IsDockedPosition(m_previousDockPos) ? m_previousDockPos : DOCKPOS_BOTTOM);
    else
    {
        // A bar that has never floated has no place of its own yet: it starts where it is, not in the screen's corner.
        if (!HasFloatShape())
        {
            const CRect bar = GetWindowRect();
            m_nXFloatPos = bar.left;
            m_nYFloatPos = bar.top;
        }
        SetDockPos(DOCKPOS_FLOATING);
    }
}

// Makes the frame and moves the bar into it, but neither sizes nor shows it. If the frame cannot
// be created, the bar keeps its parent. A frame that exists is used again.
void WTavikCellBar::FloatCellBar()
{
    if (GetFloatingFrame())
        return;
    auto* const pFrame = new WCellBarMiniFrameWnd;
    pFrame->SetCellBar(this);
    // The palette's frame cannot be resized by the user, a floating bar's can.
    const DWORD dwFrameStyle = m_bPopupMode ? 0 : WCellBarMiniFrameWnd::CELLBAR_FRAME_SIZABLE;
    if (!pFrame->Create(GetTopLevelFrame(), dwFrameStyle, CRect()))
        return;
    pFrame->SetOwner(GetOwner());
    SetParent(pFrame);
}

// Also serves a bar that has no frame, which is then only fitted to the holder.
void WTavikCellBar::DockCellBar()
{
    WCellBarMiniFrameWnd* const pFrame = GetFloatingFrame();
    if (pFrame)
    {
        pFrame->ShowWindow(SW_HIDE);
        // The bar leaves the frame before the frame closes, since destroying a window destroys its
        // children. The close is posted and so takes place after this call has returned.
        SetParent(&m_holder);
        pFrame->SetCellBar(nullptr);
        pFrame->PostMessage(WM_CLOSE);
    }
    const CRect room = m_holder.GetClientRect();
    SetWindowPos(nullptr, 0, 0, room.Width(), room.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    RepositionControls();
}

void WTavikCellBar::LayOutFloatingFrame()
{
    if (WCellBarMiniFrameWnd* pFrame = GetFloatingFrame())
        pFrame->RecalcLayout(TRUE);
}

void WTavikCellBar::FloatingFrameMoved(CPoint topLeft)
{
    // The palette's place is not the floating bar's.
    if (m_bPopupMode)
        return;
    m_nXFloatPos = topLeft.x;
    m_nYFloatPos = topLeft.y;
}

void WTavikCellBar::ShowFloatingFrame(bool bShow)
{
    WCellBarMiniFrameWnd* const pFrame = GetFloatingFrame();
    if (!pFrame)
        return;
    if (bShow)
    {
        pFrame->RecalcLayout(TRUE);
        pFrame->ShowWindow(SW_SHOWNA);
    }
    else
        pFrame->ShowWindow(SW_HIDE);
}

// Opens the palette for the time being: m_popupLaunchPos keeps the position to return to, and
// m_previousDockPos is not touched. A floating bar stays in its frame and is only laid out again.
void WTavikCellBar::LaunchPopupPalette()
{
    if (m_bPopupMode)
        return;
    m_bPopupMode = TRUE;
    m_popupLaunchPos = std::exchange(m_dockPos, DOCKPOS_FLOATING);
    if (m_popupLaunchPos == DOCKPOS_FLOATING)
    {
        LayOutFloatingFrame();
        RepositionControls();
        SetFocus();
        return;
    }

    // The place is taken while the bar is still docked, because the palette is to open over it.
    const CRect place = m_holder.GetWindowRect();
    SetBorderStyles(DOCKPOS_FLOATING);
    FloatCellBar();
    WCellBarMiniFrameWnd* const pFrame = GetFloatingFrame();
    if (!pFrame)
    {
        // Puts back the position and styles changed above.
        KillPopupPalette();
        return;
    }
    OnLaunchPopup();
    pFrame->RecalcLayout(TRUE);
    const CSize size = pFrame->GetWindowRect().Size();
    // The palette keeps the docked bar's outer edge and grows inward. At the right, a holder that
    // ends at 1000 and a palette 200 wide give a left edge of 800.
    const CPoint topLeft(m_popupLaunchPos == DOCKPOS_RIGHT ? place.right - size.cx : place.left,
                         m_popupLaunchPos == DOCKPOS_BOTTOM ? place.bottom - size.cy : place.top);
    pFrame->SetWindowPos(nullptr, topLeft.x, topLeft.y, 0, 0, SWP_MOVE_ONLY | SWP_SHOWWINDOW);
    RepositionControls();
    SetFocus();
}

void WTavikCellBar::KillPopupPalette()
{
    if (!m_bPopupMode)
        return;
    OnKillPopup();
    m_bPopupMode = FALSE;
    // The position has to be back before the layout below, which would otherwise still treat a
    // docked bar as floating.
    m_dockPos = m_popupLaunchPos;
    if (IsDockedPosition(m_dockPos))
    {
        SetBorderStyles(m_dockPos);
        DockCellBar();
    }
    else
    {
        LayOutFloatingFrame();
        RepositionControls();
    }
    // What the user chose in the palette stays in sight in the smaller bar.
    m_pGrid->EnsureVisible(m_pGrid->GetSelectedCellIndex());
}

void WTavikCellBar::GetFloatingClientRect(CRect& rect)
{
    const int nMargin = static_cast<int>(m_nBarMargin);
    if (!HasFloatShape())
    {
        // SetDragRects calls this method in turn, but only for a bar that has a floating shape.
        // This branch runs only without one, so the two do not call each other endlessly.
        if (m_horizontalOutline.IsRectEmpty())
            SetDragRects();
        CRect cells = m_horizontalOutline;
        cells.DeflateRect(nMargin, nMargin);
        m_pGrid->AdjustGridRect(cells);
        const CSize cell = m_pGrid->GetCellSize();
        // Only whole cells count, and at least one. Cells of 18 by 18 in an area of 300 by 40 give
        // 16 columns and 2 rows, which is 32 places. If 48 are needed, a scroll bar 17 wide leaves
        // 283, and so 15 columns.
        m_nFloatCols = std::max<int>(1, cells.Width() / cell.cx);
        m_nFloatRows = std::max<int>(1, cells.Height() / cell.cy);
        m_bFloatScrollBar = m_nFloatCols * m_nFloatRows < m_pGrid->GetNumberOfPlacesNeeded() &&
                            cells.Width() >= GridSizeFor(1, -1, true).cx;
        if (m_bFloatScrollBar)
            m_nFloatCols = std::max<int>(1, (cells.Width() - ::GetSystemMetrics(SM_CXVSCROLL)) / cell.cx);
    }
    const CSize grid = GridSizeFor(m_nFloatCols, m_nFloatRows, m_bFloatScrollBar);
    // The rectangle starts at 0, 0, and the caller moves it to its place.
    rect = CRect(CPoint(), grid + CSize(2 * nMargin, 2 * nMargin));
}

// Turns a client rectangle into the frame's outer one. A real frame is made for this, because the
// borders and the caption depend on its style, and is destroyed straight after. If it cannot be
// created, rect stays as it was.
void WTavikCellBar::CalculateFloatingFrameRect(CRect& rect)
{
    auto* const pFrame = new WCellBarMiniFrameWnd;
    const DWORD dwFrameStyle = m_bPopupMode ? 0 : WCellBarMiniFrameWnd::CELLBAR_FRAME_SIZABLE;
    if (!pFrame->Create(GetTopLevelFrame(), dwFrameStyle, rect))
        return;
    pFrame->CalcWindowRect(&rect, CWnd::adjustBorder);
    pFrame->DestroyWindow();
}
