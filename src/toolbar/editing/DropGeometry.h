#pragma once

#include <tvkfwk/geometry/Geometry.h>

#include <span>

/// The gap between two items into which a drop falls.
struct DropGap
{
    int nNext = 0;        ///< The index of the item after the gap; the count for the end of the bar.
    bool bNewRow = false; ///< That item starts a row below the point.
};

/// For items that run from left to right, in one row or several.
DropGap GapInRows(std::span<const CRect> items, CPoint pt);

DropGap GapInColumn(std::span<const CRect> items, CPoint pt);
