#pragma once

// A toolbar does not dock or float itself: it asks its frame, which a host may have its own way of answering.

#include <tvkui/Export.h>

#include <windows.h>

class CControlBar;
class CFrameWnd;

/// Asks the frame to float a bar at a screen point (TAVIKN_FLOAT_BAR).
TVKUI_API void FloatControlBarAt(CFrameWnd* pFrame, CControlBar* pBar, int x, int y, DWORD dwStyle);

/// Asks the frame to dock a bar at a screen rectangle, or without one in a new row (TAVIKN_DOCK_BAR). The bar may be
/// any control bar; a toolbar is docked the toolbars' way.
TVKUI_API void DockControlBarAt(CFrameWnd* pFrame, CControlBar* pBar, UINT nDockBarID, const RECT* pRect);
