#include "windows/OwnedPopups.h"

#include <ranges>
#include <vector>

namespace
{
bool IsUnmanaged(HWND hTopLevel)
{
    static const bool bWine = ::GetProcAddress(::GetModuleHandle("ntdll.dll"), "wine_get_version") != nullptr;
    return bWine && !::GetProp(hTopLevel, "__wine_x11_managed");
}

bool IsOwnedBy(HWND hWnd, HWND hOwner)
{
    while (hWnd && hWnd != hOwner)
        hWnd = ::GetWindow(hWnd, GW_OWNER);
    return hWnd != nullptr;
}

/// The frontmost first.
std::vector<HWND> VisiblePopupsOf(HWND hOwner)
{
    std::vector<HWND> windows;
    ::EnumThreadWindows(
        ::GetCurrentThreadId(),
        [](HWND hWnd, LPARAM lParam) -> BOOL {
            reinterpret_cast<std::vector<HWND>*>(lParam)->push_back(hWnd);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&windows));
    std::erase_if(windows,
                  [=](HWND hWnd) { return hWnd == hOwner || !::IsWindowVisible(hWnd) || !IsOwnedBy(hWnd, hOwner); });
    return windows;
}

/// A request for the place that the window is believed to have is ignored, so it goes by way of the other band. It does
/// so without its owner: directly in front of that, it would not be let out of the topmost band.
void Raise(HWND hWnd)
{
    constexpr UINT flags = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOSENDCHANGING;
    const bool bTopmost = (::GetWindowLong(hWnd, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
    const LONG_PTR owner = ::SetWindowLongPtr(hWnd, GWLP_HWNDPARENT, 0);
    ::SetWindowPos(hWnd, bTopmost ? HWND_NOTOPMOST : HWND_TOPMOST, 0, 0, 0, 0, flags);
    ::SetWindowPos(hWnd, bTopmost ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0, flags);
    ::SetWindowLongPtr(hWnd, GWLP_HWNDPARENT, owner);
}

void RaisePopupsOf(HWND hTopLevel)
{
    if (!IsUnmanaged(hTopLevel))
        return;
    const std::vector<HWND> popups = VisiblePopupsOf(hTopLevel);
    for (const HWND hPopup : popups | std::views::reverse)
        Raise(hPopup);
}

bool IsBeingShown(UINT message, LPARAM lParam)
{
    return message == WM_WINDOWPOSCHANGED && (reinterpret_cast<const WINDOWPOS*>(lParam)->flags & SWP_SHOWWINDOW);
}

void CALLBACK OnShownOnScreen(HWND hWnd, UINT, UINT_PTR nTimer, DWORD)
{
    ::KillTimer(hWnd, nTimer);
    // This makes Wine act on the display's reports that are waiting.
    ::GetQueueStatus(QS_ALLINPUT);
    RaisePopupsOf(hWnd);
}
} // namespace

void KeepOwnedPopupsInFront(HWND hWnd, UINT message, LPARAM lParam)
{
    if (message == WM_SETFOCUS)
    {
        RaisePopupsOf(::GetAncestor(hWnd, GA_ROOT));
    }
    else if (IsBeingShown(message, lParam) && ::GetAncestor(hWnd, GA_ROOT) == hWnd && IsUnmanaged(hWnd))
    {
        // An owner is raised once more when the display reports it shown.
        if (::GetWindow(hWnd, GW_OWNER))
            Raise(hWnd);
        else
            ::SetTimer(hWnd, reinterpret_cast<UINT_PTR>(&OnShownOnScreen), USER_TIMER_MINIMUM, OnShownOnScreen);
    }
}
