#pragma once

// Controls that work on their own, on a toolbar or off it.

#include <tvkui/controls/TabCtrl.h>
