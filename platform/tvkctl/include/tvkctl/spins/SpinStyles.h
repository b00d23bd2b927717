#pragma once

#include <windows.h>

// The style word of a spin control, given to WSpinBase::Create. The two lowest bits align the text as ES_CENTER and
// ES_RIGHT do.

inline constexpr UINT SPS_CENTER = 0x0001;
inline constexpr UINT SPS_RIGHT = 0x0002;
inline constexpr UINT SPS_HORZ_ARROWS = 0x0008;  ///< The two arrows side by side, for a spin too low to stack them.
inline constexpr UINT SPS_NO_ARROWS = 0x0040;    ///< No arrows of its own: something else steps it.
inline constexpr UINT SPS_NO_UNIT_TEXT = 0x0100; ///< The unit is shown elsewhere, not after the value.
inline constexpr UINT SPS_ACCEPT_ON_KILLFOCUS = 0x0200; ///< The typed text is taken, or refused, when the focus goes.
inline constexpr UINT SPS_SELECT_ON_FOCUS = 0x0800;     ///< All the text is selected when the focus comes.

// What a spin control tells its parent: WM_COMMAND with its control ID and one of these codes in the high word of
// wParam, lParam its window. It also sends the edit box's EN_SETFOCUS and EN_KILLFOCUS, and EN_CHANGE.

inline constexpr UINT SCN_SPINNING = 1;    ///< An arrow or a key has stepped the value and may go on doing so.
inline constexpr UINT SCN_ENDSPIN = 2;     ///< The arrow or the key has been let go.
inline constexpr UINT SCN_CHANGED = 3;     ///< The value has changed, and the change is over.
inline constexpr UINT SCN_KEYSTROKE = 4;   ///< The user has typed a character.
inline constexpr UINT SCN_UNITCHANGED = 5; ///< The user has chosen another unit.

// The parts of a spinner that a point can lie on.

inline constexpr UINT SPIN_HIT_NONE = 0;
inline constexpr UINT SPIN_HIT_UP = 100;
inline constexpr UINT SPIN_HIT_DOWN = 101;
inline constexpr UINT SPIN_HIT_MIDDLE = 102; ///< Between the arrows: dragging it up or down spins continuously.

/// How a spinner's two arrows are arranged.
inline constexpr int SPINNER_SIDE_BY_SIDE = 1;
inline constexpr int SPINNER_STACKED = 2;
