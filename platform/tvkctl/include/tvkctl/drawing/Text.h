#pragma once

#include <tvkctl/Export.h>
#include <tvkfwk/geometry/Geometry.h>
#include <tvkfwk/strings/String.h>

class CDC;

/// Shortens `strText` and ends it with "..." until, in the font of `dc`, it is no longer than `rect` is wide (or high,
/// for vertical text). Where not even the dots fit, as many characters as do are kept. TRUE when it was shortened.
TVKCTL_API BOOL FitTextToRect(CDC& dc, CString& strText, const CRect& rect, BOOL bVertical);

struct WCharDimensions
{
    float fWidth;
    float fHeight;
};

/// The average width of the font's letters, and the height of a line.
TVKCTL_API WCharDimensions GetAvgCharDimensions(HFONT hFont);
