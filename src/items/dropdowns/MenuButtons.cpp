// The buttons that drop a popup menu down.

#include <tvkui/items/DropDownButtons.h>

#include <tvkfwk/menus/Menu.h>
#include <tvkui/toolbar/ToolBar.h>

namespace
{
/// A press that closes a menu on its own button arrives this soon after the close.
constexpr DWORD ReopenDelay = 50;
} // namespace

WTavikToolBarItem* WTavikToolBarMenuButton::ConstructItem()
{
    return new WTavikToolBarMenuButton;
}

BOOL WTavikToolBarMenuButton::TrackMenu(CMenu* pMenu, int x, int y, CWnd* pWnd, const RECT* pRect)
{
    return pMenu->TrackPopupMenu(0, x, y, pWnd, pRect);
}

BOOL WTavikToolBarMenuButton::ClosedJustNow() const
{
    return m_dwLastClose && ::GetTickCount() - m_dwLastClose <= ReopenDelay;
}

void WTavikToolBarMenuButton::RecordClose()
{
    m_dwLastClose = ::GetTickCount();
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
    if (!IsItemEnabled() || ClosedJustNow() || !HasBarWindow())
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
        RecordClose();
    }
    CheckItem(ITEM_UNCHECKED);
    DDBReset();
    return TRUE;
}

WTavikToolBarItem* WTBIHoverTimerMenuButton::ConstructItem()
{
    return new WTBIHoverTimerMenuButton;
}

void WTBIHoverTimerMenuButton::CreateTavikToolBarItem(WTavikToolBar* pBar, ItemCreationData& data)
{
    WTavikToolBarMenuButton::CreateTavikToolBarItem(pBar, data);
    // A neighbour must know where it is before its first menu.
    SetHoverMenuWndID(m_nID);
    SetHoverMenuWndParent(pBar);
}

BOOL WTBIHoverTimerMenuButton::OnSettingHoverCapture()
{
    return SetHoverCapture(nullptr, HOVER_ANY_DROP_DOWN);
}

BOOL WTBIHoverTimerMenuButton::OnDDBDropDown()
{
    if (!HasBarWindow())
        return TRUE;
    WTavikToolBar* pBar = m_pParentBar;
    pBar->SetMenuItemCapture(this);
    SetHoverMenuWndID(m_nID);
    SetHoverMenuWndParent(pBar);
    WTavikToolBarMenuButton::OnDDBDropDown();
    pBar->ReleaseMenuItemCapture();
    return TRUE;
}

BOOL WTBIHoverTimerMenuButton::OnTBEnterMenuLoop(BOOL)
{
    OnSettingHoverCapture();
    return FALSE;
}

BOOL WTBIHoverTimerMenuButton::OnTBExitMenuLoop(BOOL)
{
    ReleaseHoverCapture();
    return FALSE;
}

BOOL WTBIHoverTimerMenuButton::OnTBMenuSelect(UINT nItemID, UINT nFlags, HMENU hMenu)
{
    OnMenuSelect(nItemID, nFlags, hMenu);
    return FALSE;
}

BOOL WTBIHoverTimerMenuButton::GetHoverMenuRect(CRect& rcScreen) const
{
    auto& self = const_cast<WTBIHoverTimerMenuButton&>(*this);
    if (!HasBarWindow() || !self.IsItemVisible() || !self.IsItemEnabled())
        return FALSE;
    rcScreen = self.GetScreenRect();
    return TRUE;
}

void WTBIHoverTimerMenuButton::OnHoverOpen()
{
    WTavikToolBar::CancelToolTips();
    if (HasBarWindow() && m_pParentBar->IsWindowVisible())
        DropDown();
}
