#pragma once

#include <tvkfwk/module/StandardIds.h>

#define IDR_MASTER_MENU 1
#define IDR_MAIN_MENU 2
#define IDR_CONTEXT_MENUS 3
#define IDR_OTHER_MENU 4
#define IDR_OLD_MENUS 10
#define IDR_NEW_MENUS 11
#define IDR_BARS_OF_VERSION_5 12
#define IDR_BARS_OF_VERSION_7 13
#define IDR_KEY_TABLE 20

// The commands of the menus have the code of their one-letter text as their ID.
#define ID_A 65
#define ID_B 66
#define ID_C 67
#define ID_D 68
#define ID_E 69
#define ID_W 87

#define ID_OPEN 200
#define ID_ZOOM 201
#define ID_FIRST_DYNAMIC 500
#define ID_LAST_DYNAMIC 502

#define IDS_THREE_LINES 300
#define IDS_TWO_LINES 301
#define IDS_EMPTY_MIDDLE_LINE 302
#define IDS_TAGGED 303
#define IDS_MISSING 304
