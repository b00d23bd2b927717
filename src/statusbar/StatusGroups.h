#pragma once

// The arithmetic of the status bar's groups and lines.

#include <windows.h>

/// An item's handle names its group in the top two bits and its index below them.
inline constexpr int SB_HANDLE_GROUP_SHIFT = 14;
inline constexpr WORD SB_HANDLE_INDEX_MASK = (1 << SB_HANDLE_GROUP_SHIFT) - 1;

constexpr WORD MakeItemHandle(UINT nGroup, int nIndex)
{
    return static_cast<WORD>(((nGroup - 1) << SB_HANDLE_GROUP_SHIFT) |
                             (static_cast<UINT>(nIndex) & SB_HANDLE_INDEX_MASK));
}

constexpr UINT GroupOfHandle(WORD wHandle)
{
    return (wHandle >> SB_HANDLE_GROUP_SHIFT) + 1;
}

constexpr int IndexOfHandle(WORD wHandle)
{
    return wHandle & SB_HANDLE_INDEX_MASK;
}

/// The item width and height of a new bar: a line is as tall as a text panel, unless a taller item stands on it.
inline constexpr int SB_ITEM_SIZE = 16;

/// Where on the bar the items stand.
inline constexpr int SB_MARGIN = 4;       ///< Between the ends of the bar and the outermost items.
inline constexpr int SB_TOP_OFFSET = 2;   ///< Above the first line.
inline constexpr int SB_LINE_GAP = 4;     ///< Between the top of the second line and the first line's height.
inline constexpr int SB_SPACER_WIDTH = 6; ///< A spacer between items.
inline constexpr int SB_GAP_BETWEEN_GROUPS = 6;
inline constexpr int SB_REGION_INSET = 2; ///< Between the bar's edges and its regions.
