#pragma once

// Toolbars: the bar, its manager, the item base classes and the notifications to the host.

#include <tvkui/toolbar/Notifications.h>
#include <tvkui/toolbar/ResourceIds.h>
#include <tvkui/toolbar/TBCmdUI.h>
#include <tvkui/toolbar/ToolBar.h>
