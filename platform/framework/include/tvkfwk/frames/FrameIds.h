#pragma once

// Plain defines, so that resource scripts can include this file.

// Window IDs of a frame's children.
#define AFX_IDW_TOOLBAR 0xE800
#define AFX_IDW_STATUS_BAR 0xE801
#define AFX_IDW_DOCKBAR_TOP 0xE81B
#define AFX_IDW_DOCKBAR_LEFT 0xE81C
#define AFX_IDW_DOCKBAR_RIGHT 0xE81D
#define AFX_IDW_DOCKBAR_BOTTOM 0xE81E
#define AFX_IDW_DOCKBAR_FLOAT 0xE81F
#define AFX_IDW_PANE_FIRST 0xE900

// The first of the commands with which the window menu lists the open document windows.
#define AFX_IDM_FIRST_MDICHILD 0xFF00

// Strings that the host supplies.
#define AFX_IDS_IDLEMESSAGE 0xE001
#define AFX_IDS_MDICHILD 0xEF1F
#define AFX_IDS_HIDE 0xF011
