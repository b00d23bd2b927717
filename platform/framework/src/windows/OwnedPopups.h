#pragma once

#include <windows.h>

/// Sees each message of a window, and puts owned popups back in front of their owner where they need that.
///
/// Windows always keeps them there. Wine without a window manager raises a top-level window over the floating bars and
/// panels that it owns whenever the focus moves into it, and shows a hidden one at the depth that it had.
void KeepOwnedPopupsInFront(HWND hWnd, UINT message, LPARAM lParam);
