#pragma once

#include <tvkfwk/Export.h>

#include <windows.h>

/// The length that a bar answers to mean "all there is".
constexpr int STRETCHED_BAR_LENGTH = 32767;

/// What `lParam` of WM_SIZEPARENT points to. A frame offers it to its children in z-order, and each bar takes its strip
/// off `rect`.
struct AFX_SIZEPARENTPARAMS
{
    HDWP hDWP = nullptr;  ///< Collects the moves. Null in a query, when no window may be moved, shown or hidden.
    RECT rect{};          ///< What is still free, in the frame's client coordinates.
    SIZE sizeTotal{};     ///< The room that the bars so far need.
    BOOL bStretch = TRUE; ///< Bars fill the length of their side.
};

/// Moves a child window to `pRect` (its parent's client coordinates) unless it is there already: as part of `pLayout`
/// (not at all in a query), or at once when that is null.
TVKFWK_API void AfxRepositionWindow(AFX_SIZEPARENTPARAMS* pLayout, HWND hWnd, LPCRECT pRect);
