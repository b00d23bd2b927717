#pragma once

#include "toolbar/DockSides.h"

#include <vector>

class CDockBar;
class CFrameWnd;
class CWnd;
class WTavikToolBar;

/// The toolbars of one side of a frame, sorted into rows by their stored or their present rectangles. All rectangles
/// here are in the dock bar's client coordinates, transposed for the left and right sides.
class WDockLocation
{
public:
    WDockLocation(CFrameWnd& frame, const DockSide& side, BOOL bStored);

    /// Bars with the same top make a row, in the order of their left edges and then of their arrival.
    void AddBar(WTavikToolBar& bar);

    /// Docks the bars so that the dock bar gets the same rows.
    void RestoreBars() const;
    void FlowBars();

private:
    /// Never empty.
    using WBarRow = std::vector<WTavikToolBar*>;

    CRect RectOf(const WTavikToolBar& bar) const;
    CRect RectInDockBar(const CWnd& window) const;
    int GetRowPos(const WBarRow& row) const;
    int GetThickness(const WBarRow& row) const;

    void DockAt(WTavikToolBar& bar, const CRect& rect) const;
    int RestoreRow(const WBarRow& row, int nEarliestTop) const;
    bool MustFlow(const WTavikToolBar& bar, const WBarRow& row) const;
    void MoveToNextRow(WTavikToolBar& bar, const WBarRow& row) const;

    CFrameWnd& m_frame;
    const DockSide& m_side;
    CDockBar* m_pDockBar; ///< Null only while there are no bars.
    BOOL m_bStored;
    std::vector<WBarRow> m_rows;
};
