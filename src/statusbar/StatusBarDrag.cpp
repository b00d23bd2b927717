// Dragging the status bar to the other end of the frame, or its edge to change the number of lines.

#include <tvkui/statusbar/StatusBar.h>

#include <tvkfwk/application/WinApp.h>
#include <tvkfwk/frames/FrameWnd.h>

namespace
{
// Runs the drag that starts with a press on the bar's edge or on a part without items. StartDrag
// sets up the state and enters the mouse loop, and Move turns the mouse position into an outline
// without touching the bar. A drop leads to EndDrag, which applies the result, and a loop that
// ends otherwise leads to CancelStatusDrag. m_bResizeMode, set before StartDrag, chooses between
// changing the number of lines and moving the bar to the other end. Points and outlines are in
// screen coordinates.
constexpr DWORD TOP_STYLE = CBRS_ALIGN_TOP | CBRS_BORDER_TOP | CBRS_BORDER_3D;
/// How far into the bar its sizing edge reaches.
constexpr int SIZING_EDGE = 3;

CRect MainClientOnScreen()
{
    CWnd* pMain = AfxGetMainWnd();
    if (!pMain)
        return {};
    CRect rect = pMain->GetClientRect();
    pMain->ClientToScreen(&rect);
    return rect;
}
} // namespace

void WTavikStatusBar::StartDrag(CPoint ptScreen)
{
    // Refused while a drag or the piano effect is running, or when the pending paints could not be
    // dispatched.
    if (m_statusDrag.bDragging || IsPianoEffectOn() || !DispatchPendingPaints())
        return;
    m_statusDrag.bDragging = TRUE;
    m_statusDrag.rect = GetWindowRect();
    m_statusDrag.pOutline = std::make_unique<DragOutline>();
    // Shows the outline at once, before the mouse has moved.
    Move(ptScreen);
    RunMouseLoop();
}

BOOL WTavikStatusBar::RunMouseLoop()
{
    // The bar can be destroyed while the loop dispatches messages, so neither ending below may run
    // before this has been asked.
    const LifeWatch bar(*this);
    const bool bDropped = MouseLoop{.onMove = [this](const MSG& msg) { Move(msg.pt); }}.Run(*this).has_value();
    if (!bar.IsAlive())
        return FALSE;
    if (bDropped)
        EndDrag();
    else
        CancelStatusDrag();
    return bDropped;
}

void WTavikStatusBar::Move(CPoint ptScreen)
{
    const CRect window = GetWindowRect();
    const LONG l = window.left, t = window.top, r = window.right, b = window.bottom;
    const LONG h = b - t;
    CRect rect = window;
    // The outline jumps between one line and two. A one-line bar at the bottom from 480 to 500 has
    // h = 20: with the mouse above 470 the outline becomes 460 to 500. A two-line bar from 460 to
    // 500 has h = 40: below 470 it becomes 480 to 500. At the top the same is mirrored.
    if (m_bResizeMode)
    {
        const bool bBottom = IsPositionedBottom() != FALSE;
        if (!HasTwoLines() && bBottom && ptScreen.y < t - h / 2)
            rect = CRect(l, 2 * t - b, r, b);
        else if (!HasTwoLines() && !bBottom && ptScreen.y > b + h / 2)
            rect = CRect(l, t, r, 2 * b - t);
        else if (HasTwoLines() && bBottom && ptScreen.y > t + h / 4)
            rect = CRect(l, t + h / 2, r, b);
        else if (HasTwoLines() && !bBottom && ptScreen.y < b - h / 4)
            rect = CRect(l, t, r, b - h / 2);
    }
    else
    {
        const CRect main = MainClientOnScreen();
        // A move has two targets, the bottom and the top of the main window's client area; the
        // half that holds the mouse decides.
        rect = ptScreen.y >= (main.top + main.bottom) / 2 ? CRect(l, main.bottom - h, r, main.bottom)
                                                          : CRect(l, main.top, r, main.top + h);
    }
    m_statusDrag.rect = rect;
    m_statusDrag.ptLast = ptScreen;
    DrawFocusRect(FALSE);
}

void WTavikStatusBar::DrawFocusRect(BOOL bRemove)
{
    if (bRemove)
        m_statusDrag.pOutline.reset();
    else if (m_statusDrag.pOutline)
        m_statusDrag.pOutline->Show(m_statusDrag.rect, DragOutline::Look::Frame);
}

void WTavikStatusBar::CancelStatusDrag()
{
    m_statusDrag.bDragging = FALSE;
    m_bResizeMode = FALSE;
    DrawFocusRect(TRUE);
}

void WTavikStatusBar::EndDrag()
{
    const CRect outline = m_statusDrag.rect;
    // Read before CancelStatusDrag clears the mode. The last mouse point survives that call and is
    // used further down.
    const bool bResize = m_bResizeMode != FALSE;
    CancelStatusDrag();
    if (bResize)
    {
        // An outline equal to the window means that the mouse never settled beyond the threshold,
        // so the lines stay as they are.
        if (outline != GetWindowRect())
        {
            // In this mode a different outline can only mean the other number of lines, hence the
            // toggle.
            m_data.m_dwStyle =
                (m_data.m_dwStyle & ~(SB_ONE_LINE | SB_TWO_LINES)) | (HasTwoLines() ? SB_ONE_LINE : SB_TWO_LINES);
            CRect rect = outline;
            GetParent()->ScreenToClient(&rect);
            MoveWindow(rect);
            if (CFrameWnd* pFrame = GetParentFrame())
                pFrame->RecalcLayout(TRUE);
            Invalidate(TRUE);
        }
    }
    else if (CWnd* pMain = AfxGetMainWnd())
    {
        const int nMiddle = pMain->GetWindowRect().CenterPoint().y;
        const int y = m_statusDrag.ptLast.y;
        // RestorePreviousDockState toggles, so it is called only if the drop lies in the other
        // half; a drop exactly on the middle leaves the bar in place.
        if ((y > nMiddle && !IsPositionedBottom()) || (y < nMiddle && IsPositionedBottom()))
            RestorePreviousDockState();
    }
    if (m_pTopLevelFrame)
        m_pTopLevelFrame->SetFocus();
}

// Toggles between top and bottom rather than restoring a stored place, so a caller with a fixed
// goal must check or set the position first.
void WTavikStatusBar::RestorePreviousDockState()
{
    SetPosition(IsPositionedBottom() ? SB_AT_TOP : SB_AT_BOTTOM);
    if (CFrameWnd* pFrame = GetParentFrame())
        pFrame->RecalcLayout(TRUE);
    Invalidate(FALSE);
}

void WTavikStatusBar::SetPosition(int nPosition)
{
    // The position is kept in three places that must agree: the record, which is saved, the style
    // bits and the placement.
    m_data.m_PrevDockPos = static_cast<DockPosition>(nPosition);
    if (nPosition == SB_AT_TOP)
        m_dwStyle = (m_dwStyle & ~CBRS_ALIGN_BOTTOM) | TOP_STYLE;
    else
        m_dwStyle = (m_dwStyle & ~(TOP_STYLE | CBRS_BORDER_BOTTOM)) | CBRS_ALIGN_BOTTOM;
    m_placement.position = nPosition == SB_AT_TOP ? DOCKPOS_TOP : DOCKPOS_BOTTOM;
    // First in the frame's layout, so that the bar stands at the very edge, outside the docked toolbars.
    if (m_hWnd)
        SetWindowPos(&wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

BOOL WTavikStatusBar::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT nMessage)
{
    CPoint pt;
    ::GetCursorPos(&pt);
    const CRect window = GetWindowRect();
    // The sizing edge is the one facing the middle of the frame. At the bottom, a window top of
    // 480 gives 480 to 482; at the top, a window bottom of 20 gives 18 to 20.
    const bool bOnEdge = IsPositionedBottom() ? window.top <= pt.y && pt.y < window.top + SIZING_EDGE
                                              : window.bottom - SIZING_EDGE < pt.y && pt.y <= window.bottom;
    if (bOnEdge)
    {
        ::SetCursor(m_hVResizeCursor);
        // Ends the handling here, so that the cursor stays; OnLButtonDown reads it to recognise a
        // resize.
        return TRUE;
    }
    return WTavikToolBar::OnSetCursor(pWnd, nHitTest, nMessage);
}
