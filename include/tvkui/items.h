#pragma once

// The kinds of item that a host can put on its toolbars.

#include <tvkui/items/ControlItem.h>
