#pragma once

#include <tvkctl/drawing/StockObjects.h>
#include <tvkctl/drawing/Text.h>

inline HFONT TipFont()
{
    return static_cast<HFONT>(TavikGetStockObject(STOCK_FONT_TIP));
}

/// In pixels.
inline int DefaultTipWidth()
{
    constexpr int Characters = 40;
    return static_cast<int>(GetAvgCharDimensions(TipFont()).fWidth * Characters);
}
