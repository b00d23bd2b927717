#pragma once

#include "toolbar/DockLocation.h"

#include <tvkui/toolbar/BarInstanceData.h>

/// Puts a frame's toolbars in order, side by side and row by row. It is made for one run; its callers keep a second one
/// from starting meanwhile.
class WBarOrganizer
{
public:
    void Initialize(CFrameWnd* pFrame, WTavikToolBarArray* pBars);

    /// Docks and floats the bars where their records put them.
    void RestoreBars();
    /// Moves docked bars that start beyond the end of their dock bar to the next row.
    void FlowBars();

private:
    /// The bars of one side, by their stored or their present places.
    WDockLocation SortBars(const DockSide& side, BOOL bStored) const;
    /// Where the bar is, or was stored to be; null when it floats or the frame has no dock bar there.
    const DockSide* SideOf(const WTavikToolBar& bar, BOOL bStored) const;
    void RestoreFloatingBar(WTavikToolBar& bar) const;

    CFrameWnd* m_pFrame = nullptr;
    WTavikToolBarArray* m_pBars = nullptr;
};
