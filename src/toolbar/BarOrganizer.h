#pragma once

#include "toolbar/DockLocation.h"

#include <tvkui/toolbar/BarInstanceData.h>

/// Puts a frame's toolbars in order, side by side and row by row. It is made for one run; while it runs, a second
/// run of the same organizer does nothing, and its callers keep another one from starting.
class WBarOrganizer : public CObject
{
public:
    void Initialize(CFrameWnd* pFrame, WTavikToolBarArray* pBars);

    /// Docks and floats the bars where their records put them.
    void RestoreBars();
    /// Moves docked bars that start beyond the end of their dock bar to the next row.
    void FlowBars();

    /// Gives each bar to the place where it is, or was stored to be. A hidden bar takes no room where it is.
    void SortBars(BOOL bStored);
    void RemoveAll();

private:
    /// The four sides in the order in which they are restored, then the floating bars.
    std::vector<WBarLocation*> Locations();
    WBarLocation& LocationOf(const WTavikToolBar& bar, BOOL bStored);

    WDockLocation m_Top;
    WDockLocation m_Bottom;
    WDockLocation m_Left;
    WDockLocation m_Right;
    WFloatLocation m_Float;
    WTavikToolBarArray* m_pBars = nullptr;
    CFrameWnd* m_pFrame = nullptr;
    BOOL m_bBusy = FALSE;
};
