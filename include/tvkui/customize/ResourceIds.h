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

// The controls that the toolbar settings have on the user-interface page and in the toolbars dialog.
#define IDC_TOOLBAR_LIST 1028
#define IDC_TOOLBAR_NEW 1032
#define IDC_TOOLBAR_DELETE 1033 // Also the entry of the list's context menu that deletes or resets.
#define IDC_TOOLBAR_EXPAND 1040
#define IDC_TOOLBAR_CAPTIONS 1041
#define IDC_TOOLBAR_BUTTON_SIZE 1048
#define IDC_TOOLBAR_BORDER 1049
#define IDC_TOOLBAR_TEXT_ONLY 1003
#define IDC_TOOLBAR_IMAGE_ONLY 1004
#define IDC_TOOLBAR_TEXT_BELOW 1005

// The user-interface page of the customisation sheet: the library's own template.
#define IDD_UI_CUSTOMIZE_PAGE 23297

// The toolbars dialog, and what it shares with the user-interface page.
#define IDD_TOOLBARS 21789
#define IDB_TOOLBAR_STATES 21762      // Images 15 pixels wide on blue: 1 hidden, 2 shown.
#define IDB_TOOLBAR_STATES_DARK 21785 // The same, for a black button face.
#define IDR_TOOLBAR_LIST_MENU 21782   // Its first pop-up: Rename, Delete, Reset.
#define ID_TOOLBAR_RENAME 21783
#define IDS_TOOLBAR_NAME_TAKEN_BEFORE 21768
#define IDS_TOOLBAR_NAME_TAKEN_AFTER 21769
#define IDS_TOOLBAR_DELETE 21770
#define IDS_TOOLBAR_RESET 21771
#define IDS_TOOLBAR_RESET_BEFORE 21772
#define IDS_TOOLBAR_RESET_AFTER 21773
#define IDS_TOOLBAR_NAME_EMPTY 21775
#define IDS_TOOLBAR_NAME_FIXED 21777

// The trees of commands on the customisation pages.
#define IDB_COMMAND_TREE 21761 // Images 16 pixels wide on green: 0 closed and 1 open category, 11 command.
#define IDS_COMMAND_NAME_EMPTY 21754
#define IDS_COMMAND_CREATE 21755 // %s is the category.
#define IDS_COMMAND_DELETE 21757
#define IDS_COMMAND_PROPERTIES 21758
#define IDS_COMMAND_COPY 21759
#define IDS_COMMAND_WHATS_THIS 21760
#define ID_COMMAND_CREATE_FIRST 21792
#define ID_COMMAND_CREATE_LAST 21900
#define ID_COMMAND_RENAME 21901
#define ID_COMMAND_DELETE 21902
#define ID_COMMAND_PROPERTIES 21903
#define ID_COMMAND_COPY 21904
#define ID_COMMAND_WHATS_THIS 21768
