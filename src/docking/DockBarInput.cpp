// A dock bar under the mouse: hits, cursors, clicks on its buttons and captions, and the drags of its splitters and
// its inner edge.

#include <tvkui/docking/DockBar.h>

#include <tvkui/docking/DockingManager.h>
#include <tvkui/docking/DockObj.h>

#include <tvkfwk/frames/FrameWnd.h>
#include <tvkfwk/geometry/Transposition.h>
#include <tvkfwk/windows/DragOutline.h>

#include <algorithm>

namespace
{
constexpr int EDGE_REACH = 4;       ///< How near the inner edge the mouse takes hold of it.
constexpr int OTHER_BAR_GAP = 5;    ///< An edge stops this far before the opposite bar.
constexpr int LINE_RESERVE = 22;    ///< What a splitter between lines leaves of the frame.
constexpr int SPLITTER_WIDTH = 26;  ///< Between two objects of a line.
constexpr int BAND = 2;             ///< The outline of a splitter inside a line.
constexpr int CAPTION_HIT_SKIP = 1; ///< A caption strip is hit from a pixel below its close button.

/// Whether the bar's inner edge is its far edge (top and left bars) in the bar's own orientation.
bool InnerEdgeIsFar(DockBarPos pos)
{
    return pos == DOCKBAR_TOP || pos == DOCKBAR_LEFT;
}
} // namespace

// With DOCKHIT_NONE the recorded hit is dropped as well, so no button or splitter stays hot.
// MinimizeBar relies on this, since its new layout makes the old rectangles meaningless.
void WTavikDockBar::SetHover(int nCode, const CRect& rect)
{
    m_nHoverCode = nCode;
    m_rcHover = rect;
    if (nCode == DOCKHIT_NONE)
    {
        m_nHitIndex = -1;
        m_rcHit.SetRectEmpty();
    }
}

// Only the distance to the edge is tested, not the other sides, so the point has to lie in the bar
// already. With a client height of 60, a top bar answers TRUE from y = 56 on. A minimised or empty
// bar has no edge to drag.
BOOL WTavikDockBar::IsOnInnerEdge(CPoint pt) const
{
    if (m_bMinimized || NoDockObjects())
        return FALSE;
    const CRect client = GetClientRect();
    switch (m_pos)
    {
    case DOCKBAR_TOP:
        return pt.y >= client.bottom - EDGE_REACH;
    case DOCKBAR_BOTTOM:
        return pt.y <= client.top + EDGE_REACH;
    case DOCKBAR_LEFT:
        return pt.x >= client.right - EDGE_REACH;
    case DOCKBAR_RIGHT:
        return pt.x <= client.left + EDGE_REACH;
    default:
        return FALSE;
    }
}

// Besides returning the code it records the index and rectangle of the hit in m_nHitIndex and
// m_rcHit, and for a splitter its orientation too. Callers read these members right after the
// call, and the next call overwrites them.
int WTavikDockBar::Hittest(CPoint pt)
{
    // During a drag the answer is frozen and the recorded hit stays as it was, so the hover state
    // cannot change under the outline.
    if (m_bTracking)
        return m_nHoverCode;
    m_nHitIndex = -1;
    m_rcHit.SetRectEmpty();
    const WDockObjArray* pArray = GetDockObjArray(DOCKTYPE_WINDOWS);
    if (!pArray)
        return DOCKHIT_NONE;
    const auto hit = [&](int nCode, int nIndex, const CRect& rect) {
        m_nHitIndex = nIndex;
        m_rcHit = rect;
        return nCode;
    };
    // This comes before the objects because the button can lie over the first object's strip,
    // where the caption would otherwise win. It belongs to the bar, so its index is -1.
    if (!pArray->empty() && GetBarMinButtonRect().PtInRect(pt))
        return hit(DOCKHIT_MINIMIZE, -1, GetBarMinButtonRect());

    for (int i = 0; i < static_cast<int>(pArray->size()); ++i)
    {
        const CRect r = ObjClientRect((*pArray)[i]);
        if (r.PtInRect(pt))
            return hit(DOCKHIT_OBJECT, i, r);
        // A minimised bar shows its objects as buttons without strips, so there is no close button
        // or caption to hit.
        if (!m_bMinimized)
        {
            if (const CRect close = GetCloseButtonRect(i); close.PtInRect(pt))
                return hit(DOCKHIT_CLOSE, i, close);
            CRect strip = GetCaptionRect(i);
            if (IsHorizontal() && (*pArray)[i]->IsCloseButtonShown())
                strip.top += CAPTION_HIT_SKIP;
            if (strip.PtInRect(pt))
                return hit(DOCKHIT_CAPTION, i, strip);
        }
        int nOrientation = 0;
        // Splitters are reported for a minimised bar too, which is why OnSetCursor and
        // OnLButtonDown check m_bMinimized before they act on one. The last object gets an empty
        // rectangle, which contains no point.
        if (const CRect band = GetSplitterRect(i, &nOrientation); band.PtInRect(pt))
        {
            m_nSplitterOrientation = nOrientation;
            return hit(DOCKHIT_SPLITTER, i, band);
        }
    }
    return DOCKHIT_NONE;
}

// This is where hovering is tracked while the mouse is over the bar; OnTimer takes over once it
// has left. Returning TRUE ends the cursor handling, so the shape set here stays.
BOOL WTavikDockBar::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    if (pWnd != this)
        return CControlBar::OnSetCursor(pWnd, nHitTest, message);
    StartCursorTimer();

    CPoint pt;
    ::GetCursorPos(&pt);
    ScreenToClient(&pt);
    const int nCode = Hittest(pt);
    if (nCode != m_nHoverCode)
    {
        // The new hit is repainted only if it has a hot look, while the old hover rectangle is
        // repainted whatever it was, to take its hot look away.
        if (nCode == DOCKHIT_CLOSE || nCode == DOCKHIT_MINIMIZE || nCode == DOCKHIT_SPLITTER)
            InvalidateRect(&m_rcHit, FALSE);
        InvalidateRect(&m_rcHover, FALSE);
        m_nHoverCode = nCode;
        m_rcHover = m_rcHit;
    }

    // The edge and the splitters share two cursors. A top or bottom bar's edge moves up and down,
    // a left or right bar's sideways; a splitter goes by the orientation Hittest has just stored.
    const bool bEdge = IsOnInnerEdge(pt) != FALSE;
    const bool bSplitter = nCode == DOCKHIT_SPLITTER && !m_bMinimized;
    HCURSOR hCursor = m_hCursorArrow;
    if ((bEdge && IsHorizontal()) || (bSplitter && m_nSplitterOrientation == SPLITTER_MOVES_ACROSS_Y))
        hCursor = m_hCursorNS;
    else if ((bEdge && !IsHorizontal()) || (bSplitter && m_nSplitterOrientation == SPLITTER_MOVES_ACROSS_X))
        hCursor = m_hCursorWE;
    ::SetCursor(hCursor);
    return TRUE;
}

// The flag keeps one timer running however many cursor messages arrive. OnTimer clears it together
// with the timer, and the next cursor message over the bar starts it again.
void WTavikDockBar::StartCursorTimer()
{
    if (m_bCursorTimer)
        return;
    SetTimer(ID_TIMER_CURSOR, CURSOR_INTERVAL_MS);
    m_bCursorTimer = TRUE;
}

void WTavikDockBar::OnTimer(UINT_PTR nEvent)
{
    if (nEvent == ID_TIMER_CURSOR)
    {
        CPoint pt;
        ::GetCursorPos(&pt);
        ScreenToClient(&pt);
        // A point outside the client area counts as no hit. Windows sends the bar no cursor
        // message there, so without this poll a button would stay hot after the mouse had left.
        const int nCode = GetClientRect().PtInRect(pt) ? Hittest(pt) : DOCKHIT_NONE;
        if (nCode != m_nHoverCode)
        {
            if (m_nHoverCode == DOCKHIT_CLOSE || m_nHoverCode == DOCKHIT_MINIMIZE || m_nHoverCode == DOCKHIT_SPLITTER)
                InvalidateRect(&m_rcHover, FALSE);
            m_nHoverCode = nCode;
            m_rcHover = m_rcHit;
            KillTimer(ID_TIMER_CURSOR);
            m_bCursorTimer = FALSE;
        }
    }
    CControlBar::OnTimer(nEvent);
}

void WTavikDockBar::OnMouseMove(UINT, CPoint)
{
    Default();
}

void WTavikDockBar::OnLButtonDown(UINT nFlags, CPoint point)
{
    // The hit test has to come first, because the drag index below is taken from the m_nHitIndex
    // it leaves behind.
    const int nHit = Hittest(point);
    if (!m_bMinimized && (IsOnInnerEdge(point) || nHit == DOCKHIT_SPLITTER))
    {
        // DOCKHIT_NONE stands for a drag of the inner edge. Where edge and splitter overlap, the
        // splitter wins.
        m_nDragHit = nHit == DOCKHIT_SPLITTER ? DOCKHIT_SPLITTER : DOCKHIT_NONE;
        // The drag keeps its own copy of the index, as any later Hittest may rewrite m_nHitIndex.
        m_nDragIndex = m_nHitIndex;
        CPoint ptScreen = point;
        ClientToScreen(&ptScreen);
        StartDrag(ptScreen);
        return;
    }
    m_bButtonDown = TRUE;
    if (nHit == DOCKHIT_CAPTION || (nHit == DOCKHIT_OBJECT && m_bMinimized))
    {
        WTavikDockObj* pObj = (*GetDockObjArray(DOCKTYPE_WINDOWS))[m_nHitIndex];
        CPoint ptScreen = point;
        ClientToScreen(&ptScreen);
        // If the object answers zero, a button-up is posted with the client point, so that
        // OnLButtonUp still completes the click, for instance by restoring a minimised bar.
        // Otherwise the pending click is cancelled.
        if (pObj->OnObjectLButtonDown(nFlags, ptScreen))
            m_bButtonDown = FALSE;
        else
            PostMessage(WM_LBUTTONUP, nFlags, MAKELPARAM(point.x, point.y));
        return;
    }
    CControlBar::Default();
}

void WTavikDockBar::OnLButtonUp(UINT, CPoint point)
{
    // Only a release that follows a press noted by OnLButtonDown acts. The exchange clears the
    // flag at once, so a second release cannot repeat the action.
    if (!std::exchange(m_bButtonDown, FALSE))
    {
        Default();
        return;
    }
    const int nHit = Hittest(point);
    const WDockObjArray* pArray = GetDockObjArray(DOCKTYPE_WINDOWS);
    switch (nHit)
    {
    case DOCKHIT_CLOSE:
        RemoveDockObj((*pArray)[m_nHitIndex], TRUE);
        break;
    case DOCKHIT_MINIMIZE:
        MinimizeBar();
        break;
    case DOCKHIT_OBJECT:
        if (m_bMinimized)
            MinimizeBar();
        break;
    default:
        Default();
        break;
    }
}

// A double click on a caption, or on an object's button in a minimised bar, makes the object float
// where it last floated.
void WTavikDockBar::OnLButtonDblClk(UINT, CPoint point)
{
    const int nHit = Hittest(point);
    if (nHit != DOCKHIT_CAPTION && !(nHit == DOCKHIT_OBJECT && m_bMinimized))
    {
        Default();
        return;
    }
    WTavikDockObj* pObj = (*GetDockObjArray(DOCKTYPE_WINDOWS))[m_nHitIndex];
    WTavikDockBar* pFloat = BarOf(DOCKBAR_FLOAT);
    // The floating bar is looked up before the object is removed, so without one the object stays
    // docked.
    if (!pFloat)
        return;
    CRect last;
    pObj->GetLastRect(DOCKBAR_FLOAT, last);
    RemoveDockObj(pObj, FALSE);
    pFloat->PlaceDockObj(pObj, last.TopLeft(), FALSE, nullptr);
}

CRect WTavikDockBar::OtherBarRect(DockBarPos pos) const
{
    if (WTavikDockBar* pBar = BarOf(pos); pBar && pBar->m_hWnd)
        return pBar->GetWindowRect();
    // Without that bar the frame's client area stands for it, as an empty bar at its edge would.
    CRect client = m_pMainFrame->GetClientRect();
    m_pMainFrame->ClientToScreen(&client);
    return client;
}

// Works out how far a splitter may travel and the rectangle its outline starts from. Limits are
// screen coordinates in the bar's own orientation, where x runs along the lines and y across them;
// m_rcTrack is turned back to plain screen coordinates. FALSE means that no object follows the
// dragged one.
bool WTavikDockBar::SetUpSplitterLimits(const WDockObjArray& array)
{
    const int i = m_nDragIndex;
    if (i < 0 || i + 1 >= static_cast<int>(array.size()))
        return false;
    const LayoutAxis axis(IsHorizontal());
    const auto oriented = [&](int n) { return axis.Orient(array[n]->GetObjWnd()->GetWindowRect()); };
    const auto minSize = [&](int n) { return axis.Orient(array[n]->GetMinRect()->Size()); };
    const CRect O = oriented(i);
    const CRect N = oriented(i + 1);
    const CRect B = axis.Orient(GetWindowRect());

    if (array[i + 1]->GetDockLine() == array[i]->GetDockLine())
    {
        // Both neighbours keep their minimum length. If the first starts at 100 with a minimum of
        // 50, and the second ends at 500 with a minimum of 60, the splitter may go from 150 to 500
        // - 60 - 26 = 414.
        m_nLowerLimit = O.left + minSize(i).cx;
        m_nUpperLimit = N.right - minSize(i + 1).cx - SPLITTER_WIDTH;
        m_rcTrack = axis.Orient(CRect(O.right, O.top, O.right + BAND, O.bottom));
        return true;
    }

    // Between lines the line at the bar's inner side moves its edge that faces the other line.
    const bool bFar = InnerEdgeIsFar(m_pos);
    const int nLine = array[bFar ? i : i + 1]->GetDockLine();
    int nLargestMin = 0;
    CRect line;
    for (int n = 0; n < static_cast<int>(array.size()); ++n)
    {
        if (array[n]->GetDockLine() != nLine)
            continue;
        // The objects of a line share its thickness, so the most demanding one sets the limit for
        // the whole line.
        nLargestMin = std::max<int>(nLargestMin, minSize(n).cy + 2);
        line = line.IsRectNull() ? oriented(n) : (line | oriented(n));
    }
    // Flipping the lowest bit turns a position into the opposite one, which ties this to the
    // numbering of DockBarPos.
    const CRect opposite = axis.Orient(OtherBarRect(static_cast<DockBarPos>(m_pos ^ 1)));
    if (bFar)
    {
        // The line may grow by the free room between the two bars, less the reserve. With O.bottom
        // at 140, the bar ending at 145 and the opposite bar starting at 500, the limit is 140 +
        // 355 - 22 = 473. The other branch mirrors this.
        m_nLowerLimit = O.top + nLargestMin;
        m_nUpperLimit = O.bottom + (opposite.top - B.bottom) - LINE_RESERVE;
    }
    else
    {
        m_nLowerLimit = N.top + (opposite.bottom - B.top) + LINE_RESERVE;
        m_nUpperLimit = N.bottom - nLargestMin;
    }
    m_rcTrack = axis.Orient(CRect(B.left, line.top, B.right, line.bottom));
    return true;
}

// Turns a mouse position into the outline to show, in screen coordinates. It changes no state, so
// StartDrag can call it for every move.
CRect WTavikDockBar::TrackRectAt(CPoint ptScreen) const
{
    const LayoutAxis axis(IsHorizontal());
    const CPoint pt = axis.Orient(ptScreen);
    CRect rect = axis.Orient(m_rcTrack);
    if (m_nDragHit != DOCKHIT_SPLITTER)
    {
        const CRect opposite = axis.Orient(OtherBarRect(static_cast<DockBarPos>(m_pos ^ 1)));
        // std::clamp needs its low bound not to exceed the high one, hence the inner max and min:
        // with too little room the outline shrinks to nothing instead of turning inside out.
        if (InnerEdgeIsFar(m_pos))
            rect.bottom = std::clamp<LONG>(pt.y, rect.top, std::max<LONG>(rect.top, opposite.top - OTHER_BAR_GAP));
        else
            rect.top =
                std::clamp<LONG>(pt.y, std::min<LONG>(rect.bottom, opposite.bottom + OTHER_BAR_GAP), rect.bottom);
        return axis.Orient(rect);
    }
    const WDockObjArray& array = *GetDockObjArray(DOCKTYPE_WINDOWS);
    const bool bInLine = array[m_nDragIndex + 1]->GetDockLine() == array[m_nDragIndex]->GetDockLine();
    // If the minimum sizes leave no room, the limits cross. Lower 300 and upper 250 then give 250
    // for both, which pins the splitter there and keeps std::clamp valid.
    const int nLow = std::min(m_nLowerLimit, m_nUpperLimit);
    if (bInLine)
    {
        const int x = std::clamp(static_cast<int>(pt.x), nLow, m_nUpperLimit);
        return axis.Orient(CRect(x, rect.top, x + BAND, rect.bottom));
    }
    const int y = std::clamp(static_cast<int>(pt.y), nLow, m_nUpperLimit);
    if (InnerEdgeIsFar(m_pos))
        rect.bottom = y;
    else
        rect.top = y;
    return axis.Orient(rect);
}

// Runs the whole drag in a nested mouse loop and returns when it is over. Nothing starts while
// another window of the thread holds the capture, or for a splitter without valid limits.
void WTavikDockBar::StartDrag(CPoint ptScreen)
{
    if (CWnd::GetCapture())
        return;
    if (m_nDragHit == DOCKHIT_SPLITTER)
    {
        const WDockObjArray* pArray = GetDockObjArray(DOCKTYPE_WINDOWS);
        if (!pArray || !SetUpSplitterLimits(*pArray))
            return;
    }
    else
        m_rcTrack = GetWindowRect();
    if (!DispatchPendingPaints())
        return;

    m_bTracking = TRUE;
    CRect rcLast = TrackRectAt(ptScreen);
    // This stays empty if the loop ends without a final message, and then the layout is left
    // alone. The inner block ends the outline's life before EndDrag moves windows.
    std::optional<MSG> end;
    {
        DragOutline outline;
        outline.Show(rcLast, DragOutline::Look::Frame);
        end = MouseLoop{.onMove = [&](const MSG& msg) {
                  rcLast = TrackRectAt(msg.pt);
                  outline.Show(rcLast, DragOutline::Look::Frame);
              }}.Run(*this);
    }
    m_bTracking = FALSE;
    if (end)
        EndDrag(end->pt, rcLast);
}

// Writes the result into the objects' current rectangles and lets UpdateTiling arrange the windows
// from them. The splitter branch repeats the clamping of TrackRectAt, so the drop matches the last
// outline.
void WTavikDockBar::EndDrag(CPoint ptScreen, const CRect& rcLast)
{
    WDockObjArray* pArray = GetDockObjArray(DOCKTYPE_WINDOWS);
    if (!pArray)
        return;
    const LayoutAxis axis(IsHorizontal());
    if (m_nDragHit != DOCKHIT_SPLITTER)
    {
        const CRect bar = GetWindowRect();
        if (rcLast == bar)
            return;
        // The bar grows by what its inner edge moved outwards, whichever side it is on.
        int nDelta = axis.Orient(rcLast.Size()).cy - axis.Orient(bar.Size()).cy;
        ResizeBar(nDelta);
    }
    else
    {
        const WDockObjArray& array = *pArray;
        const int i = m_nDragIndex;
        const bool bInLine = array[i + 1]->GetDockLine() == array[i]->GetDockLine();
        const CPoint pt = axis.Orient(ptScreen);
        const int nLow = std::min(m_nLowerLimit, m_nUpperLimit);
        // Current rectangles are kept in screen coordinates, so each is turned into the bar's
        // orientation, edited and turned back.
        const auto change = [&](int n, const auto& edit) {
            CRect rect;
            array[n]->GetCurRect(&rect);
            rect = axis.Orient(rect);
            edit(rect);
            rect = axis.Orient(rect);
            array[n]->SetCurRect(&rect);
        };
        if (bInLine)
        {
            const int x = std::clamp(static_cast<int>(pt.x), nLow, m_nUpperLimit);
            change(i, [&](CRect& r) { r.right = x; });
            // The neighbour starts a splitter's width further on: a drop at x = 300 ends the first
            // object at 300 and starts the second at 326.
            change(i + 1, [&](CRect& r) { r.left = x + SPLITTER_WIDTH; });
        }
        else
        {
            const int y = std::clamp(static_cast<int>(pt.y), nLow, m_nUpperLimit);
            const bool bFar = InnerEdgeIsFar(m_pos);
            const int nLine = array[bFar ? i : i + 1]->GetDockLine();
            for (int n = 0; n < static_cast<int>(array.size()); ++n)
            {
                // Every object of the moved line gets the same edge, which keeps the line evenly
                // thick.
                if (array[n]->GetDockLine() == nLine)
                    change(n, [&](CRect& r) { (bFar ? r.bottom : r.top) = y; });
            }
        }
        UpdateTiling();
    }
    if (CFrameWnd* pFrame = GetTopLevelFrame())
        pFrame->SetFocus();
}

// Spreads a change of thickness evenly over the lines and hands the amount really used back
// through nDelta. FALSE means that nothing changed.
BOOL WTavikDockBar::ResizeBar(int& nDelta)
{
    const WDockObjArray* pArray = GetDockObjArray(DOCKTYPE_WINDOWS);
    if (!pArray || pArray->empty())
        return FALSE;
    // This counts on lines being numbered from 0 and on the last object lying in the last line.
    const int nLines = pArray->back()->GetDockLine() + 1;
    while (nDelta % nLines != 0)
        ++nDelta;
    if (nDelta == 0)
        return FALSE;
    const int nEach = nDelta / nLines;
    const LayoutAxis axis(IsHorizontal());
    for (WTavikDockObj* pObj : *pArray)
    {
        CRect rect;
        pObj->GetCurRect(&rect);
        rect = axis.Orient(rect);
        // The far edge is moved for bars on either side, since PositionObjects reads only the size
        // from these rectangles.
        rect.bottom += nEach;
        rect = axis.Orient(rect);
        pObj->SetCurRect(&rect);
    }
    UpdateTiling();
    return TRUE;
}
