#pragma once

// Saved layouts hold these numbers: never give an old one a new meaning.

// The items of the status bar.
#define ID_INDICATOR_POINTER 33600
#define ID_INDICATOR_CAPS 33601
#define ID_INDICATOR_NUM 33602
#define ID_INDICATOR_SCROLL 33603
#define ID_INDICATOR_TIME 33604
#define ID_INDICATOR_DATE 33605
#define ID_INDICATOR_HINT 33606

#define ID_PAGE_CHECK 33620
#define IDS_CHECKING 33621
