// The cell bar's size, and where its grid and buttons lie within it.

#include <tvkui/cellbar/CellBar.h>

#include "cellbar/CellBarGeometry.h"

#include <tvkfwk/geometry/Transposition.h>

#include <algorithm>

namespace
{

constexpr int UNLIMITED_LENGTH = 0x7FFFFFFF;

/// The sides of the frame's client area that a docked bar may touch, and its border towards each.
struct OuterEdge
{
    DockPos position;
    DWORD dwBorder;
    LONG RECT::*pEdge;
};

constexpr OuterEdge OUTER_EDGES[] = {{DOCKPOS_BOTTOM, CBRS_BORDER_BOTTOM, &RECT::bottom},
                                     {DOCKPOS_LEFT, CBRS_BORDER_LEFT, &RECT::left},
                                     {DOCKPOS_RIGHT, CBRS_BORDER_RIGHT, &RECT::right}};

} // namespace

CSize WTavikCellBar::GridSizeFor(int nColumns, int nRows, bool bScrollBar) const
{
    return m_pGrid->GetRequiredGridSize(nColumns, nRows, bScrollBar ? GridScrollBar::Vertical : GridScrollBar::None);
}

CSize WTavikCellBar::CalcFixedLayout(BOOL, BOOL)
{
    return GetBarSize(m_dockPos);
}

CSize WTavikCellBar::GetBarSize(DockPos position)
{
    const int nMargins = 2 * static_cast<int>(m_nBarMargin);
    if (m_bPopupMode)
        return GetPopupSize();
    if (position == DOCKPOS_FLOATING)
    {
        CRect client;
        GetFloatingClientRect(client);
        return client.Size();
    }

    CRect room = m_frameLayoutRect;
    room.DeflateRect(m_nBarMargin, m_nBarMargin);
    const bool bHorizontal = !IsVerticalPosition(position);
    const int nLines = std::min(m_pGrid->GetMaxColRow(room, bHorizontal), m_nDockedRowsCols);
    if (bHorizontal)
        return {UNLIMITED_LENGTH, GridSizeFor(-1, nLines).cy + nMargins};
    return {GridSizeFor(nLines, -1).cx + nMargins, UNLIMITED_LENGTH};
}

CSize WTavikCellBar::GetPopupSize()
{
    const bool bFromDock = IsDockedPosition(m_popupLaunchPos);
    const bool bHorizontal =
        bFromDock ? !IsVerticalPosition(m_popupLaunchPos) : GetWindowRect().Width() > GetWindowRect().Height();
    // Opened from a side, the palette covers the place of the docked bar, which the holder keeps.
    const CRect window = bFromDock ? m_holder.GetWindowRect() : GetWindowRect();
    CRect cells = window;
    cells.DeflateRect(m_nBarMargin, m_nBarMargin);
    m_pGrid->AdjustGridRect(cells);

    const LayoutAxis axis(bHorizontal);
    const int nScrollBarMetric = ::GetSystemMetrics(bHorizontal ? SM_CXVSCROLL : SM_CYHSCROLL);
    const PopupLines lines = FitPopupLines(axis.Along(cells.Size()), axis.Along(m_pGrid->GetCellSize()),
                                           m_pGrid->GetNumberOfPlacesNeeded(), nScrollBarMetric, POPUP_LINE_LIMIT);
    const int nScrollBar = lines.bScrollBar ? nScrollBarMetric : 0;
    const int nMargins = 2 * static_cast<int>(m_nBarMargin);

    CSize size;
    if (bHorizontal)
        size = {std::max<int>(window.Width(), GridSizeFor(1, 1).cx + nMargins + nScrollBar),
                GridSizeFor(-1, lines.nLines).cy + nMargins};
    else
        size = {GridSizeFor(lines.nLines, -1).cx + nMargins,
                std::max<int>(window.Height(), m_pGrid->GetCellHeight() + nMargins + nScrollBar)};
    if (bFromDock)
        size -= CSize(nMargins, nMargins);
    return size;
}

BOOL WTavikCellBar::IsHoriz() const
{
    if (m_bPopupMode)
        return !IsVerticalPosition(m_popupLaunchPos);
    if (IsFloating())
        return !(m_nFloatCols == 1 && !m_bFloatScrollBar);
    return !IsVerticalPosition(m_dockPos);
}

void WTavikCellBar::UpdateBorders()
{
    CFrameWnd* const pTop = GetTopLevelFrame();
    if (IsFloating() || !pTop)
        return;
    const CRect window = GetWindowRect();
    CRect frameClient = pTop->GetClientRect();
    pTop->ClientToScreen(&frameClient);
    for (const OuterEdge& edge : OUTER_EDGES)
    {
        if (edge.position != m_dockPos)
            continue;
        const bool bTouches = window.*edge.pEdge == frameClient.*edge.pEdge;
        const DWORD dwStyle = GetBarStyle();
        SetBarStyle(bTouches ? dwStyle & ~edge.dwBorder : dwStyle | edge.dwBorder);
    }
}

CRect WTavikCellBar::ButtonRect(int nPart) const
{
    switch (nPart)
    {
    case CBP_BACK:
        return m_backRect;
    case CBP_FORWARD:
        return m_forwardRect;
    case CBP_UP:
        return m_upRect;
    case CBP_DOWN:
        return m_downRect;
    case CBP_POPUP:
        return m_popupRect;
    default:
        return {};
    }
}

CRect WTavikCellBar::GetButtonRect(int nPart) const
{
    return ButtonRect(nPart);
}

void WTavikCellBar::RepositionControls()
{
    if (!m_pGrid || !m_pGrid->m_hWnd)
        return;
    UpdateBorders();
    for (const int nPart : {CBP_BACK, CBP_FORWARD, CBP_UP, CBP_DOWN, CBP_POPUP})
        UpdateHotTrackDisplay(nPart, FALSE);

    const CRect client = GetClientRect();
    CRect cells = client;
    if (!(m_bPopupMode && IsDockedPosition(m_popupLaunchPos)))
        cells.DeflateRect(m_nBarMargin, m_nBarMargin);
    // The margins show the bar's borders, which a new size moves.
    Invalidate(FALSE);
    m_pGrid->AdjustGridRect(cells);
    m_pGrid->SetRowsFirst(IsHoriz());
    PlaceButtons(cells);

    if (m_pGrid->GetSharedBorders())
    {
        // The closing line of the grid's last cells stands where the buttons at the end would begin.
        const int nBorder = m_pGrid->GetBorderWidth();
        const LayoutAxis axis(IsHoriz());
        for (CRect* pButton : {&m_backRect, &m_forwardRect, &m_upRect, &m_downRect, &m_popupRect})
        {
            if (!pButton->IsRectEmpty() && axis.Orient(*pButton).left >= axis.Orient(cells).right)
                pButton->OffsetRect(axis.Orient(CSize(nBorder, 0)));
        }
        cells.InflateRect(0, 0, nBorder, nBorder);
    }
    m_pGrid->SetWindowPos(nullptr, cells.left, cells.top, cells.Width(), cells.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
}

void WTavikCellBar::PlaceButtons(CRect& cells)
{
    for (CRect* pButton : {&m_backRect, &m_forwardRect, &m_upRect, &m_downRect, &m_popupRect})
        pButton->SetRectEmpty();

    const LayoutAxis axis(IsHoriz());
    const CRect line = axis.Orient(cells);
    const CSize cell = axis.Orient(m_pGrid->GetCellSize());
    if (line.Height() / std::max<int>(1, cell.cy) > 1)
    {
        m_pGrid->EnableScrollBar(TRUE);
        return;
    }

    m_pGrid->EnableScrollBar(FALSE);
    const bool bAllFit = line.Width() / std::max<int>(1, cell.cx) >= m_pGrid->GetNumberOfPlacesNeeded();
    const CellBarButtons buttons = PlaceCellBarButtons(line, cell.cx, GetScrollButtonStyle(), bAllFit);
    (axis.IsHorizontal() ? m_backRect : m_upRect) = axis.Orient(buttons.back);
    (axis.IsHorizontal() ? m_forwardRect : m_downRect) = axis.Orient(buttons.forward);
    m_popupRect = axis.Orient(buttons.popup);
    cells = axis.Orient(buttons.cells);
}
