#pragma once

#include <tvkfwk/windows/Wnd.h>

/// The window class of the regions: the button face, and double clicks.
inline const char* RegionWindowClass()
{
    return AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW),
                               reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
}

/// The control IDs of the regions and their controls.
inline constexpr UINT ID_PROGRESS_REGION = 10;
inline constexpr UINT ID_PROGRESS_METER = 13;
inline constexpr UINT ID_ANIMATE_REGION = 14;
inline constexpr UINT ID_ANIMATE_CONTROL = 15;
