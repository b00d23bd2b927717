#pragma once

#include <tvkfwk/gdi/DC.h>

/// Veils what was painted in `rect`, as a disabled control shows it.
void PaintDisabledVeil(CDC& dc, const CRect& rect);
