#pragma once

#include <tvkfwk/Export.h>

#include <windows.h>

class CCmdTarget;
class CMenu;
class CWnd;

/// What an update handler sees of the menu item, control or button that shows its command.
/// This class serves menu items (`m_pMenu`) and dialog controls (`m_pOther`); bars derive their own.
class TVKFWK_API CCmdUI
{
public:
    virtual ~CCmdUI() = default;

    virtual void Enable(BOOL bOn = TRUE);
    /// 0 clears the check, 1 sets it, 2 makes it indeterminate.
    virtual void SetCheck(int nCheck = 1);
    virtual void SetRadio(BOOL bOn = TRUE);
    virtual void SetText(LPCSTR lpszText);

    /// Routes the update of `m_nID` from `pTarget`; TRUE when an update handler took it. With `bDisableIfNoHandler`,
    /// a command that no handler enabled or disabled is enabled exactly when it has a command handler.
    BOOL DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHandler);

    UINT m_nID = 0;
    UINT m_nIndex = 0;    ///< the position in the menu or bar
    UINT m_nIndexMax = 0; ///< the number of positions
    CMenu* m_pMenu = nullptr;
    CMenu* m_pSubMenu = nullptr; ///< set when the item opens a submenu; `m_nID` is then that of its first item
    CMenu* m_pParentMenu = nullptr;
    CWnd* m_pOther = nullptr;
    BOOL m_bEnableChanged = FALSE; ///< every `Enable` sets it
};
