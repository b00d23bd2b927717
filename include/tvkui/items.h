#pragma once

// The kinds of item that a host can put on its toolbars.

#include <tvkui/items/ControlItem.h>
#include <tvkui/items/FlyoutButtons.h>
#include <tvkui/items/ResourceIds.h>
#include <tvkui/items/StateButtons.h>
#include <tvkui/items/TBITabCtrl.h>
