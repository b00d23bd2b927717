#pragma once

// The menu page of the customisation sheet. The host supplies both templates, the menu and the strings.
#define IDD_MENU_PAGE 21787
#define IDD_MENU_PAGE_WORKSPACE 21801

#define IDC_MENU_HELP_TEXT 1000
#define IDC_MENU_COMMAND_TREE 1004
#define IDC_MENU_ADD 1005
#define IDC_MENU_REMOVE 1006
#define IDC_MENU_SEPARATOR 1007
#define IDC_MENU_ADD_MENU 1008
#define IDC_MENU_MOVE_UP 1009
#define IDC_MENU_MOVE_DOWN 1010
#define IDC_MENU_TREE 1011
#define IDC_MENU_RESET_ALL 1012
#define IDC_MENU_CHOICE 1034 // The main menu or one of the context menus.
#define IDC_MENU_CATEGORY_BUTTON 1097
#define IDC_MENU_CATEGORY_LABEL 1098

#define IDB_COMMAND_TREE 21761 // The images of both trees.

// The context menu of the menu tree: its first pop-up.
#define IDR_MENU_TREE_MENU 21762
#define ID_MENU_TREE_CUT 21763
#define ID_MENU_TREE_COPY 21764
#define ID_MENU_TREE_PASTE 21765
#define ID_MENU_TREE_RENAME 21766
#define ID_MENU_TREE_DELETE 21767
#define ID_MENU_TREE_WHATS_THIS 21768 // Answered by the tree control itself.

#define IDS_MENU_NAME_EMPTY 21788
#define IDS_MENU_REMOVE_BEFORE 21793 // Asking whether to remove a pop-up: before its name,
#define IDS_MENU_REMOVE_AFTER 21794  // and after it.
#define IDS_MENU_NEW_MENU 21797
#define IDS_MENU_MAIN 21963
#define IDS_MENU_KEEP_CHANGES 21964 // %s is the name of the menu.
#define IDS_MENU_RESET 21965        // %s is the name of the menu.
#define IDS_MENU_RESET_MAIN 21966
