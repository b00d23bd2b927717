#pragma once

#include <tvkctl/Export.h>

#include <windows.h>

/// Sent to the window under the mouse, with a TIPQUERY_ code in wParam and a WTipQuery in lParam. A control that
/// answers it (with 1) has tips for its parts without keeping a tooltip control.
inline constexpr UINT WM_TVK_TIPQUERY = 0x5409;

inline constexpr WPARAM TIPQUERY_SUPPORT = 1;  ///< Set TIPQUERY_HAS_TIPS in `dwFlags`.
inline constexpr WPARAM TIPQUERY_HIT_TEST = 2; ///< Set `nIndex` to the part at `point`, or to -1.
inline constexpr WPARAM TIPQUERY_TEXT = 3;     ///< Copy the text of the part `nIndex` to `pszText`.

inline constexpr DWORD TIPQUERY_HAS_TIPS = 0x1;

struct WTipQuery
{
    HWND hWnd;
    int nIndex;
    char* pszText; ///< Has room for `nTextLength` characters and the terminating zero.
    int nTextLength;
    POINT point; ///< In screen coordinates.
    DWORD dwFlags;
};

/// Switches these tips on or off for the whole process. They start on.
TVKCTL_API void EnableControlTips(BOOL bEnable);
