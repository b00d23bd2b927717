#pragma once

#include <tvkui/toolbar/ItemArray.h>

class WBarData;
class WTavikToolBar;

/// Does to `items`, the new default of one mode of a bar (or one group of the status bar), what the user did to the old
/// default: see PlanMerge. `pOldDefault` may be null, and a list that it lacks counts as empty.
///
/// The user's list of that mode is left empty: `bar` adopts some of its items, and all that are not used are destroyed.
void MergeItems(WTavikToolBar& bar, WTBIArray& items, UINT nMode, const WBarData* pOldDefault, WBarData& user);
