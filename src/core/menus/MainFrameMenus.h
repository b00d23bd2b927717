#pragma once

// The main window's menus, and what Windows itself puts into them for the document windows.

#include <windows.h>

class CMDIFrameWnd;

/// The main window, when the application has a multiple-document template; else null.
CMDIFrameWnd* GetMDIMainFrame();

/// The menu bar that the main window shows now, or null.
HMENU GetShownMenu();
/// The menu bar that a multiple-document frame shows when no document is open, or null.
HMENU GetNoDocumentMenu();
void RedrawMenuBar();

/// Whether the ID belongs to the window popup's list of documents. The ID of a popup, -1, does not.
bool IsWindowListCommand(int nID);
/// Whether the item is in that list, or is the separator that opens it.
bool IsInWindowList(HMENU hMenu, int nPosition);
/// Whether the item is the system menu or a button that a maximised document window has put into the bar.
bool IsDocumentWindowControl(HMENU hMenu, int nPosition);
