#pragma once

// What a host's resource script needs to list the default shortcuts of a table. The resource is named by the
// table ID. An entry is a command ID, then each stroke's key followed by its markers, then SCK_END. A key is a
// virtual-key code, or a one-character string followed by SCK_CHAR, which stands for whatever key types that
// character on the user's keyboard layout.
//
//     IDR_KEYS RT_SHORTCUT_KEYS
//     BEGIN
//         ID_NEXT_PANE, VK_F6, SCK_END,                                   // F6
//         ID_FILE_SAVE, "s", SCK_CHAR, SCK_CTRL, SCK_END,                 // Ctrl+S
//         ID_COMMENT, "k", SCK_CHAR, SCK_CTRL, "c", SCK_CHAR, SCK_END     // Ctrl+K,C
//     END

#define RT_SHORTCUT_KEYS 21505

#define SCK_CHAR 0x01FF
#define SCK_CTRL 0x02FF
#define SCK_ALT 0x04FF
#define SCK_SHIFT 0x08FF
#define SCK_END 0x10FF
