#pragma once

/// Makes the stock pens and brushes again, in the current system colours.
void RefreshStockColors();

/// Makes the stock fonts again where the system's have changed.
void RefreshStockFonts();
