#pragma once

#include <tvkctl/Export.h>

#include <windows.h>

class CBrush;
class CFont;
class CGdiObject;
class CPen;

// The library's stock objects follow the system's colours and fonts. They are borrowed: never delete one. Do not keep
// a pen's or brush's handle either, since a colour change replaces it; a font's handle stays valid.

inline constexpr int STOCK_PEN_BTNTEXT = 20;
inline constexpr int STOCK_PEN_BTNHIGHLIGHT = 21;
inline constexpr int STOCK_PEN_BTNSHADOW = 22;
inline constexpr int STOCK_PEN_BTNFACE = 23;
inline constexpr int STOCK_PEN_DKSHADOW = 24;
inline constexpr int STOCK_BRUSH_BTNFACE = 25;
inline constexpr int STOCK_BRUSH_CHECKED = 26; ///< The chequer behind a checked button.
inline constexpr int STOCK_BRUSH_WINDOW = 27;
inline constexpr int STOCK_BRUSH_HIGHLIGHT = 28;
inline constexpr int STOCK_BRUSH_TIP = 29;
inline constexpr int STOCK_FONT_TIP = 30;
inline constexpr int STOCK_FONT_DIALOG = 31;
inline constexpr int STOCK_FONT_DIALOG_BOLD = 32;

/// A stock object of the library, or, below 20, of the system. Null for any other number.
TVKCTL_API HGDIOBJ TavikGetStockObject(int nIndex);

/// A stock object of the library as a CPen, CBrush or CFont. Null for any other number.
TVKCTL_API CGdiObject* TavikGetStockGDIObject(int nIndex);

/// The same with its type; the number must be one of that kind.
TVKCTL_API CPen& GetStockPen(int nIndex);
TVKCTL_API CBrush& GetStockBrush(int nIndex);
TVKCTL_API CFont& GetStockFont(int nIndex);
