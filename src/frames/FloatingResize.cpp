/*
 * Runs the mouse loop that resizes a floating toolbar by one edge. Each mouse position is turned
 * into a client size the items can wrap to and shown as an outline; the frame itself is changed
 * only at the end, and not at all if the user cancels.
 */
#include "frames/FloatingResize.h"

#include <tvkui/toolbar/ToolBar.h>

#include <tvkfwk/frames/FrameWnd.h>
#include <tvkfwk/windows/DragOutline.h>

#include <algorithm>

namespace
{

class FloatingResize
{
public:
    FloatingResize(CFrameWnd& frame, WTavikToolBar& bar, UINT nEdge, CPoint ptStart)
        : m_frame(frame), m_bar(bar), m_nEdge(nEdge), m_ptStart(ptStart), m_startClient(frame.GetClientRect().Size()),
          m_startWindow(frame.GetWindowRect())
    {
    }

    /// False when the user cancelled.
    bool Track()
    {
        DragOutline outline;
        const auto step = [&](CPoint pt) {
            FitTo(pt);
            outline.Show(m_window, DragOutline::Look::Frame);
        };
        // Shows the outline before the first mouse move, and gives Apply() a valid rectangle if
        // none follows.
        step(m_ptStart);
        return MouseLoop{.onMove = [&](const MSG& msg) { step(msg.pt); }}.Run(m_frame).has_value();
    }

    void Apply()
    {
        // Set before RecalcLayout(), which is to lay the items out with the new width.
        m_bar.SetFloatWidth(m_nFloatWidth);
        // Hidden meanwhile, so that the move and the new size appear as one.
        m_frame.ShowWindow(SW_HIDE);
        m_frame.SetWindowPos(nullptr, m_window.left, m_window.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        m_frame.RecalcLayout();
        m_frame.ShowWindow(SW_SHOWNA);
    }

private:
    void FitTo(CPoint pt)
    {
        // Growth counts outwards, so the sign turns for the left and top edges: dragging the left
        // edge from x = 100 to 80 gives +20.
        const CRect client = FitItems(m_nEdge == HTLEFT || m_nEdge == HTTOP ? m_ptStart - pt : pt - m_ptStart);
        m_nFloatWidth = m_bar.IsSingleRow(client) ? TB_UNBOUNDED : client.Width();

        m_window = client;
        m_frame.CalcWindowRect(&m_window);
        // The edge opposite the dragged one stays put. With the right edge at 300 and a new width
        // of 120, the window starts at 180.
        m_window.MoveToXY(m_nEdge == HTLEFT ? m_startWindow.right - m_window.Width() : m_startWindow.left,
                          m_nEdge == HTTOP ? m_startWindow.bottom - m_window.Height() : m_startWindow.top);
    }

    /// The client area that the items need when the dragged edge has moved outwards by `growth`.
    CRect FitItems(CSize growth) const
    {
        CRect client(CPoint(), m_startClient);
        if (m_nEdge == HTLEFT || m_nEdge == HTRIGHT)
        {
            // Never less than 1: a width of 50 with a growth of -80 becomes 1, not -30.
            client.right = std::max<int>(client.right + growth.cx, 1);
            m_bar.FitItemsToWidth(&client);
        }
        else
        {
            client.bottom = std::max<int>(client.bottom + growth.cy, 1);
            m_bar.FitItemsToHeight(&client);
        }
        return client;
    }

    CFrameWnd& m_frame;
    WTavikToolBar& m_bar;
    const UINT m_nEdge;
    const CPoint m_ptStart;
    const CSize m_startClient;
    const CRect m_startWindow;
    CRect m_window;
    int m_nFloatWidth = TB_UNBOUNDED;
};

} // namespace

void TrackFloatingResize(CFrameWnd& frame, WTavikToolBar& bar, UINT nEdge, CPoint ptStart)
{
    FloatingResize resize(frame, bar, nEdge, ptStart);
    // Waiting paints are handled first, so that the outline is not drawn over stale windows.
    if (DispatchPendingPaints() && resize.Track())
        resize.Apply();
}
