#pragma once

#include <tvkctl/dropdown/DropDownWindow.h>
#include <tvkui/items/DropDownButtons.h>

/// The host's record for a drop-down window button: the class of the window to drop down, which derives from
/// WDropDownWnd. The item table's row carries its address as the row's instance data.
struct TBIDropDownWndButtonData
{
    explicit TBIDropDownWndButtonData(CRuntimeClass* pClass) : pWindowClass(pClass) {}

    CRuntimeClass* pWindowClass;
};

/// A button that drops a window down, of the class that its row of the item table names. It shows pushed while the
/// window is down.
class TVKUI_API WTBIDropDownWndButton : public WTBSimpleDropDownButton, public WDropDownWindowLauncher
{
public:
    WTBIDropDownWndButton();

    static WTavikToolBarItem* ConstructItem();

    BOOL IsWindowDroppedDown() const { return GetDropDown() != nullptr; }

    void UpdateItem() override;
    BOOL OnTBLButtonUp(UINT nFlags, CPoint point) override;
    BOOL OnTBMouseMove(UINT nFlags, CPoint point) override;
    BOOL OnDDBDropDown() override;
    void OnReleaseCapture() override;

protected:
    void OnDropDownClosed() override;
};
