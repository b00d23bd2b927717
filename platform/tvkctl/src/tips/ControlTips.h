#pragma once

#include <windows.h>

/// Sees every message that leaves the watched thread's queue, after TrackHover, and shows the tips of the controls
/// that answer WM_TVK_TIPQUERY.
void TrackControlTips(const MSG& msg);

void HideControlTip();
