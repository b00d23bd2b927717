#pragma once

#include <tvkctl/menubuttons/MenuButtonHover.h>
#include <tvkui/toolbar/ToolBar.h>
#include <tvkui/toolbar/ToolBarItem.h>

/// What a toolbar menu button that opens on hover adds to its kind of menu button: with a menu open, resting the
/// mouse on it closes that menu and opens its own. It names itself to the hover helper by its ID within its bar, and
/// holds the hover capture while its menu loop runs. A subclass names itself again before each of its menus.
template <class TMenuButton>
class WTBHoverMenuButton : public TMenuButton, public WMenuButtonHoverHelper
{
public:
    /// Takes the hover capture for any kind of drop-down.
    virtual BOOL OnSettingHoverCapture() { return SetHoverCapture(nullptr, HOVER_ANY_DROP_DOWN); }

    void CreateTavikToolBarItem(WTavikToolBar* pBar, ItemCreationData& data) override
    {
        TMenuButton::CreateTavikToolBarItem(pBar, data);
        // A neighbour must know where it is before its first menu.
        NameHoverMenu();
    }
    BOOL OnTBMenuSelect(UINT nItemID, UINT nFlags, HMENU hMenu) override
    {
        OnMenuSelect(nItemID, nFlags, hMenu);
        return FALSE;
    }
    BOOL OnTBEnterMenuLoop(BOOL) override
    {
        OnSettingHoverCapture();
        return FALSE;
    }
    BOOL OnTBExitMenuLoop(BOOL) override
    {
        ReleaseHoverCapture();
        return FALSE;
    }

protected:
    void NameHoverMenu() { SetHoverMenuWnd(this->m_nID, this->m_pParentBar); }

    BOOL GetHoverMenuRect(CRect& rcScreen) const override
    {
        auto& self = const_cast<WTBHoverMenuButton&>(*this);
        if (!self.HasBarWindow() || !self.IsItemVisible() || !self.IsItemEnabled())
            return FALSE;
        rcScreen = self.GetScreenRect();
        return TRUE;
    }
    void OnHoverOpen() override
    {
        WTavikToolBar::CancelToolTips();
        if (this->HasBarWindow() && this->m_pParentBar->IsWindowVisible())
            this->DropDown();
    }
};
