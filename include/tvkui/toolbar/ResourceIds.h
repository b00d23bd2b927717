#pragma once

// The toolbar window: commands of its context menu.
#define ID_TAVIK_LIST_TOOLBARS 53320
#define ID_TAVIK_CUSTOMIZE 53350

// The toolbar window: strings.
#define IDS_TAVIK_LIST_TOOLBARS 21766
#define IDS_TAVIK_NEW_TOOLBAR_NAME 21767
#define IDS_TAVIK_SOUND_DOCK 21967
#define IDS_TAVIK_SOUND_UNDOCK 21968
#define IDS_TAVIK_SOUND_FLYOUT 21969
#define IDS_TAVIK_SOUND_FLYIN 21970
#define IDS_TAVIK_CUSTOMIZE 21972
#define IDS_TAVIK_INSPECTOR_CAPTION 21996

// The menu with which the user chooses a button's face in customise mode.
#define IDR_TAVIK_BUTTON_FACE_MENU 21780
#define ID_TAVIK_BUTTON_APPEARANCE 21781
#define ID_TAVIK_BUTTON_TEXT_ONLY 21905
#define ID_TAVIK_BUTTON_IMAGE_ONLY 21906
#define ID_TAVIK_BUTTON_DEFAULT_FACE 21907

// The cursors of an item that is dragged a little way along its own bar.
#define IDC_TAVIK_SHIFT_RIGHT 21781
#define IDC_TAVIK_SHIFT_LEFT 21782
#define IDC_TAVIK_SHIFT_UP 21783
#define IDC_TAVIK_SHIFT_DOWN 21784
