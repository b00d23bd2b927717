#pragma once

#include <tvkctl/grid/CellBarPicker.h>
#include <tvkctl/grid/CellComboBox.h>
#include <tvkui/items/ControlItem.h>

/// A cell combo box on a toolbar: a cell, which drops down a grid of them. On a horizontal bar the cell has either a
/// small arrow in its corner or a button beside it; the same on a vertical bar. The host's subclass creates the window,
/// as a child of the bar with the item's command as its control ID, before it calls this class's
/// CreateTavikToolBarItem. A choice calls the item's Ok, a drop that is cancelled its Cancel.
class TVKUI_API WTBICellCombo : public WControlItem<WCellComboBox>
{
    DECLARE_DYNAMIC(WTBICellCombo)

public:
    static constexpr UINT CCS_FIXED_SIZE = 0x1;  ///< The cell keeps its size; the button comes on top of it.
    static constexpr UINT CCS_HORZ_CORNER = 0x2; ///< The corner arrow on horizontal bars.
    static constexpr UINT CCS_VERT_CORNER = 0x4; ///< The corner arrow on vertical bars.

    WTBICellCombo();

    static WTavikToolBarItem* ConstructItem();

    /// With the fixed-size style and no corner arrow, the sizes given are the cell's: the button is added to them.
    void SetDefaultDimensions(int cxHorz, int cyHorz, int cxVert, int cyVert) override;
    void GetDefaultDimensions(int& cxHorz, int& cyHorz, int& cxVert, int& cyVert) override;
    void CreateTavikToolBarItem(WTavikToolBar* pBar, ItemCreationData& data) override;
    BOOL CanHaveFocus() override { return TRUE; }
    BOOL IsSizeable() override { return TRUE; }
    void SetOrientation(DockPosition position) override;
    /// Follows a change of the scroll bars' width, which is the button's.
    BOOL OnTBBroadcastMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void SetItemFocus() override;

    void SetFixedSizeStyle(BOOL bFixed);
    UINT GetFixedSizeStyle() const { return m_nCornerStyle & CCS_FIXED_SIZE; }
    void SetHCornerArrowStyle(BOOL bCorner) { SetCornerBit(CCS_HORZ_CORNER, bCorner); }
    UINT GetHCornerArrowStyle() const { return m_nCornerStyle & CCS_HORZ_CORNER; }
    void SetVCornerArrowStyle(BOOL bCorner) { SetCornerBit(CCS_VERT_CORNER, bCorner); }
    UINT GetVCornerArrowStyle() const { return m_nCornerStyle & CCS_VERT_CORNER; }

protected:
    void OnCCBNSelEndOk(DWORD dwCell) override;
    void OnCCBNSelEndCancel(DWORD dwCell) override;

private:
    void SetCornerBit(UINT nBit, BOOL bSet);
    /// Whether a side of the item has a button that its host's sizes do not count.
    bool AddsButton(UINT nCornerBit) const;

    UINT m_nCornerStyle = CCS_VERT_CORNER;
    int m_nArrowWidth = 0;
};

/// A cell combo on a toolbar that drops its grid when the user slides onto it from another open drop-down.
class TVKUI_API WTBIHoverTimerCellCombo : public WTBICellCombo, public WHoverTimerCCBHelper
{
    DECLARE_DYNAMIC(WTBIHoverTimerCellCombo)

public:
    WTBIHoverTimerCellCombo() : WHoverTimerCCBHelper(static_cast<WCellComboBox&>(*this)) {}

    static WTavikToolBarItem* ConstructItem();

protected:
    void AddPlugIns() override;
    void OnCCBNDropDown(DWORD dwCell) override;
    void OnCCBNCloseUp(DWORD dwCell) override;
};

/// A strip of cells on a toolbar, which drops the whole grid where its cells do not all fit. It follows the bar's side:
/// a row on horizontal bars, a column on vertical ones, and it drops away from the edge of the frame.
class TVKUI_API WTBICellBarContainer : public WControlItem<WCBPContainer>
{
    DECLARE_DYNAMIC(WTBICellBarContainer)

public:
    static WTavikToolBarItem* ConstructItem();

    void CreateTavikToolBarItem(WTavikToolBar* pBar, ItemCreationData& data) override;
    BOOL CanHaveFocus() override { return TRUE; }
    BOOL IsSizeable() override { return TRUE; }
    void SetOrientation(DockPosition position) override;
    /// Lets the outline of a resize leave no part of a cell.
    void QueryItemLength(CRect* pRect) override;
    void SetItemFocus() override;
};
