#pragma once

#define IDS_CANNOT_DROP_ON_TAB 22039

/// The text line of a table button's grid while nothing is selected.
#define IDS_TAVIK_TABLE_NO_SELECTION 21979
