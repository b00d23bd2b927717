#pragma once

#include <tvkui/Export.h>

#include <windows.h>

/// Switches the tips of toolbars, menus and the controls on bars on or off. They start on.
TVKUI_API void TVKUIEnableToolTips(BOOL bEnable);
TVKUI_API BOOL TVKUIIsToolTipsEnabled();

/// Sets the width at which a tip wraps, in average characters of the tip font. It starts at 39.
TVKUI_API void TVKUISetTipWidth(int nChars);
/// The width at which a tip wraps, in pixels.
TVKUI_API int TVKUIGetTipWidth();
