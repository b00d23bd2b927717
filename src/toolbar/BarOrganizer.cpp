/*
 * Sorts a frame's bars into five places, four docked and one floating, and lets each place restore
 * or reflow its own. Both runs take the same path: set the busy flag, refill the places through
 * SortBars, work through Locations in order, then empty the places again. Initialize has to come
 * first, since a run without a bar array returns at once.
 */
#include "toolbar/BarOrganizer.h"

#include <tvkui/toolbar/ToolBar.h>

#include <tvkfwk/scopes/ScopedValue.h>

void WBarOrganizer::Initialize(CFrameWnd* pFrame, WTavikToolBarArray* pBars)
{
    // Initializing a location empties its rows, which would pull them from under a run that is
    // walking them.
    if (m_bBusy)
        return;
    m_pFrame = pFrame;
    m_pBars = pBars;
    m_Top.Initialize(pFrame, AFX_IDW_DOCKBAR_TOP);
    m_Bottom.Initialize(pFrame, AFX_IDW_DOCKBAR_BOTTOM);
    m_Left.Initialize(pFrame, AFX_IDW_DOCKBAR_LEFT);
    m_Right.Initialize(pFrame, AFX_IDW_DOCKBAR_RIGHT);
    m_Float.Initialize(pFrame);
}

std::vector<WBarLocation*> WBarOrganizer::Locations()
{
    return {&m_Top, &m_Bottom, &m_Left, &m_Right, &m_Float};
}

void WBarOrganizer::RestoreBars()
{
    if (m_bBusy || !m_pBars)
        return;
    // Docking and floating send messages to the frame, and a handler may call back into this
    // object. The flag turns such a nested run away.
    const ScopedValue busy(m_bBusy, TRUE);
    SortBars(TRUE);
    for (WBarLocation* pLocation : Locations())
        pLocation->RestoreBars();
    // The places hold plain pointers to bars that they do not own, so none is kept past the run.
    RemoveAll();
}

void WBarOrganizer::FlowBars()
{
    if (m_bBusy || !m_pBars)
        return;
    const ScopedValue busy(m_bBusy, TRUE);
    SortBars(FALSE);
    for (WBarLocation* pLocation : Locations())
        pLocation->FlowBars();
    RemoveAll();
}

void WBarOrganizer::SortBars(BOOL bStored)
{
    RemoveAll();
    for (WTavikToolBar* pBar : *m_pBars)
    {
        // A hidden bar is flowed when it is shown.
        if (bStored || pBar->IsVisible())
            LocationOf(*pBar, bStored).AddBar(pBar, bStored);
    }
}

void WBarOrganizer::RemoveAll()
{
    // RemoveAll is declared by the two kinds of location and not by their base, so Locations()
    // cannot serve here.
    for (WDockLocation* pLocation : {&m_Top, &m_Bottom, &m_Left, &m_Right})
        pLocation->RemoveAll();
    m_Float.RemoveAll();
}

WBarLocation& WBarOrganizer::LocationOf(const WTavikToolBar& bar, BOOL bStored)
{
    UINT nDockBarID = 0;
    bar._GetDockLocation(nDockBarID, bStored);
    // A side that the frame cannot dock on has no dock bar, and its bars float.
    const DockSide* const pSide = FindDockSideByID(nDockBarID);
    if (!pSide || !WTavikToolBar::GetDockBar(m_pFrame, pSide->position))
        return m_Float;
    switch (nDockBarID)
    {
    case AFX_IDW_DOCKBAR_TOP:
        return m_Top;
    case AFX_IDW_DOCKBAR_BOTTOM:
        return m_Bottom;
    case AFX_IDW_DOCKBAR_LEFT:
        return m_Left;
    // Only the right side is left, because an ID outside the table has already led to m_Float.
    default:
        return m_Right;
    }
}
