#pragma once

#include <tvkui/controls/MultiSpin.h>
#include <tvkui/items/ControlItem.h>

/// A value cell of a toolbar's multi-spin grid: a row as high as the bar's controls.
class TVKUI_API WTBMultiSpinCtrlCol : public WMultiSpinCtrlCol
{
    DECLARE_DYNAMIC(WTBMultiSpinCtrlCol)

public:
    static std::unique_ptr<WCtrlColumn> ConstructCol();

    int MeasureItemHeight(CDC& /*dc*/) override { return 18; }
};

/// A multi-spin grid on a toolbar, which creates its own window. Tab moves from value to value before it leaves the
/// item; Return takes what was typed in every value, Escape shows them again. Each value cell has its own tooltip:
/// the tooltip strings of GetMultiSCToolTipID, one for each cell, the unit cell's being the fourth.
class TVKUI_API WTBMultiSpinCtrlWnd : public WControlItem<WMultiSpinCtrlWnd>
{
    DECLARE_DYNAMIC(WTBMultiSpinCtrlWnd)

public:
    /// The tooltip index of the unit cell.
    static constexpr WORD UNIT_TIP = 4;

    WTBMultiSpinCtrlWnd();

    static WTavikToolBarItem* ConstructItem();

    void CreateTavikToolBarItem(WTavikToolBar* pBar, ItemCreationData& data) override;
    void InitItem() override;
    BOOL CanHaveFocus() override { return TRUE; }
    BOOL IsSizeable() override { return TRUE; }
    /// To the first value, or with Shift to the last, unless the focus is in the grid already.
    void SetItemFocus() override;
    void Ok() override;
    void Cancel() override;
    BOOL OnTab(BOOL bForward) override;
    void GetToolTipText(CString& strText, int nIndex) override;
    /// The cell under a screen point: the value's number from 1, or UNIT_TIP; TB_NO_HIT_CODE elsewhere.
    WORD OnTBHitTest(CPoint point, CRect* pRect) override;
    int GetMinimumLength() override;
    ColumnConstructor GetSpinCtrlColConstructor() override;

private:
    void MoveToValue(int nColumn);
};
