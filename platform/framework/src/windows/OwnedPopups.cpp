#include "windows/OwnedPopups.h"

#include <ranges>
#include <vector>

namespace
{
bool IsRaisedByFocus(HWND hTopLevel)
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

/// A request for the place that the window is believed to have is ignored, so it goes by way of the other band.
void Raise(HWND hWnd)
{
    constexpr UINT flags = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER | SWP_NOSENDCHANGING;
    const bool bTopmost = (::GetWindowLong(hWnd, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
    ::SetWindowPos(hWnd, bTopmost ? HWND_NOTOPMOST : HWND_TOPMOST, 0, 0, 0, 0, flags);
    ::SetWindowPos(hWnd, bTopmost ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0, flags);
}
} // namespace

void KeepOwnedPopupsInFront(HWND hFocus)
{
    const HWND hTopLevel = ::GetAncestor(hFocus, GA_ROOT);
    if (!IsRaisedByFocus(hTopLevel))
        return;
    const std::vector<HWND> popups = VisiblePopupsOf(hTopLevel);
    for (const HWND hPopup : popups | std::views::reverse)
        Raise(hPopup);
}
