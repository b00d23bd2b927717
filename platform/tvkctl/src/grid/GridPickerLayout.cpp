// The grid picker's sizes and scrolling.

#include <tvkctl/grid/GridPickerCtrl.h>

#include <tvkfwk/geometry/Transposition.h>

#include <algorithm>

namespace
{
constexpr UINT ScrollBarId = 1;

/// More than any window can show; it keeps a size for "all the cells" from overflowing.
constexpr int MostPlacesInLine = SHRT_MAX;

// Only the side that the bar takes up is counted: width for a vertical bar, height for a
// horizontal one, nothing for None.
CSize ScrollBarRoom(GridScrollBar scrollBar)
{
    return {scrollBar == GridScrollBar::Vertical ? ::GetSystemMetrics(SM_CXVSCROLL) : 0,
            scrollBar == GridScrollBar::Horizontal ? ::GetSystemMetrics(SM_CYHSCROLL) : 0};
}

// At least one place each way, even in a window smaller than a cell, so later divisions by a
// line's length never meet zero.
CSize PlacesIn(CSize size, CSize cell)
{
    return {std::max<int>(1, size.cx / cell.cx), std::max<int>(1, size.cy / cell.cy)};
}
} // namespace

void WGridPickerCtrl::SetCellWidth(int nWidth, BOOL bRedraw)
{
    // PlacesIn and the hit test divide by the cell size, so it must not fall to 0.
    m_layout.cell.cx = std::max(1, nWidth);
    UpdateLayout(bRedraw);
}

void WGridPickerCtrl::SetCellHeight(int nHeight, BOOL bRedraw)
{
    m_layout.cell.cy = std::max(1, nHeight);
    UpdateLayout(bRedraw);
}

void WGridPickerCtrl::SetRowsFirst(BOOL bRowsFirst)
{
    if (m_layout.bRowsFirst == (bRowsFirst != FALSE))
        return;
    m_layout.bRowsFirst = bRowsFirst;
    // A scroll bar keeps the direction it was created with.
    if (m_scrollBar.m_hWnd)
        m_scrollBar.DestroyWindow();
    // PlaceScrollBar creates a new bar in the other direction if one is still needed.
    UpdateLayout();
}

void WGridPickerCtrl::EnableScrollBar(BOOL bEnable)
{
    if (std::exchange(m_bScrollBarEnabled, bEnable) != (bEnable != FALSE))
        UpdateLayout();
}

// A negative count stands for as many as the cells need: 10 places in 4 columns take (10 - 1) / 4
// + 1 = 3 rows. The border is added once each way, which AdjustGridRect takes off again.
CSize WGridPickerCtrl::GetRequiredGridSize(int nColumns, int nRows, GridScrollBar scrollBar) const
{
    const auto needed = [this](int nLines) {
        return std::min((std::max(1, GetNumberOfPlacesNeeded()) - 1) / std::max(1, nLines) + 1, MostPlacesInLine);
    };
    const CSize places(nColumns < 0 ? needed(nRows) : nColumns, nRows < 0 ? needed(nColumns) : nRows);
    return CSize(places.cx * GetCellWidth() + GetBorderWidth(), places.cy * GetCellHeight() + GetBorderWidth()) +
           ScrollBarRoom(scrollBar);
}

// Finds the smallest grid within the rectangle, with one direction fitted first. For 12 places in
// room for 10 columns and 5 rows, leading columns give min(10, 3) = 3, and then min(5, 4) = 4
// rows.
CSize WGridPickerCtrl::GetRequiredGridSize(const CRect& rect, BOOL bColumnsLead) const
{
    CRect cells = rect;
    AdjustGridRect(cells);
    const CSize room = PlacesIn(cells.Size(), m_layout.cell);
    const auto needed = [this](int nLines) { return (std::max(1, GetNumberOfPlacesNeeded()) - 1) / nLines + 1; };
    // More lines than the other way's room needs would only leave empty places.
    const int nLead = bColumnsLead ? std::min<int>(room.cx, needed(room.cy)) : std::min<int>(room.cy, needed(room.cx));
    const CSize places = bColumnsLead ? CSize(nLead, std::min<int>(room.cy, needed(nLead)))
                                      : CSize(std::min<int>(room.cx, needed(nLead)), nLead);
    return GetRequiredGridSize(places.cx, places.cy);
}

int WGridPickerCtrl::GetMaxColRow(const CRect& rect, BOOL bRows) const
{
    CRect cells = rect;
    AdjustGridRect(cells);
    const CSize places = PlacesIn(cells.Size(), m_layout.cell);
    return bRows ? places.cy : places.cx;
}

void WGridPickerCtrl::AdjustGridRect(CRect& rect) const
{
    // Only right and bottom give way, so the cells still begin at the top left corner.
    rect.DeflateRect(0, 0, GetBorderWidth(), GetBorderWidth());
}

CRect WGridPickerCtrl::GetGridArea() const
{
    return GetClientRect();
}

CRect WGridPickerCtrl::GetCellRect(int nCell) const
{
    return m_layout.CellRect(nCell);
}

// Takes a screen point, unlike HitTestClient. The window's own frame gives GP_NO_CELL and
// everything beyond it GP_OUTSIDE.
int WGridPickerCtrl::GridHitTest(CPoint point) const
{
    if (!GetWindowRect().PtInRect(point))
        return GP_OUTSIDE;
    ScreenToClient(&point);
    return GetClientRect().PtInRect(point) ? HitTestClient(point) : GP_NO_CELL;
}

// Tells three misses apart: outside the client area, on the scroll bar (GP_NO_CELL), and in the
// grid where no cell lies (GP_EMPTY_AREA).
int WGridPickerCtrl::HitTestClient(CPoint point) const
{
    if (!GetClientRect().PtInRect(point))
        return GP_OUTSIDE;
    CRect cells = GetGridArea();
    if (m_bScrollBarShown)
        cells = CRect(cells.TopLeft(), cells.Size() - ScrollBarRoom(GetScrollBarKind()));
    return cells.PtInRect(point) ? m_layout.CellAt(point) : GP_NO_CELL;
}

GridScrollBar WGridPickerCtrl::GetScrollBarKind() const
{
    return m_layout.bRowsFirst ? GridScrollBar::Vertical : GridScrollBar::Horizontal;
}

void WGridPickerCtrl::OnSize(UINT, int, int)
{
    UpdateLayout();
}

// Without a window there is no size to work with, so changes made earlier take effect when the
// window gets one. No GPNScrolled is sent, even if the start moves.
void WGridPickerCtrl::UpdateLayout(BOOL bRedraw)
{
    if (!m_hWnd)
        return;

    const CRect area = GetGridArea();
    CRect cells = area;
    AdjustGridRect(cells);
    // Laid out without a bar first, as ShowsAll needs the places to tell whether a bar is wanted.
    m_layout.places = PlacesIn(cells.Size(), m_layout.cell);

    const CSize besideBar = cells.Size() - ScrollBarRoom(GetScrollBarKind());
    // A bar that would leave less than one cell beside it is not shown at all.
    m_bScrollBarShown = m_bScrollBarEnabled && !m_layout.ShowsAll() && besideBar.cx >= GetCellWidth() &&
                        besideBar.cy >= GetCellHeight();
    if (m_bScrollBarShown)
        m_layout.places = PlacesIn(besideBar, m_layout.cell);
    // Starts from the wanted position and not the current one. If a larger window pulls a wanted
    // start of 20 back to 8, making it small again returns to 20.
    m_layout.nStart = m_layout.LimitStart(m_nWantedStart);

    PlaceScrollBar(area);
    if (bRedraw)
        RepaintGrid();
}

// A bar that is not needed is hidden and kept for later. The new bar is created invisible and
// shown only once its range and place are set.
void WGridPickerCtrl::PlaceScrollBar(const CRect& area)
{
    if (!m_bScrollBarShown)
    {
        if (m_scrollBar.m_hWnd)
            m_scrollBar.ShowWindow(SW_HIDE);
        return;
    }

    const LayoutAxis axis(m_layout.bRowsFirst);
    CRect bar = axis.Orient(area);
    // Cuts the bar from the right edge of the turned area: with a width of 100 and a bar of 17 it
    // runs from 83 to 100. Turned back, that is the bottom edge for a horizontal bar.
    bar.left = bar.right - axis.Along(ScrollBarRoom(GetScrollBarKind()));
    bar = axis.Orient(bar);
    if (!m_scrollBar.m_hWnd)
    {
        // Keeps the grid's own painting from running over the bar.
        ModifyStyle(0, WS_CLIPCHILDREN);
        m_scrollBar.Create(WS_CHILD | (m_layout.bRowsFirst ? SBS_VERT : SBS_HORZ), bar, this, ScrollBarId);
    }
    UpdateScrollBar();
    m_scrollBar.SetWindowPos(nullptr, bar.left, bar.top, bar.Width(), bar.Height(),
                             SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

// The bar counts in lines, not cells. Windows lets the position go no further than nMax - nPage +
// 1, so the page is added to the last start: last start 20, step 4 and page 3 give nMax 7 and a
// last position of 5.
void WGridPickerCtrl::UpdateScrollBar()
{
    if (!m_bScrollBarShown || !m_scrollBar.m_hWnd)
        return;
    const int nStep = m_layout.LineStep();
    const int nPage = m_layout.PageStep() / nStep;
    SCROLLINFO info{.cbSize = sizeof info,
                    .fMask = SIF_RANGE | SIF_PAGE | SIF_POS,
                    .nMax = m_layout.LastStart() / nStep + nPage - 1,
                    .nPage = static_cast<UINT>(nPage),
                    .nPos = m_layout.nStart / nStep};
    m_scrollBar.SetScrollInfo(&info);
    // The bar is a window of its own and has to be disabled along with the grid.
    m_scrollBar.EnableWindow(IsWindowEnabled());
}

// The wish is kept as given, even beyond the limits or before there is a window, for UpdateLayout
// to honour later. The event comes last and only if the start really changed, so that a handler
// finds the bar up to date.
void WGridPickerCtrl::SetStartIndex(int nCell)
{
    m_nWantedStart = nCell;
    const int nStart = m_layout.LimitStart(nCell);
    if (std::exchange(m_layout.nStart, nStart) == nStart || !m_hWnd)
        return;
    UpdateScrollBar();
    RepaintGrid();
    GPNScrolled();
}

// The last cell in view: with start 20, capacity 12 and 30 cells it is 29. An empty grid gives -1.
int WGridPickerCtrl::GetMaxIndex() const
{
    return m_layout.nStart + std::min(m_layout.Capacity(), m_layout.nCells - m_layout.nStart) - 1;
}

void WGridPickerCtrl::EnsureVisible(int nCell)
{
    // If the cell is in view already, SetStartIndex is not called, as it would overwrite the
    // wanted start with the current one.
    if (const int nStart = m_layout.StartShowing(nCell); nStart != m_layout.nStart)
        SetStartIndex(nStart);
}

void WGridPickerCtrl::VertScroll(UINT nSBCode)
{
    const int nStart = m_layout.nStart;
    switch (nSBCode)
    {
    case SB_LINEUP:
        return ScrollTo(nStart - m_layout.LineStep());
    case SB_LINEDOWN:
        return ScrollTo(nStart + m_layout.LineStep());
    case SB_PAGEUP:
        return ScrollTo(nStart - m_layout.PageStep());
    case SB_PAGEDOWN:
        return ScrollTo(nStart + m_layout.PageStep());
    case SB_TOP:
        return ScrollTo(0);
    case SB_BOTTOM:
        return ScrollTo(m_layout.LastStart());
    // The bar's position is in lines, so it is multiplied back into a cell: position 5 with a step
    // of 4 is cell 20.
    case SB_THUMBTRACK:
        // The message has only 16 bits for the position.
        if (SCROLLINFO info{}; m_scrollBar.m_hWnd && m_scrollBar.GetScrollInfo(&info, SIF_TRACKPOS))
            ScrollTo(info.nTrackPos * m_layout.LineStep());
    }
}

void WGridPickerCtrl::OnHScroll(UINT nSBCode, UINT, CWnd*)
{
    HorzScroll(nSBCode);
}

void WGridPickerCtrl::OnVScroll(UINT nSBCode, UINT, CWnd*)
{
    VertScroll(nSBCode);
}
