#pragma once

// Saved layouts hold these numbers: never give an old one a new meaning.

#define ID_BAR_STANDARD 1001
#define ID_BAR_INSPECTOR 1002
#define ID_BAR_TOOLS 1003
#define ID_BAR_ARRANGE 1004
#define ID_BAR_WINDOW 1005

// The application modes. Each is also the string that names it.
#define IDS_MODE_PAGE 200
#define IDS_MODE_SHAPE 201
#define IDS_MODE_SHAPES 202

// In the order of kLooks.
#define ID_BUTTONS_IMAGE_ONLY 32900
#define ID_BUTTONS_TEXT_ONLY 32901
#define ID_BUTTONS_TEXT_BESIDE 32902
#define ID_BUTTONS_TEXT_BELOW 32903
#define ID_BUTTONS_SMALL 32904
#define ID_BUTTONS_LARGE 32905
#define ID_BUTTONS_HUGE 32906
#define ID_BUTTONS_FLAT 32907
#define ID_BUTTONS_RAISED 32908
#define ID_BUTTONS_DIM 32909
