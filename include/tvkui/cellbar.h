#pragma once

// The cell bar: a dockable strip of swatches with its popup palette, and its properties dialog and page.

#include <tvkui/cellbar/CellBar.h>
#include <tvkui/cellbar/CellBarDlg.h>
#include <tvkui/cellbar/CellBarHolder.h>
#include <tvkui/cellbar/CellBarMiniFrameWnd.h>
#include <tvkui/cellbar/CellBarTypes.h>
#include <tvkui/cellbar/ResourceIds.h>
