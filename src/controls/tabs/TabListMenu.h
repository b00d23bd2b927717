#pragma once

#include <tvkfwk/windows/Wnd.h>

#include <optional>
#include <vector>

/// Lists the tabs in a menu at a screen point, the current one checked, and gives the index of the one chosen.
/// Gives nothing when the user chooses none, or when the control has gone by then.
std::optional<int> ChooseTabFromMenu(CWnd& control, const std::vector<CString>& entries, int nCurrent, CPoint point);
