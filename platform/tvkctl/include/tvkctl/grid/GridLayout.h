#pragma once

#include <tvkctl/Export.h>
#include <tvkctl/grid/GridPickerStyles.h>
#include <tvkfwk/geometry/Geometry.h>

/// Where the cells of a grid lie. They fill its places line by line from the start index on, behind the fixed cell.
/// Nothing here takes longer for more cells.
struct TVKCTL_API WGridLayout
{
    CSize cell{1, 1};        ///< The distance from one place to the next.
    CSize places{1, 1};      ///< Columns and rows, at least one of each.
    bool bRowsFirst = true;  ///< A line is a row, else a column.
    bool bFixedCell = false; ///< The first place is the fixed cell's.
    int nCells = 0;          ///< Without the fixed cell.
    int nStart = 0;

    int PlacesPerLine() const { return bRowsFirst ? places.cx : places.cy; }
    int Lines() const { return bRowsFirst ? places.cy : places.cx; }
    int PlaceCount() const { return places.cx * places.cy; }

    /// The places that the scrolling cells have.
    int Capacity() const { return PlaceCount() - (bFixedCell ? 1 : 0); }
    bool ShowsAll() const { return nCells <= Capacity(); }

    /// By how many cells a step scrolls: a line, or one cell where there is only one line.
    int LineStep() const;
    int PageStep() const;

    /// The first start index, in whole steps, that shows the last cell.
    int LastStart() const;

    /// The nearest start index before `nWanted` that the grid can have.
    int LimitStart(int nWanted) const;

    /// The start index that shows the cell with the least scrolling.
    int StartShowing(int nCell) const;

    /// The cell in a place, GP_FIXED_CELL or GP_EMPTY_AREA.
    int CellInPlace(int nPlace) const;
    int CellAt(CPoint point) const;
    CRect PlaceRect(int nPlace) const;

    /// Empty for a cell that is not in view.
    CRect CellRect(int nCell) const;

    /// The cell that an arrow, page, Home or End key leads to; GP_NO_CELL for other keys and in an empty grid.
    int CellForKey(int nFrom, UINT nKey) const;
};
