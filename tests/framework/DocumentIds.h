#pragma once

#define IDR_NO_DOCUMENT 300
#define IDR_LETTER 301

#define CMD_SIGN 0x8301
#define CMD_UNHANDLED 0x8302
#define CMD_RECENT 0x8303
