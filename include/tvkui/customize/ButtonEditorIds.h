#pragma once

// The button appearance editor: its template, controls, menu and strings.
#define IDD_BUTTON_APPEARANCE 21792
#define IDC_BUTTON_PALETTE 1053        // twelve fixed colours
#define IDC_BUTTON_SYSTEM_PALETTE 1054 // the four colours that follow the system's button colours
#define IDC_BUTTON_HSCROLL 1055
#define IDC_BUTTON_VSCROLL 1056
#define IDC_BUTTON_RESET 1057
#define IDC_BUTTON_GRID 1058
#define IDC_BUTTON_TEXT_MODE 1059
#define IDC_BUTTON_TEXT 1060
#define IDC_BUTTON_IMAGE_MODE 1061
#define IDC_BUTTON_PREVIEW 1062
#define IDC_BUTTON_TEXT_LABEL 1063  // stands in for the text radio button on a bar that shows both
#define IDC_BUTTON_IMAGE_LABEL 1064 // stands in for the image radio button on a bar that shows both

// The context menu of the pixel grid.
#define IDR_BUTTON_EDITOR_MENU 21784
#define ID_BUTTON_EDITOR_UNDO 100
#define ID_BUTTON_EDITOR_REDO 101
#define ID_BUTTON_EDITOR_COPY 102
#define ID_BUTTON_EDITOR_PASTE 103
#define ID_BUTTON_EDITOR_CLEAR 104

// Each message string is a caption, a newline and the text.
#define IDS_BUTTON_ASK_CLEAR 21983
#define IDS_BUTTON_NO_CLIPBOARD 21984
#define IDS_BUTTON_ASK_PASTE 21985
#define IDS_BUTTON_NOTHING_TO_PASTE 21986
#define IDS_BUTTON_ASK_RESET 21987
#define IDS_BUTTON_ASK_SHRINK_LARGE 21988 // a picture larger than the whole work area
#define IDS_BUTTON_ASK_SHRINK 21989       // a picture larger than the button, not than the work area
#define IDS_BUTTON_BAD_FILE 21990
#define IDS_BUTTON_APPEARANCE_CAPTION 21991
#define IDS_BUTTON_IMAGE_LABEL 22025
#define IDS_BUTTON_TEXT_LABEL 22026
