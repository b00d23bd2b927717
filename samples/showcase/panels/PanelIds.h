#pragma once

// Saved layouts hold these numbers: never give an old one a new meaning.

#define ID_VIEW_PANELS 32890
#define ID_PANEL_PROPERTIES 1
#define ID_PANEL_SHAPES 2
#define ID_PANEL_SUMMARY 3

#define IDD_PANEL_PROPERTIES 160
#define IDD_PANEL_SHAPES 161
#define IDD_PANEL_SUMMARY 162
#define IDC_PANEL_PAGE 1100
#define IDC_PANEL_SELECTION 1101
#define IDC_PANEL_TEXT 1102
#define IDC_PANEL_APPLY 1103
#define IDC_PANEL_LIST 1104
