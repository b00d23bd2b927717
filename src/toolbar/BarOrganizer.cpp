#include "toolbar/BarOrganizer.h"

#include <tvkui/toolbar/DockRequests.h>
#include <tvkui/toolbar/ToolBar.h>

void WBarOrganizer::Initialize(CFrameWnd* pFrame, WTavikToolBarArray* pBars)
{
    m_pFrame = pFrame;
    m_pBars = pBars;
}

void WBarOrganizer::RestoreBars()
{
    for (const DockSide& side : DOCK_SIDES)
        SortBars(side, TRUE).RestoreBars();
    for (WTavikToolBar* pBar : *m_pBars)
    {
        if (!SideOf(*pBar, TRUE))
            RestoreFloatingBar(*pBar);
    }
}

void WBarOrganizer::FlowBars()
{
    for (const DockSide& side : DOCK_SIDES)
        SortBars(side, FALSE).FlowBars();
}

const DockSide* WBarOrganizer::SideOf(const WTavikToolBar& bar, BOOL bStored) const
{
    UINT nDockBarID = 0;
    bar._GetDockLocation(nDockBarID, bStored);
    const DockSide* const pSide = FindDockSideByID(nDockBarID);
    return pSide && WTavikToolBar::GetDockBar(m_pFrame, pSide->position) ? pSide : nullptr;
}

WDockLocation WBarOrganizer::SortBars(const DockSide& side, BOOL bStored) const
{
    WDockLocation location(*m_pFrame, side, bStored);
    for (WTavikToolBar* pBar : *m_pBars)
    {
        // A hidden bar takes no room, and is flowed when it is shown.
        if (SideOf(*pBar, bStored) == &side && (bStored || pBar->IsVisible()))
            location.AddBar(*pBar);
    }
    return location;
}

void WBarOrganizer::RestoreFloatingBar(WTavikToolBar& bar) const
{
    const TStoredPlacement& stored = bar.GetStoredPlacement();
    FloatControlBarAt(m_pFrame, &bar, stored.ptFloat.x, stored.ptFloat.y, CBRS_ALIGN_TOP);
    bar.GetPlacement().rcLastDocked = stored.rect;
    bar.GetPlacement().previous = stored.previous;
}
