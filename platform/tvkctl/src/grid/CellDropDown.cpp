/*
 * Runs a popup grid beside a control while the control keeps the focus. Open places and creates
 * the window, installs a mouse hook for the thread and remembers the selection. A press elsewhere,
 * a chosen cell or a cancelling key leads to Close, which destroys the window, puts the old
 * selection back and only then tells the client. The control has to hand its messages to
 * TranslateInput, since the window gets no keys of its own. g_pOpen and the hook are set together
 * in Open and cleared together in StopWatchingClicks.
 */
#include "grid/CellDropDown.h"

#include <tvkctl/environment/Screen.h>
#include <tvkfwk/geometry/Transposition.h>

BEGIN_MESSAGE_MAP(WCellDropDown, WGPFixedCell)
    ON_WM_DESTROY()
    ON_WM_MOUSEACTIVATE()
    ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

namespace
{
// Open sizes the frame and creates the window with the same two styles; if they differed, the
// client area would not fit the cells.
constexpr DWORD WindowStyle = WS_POPUP | WS_DLGFRAME;
constexpr DWORD WindowExStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE;

// One grid is down at a time. It watches clicks with a hook, since capturing the mouse would cut off its scroll bar.
WCellDropDown* g_pOpen = nullptr;
HHOOK g_hClickHook = nullptr;

bool IsButtonPress(WPARAM nMessage)
{
    return nMessage == WM_LBUTTONDOWN || nMessage == WM_LBUTTONDBLCLK || nMessage == WM_RBUTTONDOWN ||
           nMessage == WM_MBUTTONDOWN || nMessage == WM_NCLBUTTONDOWN || nMessage == WM_NCRBUTTONDOWN;
}

CRect WorkAreaOf(const CWnd& window)
{
    MONITORINFO monitor{.cbSize = sizeof monitor};
    ::GetMonitorInfo(::MonitorFromWindow(window.m_hWnd, MONITOR_DEFAULTTONEAREST), &monitor);
    return monitor.rcWork;
}
} // namespace

WCellDropDown::WCellDropDown(CWnd& control, Client client) : m_control(control), m_client(std::move(client))
{
    // With GPS_FOCUS_NAVIGATION the arrow keys move only the focus mark, so nothing is chosen
    // before Enter or Space.
    InitializeGridPicker(GPS_HIGHLIGHT | GPS_HOT_TRACK | GPS_FOCUS_NAVIGATION);
}

WCellDropDown::~WCellDropDown()
{
    // A window still open here is destroyed by a base class, when this class's OnDestroy is no
    // longer reached.
    StopWatchingClicks();
}

BOOL WCellDropDown::Open(CSize places, CellDropDirection direction)
{
    // Also closes this very grid if it is down, so CreateEx below never meets an existing window.
    if (g_pOpen)
        g_pOpen->Cancel();

    const bool bScrolls = GetNumberOfPlacesNeeded() > places.cx * places.cy;
    CRect rect(CPoint(),
               GetRequiredGridSize(places.cx, places.cy, bScrolls ? GetScrollBarKind() : GridScrollBar::None));
    ::AdjustWindowRectEx(&rect, WindowStyle, FALSE, WindowExStyle);
    if (!RegisterWindowClass() || !CreateEx(WindowExStyle, GRIDPICKER_CLASS, "", WindowStyle,
                                            PlaceBesideControl(rect.Size(), direction), m_control.GetParentOwner(), 0))
        return FALSE;

    g_pOpen = this;
    g_hClickHook = ::SetWindowsHookEx(WH_MOUSE, WatchClicks, nullptr, ::GetCurrentThreadId());
    m_bKeyboardUsed = false;
    m_nSelectedBefore = GetSelectedCellIndex();
    ResetIndexUnderCursor();
    // The layout must know the new size before SetSelectedCell scrolls the selection into view.
    UpdateLayout();
    SetSelectedCell(m_nSelectedBefore);
    ShowWindow(SW_SHOWNA);
    return TRUE;
}

CRect WCellDropDown::PlaceBesideControl(CSize size, CellDropDirection direction) const
{
    using enum CellDropDirection;
    const LayoutAxis axis(direction == Down || direction == Up);
    const CRect control = axis.Orient(m_control.GetWindowRect());
    const CRect screen = axis.Orient(WorkAreaOf(m_control));
    size = axis.Orient(size);

    // The wanted side counts only if both sides fit or neither does. A grid 200 high under a
    // control at 980 to 1000, on a work area from 0 to 1040, fits only above and goes to 780.
    const bool bFitsAfter = control.bottom + size.cy <= screen.bottom;
    const bool bFitsBefore = control.top - size.cy >= screen.top;
    const bool bAfter = bFitsAfter == bFitsBefore ? direction == Down || direction == Right : bFitsAfter;
    const CRect rect(CPoint(control.left, bAfter ? control.bottom : control.top - size.cy), size);
    return axis.Orient(MoveRectInside(rect, screen));
}

void WCellDropDown::Abandon()
{
    if (!IsOpen())
        return;
    // Choosing a cell has already changed the selection, so it is put back. FALSE leaves the
    // scroll position alone.
    DestroyWindow();
    SetSelectedCell(m_nSelectedBefore, FALSE);
}

// Destroying the window first makes IsOpen false, so a second call, even from the client's own
// handler, reports nothing.
void WCellDropDown::Close(int nChosen)
{
    if (!IsOpen())
        return;
    Abandon();
    // A copy, since the client may delete this object.
    std::function(m_client.onClosed)(nChosen);
}

void WCellDropDown::OnDestroy()
{
    StopWatchingClicks();
    WGPFixedCell::OnDestroy();
}

void WCellDropDown::StopWatchingClicks()
{
    // Another grid may be the open one by now, and its hook must stay.
    if (g_pOpen != this)
        return;
    g_pOpen = nullptr;
    ::UnhookWindowsHookEx(std::exchange(g_hClickHook, nullptr));
}

LRESULT CALLBACK WCellDropDown::WatchClicks(int nCode, WPARAM wParam, LPARAM lParam)
{
    if (nCode == HC_ACTION && g_pOpen && IsButtonPress(wParam))
    {
        const HWND hPressed = reinterpret_cast<const MOUSEHOOKSTRUCT*>(lParam)->hwnd;
        // Read before Cancel, which clears g_pOpen. The scroll bar is a child, so its root is the
        // grid and a press on it cancels nothing.
        const bool bOnControl = hPressed == g_pOpen->m_control.m_hWnd;
        if (::GetAncestor(hPressed, GA_ROOT) != g_pOpen->m_hWnd)
            g_pOpen->Cancel();
        // The control would take this click for one that drops the grid again.
        if (bOnControl)
            return TRUE;
    }
    return ::CallNextHookEx(nullptr, nCode, wParam, lParam);
}

bool WCellDropDown::IsToggleKey(const MSG& msg)
{
    // F4 with Alt comes as WM_SYSKEYDOWN and so does not match; Ctrl is ruled out by its key
    // state.
    if (msg.message == WM_KEYDOWN)
        return msg.wParam == VK_F4 && ::GetKeyState(VK_CONTROL) >= 0;
    return msg.message == WM_SYSKEYDOWN && (msg.wParam == VK_DOWN || msg.wParam == VK_UP);
}

BOOL WCellDropDown::TranslateInput(const MSG& msg)
{
    if (!IsOpen())
        return FALSE;
    if (msg.message == WM_MOUSEWHEEL)
    {
        SendMessage(msg.message, msg.wParam, msg.lParam);
        return TRUE;
    }
    // Tab is left to the control. Every other WM_KEYDOWN counts as used, F4 too, so a control that
    // closes the grid with F4 must ask IsToggleKey first.
    if (msg.message != WM_KEYDOWN || msg.wParam == VK_TAB)
        return FALSE;

    // The first key turns the focus mark on, which needs a repaint.
    if (!std::exchange(m_bKeyboardUsed, true))
        RepaintGrid();
    const UINT nKey = static_cast<UINT>(msg.wParam);
    // HandleKey refuses Enter only when no cell has the focus mark; there is nothing to choose
    // then.
    if (!HandleKey(nKey) && nKey == VK_RETURN)
        Cancel();
    return TRUE;
}

int WCellDropDown::OnMouseActivate(CWnd*, UINT, UINT)
{
    // The click still reaches the cell, but the focus stays with the control.
    return MA_NOACTIVATE;
}

void WCellDropDown::OnLButtonUp(UINT nFlags, CPoint point)
{
    // The press that dropped the grid may be carried on to a cell.
    if (const int nCell = GridHitTest(GetCurrentMessage()->pt); IsGridCell(nCell))
        Close(nCell);
    else
        WGPFixedCell::OnLButtonUp(nFlags, point);
}

void WCellDropDown::PaintCell(CDC* pDC, int nCell, CRect rect, DWORD dwState)
{
    m_client.paintCell(pDC, nCell, rect, dwState);
}
