#pragma once

#include "host/HostIds.h"

#define CMD_ZOOM (CMD_FIRST_FREE + 1)
#define CMD_NAME (CMD_FIRST_FREE + 2)
#define CMD_LEVEL (CMD_FIRST_FREE + 3)
#define CMD_SIZE (CMD_FIRST_FREE + 4)
#define CMD_POSITION (CMD_FIRST_FREE + 5)
#define CMD_COLOUR (CMD_FIRST_FREE + 6)
#define CMD_EXTENT (CMD_FIRST_FREE + 7)
#define CMD_ANGLE (CMD_FIRST_FREE + 8)
#define CMD_EXTENT_TIPS (CMD_FIRST_FREE + 9)
