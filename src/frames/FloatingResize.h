#pragma once

#include <tvkfwk/geometry/Geometry.h>

class CFrameWnd;
class WTavikToolBar;

/// Lets the user drag one edge (HTLEFT, HTRIGHT, HTTOP or HTBOTTOM) of a floating toolbar's frame. An outline shows the
/// shapes that the items can wrap to, and the frame takes the last one when the button is released.
void TrackFloatingResize(CFrameWnd& frame, WTavikToolBar& bar, UINT nEdge, CPoint ptStart);
