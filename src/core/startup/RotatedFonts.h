#pragma once

#include <tvkfwk/gdi/GdiObject.h>

/// Replaces the two fonts by the nearest to `hUpright` that the system can turn. They are left empty when it has none.
void CreateRotatedFonts(HFONT hUpright, CFont& topToBottom, CFont& bottomToTop);
