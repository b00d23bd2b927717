#pragma once

#include <tvkctl/Export.h>
#include <tvkfwk/controls/Button.h>

class CMenu;

/// A push button that opens a pop-up menu under itself, with the mouse or with Space, and sends the command chosen
/// to the window given. In a template it is a PUSHBUTTON bound to the object by subclassing.
class TVKCTL_API WMenuButton : public CButton
{
    DECLARE_DYNAMIC(WMenuButton)

public:
    /// Kept for hosts that register their window classes at start; the button needs no class of its own. TRUE.
    static BOOL RegisterMenuButton() { return TRUE; }

    /// The menu stays the caller's; null gives the button nothing to open. `pTarget` receives the commands.
    void SetMenu(CMenu* pMenu, CWnd* pTarget);
    CMenu* GetMenu() const { return m_pMenu; }

    /// Opens the menu; the command chosen, or 0.
    UINT OpenMenu();

protected:
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    CMenu* m_pMenu = nullptr;
    CWnd* m_pTarget = nullptr;
};
