// The grid picker's mouse and keyboard.

#include <tvkctl/grid/GridPickerCtrl.h>

#include "grid/CellZoom.h"

#include <cstdlib>

namespace
{
/// A strip scrolls by single cells, of which one to a notch would be tiresome.
constexpr int StripCellsPerNotch = 3;
} // namespace

// Once the mouse has left the pressed cell, or gone the system's drag distance, the press turns
// into a drag and can no longer choose a cell.
void WGridPickerCtrl::OnMouseMove(UINT, CPoint point)
{
    if (m_press && m_press->nButton == MK_LBUTTON && HasGridStyle(GPS_MOUSE_DRAG) && HasLeftPressedCell(point))
    {
        // Made before DropPress, which clears the press that names the cell.
        NMGRIDPICKER event = MakeEvent(m_press->nCell, MK_LBUTTON);
        DropPress();
        GPNBeginDrag(event);
        return;
    }
    TrackCursor(HitTestClient(point));
}

LRESULT WGridPickerCtrl::OnMouseLeave(WPARAM, LPARAM)
{
    TrackCursor(GP_OUTSIDE);
    return 0;
}

// Sends one event for each change of cell, not for each mouse move. While a button is held the
// zoom follows the cursor.
void WGridPickerCtrl::TrackCursor(int nCell)
{
    if (nCell == m_nUnderCursor)
        return;
    SetCellUnderCursor(nCell);
    if (m_press)
        ShowZoom(nCell);
    NMGRIDPICKER event = MakeEvent(nCell, 0);
    GPNCellUnderCursor(event);
}

// Needs a press in progress. With a system drag width of 4, a move of 4 pixels is not yet a drag
// and one of 5 is.
bool WGridPickerCtrl::HasLeftPressedCell(CPoint point) const
{
    if (!HasGridStyle(GPS_SYSTEM_DRAG_RECT))
        return !GetCellRect(m_press->nCell).PtInRect(point);
    const CSize moved = point - m_press->point;
    return std::abs(moved.cx) > ::GetSystemMetrics(SM_CXDRAG) || std::abs(moved.cy) > ::GetSystemMetrics(SM_CYDRAG);
}

void WGridPickerCtrl::OnLButtonDown(UINT, CPoint point)
{
    if (HasGridStyle(GPS_GET_FOCUS))
        SetFocus();
    const int nCell = HitTestClient(point);
    // The cell is chosen on release; the press only starts the tracking. A press on the empty area
    // is reported only with GPS_HANDLE.
    if (IsGridCell(nCell))
        BeginPress(MK_LBUTTON, nCell, point);
    else if (nCell == GP_EMPTY_AREA && HasGridStyle(GPS_HANDLE))
    {
        NMGRIDPICKER event = MakeEvent(nCell, MK_LBUTTON);
        GPNLButtonDown(event);
    }
}

// The second press of a double click starts no press here, so its release chooses nothing.
void WGridPickerCtrl::OnLButtonDblClk(UINT, CPoint point)
{
    NMGRIDPICKER event = MakeEvent(HitTestClient(point), MK_LBUTTON);
    GPNDblClk(event);
}

void WGridPickerCtrl::OnRButtonDown(UINT nFlags, CPoint point)
{
    const int nCell = HitTestClient(point);
    // A right press while another press is under way calls that one off, whatever cell it is over.
    if (m_press)
        EndPress(GP_NO_CELL);
    else if (HasGridStyle(GPS_RIGHT_BUTTON) && IsGridCell(nCell))
        BeginPress(MK_RBUTTON, nCell, point);
    else
        CWnd::OnRButtonDown(nFlags, point);
}

void WGridPickerCtrl::OnLButtonUp(UINT, CPoint point)
{
    if (m_press && m_press->nButton == MK_LBUTTON)
        EndPress(HitTestClient(point));
}

void WGridPickerCtrl::OnRButtonUp(UINT nFlags, CPoint point)
{
    // The default handling opens the context menu; the second half of a double click must not.
    const bool bChooses = HasGridStyle(GPS_RIGHT_BUTTON) && IsGridCell(HitTestClient(point));
    // A right release with the left button still down may follow such a cancelled press and must
    // not open a menu.
    if (m_press && m_press->nButton == MK_RBUTTON)
        EndPress(HitTestClient(point));
    else if (!bChooses && !(nFlags & MK_LBUTTON))
        CWnd::OnRButtonUp(nFlags, point);
}

// The capture brings the release here even if it happens outside the window. Until then only the
// focus mark moves, and the selection stays.
void WGridPickerCtrl::BeginPress(UINT nButton, int nCell, CPoint point)
{
    SetCapture();
    m_press = Press{nButton, nCell, point};
    SetFocusedCell(nCell);
    ShowZoom(nCell);
}

// Needs a press in progress. The cell under the release counts, not the pressed one: down on 3 and
// up on 5 chooses 5. The press is dropped before any event, since a handler may destroy the grid.
void WGridPickerCtrl::EndPress(int nCell)
{
    const UINT nButton = m_press->nButton;
    DropPress();
    if (IsCell(nCell))
        return ChooseCell(nCell, nButton);
    NMGRIDPICKER event = MakeEvent(m_nSelected, nButton);
    GPNSelEndCancel(event);
}

void WGridPickerCtrl::DropPress()
{
    m_pZoom.reset();
    // ReleaseCapture sends WM_CAPTURECHANGED, which calls this method again. With the press
    // already cleared, that second call ends here.
    if (!std::exchange(m_press, std::nullopt))
        return;
    SetFocusedCell(m_nSelected);
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
}

// Losing the capture to another window ends the press without an event.
void WGridPickerCtrl::OnCaptureChanged(CWnd* pWnd)
{
    if (pWnd != this)
        DropPress();
}

void WGridPickerCtrl::ShowZoom(int nCell)
{
    m_pZoom.reset();
    if (HasGridStyle(GPS_ZOOM) && IsCell(nCell))
        m_pZoom = ShowCellZoom(*this, nCell);
}

BOOL WGridPickerCtrl::OnMouseWheel(UINT nFlags, short zDelta, CPoint point)
{
    if (m_layout.ShowsAll())
        return CWnd::OnMouseWheel(nFlags, zDelta, point);

    // Fine wheels send parts of a notch, and the rest is kept for later: three turns of 40 make
    // one notch of 120. A positive turn goes back towards the first cell.
    m_nWheelRest += zDelta;
    const int nNotches = m_nWheelRest / WHEEL_DELTA;
    m_nWheelRest %= WHEEL_DELTA;
    ScrollTo(m_layout.nStart - nNotches * (m_layout.Lines() > 1 ? m_layout.LineStep() : StripCellsPerNotch));
    // Scrolling puts another cell under a mouse that has not moved.
    TrackCursor(GridHitTest(point));
    return TRUE;
}

UINT WGridPickerCtrl::OnGetDlgCode()
{
    // Without these flags a dialog would use the arrow keys to move between its controls.
    return DLGC_WANTARROWS | DLGC_WANTCHARS;
}

void WGridPickerCtrl::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (!HandleKey(nChar))
        CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
}

// Serves both WM_KEYDOWN and a drop-down that is handed keys by its control. FALSE means that the
// key does nothing here. After ChooseCell the grid may be gone, so no member is used any more.
BOOL WGridPickerCtrl::HandleKey(UINT nKey)
{
    if (nKey == VK_ESCAPE)
    {
        DropPress();
        // DropPress resets the focus mark only if there was a press; the arrow keys may have moved
        // it too.
        SetFocusedCell(m_nSelected);
        NMGRIDPICKER event = MakeEvent(m_nSelected, 0);
        GPNSelEndCancel(event);
        return TRUE;
    }

    const bool bChooses = nKey == VK_RETURN || nKey == VK_SPACE;
    const int nCell = bChooses ? m_nFocused : m_layout.CellForKey(m_nFocused, nKey);
    if (nCell == GP_NO_CELL)
        return FALSE;
    // Without GPS_FOCUS_NAVIGATION an arrow key chooses the cell it comes to at once, with all the
    // events. A key that leads to the selected cell only brings it into view.
    if (bChooses || (!HasGridStyle(GPS_FOCUS_NAVIGATION) && nCell != m_nSelected))
        ChooseCell(nCell, 0);
    else
    {
        SetFocusedCell(nCell);
        EnsureVisible(nCell);
    }
    return TRUE;
}

void WGridPickerCtrl::OnSetFocus(CWnd*)
{
    // Gives the keyboard a place to start from, the first cell in view; an empty grid has none.
    if (m_nFocused == GP_NO_CELL && IsCell(m_layout.nStart))
        m_nFocused = m_layout.nStart;
    InvalidateCell(m_nFocused);
}

void WGridPickerCtrl::OnKillFocus(CWnd*)
{
    SetFocusedCell(m_nSelected);
}

void WGridPickerCtrl::OnEnable(BOOL)
{
    // A grid disabled during a press would otherwise keep the capture and the zoom.
    DropPress();
    UpdateScrollBar();
    RepaintGrid();
}
