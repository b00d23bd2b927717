#pragma once

// The arithmetic of a dock bar's lines, over values: x runs along the bar and y across it.

#include <tvkfwk/geometry/Geometry.h>

#include <vector>

namespace docklines
{
/// The room before each line for its caption strips, the gap between two objects of a line, the least thickness of a
/// line, and the margins of the bar.
inline constexpr int CAPTION = 22;
inline constexpr int OBJECT_GAP = 26;
inline constexpr int MIN_LINE = 22;
inline constexpr int MARGIN = 2;
inline constexpr int LINE_GAP = 6;
inline constexpr int EMPTY_THICKNESS = 4;

struct Object
{
    int nLine;
    int nLength;    ///< Along the bar.
    int nThickness; ///< Across it.
};

struct Tiling
{
    std::vector<CRect> rects; ///< In the bar's window, by object.
    int nThickness = EMPTY_THICKNESS;
};

/// Lines the objects up in a bar `nBarLength` long; a minimised bar keeps every line at the least thickness. The last
/// object of a line stretches to the end of the bar.
Tiling Tile(const std::vector<Object>& objects, int nBarLength, bool bMinimized);
} // namespace docklines
