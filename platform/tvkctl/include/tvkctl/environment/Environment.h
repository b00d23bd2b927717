#pragma once

#include <tvkctl/Export.h>

#include <optional>
#include <windows.h>

TVKCTL_API BOOL UTLIsPlatformNT();

/// Whether the shell is one that draws the three-dimensional look itself (version 4 and later).
TVKCTL_API BOOL UTLIsUIShell();

/// Whether controls show their borders only under the mouse. On unless the user asked for high contrast.
TVKCTL_API BOOL IsFlatLookEnabled();

/// Whether the system shows a window's contents while it is dragged.
TVKCTL_API BOOL IsFullWindowDragEnabled();

/// Whether the screen has more than 96 dots per inch.
TVKCTL_API BOOL IsLargeSystemFontEnabled();

/// Whether the system's code page is a double-byte one, whose menus put the mnemonic in parentheses: "Text(&T)".
TVKCTL_API BOOL ZuvIsFarEastWindow();

/// The tests above, in their order.
enum class WEnvironmentTest
{
    PlatformNT,
    UIShell,
    FlatLook,
    FullWindowDrag,
    LargeSystemFont,
    FarEast,
};

/// Fixes the answer of a test for the whole process; `std::nullopt` leaves it to the system again.
TVKCTL_API void OverrideEnvironmentTest(WEnvironmentTest test, std::optional<bool> answer);

/// Whether the user is working with `hWnd`: the foreground window has the same topmost owner.
TVKCTL_API BOOL IsActiveAppWindow(HWND hWnd);
