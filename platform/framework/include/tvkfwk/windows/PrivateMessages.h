#pragma once

// The messages that the framework's windows send one another.

#include <tvkfwk/Export.h>

#include <windows.h>

/// Asks a child to take its place in its parent's layout. lParam: `AFX_SIZEPARENTPARAMS*`.
inline constexpr UINT WM_SIZEPARENT = 0x0361;
/// Sets a frame's status text. wParam: a string ID, or 0 with the text in lParam. Answers the previous ID.
inline constexpr UINT WM_SETMESSAGESTRING = 0x0362;
/// Sent to windows at idle time to update what shows commands. wParam: disable commands without a handler.
inline constexpr UINT WM_IDLEUPDATECMDUI = 0x0363;
/// Asks for the help ID at a point. lParam: the point in client coordinates.
inline constexpr UINT WM_HELPHITTEST = 0x0366;
/// Sent to a modal window when its loop runs out of messages. lParam: the idle count. Non-zero asks for more.
inline constexpr UINT WM_KICKIDLE = 0x036A;

/// The state of one layout pass.
struct AFX_SIZEPARENTPARAMS
{
    HDWP hDWP = nullptr;  ///< null when the pass only measures
    RECT rect{};          ///< what is still free of the parent's client area; each child takes its share off
    SIZE sizeTotal{};     ///< the extent of the children so far
    BOOL bStretch = TRUE; ///< whether children stretch along their side
};

/// Moves a child to `lpRect` (in its parent's client coordinates) unless it is there: as part of the pass
/// `lpLayout`, or at once when that is null. Moves nothing in a pass that only measures.
TVKFWK_API void AfxRepositionWindow(AFX_SIZEPARENTPARAMS* lpLayout, HWND hWnd, const RECT* lpRect);
