#pragma once

// The list of all shortcut keys.
#define IDD_SCK_VIEW 21798
#define IDC_SCK_VIEW_LIST 1092
#define IDC_SCK_VIEW_PRINT 1093
#define IDC_SCK_VIEW_EXPORT 1094
#define IDS_SCK_VIEW_COLUMNS 22031 // The titles of command, table, keys and description, one to a line.
#define IDS_SCK_PRINT_TITLE 22032
#define IDS_SCK_PRINT_FOOTER 22033 // %u is the page number.
#define IDS_SCK_PRINT_ASK_LANDSCAPE 22034
