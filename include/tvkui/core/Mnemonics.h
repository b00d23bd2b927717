#pragma once

#include <tvkfwk/strings/String.h>
#include <tvkui/Export.h>

enum StripFlags : UINT
{
    kStripAmpersands = 1, ///< "&&" becomes "&". In a Far-East interface a group such as "(&O)" goes whole.
    kStripShortcut = 2,   ///< Everything from the first TAB on.
    kStripAll = kStripAmpersands | kStripShortcut,
};

/// Takes what `nFlags` names out of a menu text.
TVKUI_API void StripMnemonic(CString& strText, UINT nFlags);

/// The same, leaving the argument as it is.
TVKUI_API CString StrippedMenuText(CString strText, UINT nFlags);
