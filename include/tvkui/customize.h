#pragma once

// The dialogs in which the user customises the application.

#include <tvkui/customize/Command.h>
#include <tvkui/customize/CustomizeSheet.h>
#include <tvkui/customize/DlgToolBars.h>
#include <tvkui/customize/MenuPage.h>
#include <tvkui/customize/ResourceIds.h>
#include <tvkui/customize/SckPrintDlg.h>
#include <tvkui/customize/SCKViewDialog.h>
#include <tvkui/customize/ShortcutKeyPage.h>
#include <tvkui/customize/UICustomizePage.h>
