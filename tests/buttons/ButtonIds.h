/*
 * Defines the command ids and the string id of the button tests; the menu entry commands are
 * adjacent, forming one range.
 */
#pragma once

#include "host/HostIds.h"

#define CMD_SPLIT 0x8101
#define CMD_MENU 0x8102
#define CMD_HOVER_A 0x8103
#define CMD_HOVER_B 0x8104
#define CMD_IMAGED 0x8105
#define CMD_LAUNCHER 0x8106
#define CMD_TABLE 0x8107
#define CMD_DROP_WINDOW 0x8108
#define CMD_EMPTY_MENU 0x8109
#define CMD_COMMAND_MENU 0x810A
#define CMD_ENTRY_RED 0x8110
#define CMD_ENTRY_BLUE 0x8111
#define CMD_PICKED 0x8112

#define IDS_TEST_CELLS 0x7101
