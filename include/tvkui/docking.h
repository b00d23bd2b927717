#pragma once

// Dockable dialogs, pages and sheets: the docking manager, its bars, the dock objects and their float frames.

#include <tvkui/docking/DockBar.h>
#include <tvkui/docking/DockDialog.h>
#include <tvkui/docking/DockingFloatFrame.h>
#include <tvkui/docking/DockingManager.h>
#include <tvkui/docking/DockObj.h>
#include <tvkui/docking/DockSheet.h>
#include <tvkui/docking/DockTypes.h>
