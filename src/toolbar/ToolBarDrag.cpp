// Dragging a bar's outline to another place.

#include <tvkui/toolbar/ToolBar.h>

#include "toolbar/DockSides.h"

#include <tvkui/frames/MiniFrameWnd.h>

#include <tvkfwk/application/WinApp.h>
#include <tvkfwk/bars/DockRows.h>
#include <tvkfwk/objects/Exception.h>

namespace
{

// A square around the cursor that reaches one scroll thumb's width each way: a reach of 17 makes
// it 34 pixels wide.
CRect CursorZone(CPoint pt)
{
    const int nReach = ::GetSystemMetrics(SM_CXHTHUMB);
    return {pt.x - nReach, pt.y - nReach, pt.x + nReach, pt.y + nReach};
}

/// Where the mouse must come for a bar to dock on a side; empty when the frame has no dock bar there.
CRect DockZone(CFrameWnd* pFrame, const DockSide& side)
{
    const CDockBar* const pDockBar = WTavikToolBar::GetDockBar(pFrame, side.position);
    if (!pDockBar)
        return {};

    CRect zone = pDockBar->GetWindowRect();
    if (const CControlBar* pPalette = WTavikToolBar::GetPalette(pFrame, side.position))
    {
        // The side is turned so that it lies at the top, the zone is cut to begin where the
        // palette ends, and the result is turned back. One assignment to `top` thus serves all
        // sides.
        const SideTransform palette(side.edge, pPalette->GetWindowRect());
        zone = palette.ToTop(zone);
        zone.top = palette.Bounds().bottom;
        zone = palette.FromTop(zone);
    }
    zone.NormalizeRect();
    // An empty dock bar may have no height, and an empty rectangle intersects nothing. Widening
    // 800 x 0 to 800 x 1 keeps such a side reachable.
    return {zone.TopLeft(), CSize(std::max(zone.Width(), 1), std::max(zone.Height(), 1))};
}

/// The window rectangle of the frame that the bar would float in, with the bar's floating size at `topLeft`. Whether
/// the frame has a caption depends on the frame's settings and on the bar; the bar's borders lie under its edges.
CRect WithFloatingFrame(CFrameWnd& owner, CControlBar& bar, CPoint topLeft, CSize floating)
{
    CRect rect(topLeft, floating - CSize(2 * DOCK_OVERLAP, 2 * DOCK_OVERLAP));
    // A real frame is created just to ask it for its window rectangle, and is ended with
    // DestroyWindow rather than delete.
    auto* const pSample = new WTavikMiniFrameWnd;
    if (!pSample->Create(&owner, CBRS_ALIGN_TOP, &bar))
        throw CResourceException();
    pSample->CalcWindowRect(&rect);
    pSample->DestroyWindow();
    return rect;
}

} // namespace

void WTavikToolBar::StartDrag(CPoint ptScreen)
{
    // Pending paints are dispatched last, so this happens only if nothing else forbids the drag.
    if (m_bDockingDisabled || m_drag.bDragging || IsPianoEffectOn() || !DispatchPendingPaints())
        return;

    SetDragSizes();
    const CRect start = IsFloating() ? GetDockingFrame()->GetWindowRect() : GetWindowRect();
    // All the shapes start from the bar's present corner. As ptLast equals the starting point, the
    // first Move has a displacement of zero and merely centres the shapes not shown under the
    // mouse.
    m_drag = {
        .bDragging = TRUE,
        .bNearStart = TRUE,
        .ptStart = ptScreen,
        .ptLast = ptScreen,
        .rcHorizontal = CRect(start.TopLeft(), m_shapes.horizontal),
        .rcVertical = CRect(start.TopLeft(), m_shapes.vertical),
        .rcFloat =
            IsFloating() ? start : WithFloatingFrame(*m_pTopLevelFrame, *this, start.TopLeft(), m_shapes.floating),
        .pOutline = std::make_unique<DragOutline>(),
    };
    Move(ptScreen);
    Track();
}

DockPosition WTavikToolBar::CanDock()
{
    const CRect cursor = CursorZone(m_drag.ptLast);
    // Once the mouse has left the square around its starting point, the flag stays off, even if
    // the mouse comes back. Until then the bar keeps its position, so a slight shake does not move
    // it.
    m_drag.bNearStart = m_drag.bNearStart && cursor.PtInRect(m_drag.ptStart);
    if (m_drag.bNearStart)
        return m_placement.position;

    // Zones can meet in a corner, where the first side in the table wins. If that side is vertical
    // and the bar may not dock vertically, it floats; later sides are not tried.
    for (const DockSide& side : DOCK_SIDES)
    {
        if (!(cursor & DockZone(m_pTopLevelFrame, side)).IsRectEmpty())
            return IsNoVerticalDock() && IsVerticalPosition(side.position) ? DOCKPOS_FLOATING : side.position;
    }
    return DOCKPOS_FLOATING;
}

void WTavikToolBar::Move(CPoint ptScreen)
{
    // ptLast is replaced before CanDock runs, because CanDock measures from it.
    const CSize displacement = ptScreen - std::exchange(m_drag.ptLast, ptScreen);
    m_drag.target = m_drag.bForceFloat ? DOCKPOS_FLOATING : CanDock();

    // The shape that is shown keeps its hold on the mouse; the others wait under it.
    for (CRect* pShape : {&m_drag.rcHorizontal, &m_drag.rcVertical, &m_drag.rcFloat})
        *pShape += pShape == &m_drag.TargetRect() ? displacement : ptScreen - pShape->CenterPoint();
    DrawFocusRect();
}

void WTavikToolBar::DrawFocusRect(BOOL bRemove)
{
    if (bRemove)
        m_drag.pOutline.reset();
    // After the outline is removed, further calls do nothing.
    if (!m_drag.pOutline)
        return;

    CRect rect = m_drag.TargetRect();
    const bool bFloating = m_drag.target == DOCKPOS_FLOATING;
    if (bFloating)
        rect.DeflateRect(1, 1);
    m_drag.pOutline->Show(rect, bFloating ? DragOutline::Look::Frame : DragOutline::Look::Thin);
}

void WTavikToolBar::OnKey(int nKey, BOOL bDown)
{
    if (nKey == VK_CONTROL)
        UpdateState(&m_drag.bForceFloat, bDown);
}

void WTavikToolBar::UpdateState(BOOL* pFlag, BOOL bNewValue)
{
    // A held key repeats its down message, and those repeats end here. A real change picks the
    // target anew from the last mouse point without moving the shapes.
    if (std::exchange(*pFlag, bNewValue) == bNewValue)
        return;
    m_drag.target = m_drag.bForceFloat ? DOCKPOS_FLOATING : CanDock();
    DrawFocusRect();
}

BOOL WTavikToolBar::Track()
{
    const MouseLoop loop{.onMove = [this](const MSG& msg) { Move(msg.pt); },
                         .onKey = [this](UINT nKey, bool bDown) { OnKey(static_cast<int>(nKey), bDown); }};
    // The loop handles messages that may destroy the bar, after which no member may be touched.
    const LifeWatch bar(*this);
    const bool bDropped = loop.Run(*this).has_value();
    if (!bar.IsAlive())
        return FALSE;

    if (bDropped)
        EndDrag();
    else
        CancelDrag();
    return bDropped;
}

void WTavikToolBar::CancelDrag()
{
    // Makes a second call do nothing. Only the flag and the outline are cleared, so EndDrag can
    // still read the target and its rectangle afterwards.
    if (!std::exchange(m_drag.bDragging, FALSE))
        return;
    DrawFocusRect(TRUE);
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
}

void WTavikToolBar::EndDrag()
{
    CancelDrag();
    CRect rect = m_drag.TargetRect();
    // A dock target docks the bar, unless it was dropped exactly where it is. Otherwise a floating
    // bar just has its frame moved, and a docked one is floated.
    if (m_drag.target != DOCKPOS_FLOATING)
    {
        if (rect == GetWindowRect())
            return;
        AdjustDragRect(rect, DockPosToDockLoc(m_drag.target));
        DockForUser(m_drag.target, &rect);
    }
    else if (IsFloating())
        GetDockingFrame()->SetWindowPos(&wndTop, rect.left, rect.top, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
    else
        FloatForUser(rect.TopLeft());

    if (m_bCust)
        AfxGetApp()->OnIdle(0);
    m_pTopLevelFrame->SetFocus();
}
