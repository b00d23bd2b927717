#pragma once

#include <tvkctl/Export.h>

#include <windows.h>

// Once CTLCLASS_InitControlSubClassing has run, every window of that thread that has a window object of its own gets
// these two messages; it need not ask for them. A child counts as another window. wParam is the window entered or
// left, lParam the one that the mouse came from or went to (null outside the thread's windows).

/// Posted at the first mouse move over a window. That move is repeated behind it, so the window can act on it.
inline constexpr UINT WM_TVK_MOUSEENTER = 0x5403;

/// Posted when the mouse has left the window.
inline constexpr UINT WM_TVK_MOUSELEAVE = 0x5404;

/// The watched thread's window that the mouse is over, or null.
TVKCTL_API HWND GetHoveredWindow();

/// Is told, as long as it lives, whenever the mouse passes from one window to another.
class TVKCTL_API WHoverObserver
{
public:
    WHoverObserver(const WHoverObserver&) = delete;
    WHoverObserver& operator=(const WHoverObserver&) = delete;

    /// Must neither make nor delete an observer.
    virtual void OnHoverChanged(HWND hHovered) = 0;

protected:
    WHoverObserver();
    virtual ~WHoverObserver();
};
