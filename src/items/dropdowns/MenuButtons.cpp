// The buttons that drop a popup menu down.

#include <tvkui/items/DropDownButtons.h>

#include <tvkfwk/menus/Menu.h>
#include <tvkui/toolbar/ToolBar.h>

WTavikToolBarItem* WTavikToolBarMenuButton::ConstructItem()
{
    return new WTavikToolBarMenuButton;
}

BOOL WTavikToolBarMenuButton::TrackMenu(CMenu* pMenu, int x, int y, CWnd* pWnd, const RECT* pRect)
{
    return pMenu->TrackPopupMenu(0, x, y, pWnd, pRect);
}

CRect WTavikToolBarMenuButton::GetMenuRect(CRect& button)
{
    button = GetScreenRect();
    CRect menu = button;
    if (!IsHorizontal())
        menu.OffsetRect(button.Width(), 0);
    return menu;
}

BOOL WTavikToolBarMenuButton::OnDDBDropDown()
{
    // The press that closed the menu on this button opens nothing, and leaves the arrow up.
    if (!IsItemEnabled() || m_closed.ClosedJustNow() || !HasBarWindow())
    {
        DDBReset();
        return TRUE;
    }

    CheckItem(ITEM_CHECKED);
    if (CMenu* pMenu = GetPopupMenu())
    {
        CRect button;
        const CRect menu = GetMenuRect(button);
        TrackMenu(pMenu, menu.left, menu.bottom, m_pParentBar, &button);
        m_closed.RecordClose();
    }
    CheckItem(ITEM_UNCHECKED);
    DDBReset();
    return TRUE;
}

WTavikToolBarItem* WTBIHoverTimerMenuButton::ConstructItem()
{
    return new WTBIHoverTimerMenuButton;
}

BOOL WTBIHoverTimerMenuButton::OnDDBDropDown()
{
    if (!HasBarWindow())
        return TRUE;
    WTavikToolBar* pBar = m_pParentBar;
    pBar->SetMenuItemCapture(this);
    NameHoverMenu();
    WTavikToolBarMenuButton::OnDDBDropDown();
    pBar->ReleaseMenuItemCapture();
    return TRUE;
}
