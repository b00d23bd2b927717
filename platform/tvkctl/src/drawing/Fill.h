#pragma once

#include <tvkfwk/gdi/DC.h>

/// Fills a rectangle with a system colour, leaving the device context's own colours alone.
inline void FillWithSysColor(CDC& dc, const CRect& rect, int nColor)
{
    FillRect(dc.m_hDC, &rect, GetSysColorBrush(nColor));
}
