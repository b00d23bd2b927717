#pragma once

#include <tvkctl/grid/GridLayout.h>
#include <tvkctl/plugins/WndPlugInClient.h>
#include <tvkfwk/controls/RangeControls.h>

#include <memory>
#include <optional>
#include <vector>

/// The window class of a grid picker in a dialog template; see WGridPickerCtrl::RegisterWindowClass.
inline constexpr char GRIDPICKER_CLASS[] = "TavikGridPicker";

/// Which of a grid's scroll bars a size has room for.
enum class GridScrollBar
{
    None,
    Vertical,
    Horizontal,
};

/// A grid of equal cells, of which the user chooses one with the mouse or the keyboard. It shows as many whole cells
/// as its window holds, scrolls through the others, and costs the same however many there are. By default a cell is a
/// swatch whose data is its colour; override PaintCell for anything else. It has a WWndAppearancePlugIn.
class TVKCTL_API WGridPickerCtrl : public WPlugInWindow<CWnd>
{
    DECLARE_DYNAMIC(WGridPickerCtrl)

public:
    WGridPickerCtrl();
    ~WGridPickerCtrl() override;

    /// Needed before a dialog with a GRIDPICKER_CLASS control is created; bind the control with DDX_Control.
    static BOOL RegisterWindowClass();

    using CWnd::Create;
    /// Creates a child window; `dwStyle` are window styles, to which WS_CHILD is added.
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    /// Sets the GPS_ style word and scrolls to the start. Cells and sizes may be given before or after.
    void InitializeGridPicker(DWORD dwGridStyle);

    // Cells
    void SetNumberOfCells(int nCells);
    /// Without the fixed cell.
    int GetNumberOfCells() const { return m_layout.nCells; }
    /// With the fixed cell, when it is shown.
    int GetNumberOfPlacesNeeded() const { return m_layout.nCells + (m_layout.bFixedCell ? 1 : 0); }
    /// Appends a cell and returns its index.
    int AddCell(DWORD_PTR dwData);
    void SetCellData(int nCell, DWORD_PTR dwData);
    /// 0 for a cell that was given none.
    DWORD_PTR GetCellData(int nCell) const;
    void ResetContent() { SetNumberOfCells(0); }

    // Selection. None of these notifies.
    /// Anything that is not a cell clears the selection. With `bShow` the grid scrolls to the cell.
    void SetSelectedCell(int nCell, BOOL bShow = TRUE);
    /// An index, GP_FIXED_CELL or GP_NO_CELL.
    int GetSelectedCellIndex() const { return m_nSelected; }
    /// An index or a GP_ code.
    int GetCellIndexUnderCursor() const { return m_nUnderCursor; }
    void ResetIndexUnderCursor() { SetCellUnderCursor(GP_OUTSIDE); }

    // Sizes. A cell's size includes its frame; `bRedraw` FALSE leaves the repainting to the caller.
    void SetCellWidth(int nWidth, BOOL bRedraw = TRUE);
    void SetCellHeight(int nHeight, BOOL bRedraw = TRUE);
    int GetCellWidth() const { return m_layout.cell.cx; }
    int GetCellHeight() const { return m_layout.cell.cy; }
    CSize GetCellSize() const { return m_layout.cell; }
    int GetNoOfColumns() const { return m_layout.places.cx; }
    int GetNoOfRows() const { return m_layout.places.cy; }
    /// TRUE, the default, fills rows and scrolls with a vertical bar; FALSE fills columns, with a horizontal bar.
    void SetRowsFirst(BOOL bRowsFirst);
    BOOL IsRowsFirst() const { return m_layout.bRowsFirst; }
    /// The client size for that many columns and rows. One of the two may be -1: as many as all the cells need.
    CSize GetRequiredGridSize(int nColumns, int nRows, GridScrollBar scrollBar = GridScrollBar::None) const;
    /// The client size of whole cells that fits `rect`, for a grid whose size the user drags by one edge. With
    /// `bColumnsLead` it has as many columns as the width holds, but no more than the rows that the height holds need;
    /// then as many rows as the height holds and those columns need. Else the same with rows and columns exchanged.
    /// At least one cell each way, and never a line of empty places.
    CSize GetRequiredGridSize(const CRect& rect, BOOL bColumnsLead) const;
    /// The number of whole rows, or else columns, that fit in `rect`; at least 1.
    int GetMaxColRow(const CRect& rect, BOOL bRows) const;
    /// Takes from a client rectangle what is neither cells nor scroll bar: the line that closes shared borders.
    void AdjustGridRect(CRect& rect) const;
    BOOL GetSharedBorders() const { return GetAlternateLook(); }
    /// The width of that closing line; 0 without shared borders.
    int GetBorderWidth() const { return GetSharedBorders() ? 1 : 0; }

    /// The cell at a screen point, or a GP_ code.
    int GridHitTest(CPoint point) const;
    /// In client coordinates; empty for a cell that is not in view.
    CRect GetCellRect(int nCell) const;

    // Scrolling
    /// Whether the grid shows a scroll bar when its cells do not fit. It does unless told otherwise.
    void EnableScrollBar(BOOL bEnable);
    /// The kind that the grid has when it needs one.
    GridScrollBar GetScrollBarKind() const;
    /// The first cell in view behind the fixed cell. It is limited so that no line stays empty needlessly; the value
    /// asked for is remembered, so it may be set before the grid has its size.
    void SetStartIndex(int nCell);
    int GetStartIndex() const { return m_layout.nStart; }
    /// The first and the last cell in view.
    int GetMinIndex() const { return m_layout.nStart; }
    int GetMaxIndex() const;
    BOOL IsAtBeginning() const { return m_layout.nStart == 0; }
    BOOL IsAtEnd() const { return m_layout.nStart >= m_layout.LastStart(); }
    /// Takes an SB_ code. A grid scrolls in one direction only, so the two are the same.
    void HorzScroll(UINT nSBCode) { VertScroll(nSBCode); }
    void VertScroll(UINT nSBCode);
    void EnsureVisible(int nCell);

    // Styles
    DWORD GetGridStyle() const { return m_dwGridStyle; }
    void SetGridStyle(DWORD dwBits, BOOL bOn);
    BOOL HasGridStyle(DWORD dwBits) const { return (m_dwGridStyle & dwBits) != 0; }
    void ShowHighlight(BOOL bShow) { SetGridStyle(GPS_HIGHLIGHT, bShow); }
    void SetHotTrackDisplay(BOOL bOn) { SetGridStyle(GPS_HOT_TRACK, bOn); }
    BOOL GetHotTrackDisplay() const { return HasGridStyle(GPS_HOT_TRACK); }
    void SetMouseDragStyle(BOOL bOn) { SetGridStyle(GPS_MOUSE_DRAG, bOn); }
    BOOL GetMouseDragStyle() const { return HasGridStyle(GPS_MOUSE_DRAG); }
    void SetZooming(BOOL bOn) { SetGridStyle(GPS_ZOOM, bOn); }
    BOOL GetZooming() const { return HasGridStyle(GPS_ZOOM); }
    void SetRBSpecialBehavior(BOOL bOn) { SetGridStyle(GPS_RIGHT_BUTTON, bOn); }
    BOOL GetRBSpecialBehavior() const { return HasGridStyle(GPS_RIGHT_BUTTON); }
    void SetSystNoDragRect(BOOL bOn) { SetGridStyle(GPS_SYSTEM_DRAG_RECT, bOn); }
    BOOL GetSystNoDragRect() const { return HasGridStyle(GPS_SYSTEM_DRAG_RECT); }
    /// Whether a click gives the grid the keyboard focus.
    void SetGetFocus(BOOL bOn) { SetGridStyle(GPS_GET_FOCUS, bOn); }
    BOOL GetGetFocus() const { return HasGridStyle(GPS_GET_FOCUS); }
    void SetDisableMemPaint(BOOL bOn) { SetGridStyle(GPS_NO_MEMORY_PAINT, bOn); }
    BOOL GetDisableMemPaint() const { return HasGridStyle(GPS_NO_MEMORY_PAINT); }
    void SetFocusNavigation(BOOL bOn) { SetGridStyle(GPS_FOCUS_NAVIGATION, bOn); }
    void SetNoFlatOutline(BOOL bOn) { SetGridStyle(GPS_NO_FLAT_OUTLINE, bOn); }
    void SetAlternateLook(BOOL bOn) { SetGridStyle(GPS_ALTERNATE_LOOK, bOn); }
    BOOL GetAlternateLook() const { return HasGridStyle(GPS_ALTERNATE_LOOK); }
    /// One of the GPB_ values.
    void SetCellBorderStyle(int nStyle);
    int GetCellBorderStyle() const { return m_nBorderStyle; }
    /// A COLOR_ index.
    void SetFlatBorderColor(int nColor);
    int GetFlatBorderColor() const { return m_nFlatBorderColor; }

    void RepaintGrid();
    void UpdateGrid() { UpdateWindow(); }

    /// Paints the inside of a cell, to which the context is clipped. `dwState` has the GPCS_ bits.
    virtual void PaintCell(CDC* pDC, int nCell, CRect rect, DWORD dwState);
    /// The text of the cell's tip; by default there is none.
    virtual CString GetCellTip(int nCell) const;

protected:
    // What the user did. Each sends the GPN_ notification of its name, and may destroy the grid.
    virtual void GPNSelChange(NMGRIDPICKER& event) { Notify(GPN_SELCHANGE, event); }
    virtual void GPNCellUnderCursor(NMGRIDPICKER& event) { Notify(GPN_CELLUNDERCURSOR, event); }
    virtual void GPNDblClk(NMGRIDPICKER& event) { Notify(GPN_DBLCLK, event); }
    virtual void GPNBeginDrag(NMGRIDPICKER& event) { Notify(GPN_BEGINDRAG, event); }
    virtual void GPNSelEndOk(NMGRIDPICKER& event) { Notify(GPN_SELENDOK, event); }
    virtual void GPNSelEndCancel(NMGRIDPICKER& event) { Notify(GPN_SELENDCANCEL, event); }
    virtual void GPNLButtonDown(NMGRIDPICKER& event) { Notify(GPN_LBUTTONDOWN, event); }
    virtual void GPNScrolled();

    /// The part of the client area that the cells and the scroll bar have. It starts at the origin.
    virtual CRect GetGridArea() const;
    /// Paints the whole client area.
    virtual void PaintGrid(CDC& dc);
    /// Whether the keyboard's mark is drawn: by default while the grid has the focus.
    virtual bool ShowsFocusMark() const;

    /// Selects a cell as the user would, with the notifications.
    void ChooseCell(int nCell, UINT nButton);
    /// Acts on a key; FALSE for one that means nothing to a grid.
    BOOL HandleKey(UINT nKey);
    void SetCellUnderCursor(int nCell);
    void UpdateLayout(BOOL bRedraw = TRUE);

    void AddPlugIns() override;
    void PreSubclassWindow() override;
    void OnSize(UINT nType, int cx, int cy);
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnEnable(BOOL bEnable);
    void OnSetFocus(CWnd* pOldWnd);
    void OnKillFocus(CWnd* pNewWnd);
    UINT OnGetDlgCode();
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnRButtonUp(UINT nFlags, CPoint point);
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint point);
    void OnCaptureChanged(CWnd* pWnd);
    void OnHScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar);
    void OnVScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar);
    LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);
    LRESULT OnTipQuery(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    /// A mouse button that went down on a cell.
    struct Press
    {
        UINT nButton;
        int nCell;
        CPoint point;
    };

    bool IsCell(int nCell) const;
    int HitTestClient(CPoint point) const;
    void TrackCursor(int nCell);
    void ScrollTo(int nStart) { SetStartIndex(m_layout.LimitStart(nStart)); }
    void InvalidateCell(int nCell);
    void SetFocusedCell(int nCell);
    void PlaceScrollBar(const CRect& area);
    void UpdateScrollBar();
    void PaintPlace(CDC& dc, int nPlace, DWORD dwGridState);
    DWORD GetCellState(int nCell, DWORD dwGridState) const;
    void BeginPress(UINT nButton, int nCell, CPoint point);
    void EndPress(int nCell);
    void DropPress();
    bool HasLeftPressedCell(CPoint point) const;
    void ShowZoom(int nCell);
    NMGRIDPICKER MakeEvent(int nCell, UINT nButton) const;
    void Notify(UINT nCode, NMGRIDPICKER& event);

    WGridLayout m_layout;
    std::vector<DWORD_PTR> m_data; ///< As long as the last cell that has data needs.
    DWORD m_dwGridStyle = GPS_HIGHLIGHT | GPS_GET_FOCUS;
    int m_nBorderStyle = GPB_SUNKEN;
    int m_nFlatBorderColor = COLOR_BTNFACE;
    int m_nWantedStart = 0;
    int m_nSelected = GP_NO_CELL;
    int m_nFocused = GP_NO_CELL;
    int m_nUnderCursor = GP_OUTSIDE;
    int m_nWheelRest = 0;
    bool m_bScrollBarEnabled = true;
    bool m_bScrollBarShown = false;
    CScrollBar m_scrollBar;
    std::optional<Press> m_press;
    std::unique_ptr<CWnd> m_pZoom;
};

/// A grid picker whose first place can hold a cell that stands for "none" and never scrolls away.
class TVKCTL_API WGPFixedCell : public WGridPickerCtrl
{
    DECLARE_DYNAMIC(WGPFixedCell)

public:
    void ShowFixedCell(BOOL bShow) { SetGridStyle(GPS_FIXED_CELL, bShow); }
    BOOL FixedCellShown() const { return HasGridStyle(GPS_FIXED_CELL); }

    /// Crosses out GP_FIXED_CELL; an override leaves that cell to this one.
    void PaintCell(CDC* pDC, int nCell, CRect rect, DWORD dwState) override;
};
