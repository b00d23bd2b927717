#pragma once

// Toolbars: the bar, its manager, the item base classes and the notifications to the host.

#include <tvkui/toolbar/BarData.h>
#include <tvkui/toolbar/DockRequests.h>
#include <tvkui/toolbar/FlyoutBar.h>
#include <tvkui/toolbar/ItemData.h>
#include <tvkui/toolbar/ItemEditing.h>
#include <tvkui/toolbar/Notifications.h>
#include <tvkui/toolbar/ResourceIds.h>
#include <tvkui/toolbar/TBCmdUI.h>
#include <tvkui/toolbar/ToolBar.h>
#include <tvkui/toolbar/ToolBarButton.h>
#include <tvkui/toolbar/ToolBarCategory.h>
#include <tvkui/toolbar/ToolBarManager.h>
#include <tvkui/toolbar/ToolBarSpacer.h>
#include <tvkui/toolbar/ToolBarWindowItem.h>
