#pragma once

#include <tvkctl/dropdown/CloseClock.h>
#include <tvkctl/dropdown/DropDownButtons.h>
#include <tvkui/items/HoverMenuButton.h>
#include <tvkui/toolbar/ToolBarButton.h>

class CMenu;

/// A button whose press drops something down: a menu, a list, a window, as a subclass decides in `OnDDBDropDown`. It
/// posts no command. Unless it marks the drop-down in a corner of its face (`ShowCornerArrow`), it is wider by an
/// arrow on its right.
class TVKUI_API WTBSimpleDropDownButton : public WTavikToolBarButton, public WSimpleDropDownButtonHelper
{
public:
    static WTavikToolBarItem* ConstructItem();

    void OnReleaseCapture() override;
    void Draw(CDC* pDC) override;
    void GetToolBarItemRect(CRect* pRect, DockPosition position = DOCKPOS_CURRENT) override;
    void SetPosition(CPoint point) override;
    void SetItemSize(int cx, int cy) override;
    void SetOrientation(DockPosition position) override;
    BOOL OnTBLButtonDown(UINT nFlags, CPoint point) override;
    BOOL OnTBLButtonUp(UINT nFlags, CPoint point) override;
    BOOL OnTBBroadcastMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnTBButtonClicked() override {}
    void GetButtonAppearenceStyle(UINT& nState, UINT& nLook) override;

    void DDBInvalidateRect(const CRect* pRect) override;
    BOOL OnDDBDropDown() override { return TRUE; }

protected:
    /// Draws the arrow beside the face, and then the face.
    void DrawWithArrow(CDC& dc, const FaceContent& content);
    /// The current rectangle on the screen.
    CRect GetScreenRect();
};

/// A split button: its face posts the command as a plain button does, and its arrow drops something down, as a
/// subclass decides in `OnDDBDropDown`. A press on the arrow posts nothing.
class TVKUI_API WTBCommandDropDownButton : public WTavikToolBarButton, public WCommandDropDownButtonHelper
{
public:
    static WTavikToolBarItem* ConstructItem();

    void OnReleaseCapture() override;
    void Draw(CDC* pDC) override;
    void GetToolBarItemRect(CRect* pRect, DockPosition position = DOCKPOS_CURRENT) override;
    void SetPosition(CPoint point) override;
    void SetItemSize(int cx, int cy) override;
    void SetOrientation(DockPosition position) override;
    /// The arrow is always a part of its own.
    BOOL ShowCornerArrow() override { return FALSE; }
    BOOL OnTBLButtonDown(UINT nFlags, CPoint point) override;
    BOOL OnTBLButtonUp(UINT nFlags, CPoint point) override;
    BOOL OnTBBroadcastMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void GetButtonAppearenceStyle(UINT& nState, UINT& nLook) override;

    void DDBInvalidateRect(const CRect* pRect) override;
    BOOL OnDDBDropDown() override { return TRUE; }

protected:
    /// The current rectangle on the screen.
    CRect GetScreenRect();
};

/// A button that drops down a popup menu, which a subclass supplies. The menu's commands go to the bar, which passes
/// them on to its owner.
class TVKUI_API WTavikToolBarMenuButton : public WTBSimpleDropDownButton
{
public:
    static WTavikToolBarItem* ConstructItem();

    /// The menu to show, which stays the subclass's; null shows nothing.
    virtual CMenu* GetPopupMenu() { return nullptr; }
    /// Shows the menu at a screen point; `pRect` is the button on the screen.
    virtual BOOL TrackMenu(CMenu* pMenu, int x, int y, CWnd* pWnd, const RECT* pRect);

    BOOL OnDDBDropDown() override;

protected:
    /// Where a menu opens: below the button, or at its right on a side bar. On the screen.
    CRect GetMenuRect(CRect& button);

    DropDownCloseClock m_closed;
};

/// A menu button that lets the user slide, with a menu open, to the next such button and open its menu by resting the
/// mouse on it.
class TVKUI_API WTBIHoverTimerMenuButton : public WTBHoverMenuButton<WTavikToolBarMenuButton>
{
public:
    static WTavikToolBarItem* ConstructItem();

    BOOL OnDDBDropDown() override;
};
