#pragma once

#include <tvkui/toolbar/DockPosition.h>

#include <windows.h>

// The style word of a toolbar (WTavikToolBar::GetTBStyle). It is stored in the layout file.

inline constexpr UINT BARSTYLE_READ_ONLY = 0x2;         ///< The items are neither stored nor editable.
inline constexpr UINT BARSTYLE_PIANO = 0x4;             ///< A press slides from button to button.
inline constexpr UINT BARSTYLE_NO_USER_SHOW = 0x8;      ///< Offered to the user only while it is visible.
inline constexpr UINT BARSTYLE_SYSTEM_DEFINED = 0x10;   ///< The host's own bar: it cannot be deleted or renamed.
inline constexpr UINT BARSTYLE_NO_VERTICAL_DOCK = 0x20; ///< Never docks on the left or right.
inline constexpr UINT BARSTYLE_INSPECTOR = 0x1000;      ///< Holds one set of items for each application mode.

inline constexpr UINT BARSTYLE_RAISED = 0x2000; ///< Neither dim nor flat.
inline constexpr UINT BARSTYLE_DIM = 0x4000;
inline constexpr UINT BARSTYLE_FLAT = 0x8000; ///< Buttons are raised only under the mouse.
inline constexpr UINT BARSTYLE_APPEARANCE_MASK = BARSTYLE_RAISED | BARSTYLE_DIM | BARSTYLE_FLAT;

inline constexpr UINT BARSTYLE_SMALL_BUTTONS = 0x10000;
inline constexpr UINT BARSTYLE_LARGE_BUTTONS = 0x20000;
inline constexpr UINT BARSTYLE_HUGE_BUTTONS = 0x40000;
inline constexpr UINT BARSTYLE_BUTTON_SIZE_MASK =
    BARSTYLE_SMALL_BUTTONS | BARSTYLE_LARGE_BUTTONS | BARSTYLE_HUGE_BUTTONS;

inline constexpr UINT BARSTYLE_IMAGE_ONLY = 0x80000;
inline constexpr UINT BARSTYLE_TEXT_BESIDE = 0x100000;
inline constexpr UINT BARSTYLE_TEXT_BELOW = 0x200000;
inline constexpr UINT BARSTYLE_TEXT_ONLY = 0x400000;
inline constexpr UINT BARSTYLE_TEXT_MODE_MASK =
    BARSTYLE_IMAGE_ONLY | BARSTYLE_TEXT_BESIDE | BARSTYLE_TEXT_BELOW | BARSTYLE_TEXT_ONLY;

/// The three groups above together are the system style, which the bars of a frame share.
inline constexpr UINT BARSTYLE_SYSTEM_STYLE_MASK =
    BARSTYLE_APPEARANCE_MASK | BARSTYLE_BUTTON_SIZE_MASK | BARSTYLE_TEXT_MODE_MASK;

// The state word that GetToolBarPosition reports. AddDefaultTavikToolBar takes the same bits beside the style bits.

inline constexpr UINT BARSTATE_VISIBLE = 0x1;
inline constexpr UINT BARSTATE_TOP = 0;
inline constexpr UINT BARSTATE_BOTTOM = 0x100;
inline constexpr UINT BARSTATE_LEFT = 0x200;
inline constexpr UINT BARSTATE_RIGHT = 0x400;
inline constexpr UINT BARSTATE_FLOATING = 0x800;
inline constexpr UINT BARSTATE_SIDE_MASK = 0xF00;

/// The bit of the state word that stands for a position.
constexpr UINT BarStateOfPosition(DockPosition position)
{
    switch (position)
    {
    case DOCKPOS_TOP:
        return BARSTATE_TOP;
    case DOCKPOS_BOTTOM:
        return BARSTATE_BOTTOM;
    case DOCKPOS_LEFT:
        return BARSTATE_LEFT;
    case DOCKPOS_RIGHT:
        return BARSTATE_RIGHT;
    default:
        return BARSTATE_FLOATING;
    }
}

// Button cells.

inline constexpr SIZE TB_SMALL_BUTTON = {24, 22};
inline constexpr SIZE TB_LARGE_BUTTON = {32, 30};
inline constexpr SIZE TB_HUGE_BUTTON = {40, 38};

/// The button cell that a style word asks for.
constexpr SIZE ButtonSizeOfStyle(UINT nStyle)
{
    if (nStyle & BARSTYLE_SMALL_BUTTONS)
        return TB_SMALL_BUTTON;
    return (nStyle & BARSTYLE_LARGE_BUTTONS) ? TB_LARGE_BUTTON : TB_HUGE_BUTTON;
}

// Values with a meaning of their own.

inline constexpr UINT TB_SPACER_ID = 0;          ///< In a list of item IDs: a spacer.
inline constexpr UINT TB_MACRO_BUTTON_ID = 1;    ///< In the item table: the button of a dynamic command.
inline constexpr UINT TB_NEXT_MODE = 0xFFFFFFFF; ///< In a list of item IDs: the items of the next mode follow.
inline constexpr UINT TB_NO_BAR = 0xFFFFFFFF;    ///< In place of a bar ID.
inline constexpr int TB_UNBOUNDED = 0x7FFFFFFF;  ///< As a floating width: one row. As an index: the end.
inline constexpr WORD TB_NO_HIT_CODE = 0xFFFF;   ///< The hit code of an item that has no parts.
inline constexpr WORD TB_NO_HANDLE = 0xFFFF;     ///< The handle of an item that is not on the bar.
