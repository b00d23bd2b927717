#pragma once

// Saved layouts hold these numbers: never give an old one a new meaning.

#define IDR_CONTEXT_MENUS 131

#define ID_VIEW_ZOOM_TO 32830
#define ID_VIEW_MENU_SHORTCUTS 32831
#define ID_VIEW_TIPS 32832

// An item of the zoom list has this ID plus its percentage.
#define ID_ZOOM_LIST 39000

// For the commands that have only names, such as those that show and hide each toolbar.
#define ID_DYNAMIC_FIRST 40000
#define ID_DYNAMIC_LAST 40999
