#pragma once

#include <tvkfwk/windows/Wnd.h>
#include <tvkui/toolbar/ToolBarButton.h>

#include <memory>

class WFlyoutBar;
class WTBITableColButton;

/// The grid that a table button shows while it is pressed. Any key closes it.
class TVKUI_API WColWnd : public CWnd
{
public:
    explicit WColWnd(WTBITableColButton& owner) : m_owner(owner) {}

    /// In the window's client coordinates: where the selection reaches.
    void SetLastPoint(CPoint point) { m_ptLast = point; }
    CPoint GetLastPoint() const { return m_ptLast; }

    /// The sunken frames of the cells of the grid area `grid`.
    void Draw3dBorder(CDC* pDC, CRect grid);
    /// The part of the client area that holds the cells; the text line is on the far side from the button.
    CRect GetGridArea() const;

protected:
    void OnPaint();
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    DECLARE_MESSAGE_MAP()

private:
    void PaintGrid(CDC& dc, const CRect& grid);

    WTBITableColButton& m_owner;
    CPoint m_ptLast{0, 0};
};

/// A button that, while pressed, shows a grid in which the user drags out a number of rows and columns, as for a new
/// table. The grid grows towards the pointer, up to its maximum and the screen's edge, downwards or upwards and
/// rightwards or leftwards, as there is room beside the button. Releasing the mouse away from the button chooses;
/// the choice reaches the host through an override of `CloseUpTableColWindow`.
class TVKUI_API WTBITableColButton : public WTavikToolBarButton
{
public:
    WTBITableColButton();
    ~WTBITableColButton() override;

    static WTavikToolBarItem* ConstructItem();

    /// Whether a press shows the grid.
    virtual BOOL ShowPopup() { return TRUE; }
    /// The grid closes on a choice at the screen point; MAKELONG(rows, columns), 0 for either outside the grid.
    virtual LRESULT CloseUpTableColWindow(CPoint ptScreen);
    /// The text line of the grid for a selection.
    virtual BOOL GetDisplayString(CString& strText, int nRows, int nColumns);

    /// Places the grid beside the button on the screen, `*pRect`, which becomes the grid window's rectangle.
    void CalculateTablePopup(CRect* pRect);
    /// Closes the grid and lets the button come up.
    void ClearSettings();

    void SetDisplayBitmap(UINT nID) { m_nDisplayBitmap = nID; }
    UINT GetDisplayBitmap() const { return m_nDisplayBitmap; }
    /// The string of the unit word, as in "(2 x 3) cells".
    void SetIndicatorString(UINT nID) { m_nIndicatorString = nID; }
    UINT GetIndicatorString() const { return m_nIndicatorString; }
    /// One row, of which the user picks columns only.
    void SetDisplayColumns(BOOL bColumnsOnly) { m_bColumnsOnly = bColumnsOnly; }
    BOOL GetIsColumn() const { return m_bColumnsOnly; }
    /// The grid opens below the button and grows downwards.
    BOOL GetTopAligned() const { return m_bTopAligned; }
    /// The grid starts at the button's left edge and grows rightwards.
    BOOL GetLeftAligned() const { return m_bLeftAligned; }
    /// The cells shown at first in each direction.
    void SetColNum(int nCells) { m_nColNum = nCells; }
    void SetColSize(int nSize) { m_nColSize = nSize; }
    int GetColSize() const { return m_nColSize; }
    void SetRowSize(int nSize) { m_nRowSize = nSize; }
    int GetRowSize() const { return m_nRowSize; }
    int GetHeaderSize() const { return m_nHeaderSize; }
    void SetRowColMax(int nColumns, int nRows);
    int GetColMax() const { return m_nColMax; }
    int GetRowMax() const { return m_nRowMax; }
    BOOL IsTracking() const { return m_bTracking; }
    /// The grid window, while there is one.
    WColWnd* GetPopup() const { return m_pPopup.get(); }

    /// The rows and columns that a point in the grid window's client area selects, never more than are shown.
    CSize CellsAt(CPoint ptClient) const;

    BOOL OnTBLButtonDown(UINT nFlags, CPoint point) override;
    BOOL OnTBLButtonUp(UINT nFlags, CPoint point) override;
    BOOL OnTBRButtonUp(UINT nFlags, CPoint point) override;
    BOOL OnTBMouseMove(UINT nFlags, CPoint point) override;
    /// A lost capture closes the grid.
    void OnReleaseCapture() override;
    void OnTBCancelMode() override;
    void OnTBButtonClicked() override {}
    /// The grid follows the held button, on a flyout too.
    BOOL KeepsItsPress() override { return ShowPopup(); }

private:
    /// Shows the grid for a press at a point of the bar.
    BOOL OpenPopup(CPoint ptPress);
    void GrowTowards(CPoint ptScreen);
    /// The size of the grid window for a number of columns and rows.
    CSize WindowSize(int nColumns, int nRows) const;
    CPoint ToScreen(CPoint ptClient) const;
    /// The open flyout when the button stands on it, else null.
    WFlyoutBar* FlyoutOfButton() const;
    void HoldFlyout();
    void ReleaseFlyout();

    std::unique_ptr<WColWnd> m_pPopup;
    UINT m_nDisplayBitmap = 0;
    UINT m_nIndicatorString = 0;
    BOOL m_bColumnsOnly = FALSE;
    BOOL m_bTopAligned = TRUE;
    BOOL m_bLeftAligned = TRUE;
    BOOL m_bTracking = FALSE;
    int m_nColNum = 5;
    int m_nColSize = 25;
    int m_nRowSize = 25;
    int m_nHeaderSize = 0;
    int m_nColMax = 32;
    int m_nRowMax = 32;
    CSize m_shown{0, 0}; ///< The columns and rows that the grid shows now.
    BOOL m_bClosing = FALSE;
    BOOL m_bHoldsFlyout = FALSE; ///< The flyout that the button stands on waits for the grid to close.
};
