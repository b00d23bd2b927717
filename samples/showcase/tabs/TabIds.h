#pragma once

// Saved layouts hold these numbers: never give an old one a new meaning.

#define ID_BAR_PAGES 1020
#define ID_PAGE_TABS 33400
#define ID_VIEW_TAB_SIDES 33401

#define IDD_TAB_SIDES 170
#define IDC_TABS_TOP 1200
#define IDC_TABS_BOTTOM 1201
#define IDC_TABS_LEFT 1202
#define IDC_TABS_RIGHT 1203
#define IDC_TABS_FLAT 1210
#define IDC_TABS_KEEP 1211
#define IDC_TABS_HEARD 1212
