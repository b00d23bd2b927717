#pragma once

// Neighbours, so that both modules have the block of strings that holds them.
#define IDS_IN_BOTH_MODULES 900
#define IDS_IN_EXTENSION 901
#define IDS_IN_NO_MODULE 902

#define IDR_EXTENSION_MENU 900
#define IDR_EXTENSION_DATA 900
