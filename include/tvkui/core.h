#pragma once

// Start-up, configuration files, the customise manager, commands and menus.

#include <tvkui/core/ButtonLook.h>
#include <tvkui/core/Category.h>
#include <tvkui/core/CmdStringParser.h>
#include <tvkui/core/CommandInfo.h>
#include <tvkui/core/ConfigFile.h>
#include <tvkui/core/ConfigKinds.h>
#include <tvkui/core/ConfigReader.h>
#include <tvkui/core/ConfigWriter.h>
#include <tvkui/core/ContextMenuMgr.h>
#include <tvkui/core/CustomizeMgr.h>
#include <tvkui/core/DeadCategory.h>
#include <tvkui/core/DerivedMenus.h>
#include <tvkui/core/IDManager.h>
#include <tvkui/core/MenuBreakPlugin.h>
#include <tvkui/core/MenuFile.h>
#include <tvkui/core/MenuFromTree.h>
#include <tvkui/core/MenuShortcuts.h>
#include <tvkui/core/MenuTipPlugin.h>
#include <tvkui/core/MenuTools.h>
#include <tvkui/core/Mnemonics.h>
#include <tvkui/core/Profile.h>
#include <tvkui/core/ResourceIds.h>
#include <tvkui/core/TBBitmapManager.h>
#include <tvkui/core/TBStateBitmap.h>
#include <tvkui/core/TipSettings.h>
#include <tvkui/core/UiData.h>
#include <tvkui/core/UserImage.h>
