#pragma once

#include "host/HostIds.h"

// The status items of the test host.
#define CMD_PANEL (CMD_FIRST_FREE + 1)
#define CMD_WIDE (CMD_FIRST_FREE + 2) // A panel that takes the free room of its line.
#define CMD_CAPS (CMD_FIRST_FREE + 3)
#define CMD_NUM (CMD_FIRST_FREE + 4)
#define CMD_SCROLL (CMD_FIRST_FREE + 5)
#define CMD_TIME (CMD_FIRST_FREE + 6)
#define CMD_DATE (CMD_FIRST_FREE + 7)

// A progress label too long for a whole meter beside it.
#define IDS_LONG_LABEL (CMD_FIRST_FREE + 8)

// Default status-bar files.
#define IDR_STATUS_OLD 300
#define IDR_STATUS_NEW 301
