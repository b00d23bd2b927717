#pragma once

// The places where a frame's toolbars can be put back: the four dock bars, each a list of rows, and the floating bars.
// Rectangles are in a dock bar's client coordinates, transposed for the left and right sides, so that rows run along
// the x axis on every side.

#include "toolbar/DockSides.h"

#include <tvkfwk/geometry/Geometry.h>
#include <tvkfwk/objects/Object.h>

#include <memory>
#include <vector>

class CDockBar;
class CFrameWnd;
class CWnd;
class WTavikToolBar;

/// A place of bars. Bars come in one by one, by their stored or their present places, and are then put back or flowed.
class WBarLocation : public CObject
{
public:
    /// Answers the index of the row that took the bar. A place of no kind takes none.
    virtual int AddBar(WTavikToolBar*, BOOL) { return 0; }
    virtual void RestoreBars() {}
    virtual void FlowBars() {}
};

/// Bars of one dock bar that share a row, in the order of their left edges and then of their arrival.
class WBarRow : public CObject
{
public:
    explicit WBarRow(BOOL bHorizontal) : m_bHorizontal(bHorizontal) {}

    void AddBar(WTavikToolBar* pBar, BOOL bStored);
    /// True while bars remain.
    BOOL RemoveBar(WTavikToolBar* pBar, BOOL bStored);

    /// The top of the first bar.
    int GetRowPos(BOOL bStored) const;
    /// The thickest bar's extent across the row.
    int GetThickness() const { return m_nThickness; }
    const std::vector<WTavikToolBar*>& GetBars() const { return m_bars; }

    /// The bar's rectangle, turned so that the row runs along the x axis.
    CRect RectOf(const WTavikToolBar& bar, BOOL bStored) const;

private:
    void MeasureThickness(BOOL bStored);

    BOOL m_bHorizontal;
    int m_nThickness = 0;
    std::vector<WTavikToolBar*> m_bars;
};

/// The rows of one dock bar, in the order of their positions.
class WDockLocation : public WBarLocation
{
public:
    void Initialize(CFrameWnd* pFrame, UINT nDockBarID);

    int AddBar(WTavikToolBar* pBar, BOOL bStored) override;
    /// Docks the bars by their stored places, so that the dock bar gets the same rows.
    void RestoreBars() override;
    /// Moves bars that start beyond the end of the dock bar to the start of the next row.
    void FlowBars() override;
    virtual void RemoveAll() { m_rows.clear(); }

private:
    CRect RectInDockBar(const CWnd& window) const;
    CDockBar* GetDockBar() const;
    void DockAt(WTavikToolBar& bar, const CRect& rect) const;
    int RestoreRow(const WBarRow& row, int nEarliestTop) const;
    bool MustFlow(const WTavikToolBar& bar, const WBarRow& row) const;
    void MoveToNextRow(WTavikToolBar& bar, const WBarRow& row) const;

    std::vector<std::unique_ptr<WBarRow>> m_rows;
    CFrameWnd* m_pFrame = nullptr;
    UINT m_nDockBarID = 0;
    const DockSide* m_pSide = nullptr;
};

/// The bars that float, or whose side the frame lacks, in the order of their arrival.
class WFloatLocation : public WBarLocation
{
public:
    void Initialize(CFrameWnd* pFrame);

    int AddBar(WTavikToolBar* pBar, BOOL bStored) override;
    /// Floats each bar at its stored point, and lets it remember where it was docked.
    void RestoreBars() override;
    /// Floating bars never run off a row.
    void FlowBars() override {}
    virtual void RemoveAll() { m_bars.clear(); }

private:
    std::vector<WTavikToolBar*> m_bars;
    CFrameWnd* m_pFrame = nullptr;
};
