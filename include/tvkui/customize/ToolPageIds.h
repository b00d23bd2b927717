#pragma once

// The toolbar page of the customisation sheet: a template for hosts with a workspace manager and one for others.
#define IDD_TOOL_PAGE_WORKSPACE 21800
#define IDD_TOOL_PAGE 21786
#define IDC_TOOL_HELP 1000
#define IDC_TOOL_PALETTE 1001 // where the palette of buttons lies
#define IDC_TOOL_COMMANDS 1002
#define IDC_TOOL_NO_BUTTONS 1003 // shown instead of the palette
#define IDC_TOOL_MODES 1038
#define IDC_TOOL_MODE_LABEL 1039
#define IDC_TOOL_TOOLBARS 1065
#define IDC_TOOL_CATEGORY 1097      // its text is a format for the name of a custom category
#define IDC_TOOL_CATEGORY_ROOM 1098 // gives way to the category button when there is one
