/*
 * Does the arithmetic of a scrolling grid: which cell lies in which place, where the view may
 * start and where a key leads. Places count along a line and then line by line, and LayoutAxis
 * turns the coordinates when lines run the other way. LimitStart keeps starts at multiples of
 * LineStep, so lines stay whole. A fixed cell takes place 0 and moves the others on by one.
 */
#include <tvkctl/grid/GridLayout.h>

#include <tvkfwk/geometry/Transposition.h>

#include <algorithm>

namespace
{
/// For moving about, the fixed cell comes just before the first.
constexpr int FixedCellPosition = -1;

// Zero or less gives 0, so a grid with room to spare starts at its first cell. 18 in steps of 4
// gives 20.
int RoundUp(int nValue, int nStep)
{
    return nValue > 0 ? ((nValue - 1) / nStep + 1) * nStep : 0;
}

/// Columns and rows that an arrow key moves by.
CSize ArrowDirection(UINT nKey)
{
    return {(nKey == VK_RIGHT) - (nKey == VK_LEFT), (nKey == VK_DOWN) - (nKey == VK_UP)};
}
} // namespace

// A single line scrolls cell by cell, several lines only by whole lines.
int WGridLayout::LineStep() const
{
    return Lines() > 1 ? PlacesPerLine() : 1;
}

int WGridLayout::PageStep() const
{
    return std::max(1, Capacity() / LineStep()) * LineStep();
}

// With 30 cells, a capacity of 12 and a step of 4 the last start is 20, since 18 would split a
// line.
int WGridLayout::LastStart() const
{
    return RoundUp(nCells - std::max(1, Capacity()), LineStep());
}

int WGridLayout::LimitStart(int nWanted) const
{
    return std::clamp(nWanted, 0, LastStart()) / LineStep() * LineStep();
}

int WGridLayout::StartShowing(int nCell) const
{
    if (nCell < 0)
        return nStart;
    if (nCell < nStart)
        return LimitStart(nCell);
    // Scrolls on no further than needed: from start 0, with capacity 12 and step 4, cell 13 gives
    // start 4.
    return LimitStart(std::max(nStart, RoundUp(nCell + 1 - std::max(1, Capacity()), LineStep())));
}

int WGridLayout::CellInPlace(int nPlace) const
{
    if (bFixedCell && nPlace-- == 0)
        return GP_FIXED_CELL;
    return nPlace < nCells - nStart ? nStart + nPlace : GP_EMPTY_AREA;
}

int WGridLayout::CellAt(CPoint point) const
{
    // Points above or left of the grid must stop here, because the division would round small
    // negative ones to place 0.
    if (!CRect(0, 0, places.cx * cell.cx, places.cy * cell.cy).PtInRect(point))
        return GP_EMPTY_AREA;
    const CPoint place = LayoutAxis(bRowsFirst).Orient(CPoint(point.x / cell.cx, point.y / cell.cy));
    return CellInPlace(place.y * PlacesPerLine() + place.x);
}

CRect WGridLayout::PlaceRect(int nPlace) const
{
    const CPoint place = LayoutAxis(bRowsFirst).Orient(CPoint(nPlace % PlacesPerLine(), nPlace / PlacesPerLine()));
    return {CPoint(place.x * cell.cx, place.y * cell.cy), cell};
}

CRect WGridLayout::CellRect(int nCell) const
{
    if (nCell == GP_FIXED_CELL && bFixedCell)
        return PlaceRect(0);
    if (nCell < nStart || nCell >= nCells || nCell - nStart >= Capacity())
        return {};
    return PlaceRect(nCell - nStart + (bFixedCell ? 1 : 0));
}

// Lines are counted from the first position, fixed cell included. With 10 cells in lines of 4,
// Down from 7 aims at 11, which is in the last line, and is clamped to 9; Down from 8 aims at 12,
// beyond it, and stays at 8.
int WGridLayout::CellForKey(int nFrom, UINT nKey) const
{
    const int nFirst = bFixedCell ? FixedCellPosition : 0;
    const int nLast = nCells - 1;
    // The eight navigation keys have consecutive codes from VK_PRIOR to VK_DOWN. A grid without
    // cells still has somewhere to go if it has a fixed cell.
    if (nKey < VK_PRIOR || nKey > VK_DOWN || nLast < nFirst)
        return GP_NO_CELL;

    const CSize arrow = LayoutAxis(bRowsFirst).Orient(ArrowDirection(nKey));
    const int nPosition = nFrom == GP_FIXED_CELL ? FixedCellPosition : nFrom;
    int nTo = nPosition + arrow.cx + arrow.cy * LineStep() + ((nKey == VK_NEXT) - (nKey == VK_PRIOR)) * PageStep();
    if (nKey == VK_HOME || nKey == VK_END)
        nTo = nKey == VK_HOME ? nFirst : nLast;
    else if (!IsGridCell(nFrom))
        nTo = nStart;
    else if (arrow.cy != 0 && (nTo < nFirst || (nTo - nFirst) / LineStep() > (nLast - nFirst) / LineStep()))
        nTo = nPosition; // There is no such line, and a jump along this one would surprise.

    nTo = std::clamp(nTo, nFirst, nLast);
    return nTo == FixedCellPosition ? GP_FIXED_CELL : nTo;
}
