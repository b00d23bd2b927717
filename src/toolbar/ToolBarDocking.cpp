// Where a bar is, and putting it elsewhere without the mouse.

#include <tvkui/toolbar/ToolBar.h>

#include "toolbar/BarOrganizer.h"
#include "toolbar/DockSides.h"
#include "toolbar/ToolBarSounds.h"

#include <tvkui/toolbar/BarData.h>
#include <tvkui/toolbar/DockRequests.h>

#include <tvkctl/sounds/Sounds.h>
#include <tvkfwk/bars/DockBar.h>
#include <tvkfwk/frames/FrameWnd.h>
#include <tvkfwk/scopes/ScopedValue.h>

namespace
{

using Line = std::vector<CControlBar*>;

// Splits the slots into lines, taking an empty slot as the break between two. Slots (empty, A, B,
// empty, C, empty) give {A, B} and {C}. Slot 0 has to be empty, since that is what opens the first
// line before a bar is added to it. A dock bar with a single slot has no lines.
std::vector<Line> LinesOf(const CDockBar& dockBar)
{
    std::vector<Line> lines;
    for (int nPos = 1; nPos < dockBar.GetSlotCount(); ++nPos)
    {
        if (!dockBar.GetDockedControlBar(nPos - 1))
            lines.emplace_back();
        if (CControlBar* pBar = dockBar.GetDockedControlBar(nPos))
            lines.back().push_back(pBar);
    }
    return lines;
}

/// A screen rectangle at which a bar is docked before the one at `nOffset`, or else after the last of the line. Only
/// visible bars have a place to go by, unless the line has no other.
CRect PlaceInLine(const Line& line, int nOffset, LayoutAxis axis)
{
    // Stands in when every bar of the line is hidden; the loop replaces it with the last visible
    // bar it passes.
    const CControlBar* pBefore = line.back();
    for (int n = 0; n < std::ssize(line); ++n)
    {
        if (!line[n]->IsVisible())
            continue;
        // The offset counts hidden bars too. With A, a hidden B and C, offset 1 passes A, skips B
        // and settles on C, whose rectangle is moved back by one pixel along the line.
        if (n >= nOffset)
            return line[n]->GetWindowRect() - axis.Orient(CSize(1, 0));
        pBefore = line[n];
    }
    // The neighbour's rectangle is moved on by its own length less the overlap: one 100 pixels
    // long moves by 100 - DOCK_OVERLAP. The result has the size of the neighbour, not of the bar
    // to be docked.
    const CRect before = pBefore->GetWindowRect();
    return before + axis.Orient(CSize(axis.Along(before.Size()) - DOCK_OVERLAP, 0));
}

UINT StateOf(const WTavikToolBar& bar)
{
    const DockSide* const pSide = FindDockSide(bar.GetDockPosition());
    return (bar.IsVisible() ? BARSTATE_VISIBLE : 0) | (pSide ? pSide->nState : BARSTATE_FLOATING);
}

} // namespace

// An ID that belongs to no side counts as floating, and DockPosToDockLoc does the same the other
// way round, so neither conversion can fail.
DockPosition WTavikToolBar::DockLocToDockPos(UINT nDockBarID)
{
    const DockSide* const pSide = FindDockSideByID(nDockBarID);
    return pSide ? pSide->position : DOCKPOS_FLOATING;
}

UINT WTavikToolBar::DockPosToDockLoc(DockPosition position)
{
    const DockSide* const pSide = FindDockSide(position);
    return pSide ? pSide->nDockBarID : AFX_IDW_DOCKBAR_FLOAT;
}

// Null for a null frame, for a floating position, and where the frame has no dock bar on that
// side. Callers rely on this to reject a bad position.
CDockBar* WTavikToolBar::GetDockBar(CFrameWnd* pFrame, DockPosition position)
{
    const DockSide* const pSide = FindDockSide(position);
    return pFrame && pSide ? DYNAMIC_DOWNCAST(CDockBar, pFrame->GetControlBar(pSide->nDockBarID)) : nullptr;
}

void WTavikToolBar::_GetDockLocation(UINT& nDockBarID, BOOL bStored) const
{
    nDockBarID = bStored ? m_stored.nDockBarID : DockPosToDockLoc(m_placement.position);
}

void WTavikToolBar::_GetBarRect(CRect& rect, BOOL bStored) const
{
    // The live rectangle is turned from screen into parent coordinates, while the stored one is
    // handed out as it is.
    rect = bStored ? m_stored.rect : GetWindowRect();
    if (!bStored)
        GetParent()->ScreenToClient(&rect);
}

// Fills in just the place that fits the present state, so the last docked place survives while the
// bar floats, and the last floating one while it is docked.
void WTavikToolBar::SaveDockState()
{
    if (!m_pDockBar)
        return;
    if (IsFloating())
        m_placement.ptLastFloat = GetDockingFrame()->GetWindowRect().TopLeft();
    else
        _GetBarRect(m_placement.rcLastDocked, FALSE);
}

// Works as a toggle: a docked bar floats where it last floated, and a floating one returns to the
// side it was docked on before.
void WTavikToolBar::RestorePreviousDockState()
{
    if (m_bDockingDisabled)
        return;
    if (!IsFloating())
    {
        FloatForUser(m_placement.ptLastFloat);
        return;
    }

    // A bar that has never been docked goes to a new row at the top.
    const bool bWasDocked = IsDockedPosition(m_placement.previous);
    const DockPosition side = bWasDocked ? m_placement.previous : DOCKPOS_TOP;
    const CDockBar* const pDockBar = GetDockBar(m_pTopLevelFrame, side);
    if (!pDockBar)
        return;

    CRect rect = m_placement.rcLastDocked;
    // NO_POSITION and an all-zero rectangle both mean that no place is known. The bar is then
    // docked without a rectangle.
    const bool bHasPlace = bWasDocked && rect.top != WBarData::NO_POSITION && !rect.IsRectNull();
    // The place was saved relative to the dock bar, so converting it now allows for a frame that
    // has moved since.
    if (bHasPlace)
        pDockBar->ClientToScreen(&rect);
    DockForUser(side, bHasPlace ? &rect : nullptr);
}

void WTavikToolBar::DockForUser(DockPosition side, const RECT* pScreenRect)
{
    // The frame is laid out before FlowBars runs, so the bar already has its new place by then.
    DockControlBarAt(m_pTopLevelFrame, this, DockPosToDockLoc(side), pScreenRect);
    PLXUIPlaySound(SOUND_DOCK);
    m_pTopLevelFrame->RecalcLayout();
    FlowBars(m_pTopLevelFrame);
}

void WTavikToolBar::FloatForUser(CPoint ptScreen)
{
    // Unlike FloatToolBarHelper, this carries over the bar's CBRS_FLOAT_MULTI bit and plays a
    // sound.
    FloatControlBarAt(m_pTopLevelFrame, this, ptScreen.x, ptScreen.y,
                      CBRS_ALIGN_TOP | (m_dwDockStyle & CBRS_FLOAT_MULTI));
    PLXUIPlaySound(SOUND_UNDOCK);
}

void WTavikToolBar::FlowBars(CWnd* pWnd)
{
    CFrameWnd* const pFrame = FrameOf(pWnd);
    BarInstanceData* const pBars = GetToolBarArray(pFrame);
    // While bars are being organized, a nested call returns here, which keeps the organizer from
    // being started again from within itself.
    if (!m_bSmartDocking || m_bOrganizing || !pBars)
        return;

    const ScopedValue organizing(m_bOrganizing, TRUE);
    WBarOrganizer organizer;
    organizer.Initialize(pFrame, pBars);
    organizer.FlowBars();
}

// The output values are left as they were when no bar has this ID.
BOOL WTavikToolBar::GetToolBarPosition(UINT nID, UINT& nState, int& nLine, int& nOffset, CPoint& pt, int& nFloatWidth,
                                       CWnd* pFrame)
{
    WTavikToolBar* const pBar = FindToolbar(nID, pFrame);
    return pBar && pBar->GetToolBarPositionHelper(nState, nLine, nOffset, pt, nFloatWidth);
}

BOOL WTavikToolBar::GetToolBarPosition(UINT nID, CRect& rect, UINT& nState, CWnd* pFrame)
{
    const WTavikToolBar* const pBar = FindToolbar(nID, pFrame);
    if (!pBar)
        return FALSE;
    rect = pBar->GetWindowRect();
    nState = StateOf(*pBar);
    return TRUE;
}

// Returns TRUE even if the bar's line cannot be found; the caller can tell from nLine and nOffset,
// which are then -1.
BOOL WTavikToolBar::GetToolBarPositionHelper(UINT& nState, int& nLine, int& nOffset, CPoint& pt, int& nFloatWidth)
{
    nState = StateOf(*this);
    pt = GetWindowRect().TopLeft();
    nFloatWidth = m_nFloatWidth;
    GetOffSetAndLineNumber(nLine, nOffset);
    return TRUE;
}

BOOL WTavikToolBar::GetOffSetAndLineNumber(int& nLine, int& nOffset)
{
    // A floating bar reports 0, 0 and TRUE. A bar that is not floating keeps -1, -1 and gets FALSE
    // until its line is found.
    nLine = nOffset = IsFloating() ? 0 : -1;
    if (IsFloating() || !m_pDockBar)
        return IsFloating();

    const std::vector<Line> lines = LinesOf(*m_pDockBar);
    const auto holdsThis = [this](const Line& line) { return std::ranges::count(line, this) > 0; };
    const auto line = std::ranges::find_if(lines, holdsThis);
    // A bar that its dock bar does not list has no line to count.
    if (line == lines.end())
        return FALSE;
    nLine = static_cast<int>(line - lines.begin());
    nOffset = static_cast<int>(std::ranges::find(*line, this) - line->begin());
    return TRUE;
}

// The position is cast unchecked; a value that matches no side makes GetDockBar return null, and
// the result is FALSE.
BOOL WTavikToolBar::DockToolBar(UINT nID, UINT nPosition, int nLine, int nOffset, CWnd* pFrame)
{
    WTavikToolBar* const pBar = FindToolbar(nID, pFrame);
    return pBar && pBar->DockToolBarHelper(static_cast<DockPosition>(nPosition), nLine, nOffset);
}

BOOL WTavikToolBar::DockToolBarHelper(DockPosition position, int nLine, int nOffset)
{
    const CDockBar* const pDockBar = GetDockBar(m_pTopLevelFrame, position);
    if (!pDockBar)
        return FALSE;

    // This cannot be null here, because GetDockBar has already found the same side.
    const DockSide& side = *FindDockSide(position);
    const std::vector<Line> lines = LinesOf(*pDockBar);
    // With no line to join, or a negative offset, the bar is docked without a rectangle.
    if (lines.empty() || nOffset < 0)
        DockControlBarAt(m_pTopLevelFrame, this, side.nDockBarID, nullptr);
    else
    {
        const Line& line = nLine < 0 || nLine >= std::ssize(lines) ? lines.back() : lines[nLine];
        DockControlBarAt(m_pTopLevelFrame, this, side.nDockBarID, PlaceInLine(line, nOffset, side.Axis()));
    }
    UpdateToolBar();
    return TRUE;
}

BOOL WTavikToolBar::FloatToolBar(UINT nID, CPoint pt, int nFloatWidth, CWnd* pFrame)
{
    WTavikToolBar* const pBar = FindToolbar(nID, pFrame);
    return pBar && pBar->FloatToolBarHelper(pt, nFloatWidth);
}

BOOL WTavikToolBar::FloatToolBarHelper(CPoint pt, int nFloatWidth)
{
    // Any negative width means no limit, while 0 is kept as given.
    m_nFloatWidth = nFloatWidth < 0 ? TB_UNBOUNDED : nFloatWidth;
    FloatControlBarAt(m_pTopLevelFrame, this, pt.x, pt.y, CBRS_ALIGN_TOP);
    return TRUE;
}
