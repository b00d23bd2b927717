// Dragging the far edge of the selected item to change its length.

#include <tvkui/toolbar/ToolBar.h>

#include <tvkui/toolbar/ToolBarItem.h>

#include <tvkfwk/geometry/Transposition.h>

#include <algorithm>

// Accepts a point on the far edge of the selected item only. Orient turns a vertical bar's
// rectangle so that its length runs from left to right, and one comparison therefore serves both
// directions.
BOOL WTavikToolBar::CanSizeItem(WTavikToolBarItem* pItem, CPoint pt)
{
    if (!pItem || pItem != m_pSelectedItem || !pItem->IsSizeable() || IsReadOnly())
        return FALSE;
    const LayoutAxis axis(IsHorizontal());
    return axis.Along(pt) >= axis.Orient(pItem->GetRect()).right - TB_SIZING_EDGE;
}

HCURSOR WTavikToolBar::GetItemResizeCursor() const
{
    return IsHorizontal() ? m_hHResizeCursor : m_hVResizeCursor;
}

BOOL WTavikToolBar::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT nMessage)
{
    if (!m_bCust)
        return CControlBar::OnSetCursor(pWnd, nHitTest, nMessage);

    CPoint pt;
    ::GetCursorPos(&pt);
    ScreenToClient(&pt);
    WTavikToolBarItem* pItem = ItemFromPoint(pt);
    ::SetCursor(pItem && CanSizeItem(pItem, pt) ? GetItemResizeCursor() : m_hArrowCursor);
    return TRUE;
}

void WTavikToolBar::StartItemResize(CPoint ptScreen)
{
    // An existing outline means that a resize is already running, so a nested start is turned
    // away.
    if (m_resize.pOutline || !DispatchPendingPaints())
        return;
    ScreenToClient(&ptScreen);
    WTavikToolBarItem* pItem = ItemFromPoint(ptScreen);
    if (!pItem)
        return;

    CRect rect = pItem->GetRect();
    ClientToScreen(&rect);
    m_hOldCursor = ::SetCursor(GetItemResizeCursor());
    m_resize = {pItem, std::make_unique<WItemOutline>(rect)};
    TrackItemResize();
}

BOOL WTavikToolBar::TrackItemResize()
{
    const auto onMove = [this](const MSG& msg) {
        if (m_resize.pItem)
            ResizeItem(msg.pt);
    };
    // The loop can dispatch messages that destroy the bar. No member may be touched after it until
    // this watch has been asked.
    const LifeWatch bar(*this);
    const std::optional<MSG> release = MouseLoop{
        .onMove = onMove,
        .endMessages = {WM_LBUTTONUP, WM_RBUTTONUP},
        .cancelMessages = {WM_LBUTTONDOWN,
                           WM_RBUTTONDOWN}}.Run(*this);
    if (!bar.IsAlive())
        return FALSE;

    // A release counts only while the item is still set; otherwise the resize ends like a
    // cancelled one.
    const bool bResized = release && m_resize.pItem;
    if (bResized)
        EndItemResize(release->pt);
    else
        CancelItemResize();
    return bResized;
}

void WTavikToolBar::ResizeItem(CPoint ptScreen)
{
    const LayoutAxis axis(IsHorizontal());
    CRect rect = axis.Orient(m_resize.pOutline->GetRect());
    rect.right = axis.Along(ptScreen);
    if (IsHorizontal())
        m_resize.pItem->QueryItemLength(&rect);
    // With a left edge of 10 and a minimum length of 20, a pointer at 15 still gives a right edge
    // of 30.
    rect.right = std::max(rect.right, rect.left + m_resize.pItem->GetMinimumLength());
    m_resize.pOutline->MoveTo(axis.Orient(rect));
}

void WTavikToolBar::EndItemResize(CPoint)
{
    WTavikToolBarItem* pItem = m_resize.pItem;
    // Item and size are read first, because CancelItemResize destroys the outline and clears the
    // item.
    const CSize size = m_resize.pOutline->GetRect().Size();
    CancelItemResize();
    pItem->SetItemLength(LayoutAxis(IsHorizontal()).Along(size));
    UpdateToolBar();
}

void WTavikToolBar::CancelItemResize()
{
    if (!m_resize.pOutline)
        return;
    // Cleared before the capture goes: ReleaseCapture sends WM_CAPTURECHANGED at once, and a call
    // back into here must then find no outline.
    m_resize = {};
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    ::SetCursor(m_hOldCursor);
}
