/*
 * Numbers the menu and the 8,192 commands of the bench.
 */
#pragma once

#define IDR_BENCH_MENU 128

#define CMD_FIRST 0x8000
#define CMD_LAST 0x9FFF
