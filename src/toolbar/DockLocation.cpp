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

CRect RowRectOf(const WTavikToolBar& bar, BOOL bStored, BOOL bHorizontal)
{
    CRect rect;
    bar._GetBarRect(rect, bStored);
    return LayoutAxis(bHorizontal != FALSE).Orient(rect);
}

/// A stored rectangle with no position has a top far above its bottom.
int ThicknessOf(const CRect& rect)
{
    return static_cast<int>(std::clamp<LONGLONG>(LONGLONG{rect.bottom} - rect.top, 0, CControlBar::STRETCHED_LENGTH));
}

bool HasPosition(WTavikToolBar& bar)
{
    return bar.GetStoredPlacement().rect.top != WBarData::NO_POSITION;
}

} // namespace

CRect WBarRow::RectOf(const WTavikToolBar& bar, BOOL bStored) const
{
    return RowRectOf(bar, bStored, m_bHorizontal);
}

void WBarRow::AddBar(WTavikToolBar* pBar, BOOL bStored)
{
    const CRect rect = RectOf(*pBar, bStored);
    m_nThickness = std::max(m_nThickness, ThicknessOf(rect));
    const auto next =
        std::ranges::find_if(m_bars, [&](const auto* pOther) { return RectOf(*pOther, bStored).left > rect.left; });
    m_bars.insert(next, pBar);
}

BOOL WBarRow::RemoveBar(WTavikToolBar* pBar, BOOL bStored)
{
    std::erase(m_bars, pBar);
    MeasureThickness(bStored);
    return !m_bars.empty();
}

void WBarRow::MeasureThickness(BOOL bStored)
{
    m_nThickness = 0;
    for (const WTavikToolBar* pBar : m_bars)
        m_nThickness = std::max(m_nThickness, ThicknessOf(RectOf(*pBar, bStored)));
}

int WBarRow::GetRowPos(BOOL bStored) const
{
    return m_bars.empty() ? 0 : RectOf(*m_bars.front(), bStored).top;
}

void WDockLocation::Initialize(CFrameWnd* pFrame, UINT nDockBarID)
{
    m_pFrame = pFrame;
    m_nDockBarID = nDockBarID;
    m_pSide = FindDockSideByID(nDockBarID);
    RemoveAll();
}

CDockBar* WDockLocation::GetDockBar() const
{
    return m_pSide ? WTavikToolBar::GetDockBar(m_pFrame, m_pSide->position) : nullptr;
}

CRect WDockLocation::RectInDockBar(const CWnd& window) const
{
    CRect rect = window.GetWindowRect();
    GetDockBar()->ScreenToClient(&rect);
    return m_pSide->Axis().Orient(rect);
}

int WDockLocation::AddBar(WTavikToolBar* pBar, BOOL bStored)
{
    // Tops compare as signed numbers, so that a bar without a place comes before every row.
    const int nTop = RowRectOf(*pBar, bStored, IsHorzDockBarID(m_nDockBarID)).top;
    auto row = std::ranges::find_if(m_rows, [&](const auto& pRow) { return nTop <= pRow->GetRowPos(bStored); });
    if (row == m_rows.end() || nTop < (*row)->GetRowPos(bStored))
        row = m_rows.insert(row, std::make_unique<WBarRow>(IsHorzDockBarID(m_nDockBarID)));
    (*row)->AddBar(pBar, bStored);
    return static_cast<int>(row - m_rows.begin());
}

void WDockLocation::DockAt(WTavikToolBar& bar, const CRect& rect) const
{
    CRect screenRect = m_pSide->Axis().Orient(rect);
    GetDockBar()->ClientToScreen(&screenRect);
    DockControlBarAt(m_pFrame, &bar, m_nDockBarID, &screenRect);
}

void WDockLocation::RestoreBars()
{
    if (m_rows.empty() || !GetDockBar())
        return;
    int nTop = -DOCK_OVERLAP;
    for (const auto& pRow : m_rows)
        nTop = RestoreRow(*pRow, nTop);
}

// The bars may be thicker than when they were stored, and a factory layout gives them no size at all. So only the
// stored order counts across the rows, and each bar is docked at a line along the top of its row, which no other row
// holds. The stored rectangle is left as it was read, so that the bars can be put back from it again.
int WDockLocation::RestoreRow(const WBarRow& row, int nEarliestTop) const
{
    const int nTop = std::max(Bounded(row.GetRowPos(TRUE)), nEarliestTop);
    int nEarliestLeft = -CControlBar::STRETCHED_LENGTH;
    int nNextTop = nTop + 1;
    for (WTavikToolBar* pBar : row.GetBars())
    {
        if (!HasPosition(*pBar))
            DockControlBarAt(m_pFrame, pBar, m_nDockBarID, nullptr);
        else
        {
            const int nLeft = std::max(Bounded(row.RectOf(*pBar, TRUE).left), nEarliestLeft);
            DockAt(*pBar, CRect(CPoint(nLeft, nTop), CSize(1, 0)));
            nEarliestLeft = nLeft + 1;
        }
        nNextTop = std::max<int>(nNextTop, RectInDockBar(*pBar).bottom - DOCK_OVERLAP);
    }
    return nNextTop;
}

void WDockLocation::FlowBars()
{
    const CDockBar* pDockBar = GetDockBar();
    if (m_rows.empty() || !pDockBar || pDockBar->GetWindowRect().IsRectEmpty() || !pDockBar->IsWindowVisible())
        return;

    for (size_t nRow = 0; nRow < m_rows.size();)
    {
        // Bars run off the end of a row last first, and one that has moved is looked at again with its new row.
        WBarRow& row = *m_rows[nRow];
        WTavikToolBar& last = *row.GetBars().back();
        if (!MustFlow(last, row))
        {
            ++nRow;
            continue;
        }
        MoveToNextRow(last, row);
        if (!row.RemoveBar(&last, FALSE))
            m_rows.erase(m_rows.begin() + static_cast<std::ptrdiff_t>(nRow));
        // A frame that has left the bar where it was would be asked for ever.
        if (RowRectOf(last, FALSE, IsHorzDockBarID(m_nDockBarID)).left > 0)
            return;
        AddBar(&last, FALSE);
    }
}

bool WDockLocation::MustFlow(const WTavikToolBar& bar, const WBarRow& row) const
{
    // A bar alone at the start of its row stays: moving it would only make another such row.
    const int nLeft = row.RectOf(bar, FALSE).left;
    const bool bAloneAtStart = row.GetBars().size() == 1 && nLeft <= 0;
    return !bAloneAtStart && nLeft + LEAST_VISIBLE_LENGTH > RectInDockBar(*GetDockBar()).right;
}

void WDockLocation::MoveToNextRow(WTavikToolBar& bar, const WBarRow& row) const
{
    const CPoint start(-DOCK_OVERLAP, row.GetRowPos(FALSE) + row.GetThickness() - DOCK_OVERLAP);
    CRect rect(start, row.RectOf(bar, FALSE).Size());
    const CControlBar* pPalette = WTavikToolBar::GetPalette(m_pFrame, m_nDockBarID);
    if (pPalette)
    {
        const CRect palette = RectInDockBar(*pPalette);
        if (palette.top < rect.top && rect.top < palette.bottom)
            rect.MoveToY(palette.bottom - DOCK_OVERLAP);
    }
    DockAt(bar, rect);
    m_pFrame->RecalcLayout();
    // The palette may be laid out only once the bar has gone below it.
    if (pPalette)
        m_pFrame->RecalcLayout();
}

void WFloatLocation::Initialize(CFrameWnd* pFrame)
{
    m_pFrame = pFrame;
    RemoveAll();
}

int WFloatLocation::AddBar(WTavikToolBar* pBar, BOOL)
{
    m_bars.push_back(pBar);
    return 0;
}

void WFloatLocation::RestoreBars()
{
    for (WTavikToolBar* pBar : m_bars)
    {
        const TStoredPlacement& stored = pBar->GetStoredPlacement();
        FloatControlBarAt(m_pFrame, pBar, stored.ptFloat.x, stored.ptFloat.y, CBRS_ALIGN_TOP);
        pBar->GetPlacement().rcLastDocked = stored.rect;
        pBar->GetPlacement().previous = stored.previous;
    }
}
