#pragma once

#include <tvkctl/list/ContainerListStyles.h>
#include <tvkctl/list/CtrlColumn.h>
#include <tvkfwk/windows/Wnd.h>

#include <span>

/// \name Notifications
/// The list's parent gets them as WM_NOTIFY with a CtrlListNotify.
/// @{
inline constexpr UINT CCLN_CONTROLEVENT = 0x401;     ///< A column's control sent a WM_COMMAND; its code is nEvent.
inline constexpr UINT CCLN_CONTROLCREATED = 0x403;   ///< A column has made its control.
inline constexpr UINT CCLN_BEGINEDIT = 0x404;        ///< A column's control is about to edit a cell.
inline constexpr UINT CCLN_CONTROLACTIVATED = 0x406; ///< A column's control has taken the focus.
inline constexpr UINT CCLN_HEADINGCLICKED = 0x40A;
inline constexpr UINT CCLN_ROWCHANGED = 0x40B; ///< The user made another row the current one.
/// @}

struct CtrlListNotify
{
    NMHDR hdr;
    int nColumn; ///< -1 when the notification is about no column.
    int nRow;    ///< -1 when it is about no row.
};

/// What the CCLN_ notifications about a column's control carry.
struct CtrlColumnNotify
{
    CtrlListNotify list;
    HWND hwndControl; ///< Null for a column that has no window.
    UINT nControlID;
    UINT nEvent; ///< The control's notification code, for CCLN_CONTROLEVENT.
};

/// For LayoutCols: the columns grow or shrink in proportion until they fill the list's width.
inline constexpr UINT CCL_LAYOUT_FIT = 0x1000;

/// A scrolling grid whose columns are objects that draw their own cells. One row is the current one; the mouse and
/// the arrow, page, Home and End keys move it. Rows and columns count from 0.
class TVKCTL_API WCtrlContainerList : public CWnd
{
    DECLARE_DYNAMIC(WCtrlContainerList)

public:
    /// Registers the window class WC_CTRLCONTAINERLIST. A control of that class in a dialog template comes to life
    /// when an object subclasses it, and then takes the dialog's font.
    static BOOL Register();

    /// Appends columns, which the list owns. The window must exist.
    void AddColumns(std::span<const CtrlColumnData> columns);
    int GetColumnCount() const { return static_cast<int>(m_columns.size()); }

    /// Null outside the columns.
    WCtrlColumn* GetColumn(int nColumn) const;

    /// No column becomes narrower than its minimum. `nFlags` is 0 or CCL_LAYOUT_FIT.
    void SetColumnWidth(int nColumn, int nWidth);
    void LayoutCols(UINT nFlags);

    /// Marks the heading of the column by which the owner has sorted the rows; -1 for none.
    void SetSortMark(int nColumn, BOOL bAscending);

    /// Adds empty rows at the end, or takes rows away there.
    void SetRowCount(int nRows);
    int GetRowCount() const { return m_nRows; }

    /// Removes all rows and columns.
    void RemoveAll();

    /// Empty, and FALSE, outside the grid.
    CString GetCellText(int nColumn, int nRow) const;
    BOOL SetCellText(int nColumn, int nRow, const CString& strText);

    /// -1 for none. Setting it scrolls the row into view and notifies nobody.
    int GetCurrentRow() const { return m_nCurrentRow; }
    void SetCurrentRow(int nRow);
    int GetTopRow() const { return m_nTopRow; }

    /// In client coordinates; a cell that is scrolled out of view lies outside the client area.
    CRect GetCellRect(int nColumn, int nRow) const;
    CRect GetHeadingRect(int nColumn) const;

    /// The row at a client point, or -1.
    int RowFromPoint(CPoint point) const;
    /// The cell at a client point; FALSE outside the cells.
    BOOL ColRowFromPoint(CPoint point, int& nColumn, int& nRow) const;

    /// The column whose control edits the current row; -1 for none.
    int GetCurrentCol() const { return m_nCurrentCol; }
    void SetCurrentCol(int nColumn);
    /// Edits a cell with its column's control, ending the edit that runs. FALSE for a column without a control.
    BOOL EditColRow(int nColumn, int nRow);
    /// Edits the current cell, or the first cell of the current row whose column has a control.
    BOOL EditItem();
    /// Ends the edit that runs, keeping what was typed or not.
    void EndEditItem(BOOL bKeep);
    /// The column being edited, or -1.
    int GetEditCol() const;
    /// Shows or hides the mark of the current cell.
    void UpdateFocus(BOOL bShow);

    LRESULT NotifyParent(UINT nCode, int nColumn, int nRow);

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    /// Passes a column's control's commands on as CCLN_CONTROLEVENT, and its taking the focus as
    /// CCLN_CONTROLACTIVATED.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnSize(UINT nType, int cx, int cy);
    void OnEnable(BOOL bEnable);
    void OnSetFocus(CWnd* pOldWnd);
    void OnKillFocus(CWnd* pNewWnd);
    UINT OnGetDlgCode();
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnRButtonUp(UINT nFlags, CPoint point);
    void OnContextMenu(CWnd* pWnd, CPoint point);
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint point);
    void OnVScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar);
    void OnHScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar);
    LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetFont(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    bool HasStyle(DWORD dwStyle) const { return (GetStyle() & dwStyle) != 0; }
    bool IsRow(int nRow) const { return nRow >= 0 && nRow < m_nRows; }
    HFONT ListFont() const;
    int ColumnOffset(int nColumn) const;
    int RowsPerPage() const;
    CRect RowRect(int nRow) const;

    void AddHeading(const WCtrlColumn& column);
    void ShowHeadingWidths();
    int MeasureHeadings();
    LRESULT OnHeadingNotify(const NMHEADER& notification);
    LRESULT OnDrawHeading(const NMCUSTOMDRAW& drawing) const;

    void MeasureRows();
    void FitColumns();
    void UpdateLayout();
    void SetScrollRange(int nBar, int nTotal, int nPage, int nPosition);

    int ScrollTarget(int nBar, UINT nCode, int nLine) const;
    void ScrollTo(int nLeft, int nTopRow);
    void SelectRowForUser(int nRow);

    void PaintRow(CDC& dc, int nRow, bool bEnabled, bool bFocused);
    void PaintFocus(CDC& dc) const;
    void PaintLines(CDC& dc, const CRect& rcCell) const;

    void CreateControls();
    WCtrlColumn* ColumnOfControl(HWND hControl) const;
    using ColumnMouse = BOOL (WCtrlColumn::*)(UINT, CPoint, int);
    bool PassMouse(ColumnMouse handler, UINT nFlags, CPoint point);

    std::vector<std::unique_ptr<WCtrlColumn>> m_columns;
    CWnd m_headings; ///< The system's header control; no window without CCLS_HEADINGS.
    HFONT m_hFont = nullptr;
    int m_nRows = 0;
    int m_nCurrentRow = -1;
    int m_nCurrentCol = -1;
    bool m_bShowFocus = true;
    int m_nTopRow = 0;
    int m_nScrollLeft = 0;
    int m_nRowHeight = 1;
    int m_nHeadingHeight = 0;
    int m_nWheelRemainder = 0;
    int m_nSortColumn = -1;
    bool m_bSortAscending = true;
    bool m_bInLayout = false;
    bool m_bSyncingHeadings = false; ///< Widths are on their way between the columns and the headings.
};
