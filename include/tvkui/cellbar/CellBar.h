#pragma once

#include <tvkui/cellbar/CellBarHolder.h>
#include <tvkui/cellbar/CellBarTypes.h>
#include <tvkui/Export.h>

#include <tvkctl/grid/GridPickerCtrl.h>
#include <tvkfwk/bars/ControlBar.h>
#include <tvkfwk/frames/FrameWnd.h>

#include <memory>

class DragOutline;
class WCellBarMiniFrameWnd;

/// A strip of cells (colour or pattern swatches) along a side of a frame, or floating in a small frame of its own. When
/// the cells do not fit in its one line, scroll buttons and a popup button appear at its ends; the popup button opens
/// the whole palette for a moment. It tells its owner which part is under the cursor (WM_NOTIFY, CBN_CELLUNDERCURSOR),
/// hands the grid's choices to virtual operations, and keeps its arrangement in the profile.
///
/// A host creates it, loads it, and once its frame is shown calls InitialUpdate; it saves it before the frame closes.
/// The frame must have its four dock bars (EnableDocking): the bar docks outside them.
class TVKUI_API WTavikCellBar : public CControlBar
{
    DECLARE_DYNAMIC(WTavikCellBar)

public:
    /// The window IDs of the bar, its holder and its grid.
    static constexpr UINT CELLBAR_WINDOW_ID = 0xE804;
    static constexpr UINT CELLBAR_GRID_ID = 0x8000;
    /// What the grid is initialised with: a handle beside the cells, a fixed cell, drags of cells, the selection
    /// marked.
    static constexpr DWORD CELLBAR_GRID_STYLE = GPS_HANDLE | GPS_FIXED_CELL | GPS_MOUSE_DRAG | GPS_HIGHLIGHT;

    // Timers: a held scroll button repeats after a delay; the cursor is watched while it is over the bar.
    static constexpr UINT_PTR TIMER_SCROLL_DELAY = 267;
    static constexpr UINT_PTR TIMER_SCROLL_REPEAT = 268;
    static constexpr UINT_PTR TIMER_CURSOR = 269;
    static constexpr UINT SCROLL_DELAY_MS = 150;
    static constexpr UINT SCROLL_REPEAT_MS = 75;
    static constexpr UINT CURSOR_CHECK_MS = 100;

    /// The width of the bands along the frame's sides in which a dragged bar docks.
    static constexpr int DOCK_BAND = 10;
    /// Most lines of cells in the popup palette.
    static constexpr int POPUP_LINE_LIMIT = 4;
    /// Most rows and columns of a floating grid, as loaded.
    static constexpr int MAX_FLOAT_LINES = 100;

    WTavikCellBar();
    ~WTavikCellBar() override;

    /// Creates the holder in `pParentFrame` and the bar in it, docked at the bottom, and the grid. `strSection` is the
    /// profile section of the bar, `nID` the control ID of its notifications, `dwCellBarStyle` a CBS_ style.
    /// Notifications go to `pOwnerFrame`, or else to `pParentFrame`. FALSE when a window cannot be made.
    BOOL Create(CString strSection, const char* pszName, DWORD dwCellBarStyle, CFrameWnd* pParentFrame, UINT nID,
                CFrameWnd* pOwnerFrame = nullptr);

    // The profile. Both answer TRUE.
    BOOL LoadTavikCellBar();
    BOOL SaveTavikCellBar();
    const CString& GetSection() const { return m_strSection; }

    /// Applies the visibility that loading put off until the frame is shown.
    void InitialUpdate();
    void ShowCellBar(BOOL bShow);
    /// Destroys the floating frame or the holder, and the bar.
    void DestroyCellBar();
    BOOL IsVisible() const override;

    // Virtual operations that a host overrides. The NMHDR* are NMGRIDPICKER records from the grid.

    /// Makes the grid; FALSE when its window cannot be made.
    virtual BOOL CreateGridPicker();
    /// Tells the owner the part under the cursor.
    virtual void CBCellUnderCursor(int nPart);
    /// Opens the properties dialog.
    virtual void OnEditProperties();
    virtual void OnLaunchPopup() {}
    virtual void OnKillPopup() {}
    virtual void OnSelChange(NMHDR*, LRESULT*) {}
    virtual void OnDblClkCell(NMHDR* pHeader, LRESULT* pResult);
    virtual void OnCellUnderCursor(NMHDR* pHeader, LRESULT* pResult);
    virtual void OnBeginDrag(NMHDR*, LRESULT*) {}
    /// A cell was chosen: the record's nCell.
    virtual void OnSelEndOk(NMHDR* pHeader, LRESULT* pResult);
    virtual void OnSelEndCancel(NMHDR*, LRESULT*) {}
    /// A press beside the cells starts a drag of the bar.
    virtual void OnGPLBtnDown(NMHDR* pHeader, LRESULT* pResult);

    // The popup palette.
    void LaunchPopupPalette();
    void KillPopupPalette();
    BOOL InPopupMode() const { return m_bPopupMode; }

    // Settings that change the layout. Once the bar is created, each lays the frame out again when it has been shown.
    void SetBarMargin(UINT nMargin);
    UINT GetBarMargin() const { return m_nBarMargin; }
    /// At least 1.
    void SetNbDockedRowsCols(int nLines);
    int GetNbDockedRowsCols() const { return m_nDockedRowsCols; }
    void SetAlternateLook(BOOL bOn);
    void SetNumberOfCells(int nCells);
    /// The base size of a cell; large swatches are twice as large. `bNotify` FALSE leaves the layout to the caller.
    void SetCellWidth(int nWidth, BOOL bNotify = TRUE);
    void SetCellHeight(int nHeight, BOOL bNotify = TRUE);
    int GetBaseCellWidth() const { return m_nBaseCellWidth; }
    int GetBaseCellHeight() const { return m_nBaseCellHeight; }
    /// Twice the base size, or the base size.
    void SetLargeSwatches(BOOL bLarge, BOOL bNotify = TRUE);
    BOOL GetLargeSwatches() const { return m_bLargeSwatches; }
    /// A CBS_ value; 0 leaves the style as it is.
    void SetScrollButtonStyle(UINT nStyle);
    UINT GetScrollButtonStyle() const { return m_dwCellBarStyle & CBS_BUTTON_STYLE_MASK; }
    DWORD GetCellBarStyle() const { return m_dwCellBarStyle; }

    // Scrolling and repainting.
    void ScrollToStart();
    void ScrollToEnd();
    void RepaintCellBar();
    void UpdateCellBar();

    // The cursor.
    /// The part at a screen point: a cell, a grid code, CBP_SCROLL_BUTTON, CBP_BAR, CBP_FLOATING_FRAME or CBP_OUTSIDE.
    int CellBarHitTest(CPoint ptScreen) const;
    void SetCellIndexUnderCursor(int nOld, int nNew);
    /// Repaints the button of a part, if it is one; at once with `bUpdateNow`.
    void UpdateHotTrackDisplay(int nPart, BOOL bUpdateNow);
    void ResetIndexUnderCursorPos();
    int GetPartUnderCursor() const { return m_nPartUnderCursor; }
    /// Client coordinates; empty when the button is not shown.
    CRect GetButtonRect(int nPart) const;

    // Where the bar is.
    DockPos GetDockPos() const { return m_dockPos; }
    DockPos GetPreviousDockPos() const { return m_previousDockPos; }
    /// Moves the bar to a side or floats it.
    void SetDockPos(DockPos position);
    /// Where a bar starts before it is loaded: never floating, and floating is where a double click takes it.
    void InitializeDockPosition(DockPos position);
    /// Floats a docked bar, or docks a floating one where it was.
    void ToggleDockPos();
    BOOL IsHoriz() const;
    BOOL IsFloating() const { return m_dockPos == DOCKPOS_FLOATING; }
    void SetBorderStyles(DockPos position);
    CPoint GetFloatPosition() const { return {m_nXFloatPos, m_nYFloatPos}; }
    /// Columns and rows of the floating grid; 0 until first worked out.
    CSize GetFloatSize() const { return {m_nFloatCols, m_nFloatRows}; }
    BOOL HasFloatScrollBar() const { return m_bFloatScrollBar; }
    WCellBarHolder& GetHolder() { return m_holder; }
    /// Null unless the bar floats.
    WCellBarMiniFrameWnd* GetFloatingFrame() const;

    // Dragging the bar, and resizing its floating frame. Both run modal loops until the button is released.
    void StartDrag(CPoint ptScreen);
    void StartResize(UINT nHitTest, CPoint ptScreen);
    /// The client rectangle of the floating frame, at the origin.
    void GetFloatingClientRect(CRect& rect);
    /// Grows a client rectangle to the floating frame's window rectangle.
    void CalculateFloatingFrameRect(CRect& rect);

    // The grid.
    WGPFixedCell* GetGridPicker() const { return m_pGrid.get(); }
    int GetCellHeight() const { return m_pGrid->GetCellHeight(); }
    int GetCellWidth() const { return m_pGrid->GetCellWidth(); }
    void SetCellBorderStyle(int nStyle) { m_pGrid->SetCellBorderStyle(nStyle); }
    int GetCellBorderStyle() const { return m_pGrid->GetCellBorderStyle(); }
    DWORD GetGridStyle() const { return m_pGrid->GetGridStyle(); }
    void SetMouseDragStyle(BOOL bOn) { m_pGrid->SetMouseDragStyle(bOn); }
    BOOL GetMouseDragStyle() const { return m_pGrid->GetMouseDragStyle(); }
    void SetZooming(BOOL bOn) { m_pGrid->SetZooming(bOn); }
    BOOL GetZooming() const { return m_pGrid->GetZooming(); }
    void SetRBSpecialBehavior(BOOL bOn) { m_pGrid->SetRBSpecialBehavior(bOn); }
    BOOL GetRBSpecialBehavior() const { return m_pGrid->GetRBSpecialBehavior(); }
    void SetSystNoDragRect(BOOL bOn) { m_pGrid->SetSystNoDragRect(bOn); }
    BOOL GetSystNoDragRect() const { return m_pGrid->GetSystNoDragRect(); }
    void SetGetFocus(BOOL bOn) { m_pGrid->SetGetFocus(bOn); }
    BOOL GetGetFocus() const { return m_pGrid->GetGetFocus(); }
    void SetDisableMemPaint(BOOL bOn) { m_pGrid->SetDisableMemPaint(bOn); }
    BOOL GetDisableMemPaint() const { return m_pGrid->GetDisableMemPaint(); }
    int GetFlatBorderColor() const { return m_pGrid->GetFlatBorderColor(); }
    void SetFlatBorderColor(int nColor) { m_pGrid->SetFlatBorderColor(nColor); }
    BOOL FixedCellShown() const { return m_pGrid->FixedCellShown(); }
    void ShowFixedCell(BOOL bShow) { m_pGrid->ShowFixedCell(bShow); }
    BOOL GetAlternateLook() const { return m_pGrid->GetAlternateLook(); }
    int GetNoOfColumns() const { return m_pGrid->GetNoOfColumns(); }
    int GetNoOfRows() const { return m_pGrid->GetNoOfRows(); }
    int GetNumberOfCells() const { return m_pGrid->GetNumberOfCells(); }
    int GetSelectedCellIndex() const { return m_pGrid->GetSelectedCellIndex(); }
    int GetCellIndexUnderCursor() const { return m_pGrid->GetCellIndexUnderCursor(); }
    void SetSelectedCell(int nCell) { m_pGrid->SetSelectedCell(nCell, TRUE); }
    int GetMinIndex() const { return m_pGrid->GetMinIndex(); }
    int GetMaxIndex() const { return m_pGrid->GetMaxIndex(); }

    // Control bar.
    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    void OnUpdateCmdUI(CFrameWnd*, BOOL) override {}
    void DoPaint(CDC* pDC) override;

    /// The size that the frame's layout gives the bar at a position.
    CSize GetBarSize(DockPos position);
    /// Places the grid and the buttons in the client area.
    void RepositionControls();
    /// Where the frame's layout last left room, in the frame's client coordinates.
    void SetFrameLayoutRect(const CRect& rect) { m_frameLayoutRect = rect; }

protected:
    /// Makes the grid object; override to paint other cells than colours.
    virtual std::unique_ptr<WGPFixedCell> ConstructGridPicker();

    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnRButtonUp(UINT nFlags, CPoint point);
    void OnRButtonDblClk(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnCaptureChanged(CWnd* pWnd);
    void OnTimer(UINT_PTR nEvent);
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnSetFocus(CWnd* pOldWnd);
    void OnSettingChange(UINT nFlags, LPCSTR pszSection);
    void OnWindowPosChanged(WINDOWPOS* pPosition);
    int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    void OnGridSelChange(NMHDR* pHeader, LRESULT* pResult) { OnSelChange(pHeader, pResult); }
    void OnGridCellUnderCursor(NMHDR* pHeader, LRESULT* pResult) { OnCellUnderCursor(pHeader, pResult); }
    void OnGridDblClk(NMHDR* pHeader, LRESULT* pResult) { OnDblClkCell(pHeader, pResult); }
    void OnGridBeginDrag(NMHDR* pHeader, LRESULT* pResult) { OnBeginDrag(pHeader, pResult); }
    void OnGridSelEndOk(NMHDR* pHeader, LRESULT* pResult);
    void OnGridSelEndCancel(NMHDR* pHeader, LRESULT* pResult);
    void OnGridLButtonDown(NMHDR* pHeader, LRESULT* pResult) { OnGPLBtnDown(pHeader, pResult); }
    DECLARE_MESSAGE_MAP()

private:
    friend class WCellBarHolder;
    friend class WCellBarMiniFrameWnd;

    /// A button that was pressed: which one, and by which mouse button.
    enum class MouseButton
    {
        None,
        Left,
        Right
    };

    // Layout
    void LayoutChanged();
    CSize GetPopupSize();
    void UpdateBorders();
    void PlaceButtons(CRect& cells);
    CRect ButtonRect(int nPart) const;

    // Input
    bool ScrollButtonDown(CPoint point);
    bool ScrollAgain();
    void ReleaseScrollButton();
    void ReleasePopupButton();
    void ApplyFocusRule();
    void StartCursorTimer();
    void StopCursorTimer();
    void KillScrollTimers();
    int ButtonAt(CPoint point) const;
    CFrameWnd* GetTopLevelFrame() const;

    // Docking
    void FloatCellBar();
    void DockCellBar();
    void PlaceHolderInZOrder();
    void ShowFloatingFrame(bool bShow);
    void LayOutFloatingFrame();
    /// Whether the floating grid has columns and rows; a profile may hold a shape without lines, which counts as none.
    bool HasFloatShape() const { return m_nFloatCols != 0 && m_nFloatRows != 0; }
    /// The floating frame moved itself, to stay on the screen.
    void FloatingFrameMoved(CPoint topLeft);

    // Dragging
    struct Drag;
    void SetDragRects();
    DockPos CanDock(Drag& drag) const;
    void Move(Drag& drag, CPoint point);
    void EndDrag(const Drag& drag);
    struct Resize;
    void ResizeTo(Resize& resize, CPoint point) const;
    void EndResizing(const Resize& resize);
    CSize GridSizeFor(int nColumns, int nRows, bool bScrollBar = false) const;

    // Painting
    void PaintButton(CDC& dc, int nPart) const;

    std::unique_ptr<WGPFixedCell> m_pGrid;
    CFrameWnd* m_pParentFrame = nullptr;
    CString m_strSection;
    int m_nBaseCellWidth = 0;
    int m_nBaseCellHeight = 0;
    BOOL m_bLargeSwatches = FALSE;
    UINT m_nControlID = 0;
    DockPos m_dockPos = DOCKPOS_BOTTOM;
    DockPos m_previousDockPos = DOCKPOS_FLOATING;
    DockPos m_popupLaunchPos = DOCKPOS_BOTTOM;
    UINT m_nBarMargin = 2;
    DWORD m_dwCellBarStyle = 0;
    BOOL m_bCreated = FALSE;
    int m_nDockedRowsCols = 1;
    CRect m_frameLayoutRect;
    MouseButton m_mouseButton = MouseButton::None;
    BOOL m_bCursorTimerRunning = FALSE;
    BOOL m_bAtBeginning = FALSE;
    BOOL m_bAtEnd = FALSE;
    BOOL m_bPopupButtonPressed = FALSE;
    int m_nPressedScrollButton = 0; ///< A CBP_ code of a scroll button, or 0.
    CRect m_backRect;
    CRect m_forwardRect;
    CRect m_upRect;
    CRect m_downRect;
    CRect m_popupRect;
    WCellBarHolder m_holder;
    int m_nPartUnderCursor = CBP_NONE;
    int m_nXFloatPos = 0;
    int m_nYFloatPos = 0;
    int m_nFloatCols = 0;
    int m_nFloatRows = 0;
    BOOL m_bFloatScrollBar = FALSE;
    BOOL m_bPopupMode = FALSE;
    BOOL m_bShowPending = TRUE;
    BOOL m_bShowValue = TRUE;
    CRect m_horizontalOutline; ///< Where the bar would dock at the top or bottom, on the screen.
    CRect m_verticalOutline;
    CRect m_floatingOutline;
    BOOL m_bDragging = FALSE;
    BOOL m_bResizing = FALSE;
};
