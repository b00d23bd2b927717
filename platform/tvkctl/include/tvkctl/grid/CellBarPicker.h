#pragma once

#include <tvkctl/grid/GridPickerCtrl.h>

#include <memory>

class WCellDropDown;

/// The side of its control on which a grid drops down, when the screen has room there.
enum class CellDropDirection
{
    Down = 1,
    Up = 2,
    Right = 3,
    Left = 4,
};

enum class CellOrientation
{
    Horizontal = 1,
    Vertical = 2,
};

/// A strip of cells small enough for a toolbar. When they do not all fit it ends in a button that drops down the whole
/// grid, as F4 and Alt+Down do. A choice made there is reported like one made in the strip.
class TVKCTL_API WTavikCellBarPicker : public WGPFixedCell
{
    DECLARE_DYNAMIC(WTavikCellBarPicker)

public:
    WTavikCellBarPicker();
    ~WTavikCellBarPicker() override;

    void SetDropDownDirection(CellDropDirection direction);
    CellDropDirection GetDropDownDirection() const { return m_direction; }
    /// Whether the dropped grid fills rows or columns.
    void SetPreferredOrientation(CellOrientation orientation) { m_preferred = orientation; }
    /// Whether the strip is a row or a column.
    void SetBarOrientation(CellOrientation orientation) { SetRowsFirst(orientation == CellOrientation::Horizontal); }
    CellOrientation GetBarOrientation() const;

    /// The largest size within `rect` that leaves no part of a cell along the strip; at least a cell and the button.
    CSize GetRequiredStripSize(const CRect& rect, BOOL bHorizontal) const;
    /// In client coordinates; empty when all the cells fit.
    CRect GetDropButtonRect() const;

    void ShowDropDown(BOOL bShow = TRUE);
    BOOL GetDroppedState() const;
    /// The grid that drops down. It has a window only while it is down.
    WGridPickerCtrl& GetDroppedGrid() const;

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    CRect GetGridArea() const override;
    void PaintGrid(CDC& dc) override;

    void OnDestroy();
    void OnKillFocus(CWnd* pNewWnd);
    void OnLButtonDown(UINT nFlags, CPoint point);

    DECLARE_MESSAGE_MAP()

private:
    void OnDropClosed(int nChosen);

    std::unique_ptr<WCellDropDown> m_pDropDown;
    CellDropDirection m_direction = CellDropDirection::Down;
    CellOrientation m_preferred = CellOrientation::Horizontal;
};

/// A child window that a WTavikCellBarPicker fills. It hands the picker its focus and its enabled state, and passes
/// the picker's GPN_ notifications on to the parent as its own.
class TVKCTL_API WCBPContainer : public CWnd
{
    DECLARE_DYNAMIC(WCBPContainer)

public:
    using CWnd::Create;
    /// `dwStyle` are window styles, to which WS_CHILD is added.
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    /// Made at the first call, or with the window.
    WTavikCellBarPicker* GetPicker();

    /// See WTavikCellBarPicker::GetRequiredStripSize.
    CSize GetRequiredGridSize(const CRect& rect, BOOL bHorizontal);

protected:
    /// Override for a picker that paints other things than colours.
    virtual std::unique_ptr<WTavikCellBarPicker> ConstructPicker();

    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnSize(UINT nType, int cx, int cy);
    void OnEnable(BOOL bEnable);
    void OnSetFocus(CWnd* pOldWnd);

    DECLARE_MESSAGE_MAP()

private:
    std::unique_ptr<WTavikCellBarPicker> m_pPicker;
};
