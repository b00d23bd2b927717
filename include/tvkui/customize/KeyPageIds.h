#pragma once

// The shortcut-key page of the customisation sheet. The host supplies both templates.
#define IDD_SHORTCUT_KEY_PAGE 21794
#define IDD_SHORTCUT_KEY_PAGE_WORKSPACE 21802 // With a workspace manager, which looks after the files itself.

#define IDC_SCK_HELP_TEXT 1000
#define IDC_SCK_COMMAND_TREE 1072
#define IDC_SCK_TABLE 1073
#define IDC_SCK_TABLE_LABEL 1074
#define IDC_SCK_KEY_FIELD 1075
#define IDC_SCK_CONFLICT 1078
#define IDC_SCK_SHOW_LOSER 1079 // After a shortcut was taken from a command, select that command.
#define IDC_SCK_KEY_LIST 1080
#define IDC_SCK_ACTIVE_FILE 1082
#define IDC_SCK_ASSIGN 1083
#define IDC_SCK_DELETE 1084
#define IDC_SCK_LOAD 1085
#define IDC_SCK_SAVE_AS 1086
#define IDC_SCK_VIEW_ALL 1087
#define IDC_SCK_RESET 1088
#define IDC_SCK_TAKE_OVER 1089   // Assigning takes the typed keys from the command that has them.
#define IDC_SCK_TABLE_SPACE 1095 // Hidden with the table choice in the template with a workspace manager.
#define IDC_SCK_CATEGORY_BUTTON 1097
#define IDC_SCK_CATEGORY_LABEL 1098 // Shown in place of the category button.
