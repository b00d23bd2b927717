#pragma once

#include <tvkctl/Export.h>
#include <tvkfwk/geometry/Geometry.h>
#include <tvkfwk/strings/String.h>

class CDC;

/// Shortens `strText` and ends it with "..." until, in the font of `dc`, it is no longer than `rect` is wide (or high,
/// for vertical text). Where not even the dots fit, as many characters as do are kept. TRUE when it was shortened.
TVKCTL_API BOOL FitTextToRect(CDC& dc, CString& strText, const CRect& rect, BOOL bVertical);

/// Draws text as disabled text looks: a copy in the highlight colour one pixel down and to the right, and the text
/// over it in the system colour `nColor`. `nFormat` is DrawText's. The DC's text colour is left at `nColor`.
TVKCTL_API void DrawDisabledText(CDC& dc, const CString& strText, const CRect& rect, UINT nFormat, int nColor);
/// The same at a point, in the shadow colour, for text of a rotated font.
TVKCTL_API void TextOutDisabled(CDC& dc, CPoint at, const CString& strText);

struct WCharDimensions
{
    float fWidth;
    float fHeight;
};

/// The average width of the font's letters, and the height of a line.
TVKCTL_API WCharDimensions GetAvgCharDimensions(HFONT hFont);
