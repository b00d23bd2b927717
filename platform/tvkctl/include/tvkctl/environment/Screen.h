#pragma once

#include <tvkctl/Export.h>
#include <tvkfwk/geometry/Geometry.h>

/// The rectangle around all monitors.
TVKCTL_API CRect GetVirtualScreenRect();

/// Moves `rect` the shortest way into `bounds`. One that is too large keeps its top left corner inside.
TVKCTL_API CRect MoveRectInside(const CRect& rect, const CRect& bounds);

/// Moves a screen rectangle wholly onto the monitor that it is nearest to. TRUE when it had to move.
TVKCTL_API BOOL AdjustRectForMultiScreens(CRect& rect);

/// The size of a dialog unit in the dialog font.
TVKCTL_API double GetHorzPixelsPerDlgUnit();
TVKCTL_API double GetVertPixelsPerDlgUnit();

/// Product and quotient, rounded to the nearest whole number. Dividing by 0 gives 0.
TVKCTL_API int Multiply(int nValue, double dFactor);
TVKCTL_API int Divide(int nValue, double dDivisor);
