#pragma once

// The resources of the test host. Its commands have texts and images; the others of its range have neither.

#define IDR_TEST_MENU 128

#define CMD_FIRST 0x8001
#define CMD_NEW 0x8001
#define CMD_OPEN 0x8002
#define CMD_SAVE 0x8003
#define CMD_PRINT 0x8004
#define CMD_CUT 0x8005
#define CMD_COPY 0x8006
#define CMD_PASTE 0x8007
#define CMD_UNDO 0x8008
#define CMD_BOLD 0x8009
#define CMD_ITALIC 0x800A
#define CMD_UNDERLINE 0x800B
#define CMD_SEARCH 0x800C // An edit field, which on side bars gives way to the button CMD_FIND.
#define CMD_FIND 0x800D
#define CMD_FIRST_FREE 0x8100
#define CMD_LAST 0x8FFF

#define MODE_DRAWING 0x7001
#define MODE_TEXT 0x7002

#define BAR_STANDARD 1001
#define BAR_FORMAT 1002
#define BAR_FIRST_FREE 1100
