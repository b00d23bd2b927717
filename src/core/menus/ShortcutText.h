#pragma once

#include <tvkfwk/strings/String.h>

/// The text of a menu item followed, when the command has shortcuts, by a TAB and the first of them.
CString WithShortcutText(const CString& strText, UINT nID);
