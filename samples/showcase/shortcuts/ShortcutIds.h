#pragma once

// Saved shortcuts hold these numbers: never give an old one a new meaning.

// The shortcut tables. Each ID names the table's default keys and the string with its name.
#define IDR_KEYS_MAIN 220
#define IDR_KEYS_TOOLS 221

#define ID_ONE_KEY_TOOLS 32980
#define ID_LIST_SHORTCUTS 32981
