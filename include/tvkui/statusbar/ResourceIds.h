#pragma once

#include <tvkui/toolbar/ResourceIds.h>

// The status bar's context menu and its commands; its Customize entry is the toolbars' ID_TAVIK_CUSTOMIZE.
#define IDR_TAVIK_STATUS_BAR_MENU 21779
#define ID_TAVIK_STATUS_HIDE 0xD002
#define ID_TAVIK_STATUS_ONE_LINE 0xD025
#define ID_TAVIK_STATUS_TWO_LINES 0xD026
#define ID_TAVIK_STATUS_TOP 0xD027
#define ID_TAVIK_STATUS_BOTTOM 0xD028
#define ID_TAVIK_STATUS_RESET 21771

// The status bar's strings. The reset entry's text has the same ID as its command.
#define IDS_TAVIK_STATUS_RESET 21771
#define IDS_TAVIK_STATUS_BAR_NAME 22036
#define IDS_TAVIK_STATUS_HIDE 22037

// The texts of the progress region.
#define IDS_TAVIK_PROGRESS_CAPTION 21894
#define IDS_TAVIK_PROGRESS_CAPTION_OTHER 21896
#define IDS_TAVIK_PROGRESS_LABEL 21971

// The texts of the status items.
#define IDS_TAVIK_CAPS_LOCK 21960
#define IDS_TAVIK_NUM_LOCK 21961
#define IDS_TAVIK_SCROLL_LOCK 21962
#define IDS_TAVIK_DATE 21976

// A small animation for a region while a long command runs: a ring of dots that turns.
#define IDR_TAVIK_BUSY_ANIMATION 21990
