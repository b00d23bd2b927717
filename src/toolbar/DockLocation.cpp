#include "toolbar/DockLocation.h"

#include <tvkui/toolbar/BarData.h>
#include <tvkui/toolbar/DockRequests.h>
#include <tvkui/toolbar/ToolBar.h>

#include <tvkfwk/bars/DockBar.h>
#include <tvkfwk/frames/FrameWnd.h>

#include <algorithm>

namespace
{

/// A bar of which less than this shows has its gripper and little else in reach.
constexpr int LEAST_VISIBLE_LENGTH = 20;

/// A stored coordinate comes from a file, and a window can be no further out than this.
int Bounded(int nCoordinate)
{
    return std::clamp(nCoordinate, -CControlBar::STRETCHED_LENGTH, int{CControlBar::STRETCHED_LENGTH});
}

} // namespace

WDockLocation::WDockLocation(CFrameWnd& frame, const DockSide& side, BOOL bStored)
    : m_frame(frame), m_side(side), m_pDockBar(WTavikToolBar::GetDockBar(&frame, side.position)), m_bStored(bStored)
{
}

CRect WDockLocation::RectOf(const WTavikToolBar& bar) const
{
    CRect rect;
    bar._GetBarRect(rect, m_bStored);
    return m_side.Axis().Orient(rect);
}

CRect WDockLocation::RectInDockBar(const CWnd& window) const
{
    CRect rect = window.GetWindowRect();
    m_pDockBar->ScreenToClient(&rect);
    return m_side.Axis().Orient(rect);
}

int WDockLocation::GetRowPos(const WBarRow& row) const
{
    return RectOf(*row.front()).top;
}

int WDockLocation::GetThickness(const WBarRow& row) const
{
    int nThickness = 0;
    for (const WTavikToolBar* pBar : row)
        nThickness = std::max(nThickness, RectOf(*pBar).Height());
    return nThickness;
}

void WDockLocation::AddBar(WTavikToolBar& bar)
{
    const CRect rect = RectOf(bar);
    auto row = std::ranges::find_if(m_rows, [&](const WBarRow& other) { return rect.top <= GetRowPos(other); });
    if (row == m_rows.end() || rect.top < GetRowPos(*row))
        row = m_rows.emplace(row);
    row->insert(std::ranges::find_if(*row, [&](const auto* pOther) { return RectOf(*pOther).left > rect.left; }), &bar);
}

void WDockLocation::DockAt(WTavikToolBar& bar, const CRect& rect) const
{
    CRect screenRect = m_side.Axis().Orient(rect);
    m_pDockBar->ClientToScreen(&screenRect);
    DockControlBarAt(&m_frame, &bar, m_side.nDockBarID, &screenRect);
}

void WDockLocation::RestoreBars() const
{
    int nTop = -DOCK_OVERLAP;
    for (const WBarRow& row : m_rows)
        nTop = RestoreRow(row, nTop);
}

// The bars may be thicker than when they were stored, and a factory layout gives them no size at all. So only the
// stored order counts across the rows, and each bar is docked at a line along the top of its row, which no other row
// holds.
int WDockLocation::RestoreRow(const WBarRow& row, int nEarliestTop) const
{
    const int nTop = std::max(Bounded(GetRowPos(row)), nEarliestTop);
    int nEarliestLeft = -CControlBar::STRETCHED_LENGTH;
    int nNextTop = nTop + 1;
    for (WTavikToolBar* pBar : row)
    {
        if (pBar->GetStoredPlacement().rect.top == WBarData::NO_POSITION)
            DockControlBarAt(&m_frame, pBar, m_side.nDockBarID, nullptr);
        else
        {
            const int nLeft = std::max(Bounded(RectOf(*pBar).left), nEarliestLeft);
            DockAt(*pBar, CRect(CPoint(nLeft, nTop), CSize(1, 0)));
            nEarliestLeft = nLeft + 1;
        }
        nNextTop = std::max<int>(nNextTop, RectInDockBar(*pBar).bottom - DOCK_OVERLAP);
    }
    return nNextTop;
}

void WDockLocation::FlowBars()
{
    if (m_rows.empty() || m_pDockBar->GetWindowRect().IsRectEmpty() || !m_pDockBar->IsWindowVisible())
        return;

    for (size_t nRow = 0; nRow < m_rows.size();)
    {
        // Bars run off the end of a row last first, and one that has moved is looked at again with its new row.
        WBarRow& row = m_rows[nRow];
        WTavikToolBar& last = *row.back();
        if (!MustFlow(last, row))
        {
            ++nRow;
            continue;
        }
        MoveToNextRow(last, row);
        row.pop_back();
        if (row.empty())
            m_rows.erase(m_rows.begin() + nRow);
        // A frame that has left the bar where it was would be asked for ever.
        if (RectOf(last).left > 0)
            return;
        AddBar(last);
    }
}

bool WDockLocation::MustFlow(const WTavikToolBar& bar, const WBarRow& row) const
{
    // A bar alone at the start of its row stays: moving it would only make another such row.
    const int nLeft = RectOf(bar).left;
    const bool bAloneAtStart = row.size() == 1 && nLeft <= 0;
    return !bAloneAtStart && nLeft + LEAST_VISIBLE_LENGTH > RectInDockBar(*m_pDockBar).right;
}

void WDockLocation::MoveToNextRow(WTavikToolBar& bar, const WBarRow& row) const
{
    CRect rect(CPoint(-DOCK_OVERLAP, GetRowPos(row) + GetThickness(row) - DOCK_OVERLAP), RectOf(bar).Size());
    if (const CControlBar* pPalette = WTavikToolBar::GetPalette(&m_frame, m_side.nDockBarID))
    {
        const CRect palette = RectInDockBar(*pPalette);
        if (palette.top < rect.top && rect.top < palette.bottom)
            rect.MoveToY(palette.bottom - DOCK_OVERLAP);
    }
    DockAt(bar, rect);
    m_frame.RecalcLayout();
}
