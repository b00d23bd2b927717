#pragma once

#include <tvkui/Export.h>

#include <windows.h>

/// Makes Tab work in an open menu: Tab and Shift+Tab move like the arrow keys, and Ctrl+Tab leaves the menu for the
/// toolbars. The library's frames do this for their own menus; a host may call it for those of other windows.
class TVKUI_API WMenuKeyboardHook
{
public:
    /// `nItem` is the `wParam` of WM_MENUSELECT.
    static void HandleMenuSelect(UINT nItem, HMENU hMenu, HWND hWnd);
    /// Installs the keyboard hook of the calling thread, unless it is installed.
    static void HandleEnterMenuLoop();
    static void HandleExitMenuLoop();
    static LRESULT CALLBACK TVKUI_MenuKBHookProc(int nCode, WPARAM nKey, LPARAM lParam);

protected:
    /// Calls whichever of the above the message is for.
    static void WatchMenuMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam);

private:
    static void OnTab();

    static HHOOK m_hKBHook;
    static UINT m_unMenuItemID;
    static HWND m_hPopupDownHwnd; ///< The window whose menu is open.
    static BOOL m_bPopupDown;     ///< The selection is in a popup, not on the menu bar.
};
