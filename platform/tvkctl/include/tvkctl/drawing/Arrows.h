#pragma once

#include <tvkctl/Export.h>
#include <tvkfwk/geometry/Geometry.h>

class CDC;

inline constexpr UINT ARROW_PRESSED = 0x0002;  ///< Moved one pixel right and down; a button is sunken.
inline constexpr UINT ARROW_DISABLED = 0x0004; ///< Embossed.
inline constexpr UINT ARROW_FLAT = 0x0010;     ///< A button has no frame, unless it is hot or pressed.
inline constexpr UINT ARROW_DIM = 0x0020;      ///< A button has a frame of one pixel.
inline constexpr UINT ARROW_HOT = 0x0040;
inline constexpr UINT ARROW_RIGHT = 0x0100;
inline constexpr UINT ARROW_DOWN = 0x0200;
inline constexpr UINT ARROW_LEFT = 0x0400;
inline constexpr UINT ARROW_UP = 0x0800;
inline constexpr UINT ARROW_END_BAR = 0x4000; ///< A bar across the arrow's tip.

/// Draws a solid triangle in the middle of `rect`, as large as suits it. Other bits than the above are ignored.
TVKCTL_API void BMBDrawPlainArrow(CDC& dc, const CRect& rect, UINT nFlags);

/// Draws a button that fills `rect`, with such an arrow.
TVKCTL_API void BMBDrawArrowButton(CDC& dc, const CRect& rect, UINT nFlags);
