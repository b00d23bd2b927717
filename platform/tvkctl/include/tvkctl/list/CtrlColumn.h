#pragma once

#include <tvkctl/Export.h>
#include <tvkfwk/gdi/DC.h>
#include <tvkfwk/objects/Object.h>

#include <memory>
#include <vector>

class CWnd;
class WCtrlColumn;
class WCtrlContainerList;

/// Column flag: LayoutCols leaves the column's width alone, and the user cannot drag it.
inline constexpr WORD CCF_FIXEDWIDTH = 0x4;

/// Describes one column for WCtrlContainerList::AddColumns.
struct CtrlColumnData
{
    CString strTitle;
    int nMinWidth = 0;
    int nWidth = 0;
    std::unique_ptr<WCtrlColumn> (*pfnConstruct)() = nullptr; ///< The ConstructCol of a column class.
    void* pData = nullptr;                                    ///< For the column class; borrowed.
    WORD wStyle = 0; ///< ES_LEFT, ES_CENTER or ES_RIGHT, and whatever else the column class gives a meaning.
    WORD wFlags = 0; ///< CCF_ flags.
};

/// One column of a WCtrlContainerList. The list decides where the cells are and paints their backgrounds; the column
/// holds what is in them and draws that.
class TVKCTL_API WCtrlColumn : public CObject
{
    DECLARE_DYNAMIC(WCtrlColumn)

public:
    /// Called once, when the column joins its list.
    virtual void Initialize(WCtrlContainerList* pList, const CtrlColumnData& data, int nIndex);

    /// Draws a cell's contents with the font and the colours that `dc` has.
    virtual void DrawRow(CDC& dc, int nRow, const CRect& rcCell) = 0;

    /// The height that the column needs for its cells; by default that of a line of text. The tallest column decides.
    virtual int MeasureItemHeight(CDC& dc);
    virtual int GetMinWidth() { return m_data.nMinWidth; }

    /// A column that keeps something for each row follows the list's rows through this.
    virtual void SetRowCount(int nRows) { m_nRows = nRows; }
    virtual int GetRowCount() const { return m_nRows; }

    /// A column without texts has empty ones, and refuses others.
    virtual CString GetText(int /*nRow*/) const { return {}; }
    virtual BOOL SetText(int /*nRow*/, const CString& /*strText*/) { return FALSE; }

    // A column may edit its cells with a control: a child window of the list that stands over the cell being edited
    // and is hidden otherwise. The list passes the mouse to the column under it first; an answer of TRUE means that
    // the column has dealt with it. Points are in the list's client coordinates.

    /// Called once the list has a window. The column makes its control here and then calls this, which tells the
    /// list's parent (CCLN_CONTROLCREATED) when there is a control.
    virtual BOOL CreateControl();
    /// Moves the control over a cell whose top left corner is `point`, and gives it the focus.
    virtual BOOL BeginEditRow(int nRow, CPoint point);
    /// Hides the control; with `bKeep` what was typed in it is kept, else dropped.
    virtual void EndEditRow(BOOL bKeep);
    BOOL IsEditing() const { return m_bEditing; }
    /// Marks the current cell of a list that has the focus.
    virtual void DrawItemFocus(CDC& dc, const CRect& rcCell);
    virtual BOOL OnCtrlColLButtonDown(UINT /*nFlags*/, CPoint /*point*/, int /*nRow*/) { return FALSE; }
    virtual BOOL OnCtrlColLButtonUp(UINT /*nFlags*/, CPoint /*point*/, int /*nRow*/) { return FALSE; }
    virtual BOOL OnCtrlColLButtonDblClk(UINT /*nFlags*/, CPoint /*point*/, int /*nRow*/) { return FALSE; }
    virtual BOOL OnCtrlColRButtonDown(UINT /*nFlags*/, CPoint /*point*/, int /*nRow*/) { return FALSE; }
    virtual BOOL OnCtrlColRButtonUp(UINT /*nFlags*/, CPoint /*point*/, int /*nRow*/) { return FALSE; }
    /// `point` is on the screen.
    virtual BOOL OnCtrlColContextMenu(CWnd* /*pWnd*/, CPoint /*point*/) { return FALSE; }
    /// For WM_SETCURSOR over the column's cells.
    virtual BOOL OnCtrlColSetCursor(UINT /*nHitTest*/, UINT /*message*/) { return FALSE; }
    /// The list has made another cell the current one.
    virtual void OnSelChange(int /*nColumn*/, int /*nRow*/) {}

    /// The column's control, or null.
    CWnd* GetControl() const { return m_pControl; }
    /// Sends the list's parent a CtrlColumnNotify about this column.
    LRESULT NotifyParent(UINT nCode, UINT nEvent = 0);

protected:
    /// For a column that works out its own width; the list lays out its columns again only when asked to.
    void SetWidth(int nWidth) { m_data.nWidth = nWidth; }
    /// The control is borrowed: the column ends it itself.
    void SetControl(CWnd* pControl) { m_pControl = pControl; }
    void SetEditing(BOOL bEditing) { m_bEditing = bEditing; }
    /// Whether CreateControl has run.
    BOOL IsControlCreated() const { return m_bControlCreated; }
    void SetControlCreated(BOOL bCreated) { m_bControlCreated = bCreated; }

    WCtrlContainerList* GetList() const { return m_pList; }
    int GetIndex() const { return m_nIndex; }
    const CtrlColumnData& GetData() const { return m_data; }
    int GetWidth() const { return m_data.nWidth; }
    bool IsFixedWidth() const { return (m_data.wFlags & CCF_FIXEDWIDTH) != 0; }

protected:
    /// One line, aligned as the column's style says and cut with an ellipsis.
    void DrawCellText(CDC& dc, const CString& strText, const CRect& rcCell) const;

private:
    friend class WCtrlContainerList;

    WCtrlContainerList* m_pList = nullptr;
    int m_nIndex = 0;
    int m_nRows = 0;
    CtrlColumnData m_data;
    CWnd* m_pControl = nullptr;
    BOOL m_bControlCreated = FALSE;
    BOOL m_bEditing = FALSE;
};

/// A column of texts that the user cannot edit.
class TVKCTL_API WCtrlColumnStaticText : public WCtrlColumn
{
    DECLARE_DYNAMIC(WCtrlColumnStaticText)

public:
    static std::unique_ptr<WCtrlColumn> ConstructCol();

    void DrawRow(CDC& dc, int nRow, const CRect& rcCell) override;
    void SetRowCount(int nRows) override;
    CString GetText(int nRow) const override;
    BOOL SetText(int nRow, const CString& strText) override;

private:
    std::vector<CString> m_texts;
};
