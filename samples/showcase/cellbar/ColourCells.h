#pragma once

#include <tvkui/cellbar/CellBar.h>

/// A bar of colours. Choosing one fills the selected shapes with it; the fixed cell gives them their usual colour.
class ColourCells : public WTavikCellBar
{
public:
    /// Creates the bar at the bottom of `frame` with its colours, and loads its arrangement.
    BOOL Create(CFrameWnd& frame);

    static COLORREF ColourOf(int nCell);
    static int CountOfColours();

protected:
    void OnSelEndOk(NMHDR* pHeader, LRESULT* pResult) override;
    /// The right button opens a short menu of the bar's own, unless it is set to choose cells.
    void OnContextMenu(CWnd* pWnd, CPoint point);
    DECLARE_MESSAGE_MAP()
};
