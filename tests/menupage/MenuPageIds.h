#pragma once

#include <tvkfwk/module/StandardIds.h>

#define IDR_MASTER 128
#define IDR_MAIN_MENU 129
#define IDR_CONTEXT_MENUS 130
#define IDR_OTHER_MENU 131
#define IDR_STORED_MENUS 132 // A default menu file that holds no context menus.

#define CMD_NEW 0x8001
#define CMD_OPEN 0x8002
#define CMD_SAVE 0x8003
#define CMD_COPY 0x8004
#define CMD_PASTE 0x8005
#define CMD_LOCKED 0x8006 // Read-only: its text cannot be changed.

#define IDR_KEYS 0x300
