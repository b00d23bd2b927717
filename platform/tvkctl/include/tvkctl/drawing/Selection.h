#pragma once

#include <tvkctl/Export.h>

#include <windows.h>

#include <commctrl.h>

/// The background of the selected item of a list or a tree that shows its selection while another window has the
/// focus. The system draws it in the button face, which on a light scheme can hardly be told from the window.
TVKCTL_API COLORREF UnfocusedSelectionColour();

/// Answers NM_CUSTOMDRAW from a list view that shows its selection always: while the list does not have the focus,
/// its selected items are drawn on UnfocusedSelectionColour. The result of the notification.
TVKCTL_API LRESULT DrawListSelection(NMLVCUSTOMDRAW& draw);
