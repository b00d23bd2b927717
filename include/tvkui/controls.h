#pragma once

// Controls that work on their own, on a toolbar or off it.

#include <tvkui/controls/DocTabData.h>
#include <tvkui/controls/LinkedTabCtrl.h>
#include <tvkui/controls/MultiSpin.h>
#include <tvkui/controls/TabCtrl.h>
#include <tvkui/controls/TBUnitSpin.h>
