// Dragging the cell bar to a side or into the open, and resizing its floating frame by whole cells.

#include <tvkui/cellbar/CellBar.h>

#include <tvkui/cellbar/CellBarMiniFrameWnd.h>

#include <tvkfwk/scopes/ScopedValue.h>
#include <tvkfwk/windows/DragOutline.h>
#include <tvkfwk/windows/MouseLoop.h>

#include <algorithm>

namespace
{

/// Keeps the cursor within a rectangle for a scope, and gives it back the room it had.
class CursorClip
{
public:
    // The old rectangle is read before the new one is set, as it could not be found out
    // afterwards.
    explicit CursorClip(const CRect& rect)
    {
        ::GetClipCursor(&m_previous);
        ::ClipCursor(&rect);
    }
    ~CursorClip() { ::ClipCursor(&m_previous); }
    // A copy would restore the old rectangle a second time, perhaps in the middle of another clip.
    CursorClip(const CursorClip&) = delete;
    CursorClip& operator=(const CursorClip&) = delete;

private:
    RECT m_previous{};
};

CRect WorkArea()
{
    CRect workArea;
    // If the system does not report the work area, the whole main screen serves instead.
    if (!::SystemParametersInfo(SPI_GETWORKAREA, 0, &workArea, 0))
        workArea = CRect(0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN));
    return workArea;
}

CRect CentredOn(CRect rect, CPoint point)
{
    rect.MoveToXY(point.x - rect.Width() / 2, point.y - rect.Height() / 2);
    return rect;
}

/// Where a dragged bar docks on a side: a band along the outer edge of that side's dock bar.
struct DockBand
{
    UINT nDockBarID;
    DockPos position;
};

// CanDock takes the first band that is hit, so the order decides in a corner: top and bottom come
// before left and right.
constexpr DockBand DOCK_BANDS[] = {{AFX_IDW_DOCKBAR_TOP, DOCKPOS_TOP},
                                   {AFX_IDW_DOCKBAR_BOTTOM, DOCKPOS_BOTTOM},
                                   {AFX_IDW_DOCKBAR_LEFT, DOCKPOS_LEFT},
                                   {AFX_IDW_DOCKBAR_RIGHT, DOCKPOS_RIGHT}};

CRect BandOf(CRect dockBar, DockPos position, int nBand)
{
    // A dock bar without any bars in it can have no length. One pixel is added, because otherwise
    // the band would be empty and could not be hit.
    if (!IsVerticalPosition(position) && dockBar.Width() == 0)
        ++dockBar.right;
    if (IsVerticalPosition(position) && dockBar.Height() == 0)
        ++dockBar.bottom;
    switch (position)
    {
    case DOCKPOS_TOP:
        return {dockBar.left, dockBar.top, dockBar.right, dockBar.top + nBand};
    case DOCKPOS_BOTTOM:
        return {dockBar.left, dockBar.bottom, dockBar.right, dockBar.bottom + nBand};
    case DOCKPOS_LEFT:
        return {dockBar.left, dockBar.top, dockBar.left + nBand, dockBar.bottom};
    default:
        return {dockBar.right, dockBar.top, dockBar.right + nBand, dockBar.bottom};
    }
}

} // namespace

// State of one drag, which lives on the stack of StartDrag. The target always belongs to ptLast,
// as Move sets both.
struct WTavikCellBar::Drag
{
    DockPos target;
    bool bNearStart = true;
    CPoint ptStart;
    CPoint ptLast;
};

// State of one resize. Each step starts again from the rectangles at the beginning, so the
// rounding to whole cells does not add up over many mouse moves.
struct WTavikCellBar::Resize
{
    UINT nHitTest;
    CPoint ptStart;
    CRect startClient; ///< Of the floating frame, on the screen.
    CRect startFrame;
    CRect client; ///< What the client area would become.
    CRect frame;  ///< The outline.
};

// Prepares the three outlines between which the drag switches: a strip across the main frame, a
// strip down it and the floating frame. The present form gets the window's real rectangle, the
// others are worked out.
void WTavikCellBar::SetDragRects()
{
    const CRect bar = GetWindowRect();
    CFrameWnd* const pTop = GetTopLevelFrame();
    CRect frameClient = pTop->GetClientRect();
    pTop->ClientToScreen(&frameClient);
    const CPoint origin = frameClient.TopLeft();
    const int nMargins = 2 * static_cast<int>(m_nBarMargin);

    if (WCellBarMiniFrameWnd* pFrame = GetFloatingFrame())
    {
        m_floatingOutline = pFrame->GetWindowRect();
        // A floating bar says nothing about its docked thickness, so that comes from the number of
        // docked lines and the margins.
        const CSize grid = GridSizeFor(m_nDockedRowsCols, m_nDockedRowsCols);
        m_horizontalOutline = CRect(origin, CSize(frameClient.Width(), grid.cy + nMargins));
        m_verticalOutline = CRect(origin, CSize(grid.cx + nMargins, frameClient.Height()));
        return;
    }

    if (IsVerticalPosition(m_dockPos))
    {
        // The strip keeps its thickness when it turns: a bar 40 wide at the left becomes a strip
        // 40 high.
        m_horizontalOutline = CRect(origin, CSize(frameClient.Width(), bar.Width()));
        m_verticalOutline = bar;
    }
    else
    {
        m_horizontalOutline = bar;
        m_verticalOutline = CRect(origin, CSize(bar.Height(), frameClient.Height()));
    }
    // The floating shape is the last one the bar had, or else the docked one; it starts where the bar is.
    CRect floating = bar;
    if (HasFloatShape())
    {
        GetFloatingClientRect(floating);
        floating.OffsetRect(bar.TopLeft());
    }
    // Up to here the rectangle is a client area, while the outline has to include the frame around
    // it.
    CalculateFloatingFrameRect(floating);
    m_floatingOutline = floating;
}

DockPos WTavikCellBar::CanDock(Drag& drag) const
{
    const int nReach = ::GetSystemMetrics(SM_CXHTHUMB);
    const CRect square(drag.ptLast.x - nReach, drag.ptLast.y - nReach, drag.ptLast.x + nReach, drag.ptLast.y + nReach);
    if (drag.bNearStart)
    {
        // Until the cursor has left the square around the start, the bar stays where it is, so a
        // shaky click does not move it. PtInRect leaves out the right and bottom edges: with a
        // reach of 17 and a start at 100, 117 is still near and 118 is not, while to the left 83
        // is already out.
        if (square.PtInRect(drag.ptStart))
            return m_dockPos;
        // Stays false for the rest of the drag, so coming back to the start is judged by the
        // bands.
        drag.bNearStart = false;
    }

    CFrameWnd* const pTop = GetTopLevelFrame();
    for (const DockBand& band : DOCK_BANDS)
    {
        const CControlBar* pDockBar = pTop->GetControlBar(band.nDockBarID);
        if (pDockBar && !(square & BandOf(pDockBar->GetWindowRect(), band.position, DOCK_BAND)).IsRectEmpty())
            return band.position;
    }
    // No band is near, so the bar would float.
    return DOCKPOS_FLOATING;
}

void WTavikCellBar::Move(Drag& drag, CPoint point)
{
    // Worked out before ptLast is overwritten, while CanDock below needs the new ptLast.
    const CSize moved = point - drag.ptLast;
    drag.ptLast = point;
    drag.target = CanDock(drag);

    const auto centreAcross = [&](CRect& rect, bool bVertically) {
        const CRect centred = CentredOn(rect, point);
        if (bVertically)
            rect.MoveToY(centred.top);
        else
            rect.MoveToX(centred.left);
    };
    // The outline in use follows the mouse step by step and keeps the spot where it was gripped.
    // The others are centred on the cursor, so that they are under it when the target changes.
    // While the bar would float, both strips are moved across their length only.
    if (drag.target == DOCKPOS_FLOATING)
    {
        centreAcross(m_horizontalOutline, true);
        centreAcross(m_verticalOutline, false);
        m_floatingOutline.OffsetRect(moved);
    }
    else if (!IsVerticalPosition(drag.target))
    {
        m_horizontalOutline.OffsetRect(0, moved.cy);
        centreAcross(m_verticalOutline, false);
        m_floatingOutline = CentredOn(m_floatingOutline, point);
    }
    else
    {
        centreAcross(m_horizontalOutline, true);
        m_verticalOutline.OffsetRect(moved.cx, 0);
        m_floatingOutline = CentredOn(m_floatingOutline, point);
    }
}

// Runs the whole drag and returns when it is over. Nothing but the outlines changes on the way,
// and EndDrag moves the bar afterwards.
void WTavikCellBar::StartDrag(CPoint ptScreen)
{
    if (m_bPopupMode)
    {
        GetTopLevelFrame()->SetFocus();
        return;
    }
    // Paints that are due are made before the outline appears. The drag is given up if
    // DispatchPendingPaints returns false.
    if (m_bDragging || !DispatchPendingPaints())
        return;

    // Reset on each way out, also by an exception.
    const ScopedValue dragging(m_bDragging, TRUE);
    Drag drag{.target = m_dockPos, .ptStart = ptScreen, .ptLast = ptScreen};
    SetDragRects();
    CRect shown;
    bool bEnded = false;
    {
        DragOutline outline;
        const CursorClip clip(WorkArea());
        const auto step = [&](CPoint point) {
            Move(drag, point);
            const bool bFloating = drag.target == DOCKPOS_FLOATING;
            shown = bFloating                         ? m_floatingOutline
                    : IsVerticalPosition(drag.target) ? m_verticalOutline
                                                      : m_horizontalOutline;
            outline.Show(shown, bFloating ? DragOutline::Look::Frame : DragOutline::Look::Thin);
        };
        // The first step runs before any mouse move, so the outline appears at once and shown has
        // a value even after a plain click.
        step(ptScreen);
        bEnded = MouseLoop{.onMove = [&](const MSG& msg) { step(msg.pt); }}.Run(*this).has_value();
    }
    // The block above has ended, so the outline object is gone and the cursor is free before
    // windows move. A loop without a result leaves the bar alone, and so does an outline equal to
    // the bar's own rectangle.
    if (bEnded && shown != GetWindowRect())
        EndDrag(drag);
}

void WTavikCellBar::EndDrag(const Drag& drag)
{
    if (drag.target == DOCKPOS_FLOATING)
    {
        // Stored before SetDockPos, which puts the new frame at exactly these coordinates.
        m_nXFloatPos = m_floatingOutline.left;
        m_nYFloatPos = m_floatingOutline.top;
        if (WCellBarMiniFrameWnd* pFrame = GetFloatingFrame())
            pFrame->SetWindowPos(nullptr, m_nXFloatPos, m_nYFloatPos, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        else
            SetDockPos(DOCKPOS_FLOATING);
    }
    else if (drag.target != m_dockPos)
        SetDockPos(drag.target);
    if (!m_pGrid->GetGetFocus())
        GetTopLevelFrame()->SetFocus();
}

void WTavikCellBar::StartResize(UINT nHitTest, CPoint ptScreen)
{
    WCellBarMiniFrameWnd* const pFrame = GetFloatingFrame();
    if (m_bPopupMode || m_bResizing || !pFrame || !DispatchPendingPaints())
        return;

    const ScopedValue resizing(m_bResizing, TRUE);
    // Brought to screen coordinates, as the mouse positions and the frame's rectangle are in them
    // too.
    CRect startClient = pFrame->GetClientRect();
    pFrame->ClientToScreen(&startClient);
    Resize resize{
        .nHitTest = nHitTest, .ptStart = ptScreen, .startClient = startClient, .startFrame = pFrame->GetWindowRect()};
    bool bEnded = false;
    {
        DragOutline outline;
        const auto step = [&](CPoint point) {
            ResizeTo(resize, point);
            outline.Show(resize.frame, DragOutline::Look::Frame);
        };
        step(ptScreen);
        bEnded = MouseLoop{.onMove = [&](const MSG& msg) { step(msg.pt); }}.Run(*this).has_value();
    }
    if (bEnded)
        EndResizing(resize);
}

// Works out the client area and the outline for a cursor position without touching any window.
// StartResize shows the outline, and EndResizing uses the last result.
void WTavikCellBar::ResizeTo(Resize& resize, CPoint point) const
{
    const int nMargin = static_cast<int>(m_nBarMargin);
    const CSize moved = point - resize.ptStart;
    // The left and right edges change the width, other hit codes the height.
    const bool bAcross = resize.nHitTest == HTLEFT || resize.nHitTest == HTRIGHT;
    const bool bFromStart = resize.nHitTest == HTLEFT || resize.nHitTest == HTTOP;
    CRect client = resize.startClient;

    // Worked out as for the right edge; the others are its mirror and transposition.
    const LayoutAxis axis(bAcross);
    CRect oriented = axis.Orient(client);
    const int nMoved = axis.Along(moved);
    (bFromStart ? oriented.left : oriented.right) += nMoved;
    // Least length along the drag: one column or one row of cells with the margins on both sides.
    const int nLeast = axis.Along(GridSizeFor(bAcross ? 1 : -1, bAcross ? -1 : 1)) + 2 * nMargin;
    const int nScrollBar = ::GetSystemMetrics(bAcross ? SM_CXVSCROLL : SM_CYHSCROLL);
    // Snapping starts only where a scroll bar would fit beside the least size. With a least size
    // of 22 and a scroll bar of 17, a length of 39 falls back to 22, and 40 is fitted to the
    // cells.
    if (oriented.Width() > nLeast + nScrollBar)
    {
        CRect cells = axis.Orient(oriented);
        cells.DeflateRect(nMargin, nMargin);
        const CSize snapped = axis.Orient(m_pGrid->GetRequiredGridSize(cells, bAcross));
        CRect inner = axis.Orient(cells);
        // The edge opposite the dragged one stays put. Take a client from 100 to 330, a margin of
        // 2 and a snapped length of 216: the cells start out as 102 to 328. Dragging the left edge
        // gives 112 to 328, with margins 110 to 330. Dragging the right one gives 102 to 318, with
        // margins 100 to 320.
        if (bFromStart)
            inner.left = inner.right - snapped.cx;
        else
            inner.right = inner.left + snapped.cx;
        inner.bottom = inner.top + snapped.cy;
        inner.InflateRect(nMargin, nMargin);
        oriented = inner;
    }
    else if (bFromStart)
        oriented.left = oriented.right - nLeast;
    else
        oriented.right = oriented.left + nLeast;
    client = axis.Orient(oriented);

    resize.client = client;
    resize.frame = resize.startFrame;
    // The frame grows by what the client grows on each side, so the borders and caption keep their
    // thickness. A client edge that goes from 100 to 88 moves the frame's left edge 12 to the
    // left.
    resize.frame.InflateRect(resize.startClient.left - client.left, resize.startClient.top - client.top,
                             client.right - resize.startClient.right, client.bottom - resize.startClient.bottom);
}

void WTavikCellBar::EndResizing(const Resize& resize)
{
    CRect cells = resize.client;
    cells.DeflateRect(m_nBarMargin, m_nBarMargin);
    m_pGrid->AdjustGridRect(cells);
    const CSize cell = m_pGrid->GetCellSize();
    // The shape is kept as counts of cells and not in pixels. Cells of 18 by 18 in an area of 90
    // by 54 give 5 columns and 3 rows. If 20 places are needed, a scroll bar 17 wide leaves 73,
    // and so 4 columns.
    m_nFloatCols = std::max<int>(1, cells.Width() / cell.cx);
    m_nFloatRows = std::max<int>(1, cells.Height() / cell.cy);
    m_bFloatScrollBar = m_nFloatCols * m_nFloatRows < m_pGrid->GetNumberOfPlacesNeeded() &&
                        cells.Width() >= GridSizeFor(1, -1, true).cx && m_nFloatRows >= 2;
    if (m_bFloatScrollBar)
        m_nFloatCols = std::max<int>(1, (cells.Width() - ::GetSystemMetrics(SM_CXVSCROLL)) / cell.cx);

    // Shape and place are stored before the frame is moved, so that the layouts this sets off find
    // the new values.
    m_nXFloatPos = resize.frame.left;
    m_nYFloatPos = resize.frame.top;
    if (WCellBarMiniFrameWnd* pFrame = GetFloatingFrame())
    {
        pFrame->SetWindowPos(nullptr, resize.frame.left, resize.frame.top, resize.frame.Width(), resize.frame.Height(),
                             SWP_NOZORDER | SWP_NOACTIVATE);
        pFrame->RecalcLayout(TRUE);
    }
    RepositionControls();
    if (!m_pGrid->GetGetFocus())
        GetTopLevelFrame()->SetFocus();
}
