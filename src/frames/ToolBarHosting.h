#pragma once

// What a frame does for its toolbars, whichever class it is of.

#include <tvkfwk/geometry/Geometry.h>

class CControlBar;
class CFrameWnd;
class WTavikMiniFrameWnd;
class WTavikToolBar;
class WWndPlugInClient;

void AddFramePlugIns(WWndPlugInClient& frame);

/// A new, hidden floating frame for the bar, which deletes itself with its window. Throws CResourceException.
WTavikMiniFrameWnd& CreateToolBarFrame(CFrameWnd& owner, CControlBar* pBar);

void FloatToolBarIn(WTavikMiniFrameWnd& frame, WTavikToolBar& bar, CPoint ptScreen);

/// Leaves the bar where it is when the frame has no such dock bar.
void DockToolBarIn(CFrameWnd& frame, WTavikToolBar& bar, UINT nDockBarID, const RECT* pScreenRect);
