#pragma once

#include <windows.h>

/// Puts the visible popups that belong to a window's top-level window back in front of it, where they need that.
///
/// Windows always keeps them there. Wine without a window manager raises a top-level window whenever the focus moves
/// into it, over the floating bars and panels that it owns.
void KeepOwnedPopupsInFront(HWND hFocus);
