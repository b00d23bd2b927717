#pragma once

// The showcase's commands and resources. The framework's standard commands (ID_FILE_NEW...) are used as they are.
// Saved layouts hold these numbers: never give an old one a new meaning.

#include "barplaces/BarPlaceIds.h"
#include "buttonimages/ButtonImageIds.h"
#include "buttons/ButtonIds.h"
#include "cellbar/CellBarIds.h"
#include "flyouts/FlyoutIds.h"
#include "inspector/InspectorIds.h"
#include "menus/MenuIds.h"
#include "panels/PanelIds.h"
#include "shortcuts/ShortcutIds.h"
#include "statusbar/StatusIds.h"
#include "tabs/TabIds.h"
#include "toolbars/ToolBarIds.h"

#include <tvkfwk/module/StandardIds.h>

#define IDR_MAINFRAME 128 // The title, the icon and the menu that is shown while no page is open.
#define IDR_PAGE 129      // The pages' names and icon, and the main menu.
#define IDR_MASTER_MENU 130
#define IDB_BUTTONS_SMALL 140
#define IDB_BUTTONS_LARGE 141
#define IDD_ABOUT 150
#define IDD_SHAPE_TEXT 151
#define IDC_SHAPE_TEXT 1000

#define ID_EDIT_DUPLICATE 32800
#define ID_EDIT_TEXT 32801

#define ID_VIEW_ZOOM_IN 32820
#define ID_VIEW_ZOOM_OUT 32821
#define ID_VIEW_ACTUAL_SIZE 32822
#define ID_VIEW_GRID 32823
#define ID_VIEW_SNAP 32824

// After ID_TOOL_SELECT, in the order of ShapeKind.
#define ID_TOOL_SELECT 32840
#define ID_TOOL_BOX 32841
#define ID_TOOL_ROUNDED_BOX 32842
#define ID_TOOL_ELLIPSE 32843
#define ID_TOOL_DIAMOND 32844
#define ID_TOOL_NOTE 32845

#define ID_ALIGN_LEFT 32860
#define ID_ALIGN_CENTRE 32861
#define ID_ALIGN_RIGHT 32862
#define ID_ALIGN_TOP 32863
#define ID_ALIGN_MIDDLE 32864
#define ID_ALIGN_BOTTOM 32865
#define ID_ARRANGE_TO_FRONT 32866
#define ID_ARRANGE_TO_BACK 32867

#define ID_TEXT_BOLD 32880
#define ID_TEXT_ITALIC 32881
#define ID_TEXT_UNDERLINE 32882
// In the order of DT_LEFT, DT_CENTER and DT_RIGHT.
#define ID_TEXT_LEFT 32883
#define ID_TEXT_CENTRE 32884
#define ID_TEXT_RIGHT 32885
