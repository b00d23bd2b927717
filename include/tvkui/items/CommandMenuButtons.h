#pragma once

#include <tvkctl/menubuttons/MenuButton.h>
#include <tvkui/items/ControlItem.h>

/// A command menu button control on a toolbar. The code that places the item creates the control's window, as a child
/// of the bar; the library creates none. Its sizes are stored without the arrow, which the current system metrics add.
/// Choosing an entry from its menu calls the item's Ok, and closing the menu without a choice its Cancel.
class TVKUI_API WTBICommandMenuButton : public WFocusableControlItem<WCommandMenuButton>
{
public:
    /// 24 by 22 on either side, and the arrow.
    WTBICommandMenuButton();

    static WTavikToolBarItem* ConstructItem();

    void DestroyItem() override;
    /// Adds the arrow's width to both widths that are given.
    void SetDefaultDimensions(int cxHorz, int cyHorz, int cxVert, int cyVert) override;
    /// Without the arrow.
    void GetDefaultDimensions(int& cxHorz, int& cyHorz, int& cxVert, int& cyVert) override;
    BOOL IsSizeable() override { return TRUE; }
    /// A change of the arrow's width resizes the control once.
    BOOL OnTBBroadcastMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void OnCMBNSelEndOk(DWORD dwIndex) override;
    void OnCMBNSelEndCancel(DWORD dwIndex) override;

private:
    UINT m_nDropDownWidth = 0; ///< The arrow's width that the default rectangles hold.
};

/// A command menu button whose entries show their image above their text in the menu, and whose face the user can set
/// to image, text or both in customise mode, as a button's.
class TVKUI_API WTBICmdImageMenuButton : public WTBICommandMenuButton
{
public:
    static WTavikToolBarItem* ConstructItem();

    /// Keeps the control as tall as the bar's buttons.
    void SetItemSize(int cx, int cy) override;
    /// The menu of faces.
    BOOL OnTBContextMenu(CPoint ptScreen) override;
    void DrawItem(CDC& dc, int nIndex, const CRect& rect, UINT nState) override;
    /// Tall enough for the image above the text, when the entries show both.
    CSize MeasureMenuEntry(CDC& dc, int nIndex) override;

protected:
    void OnPaint();
    DECLARE_MESSAGE_MAP()
};
