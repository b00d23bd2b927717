#pragma once

#include <tvkctl/hover/HoverTimer.h>

/// Lets the user slide from the open menu of one menu button to the next, as along a menu bar: while a menu is open,
/// a mouse that rests on another menu button closes it and opens that one.
///
/// The button names itself by its ID within a parent window: a child window of that ID, or, for a button that is no
/// window, whatever rectangle `GetHoverMenuRect` gives. It takes the hover capture when its menu opens
/// (`SetHoverCapture`) and releases it when the menu loop ends (`ReleaseHoverCapture`), and passes on the menu's
/// WM_MENUSELECT.
class TVKCTL_API WMenuButtonHoverHelper : public WHoverTimer
{
public:
    WMenuButtonHoverHelper() : WHoverTimer(HOVER_MENU_BUTTON) {}

    void SetHoverMenuWndID(UINT nID) { m_nHoverMenuID = nID; }
    void SetHoverMenuWndParent(CWnd* pParent);
    /// Both at once.
    void SetHoverMenuWnd(UINT nID, CWnd* pParent)
    {
        SetHoverMenuWndID(nID);
        SetHoverMenuWndParent(pParent);
    }

    /// The menu's WM_MENUSELECT. The one that tells of its closing releases the hover capture, should the end of the
    /// menu loop not be heard.
    void OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hMenu);

protected:
    /// The button on the screen; by default the parent's child window with the ID. FALSE when it has none.
    virtual BOOL GetHoverMenuRect(CRect& rcScreen) const;

    BOOL HoverHitTest(CPoint point) const override;
    /// Ends the menu that is tracked now.
    void OnHoverClose() override;

private:
    UINT m_nHoverMenuID = 0;
    HWND m_hParent = nullptr;
};
