#pragma once

// The whole control library, for hosts and tests.

#include <tvkctl/combos/AutoSizeCombo.h>
#include <tvkctl/dragdrop/DragDropTarget.h>
#include <tvkctl/dragdrop/DragSourceManager.h>
#include <tvkctl/dragdrop/DropEffects.h>
#include <tvkctl/dragdrop/RunningDrag.h>
#include <tvkctl/drawing/Arrows.h>
#include <tvkctl/drawing/ButtonFrame.h>
#include <tvkctl/drawing/StateBitmap.h>
#include <tvkctl/drawing/StockObjects.h>
#include <tvkctl/drawing/Text.h>
#include <tvkctl/edits/TavikEdit.h>
#include <tvkctl/environment/Environment.h>
#include <tvkctl/environment/Screen.h>
#include <tvkctl/files/Paths.h>
#include <tvkctl/files/Profile.h>
#include <tvkctl/files/WorkspaceManager.h>
#include <tvkctl/grid/CellBarPicker.h>
#include <tvkctl/grid/CellComboBox.h>
#include <tvkctl/grid/GridPickerCtrl.h>
#include <tvkctl/hover/Hover.h>
#include <tvkctl/hover/HoverTimer.h>
#include <tvkctl/link/LinkCtrlData.h>
#include <tvkctl/list/CtrlContainerList.h>
#include <tvkctl/menus/MemMenu.h>
#include <tvkctl/plugins/AppearancePlugIn.h>
#include <tvkctl/plugins/HelpPlugIns.h>
#include <tvkctl/plugins/PopupPlugIns.h>
#include <tvkctl/plugins/TrackPlugIns.h>
#include <tvkctl/plugins/WndPlugIn.h>
#include <tvkctl/plugins/WndPlugInClient.h>
#include <tvkctl/sounds/Sounds.h>
#include <tvkctl/spins/SpinBase.h>
#include <tvkctl/spins/Spinner.h>
#include <tvkctl/spins/SpinStyles.h>
#include <tvkctl/startup/Startup.h>
#include <tvkctl/tips/MultiLineTip.h>
#include <tvkctl/tips/TipPainting.h>
#include <tvkctl/tips/TipQuery.h>
<<<<<<< HEAD
#include <tvkctl/tree/TreeCtrl.h>
#include <tvkctl/tree/TreeEdit.h>
=======
#include <tvkctl/units/Units.h>
>>>>>>> main
