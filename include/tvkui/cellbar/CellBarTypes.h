#pragma once

#include <tvkui/toolbar/DockPosition.h>

#include <windows.h>

/// Where a cell bar is: the values of DockPosition, floating or on one of the four sides. Kept in the profile.
using DockPos = DockPosition;

// The parts of a cell bar that it reports to its owner. Cells are 0 and above; -1 to -3 are the grid's own codes
// (GP_NO_CELL for its scroll bar, GP_FIXED_CELL, GP_EMPTY_AREA beside the cells).

inline constexpr int CBP_BACK = -4;            ///< The button that scrolls back, in a row.
inline constexpr int CBP_FORWARD = -5;         ///< The button that scrolls forward, in a row.
inline constexpr int CBP_UP = -6;              ///< The button that scrolls back, in a column.
inline constexpr int CBP_DOWN = -7;            ///< The button that scrolls forward, in a column.
inline constexpr int CBP_SCROLL_BUTTON = -8;   ///< Any of those four: only `CellBarHitTest` answers it.
inline constexpr int CBP_POPUP = -9;           ///< The button that opens the whole palette.
inline constexpr int CBP_BAR = -10;            ///< The bar beside its grid and buttons; also "the cursor has left".
inline constexpr int CBP_FLOATING_FRAME = -11; ///< The floating frame beside the bar.
inline constexpr int CBP_OUTSIDE = -12;        ///< Neither the bar nor its floating frame.
inline constexpr int CBP_NONE = -13;           ///< Nothing reported since the last reset.

/// Whether a part code is one of the five buttons.
constexpr bool IsCellBarButton(int nPart)
{
    return nPart <= CBP_BACK && nPart >= CBP_POPUP && nPart != CBP_SCROLL_BUTTON;
}

// The buttons that a cell bar shows when its cells do not fit in its one line: the low four bits of its style, one
// of them at a time. Any other value shows none.

inline constexpr UINT CBS_POPUP_AT_END = 0x1;    ///< The popup button at the end.
inline constexpr UINT CBS_SCROLL_AT_START = 0x2; ///< Back and forward at the start, the popup button at the end.
inline constexpr UINT CBS_ALL_AT_END = 0x4;      ///< Back, forward and the popup button at the end, in that order.
inline constexpr UINT CBS_SCROLL_APART = 0x8;    ///< Back at the start; forward and the popup button at the end.
inline constexpr UINT CBS_BUTTON_STYLE_MASK = 0xF;

/// The WM_NOTIFY code with which a cell bar tells its owner what is under the cursor.
inline constexpr UINT CBN_CELLUNDERCURSOR = 1;

struct NMCELLBAR
{
    NMHDR hdr; ///< The bar's window, its control ID and CBN_CELLUNDERCURSOR.
    int nPart; ///< A cell index or a CBP_ code.
};
