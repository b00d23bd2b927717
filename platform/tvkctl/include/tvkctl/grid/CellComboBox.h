#pragma once

#include <tvkctl/grid/GridPickerStyles.h>
#include <tvkctl/hover/HoverTimer.h>
#include <tvkctl/plugins/AppearancePlugIn.h>
#include <tvkctl/plugins/WndPlugInClient.h>

#include <memory>

class WCellDropDown;
class WGridPickerCtrl;

// The style word of a cell combo box.

inline constexpr DWORD CCBS_HOT_TRACK = 0x000001;       ///< The dropped grid marks the cell under the mouse.
inline constexpr DWORD CCBS_STRETCH_CELL = 0x000002;    ///< The selected cell fills the box; else it keeps its size.
inline constexpr DWORD CCBS_NO_CELL_BORDERS = 0x000200; ///< For pictures, which need no frame.
inline constexpr DWORD CCBS_FIT_ROWS = 0x000800;        ///< The dropped grid has no more rows than its cells need.
inline constexpr DWORD CCBS_DIM = 0x080000;             ///< A frame of one pixel.
inline constexpr DWORD CCBS_FLAT = 0x100000;            ///< A frame only while it is hot, focused or dropped.

/// A box that shows one cell and drops down a grid of all of them. It keeps the focus while the grid is down. F4,
/// Alt+Down and Space drop it; the arrows choose the neighbouring cell while it is up. It answers CB_SHOWDROPDOWN and
/// CB_GETDROPPEDSTATE, and has a WCCBWndAppearancePlugIn.
class TVKCTL_API WCellComboBox : public WPlugInWindow<CWnd>
{
    DECLARE_DYNAMIC(WCellComboBox)

public:
    WCellComboBox();
    ~WCellComboBox() override;

    using CWnd::Create;
    /// Creates a child window; `dwStyle` are window styles, to which WS_CHILD is added. In a dialog template the box
    /// is a GRIDPICKER_CLASS control.
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    /// The CCBS_ style word.
    void SetStyle(DWORD dwStyle);
    DWORD GetComboStyle() const { return m_dwComboStyle; }
    /// A small arrow in the corner of the cell, in place of a button as wide as a scroll bar beside it.
    void SetCornerArrowStyle(BOOL bCorner);

    /// Appends a cell and returns its index.
    int AddCell(DWORD_PTR dwData);
    DWORD_PTR GetCellData(int nCell) const;
    void SetNumberOfCells(int nCells);
    int GetNumberOfCells() const;
    void ResetContent() { SetNumberOfCells(0); }
    /// Does not notify. Anything that is not a cell clears the selection.
    void SetCurSel(int nCell);
    /// GP_NO_CELL for none.
    int GetCurSel() const;

    /// The size of a cell in the dropped grid, with its frame.
    void SetCellWidth(int nWidth);
    void SetCellHeight(int nHeight);
    /// The size of the dropped grid, in columns and in rows.
    void SetDroppedWidth(int nColumns) { m_droppedPlaces.cx = nColumns; }
    void SetDroppedHeight(int nRows) { m_droppedPlaces.cy = nRows; }

    /// Closing it this way cancels.
    void ShowDropDown(BOOL bShow = TRUE);
    BOOL GetDroppedState() const;
    /// The grid that drops down. It has a window only while it is down.
    WGridPickerCtrl& GetGrid() const;

    /// Paints the inside of a cell, in the box or in the grid; by default in the colour that is its data. `dwState`
    /// has the GPCS_ bits.
    virtual void PaintCell(CDC* pDC, int nCell, CRect rect, DWORD dwState);
    /// The text of the cell's tip in the dropped grid; by default there is none.
    virtual CString GetCellTip(int nCell) const;

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    // What the user did; the argument is the selected cell. Each sends the parent a WM_COMMAND with the CBN_ code of
    // its name. A drop ends with the close-up, then a change if there was one, then one of the two endings.
    virtual void OnCCBNDropDown(DWORD dwCell);
    virtual void OnCCBNCloseUp(DWORD dwCell);
    virtual void OnCCBNSelChange(DWORD dwCell);
    virtual void OnCCBNSelEndOk(DWORD dwCell);
    virtual void OnCCBNSelEndCancel(DWORD dwCell);

    void AddPlugIns() override;
    void OnDestroy();
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnSize(UINT nType, int cx, int cy);
    void OnEnable(BOOL bEnable);
    void OnSetFocus(CWnd* pOldWnd);
    void OnKillFocus(CWnd* pNewWnd);
    UINT OnGetDlgCode();
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    LRESULT OnHoverChange(WPARAM wParam, LPARAM lParam);
    LRESULT OnShowDropDown(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetDroppedState(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    void OnDropClosed(int nChosen);
    void Choose(int nCell);
    void NotifyParent(UINT nCode);
    void Repaint();
    UINT GetFaceState();
    void PaintSelection(CDC& dc, const CRect& interior, UINT nFaceState);

    std::unique_ptr<WCellDropDown> m_pDropDown;
    DWORD m_dwComboStyle = CCBS_HOT_TRACK | CCBS_STRETCH_CELL | CCBS_FIT_ROWS;
    CSize m_droppedPlaces{8, 6};
    BOOL m_bCornerArrow = FALSE;
};

/// The flat look of a cell combo box, which draws its own frame and asks this plug-in whether it is flat.
class TVKCTL_API WCCBWndAppearancePlugIn : public WWndAppearancePlugIn
{
};

/// Mix-in that lets the user slide between a cell combo box and other drop-downs. The box adds a
/// `WHoverTimerPlugin(*this)`, takes the hover capture when it drops and releases it when it closes.
class TVKCTL_API WHoverTimerCCBHelper : public WHoverTimer
{
protected:
    explicit WHoverTimerCCBHelper(WCellComboBox& combo) : WHoverTimer(HOVER_COMBO), m_combo(combo) {}

    void OnHoverOpen() override { m_combo.ShowDropDown(TRUE); }
    void OnHoverClose() override { m_combo.ShowDropDown(FALSE); }

private:
    WCellComboBox& m_combo;
};
