/*
 * Finds the calling thread's popup menu windows and the monitor that a rectangle belongs to.
 */
#include "core/menuplugins/PopupMenuWindow.h"

namespace
{

constexpr char kPopupMenuClass[] = "#32768";

HWND NextMenuWindow(HWND hAfter)
{
    return FindWindowEx(nullptr, hAfter, kPopupMenuClass, nullptr);
}

} // namespace

std::optional<CRect> GetTopMenuWindowRect(const std::function<bool(HWND hWnd, const CRect& rect)>& accept)
{
    // FindWindowEx walks down the Z order, so the first match is the topmost. It also finds hidden
    // menu windows and those of other applications, hence the thread check and `accept`.
    for (HWND hWnd = NextMenuWindow(nullptr); hWnd; hWnd = NextMenuWindow(hWnd))
    {
        CRect rect;
        GetWindowRect(hWnd, &rect);
        if (GetWindowThreadProcessId(hWnd, nullptr) == GetCurrentThreadId() && (!accept || accept(hWnd, rect)))
            return rect;
    }
    return std::nullopt;
}

CRect GetScreenAround(const CRect& rect)
{
    MONITORINFO monitor{.cbSize = sizeof monitor};
    GetMonitorInfo(MonitorFromRect(&rect, MONITOR_DEFAULTTONEAREST), &monitor);
    return monitor.rcMonitor;
}
