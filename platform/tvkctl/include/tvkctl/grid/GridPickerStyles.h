#pragma once

#include <windows.h>

// The style word of a grid picker. Cell bars keep it in the profile, so the values are fixed.

inline constexpr DWORD GPS_HIGHLIGHT = 0x00000004;        ///< The selected cell is marked.
inline constexpr DWORD GPS_HOT_TRACK = 0x00000008;        ///< The cell under the mouse is marked.
inline constexpr DWORD GPS_ZOOM = 0x00000010;             ///< A cell is shown enlarged while it is pressed.
inline constexpr DWORD GPS_MOUSE_DRAG = 0x00000040;       ///< Leaving a pressed cell sends GPN_BEGINDRAG.
inline constexpr DWORD GPS_SYSTEM_DRAG_RECT = 0x00000080; ///< The system's drag distance is enough for that.
inline constexpr DWORD GPS_RIGHT_BUTTON = 0x00000200;     ///< The right button chooses a cell and opens no menu there.
inline constexpr DWORD GPS_GET_FOCUS = 0x00000400;        ///< A click takes the focus.
inline constexpr DWORD GPS_FIXED_CELL = 0x00001000;       ///< The first place holds a cell that never scrolls away.
inline constexpr DWORD GPS_NO_MEMORY_PAINT = 0x00002000;  ///< Cells are painted straight on the screen.
inline constexpr DWORD GPS_FOCUS_NAVIGATION = 0x00004000; ///< Arrows only move a mark; Return or Space chooses.
inline constexpr DWORD GPS_NO_FLAT_OUTLINE = 0x00008000;  ///< A flat grid gets no outline when it is hot or focused.
inline constexpr DWORD GPS_ALTERNATE_LOOK = 0x00020000;   ///< Cells touch, with one shared line between them.
inline constexpr DWORD GPS_HANDLE = 0x80000000;           ///< A press beside the cells sends GPN_LBUTTONDOWN.

// How cells are framed, unless the grid has the alternate look.

inline constexpr int GPB_NONE = 0;
inline constexpr int GPB_SUNKEN = 1;
inline constexpr int GPB_FLAT = 2; ///< An outline, inside a line of the flat border colour.

// What stands in place of a cell index.

inline constexpr int GP_NO_CELL = -1;    ///< No selection; as a hit code, the grid's scroll bar or buttons.
inline constexpr int GP_FIXED_CELL = -2; ///< The fixed cell, which can be hit, selected and painted like any other.
inline constexpr int GP_EMPTY_AREA = -3; ///< The grid beside its cells.
inline constexpr int GP_OUTSIDE = -4;    ///< Not the grid.

/// Whether a hit code or an index stands for a cell, the fixed one included.
constexpr bool IsGridCell(int nCell)
{
    return nCell >= 0 || nCell == GP_FIXED_CELL;
}

// The state that PaintCell is told. The grid draws the marks for these itself.

inline constexpr DWORD GPCS_SELECTED = 0x1;
inline constexpr DWORD GPCS_HOT = 0x2;
inline constexpr DWORD GPCS_FOCUSED = 0x4;
inline constexpr DWORD GPCS_DISABLED = 0x8;

// The codes of the WM_NOTIFY that a grid sends to its parent, each with an NMGRIDPICKER.

inline constexpr UINT GPN_SELCHANGE = 1;       ///< The user chose another cell; GPN_SELENDOK follows.
inline constexpr UINT GPN_CELLUNDERCURSOR = 2; ///< The mouse is over another cell or part; GP_OUTSIDE when it has left.
inline constexpr UINT GPN_DBLCLK = 3;          ///< A left double click, on a cell or beside the cells.
inline constexpr UINT GPN_BEGINDRAG = 4;       ///< The pressed cell is being dragged away; it is not chosen.
inline constexpr UINT GPN_SELENDOK = 5;        ///< The user chose a cell, perhaps the one that was selected.
inline constexpr UINT GPN_SELENDCANCEL = 6;    ///< Escape, or a press that ended beside the cells.
inline constexpr UINT GPN_LBUTTONDOWN = 7;     ///< See GPS_HANDLE.
inline constexpr UINT GPN_SCROLLED = 8;        ///< The start index changed, whoever changed it.

struct NMGRIDPICKER
{
    NMHDR hdr;
    int nCell;    ///< An index or a GP_ code.
    POINT point;  ///< The mouse, in screen coordinates.
    UINT nButton; ///< MK_LBUTTON or MK_RBUTTON; 0 for the keyboard.
};
