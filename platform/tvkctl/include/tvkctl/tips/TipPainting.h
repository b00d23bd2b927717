#pragma once

#include <tvkctl/Export.h>
#include <tvkfwk/geometry/Geometry.h>

class CDC;

/// The size of a tip, with its border and margins, whose text breaks at new lines and wraps at `nWrapWidth` pixels
/// (not at all for 0 or less).
TVKCTL_API CSize GetTipRequiredSize(const char* pszText, HFONT hFont, int nWrapWidth);

/// Fills `rect` with a tip: background, border and text. The tip's window needs no border of its own.
TVKCTL_API void PaintTipWindow(CDC& dc, const CRect& rect, const char* pszText, HFONT hFont);
