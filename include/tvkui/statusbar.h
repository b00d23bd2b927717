#pragma once

// The status bar: the bar, its regions and its items.

#include <tvkui/statusbar/ResourceIds.h>
#include <tvkui/statusbar/StatusBar.h>
#include <tvkui/statusbar/StatusItems.h>
#include <tvkui/statusbar/StatusRegions.h>
#include <tvkui/statusbar/StatusText.h>
