#pragma once

// Saved layouts hold these numbers: never give an old one a new meaning.

// The items of the status bar.
#define ID_INDICATOR_POINTER 33500
#define ID_INDICATOR_CAPS 33501
#define ID_INDICATOR_NUM 33502
#define ID_INDICATOR_SCROLL 33503
#define ID_INDICATOR_TIME 33504
#define ID_INDICATOR_DATE 33505
#define ID_INDICATOR_HINT 33506

#define ID_PAGE_CHECK 33520
#define IDS_CHECKING 33521
