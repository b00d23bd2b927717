#pragma once

#define IDR_MASTER 128
#define IDR_MAIN_MENU 129
#define IDR_FACTORY_FILE 130

#define TABLE_MAIN 0x200
#define TABLE_TEXT 0x201 // Multi-stroke.
#define TABLE_BAD 0x202  // Its second entry is a plain letter.
#define TABLE_EMPTY 0x203

#define CMD_NEW 0x8001
#define CMD_OPEN 0x8002 // A container command.
#define CMD_SAVE 0x8003
#define CMD_COPY 0x8004
#define CMD_COMMENT 0x8005
#define CMD_UNCOMMENT 0x8006
#define CMD_FIND 0x8007

#define DYNAMIC_FIRST 0x9000
#define DYNAMIC_LAST 0x9001
