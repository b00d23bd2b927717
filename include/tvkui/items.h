#pragma once

// The kinds of item that a host can put on its toolbars.

#include <tvkui/items/CellComboItems.h>
#include <tvkui/items/ColorSwatch.h>
#include <tvkui/items/CommandMenuButtons.h>
#include <tvkui/items/ControlItem.h>
#include <tvkui/items/DropDownButtons.h>
#include <tvkui/items/DropDownWndButton.h>
#include <tvkui/items/FlyoutButtons.h>
#include <tvkui/items/ImagedMenuButton.h>
#include <tvkui/items/MacroButtons.h>
#include <tvkui/items/MultiSpinItem.h>
#include <tvkui/items/ResourceIds.h>
#include <tvkui/items/SpinItems.h>
#include <tvkui/items/StateButtons.h>
#include <tvkui/items/TableButton.h>
#include <tvkui/items/TBITabCtrl.h>
#include <tvkui/items/ToolBarCombo.h>
#include <tvkui/items/ToolBarEdit.h>
#include <tvkui/items/ToolBarSlider.h>
#include <tvkui/items/ToolBarWnd.h>
