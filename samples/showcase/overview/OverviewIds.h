#pragma once

// Saved layouts hold these numbers: never give an old one a new meaning.

#define ID_BAR_OVERVIEW 1050

#define ID_OVERVIEW_COUNT 35000
#define ID_OVERVIEW_COVERAGE 35001
// The halves of one stacked button: the second must follow the first.
#define ID_GRID_FINE 35002
#define ID_GRID_COARSE 35003
#define ID_OVERVIEW_LINE_COLOURS 35004
