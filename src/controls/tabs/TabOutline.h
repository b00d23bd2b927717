#pragma once

// The lines of a tab control. Sides, looks and flags are those of WTavikTabCtrl.

#include <tvkfwk/gdi/DC.h>

void PaintTabOutline(CDC& dc, const CRect& rect, int nSide, int nLook, UINT nFlags, bool bSelected);

/// The zigzag across the start or the end of a tab, where the strip is cut off.
void PaintTabCutOff(CDC& dc, const CRect& rect, int nSide, bool bAtEnd, bool bSelected);

/// Two ridges across the tab, or as much of them as `rect` has room for.
void PaintTabGrip(CDC& dc, const CRect& rect, int nSide);

void PaintPageBorder(CDC& dc, const CRect& page, int nLook);
