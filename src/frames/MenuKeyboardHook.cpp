#include <tvkui/frames/MenuKeyboardHook.h>

#include <tvkui/toolbar/ToolBar.h>

HHOOK WMenuKeyboardHook::m_hKBHook = nullptr;
UINT WMenuKeyboardHook::m_unMenuItemID = 0;
HWND WMenuKeyboardHook::m_hPopupDownHwnd = nullptr;
BOOL WMenuKeyboardHook::m_bPopupDown = FALSE;

namespace
{

constexpr LRESULT LET_THROUGH = 0;
constexpr LRESULT SWALLOW = 1;

bool IsHeld(int nKey)
{
    return ::GetAsyncKeyState(nKey) < 0;
}

bool IsOnMenuBar(HWND hWnd, HMENU hPopup)
{
    const HMENU hMenuBar = ::GetMenu(hWnd);
    for (int n = 0; n < ::GetMenuItemCount(hMenuBar); ++n)
    {
        if (::GetSubMenu(hMenuBar, n) == hPopup)
            return true;
    }
    return false;
}

} // namespace

void WMenuKeyboardHook::WatchMenuMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    if (nMessage == WM_MENUSELECT)
        HandleMenuSelect(static_cast<UINT>(wParam), reinterpret_cast<HMENU>(lParam), hWnd);
    else if (nMessage == WM_ENTERMENULOOP)
        HandleEnterMenuLoop();
    else if (nMessage == WM_EXITMENULOOP)
        HandleExitMenuLoop();
    // Not every system reports the selection's return to the menu bar when Escape closes a popup.
    else if (nMessage == WM_UNINITMENUPOPUP && IsOnMenuBar(hWnd, reinterpret_cast<HMENU>(wParam)))
        m_bPopupDown = FALSE;
}

void WMenuKeyboardHook::HandleMenuSelect(UINT nItem, HMENU hMenu, HWND hWnd)
{
    m_unMenuItemID = nItem;
    m_hPopupDownHwnd = hWnd;
    m_bPopupDown = hMenu != ::GetMenu(hWnd);
}

void WMenuKeyboardHook::HandleEnterMenuLoop()
{
    if (!m_hKBHook)
        m_hKBHook = ::SetWindowsHookEx(WH_KEYBOARD, TVKUI_MenuKBHookProc, nullptr, ::GetCurrentThreadId());
}

void WMenuKeyboardHook::HandleExitMenuLoop()
{
    if (m_hKBHook)
        ::UnhookWindowsHookEx(std::exchange(m_hKBHook, nullptr));
    m_hPopupDownHwnd = nullptr;
}

LRESULT CALLBACK WMenuKeyboardHook::TVKUI_MenuKBHookProc(int nCode, WPARAM nKey, LPARAM lParam)
{
    if (nCode < 0)
        return ::CallNextHookEx(m_hKBHook, nCode, nKey, lParam);

    // A key that is only being peeked at counts too. A menu loop may act on it before removing it, and would then
    // remove the arrow key in its stead. A swallowed key leaves the queue either way, so none is seen twice.
    if (nKey != VK_TAB)
        return LET_THROUGH;
    if (!(HIWORD(lParam) & KF_UP))
        OnTab();
    return SWALLOW;
}

void WMenuKeyboardHook::OnTab()
{
    if (IsHeld(VK_CONTROL))
    {
        if (m_hPopupDownHwnd)
            ::SendMessage(m_hPopupDownHwnd, WM_CANCELMODE, 0, 0);
        WTavikToolBar::SetToolBarFocus(TB_NO_BAR);
        return;
    }

    const bool bInPopup = m_unMenuItemID != 0 && m_bPopupDown;
    const BYTE nForward = bInPopup ? VK_DOWN : VK_RIGHT;
    const BYTE nBackward = bInPopup ? VK_UP : VK_LEFT;
    ::keybd_event(IsHeld(VK_SHIFT) ? nBackward : nForward, 0, 0, 0);
}
