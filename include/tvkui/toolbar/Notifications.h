#pragma once

#include <tvkui/Export.h>

#include <windows.h>

class CControlBar;
class CFrameWnd;
class CWnd;

/// Sent to the owner of a toolbar, dock bar, cell bar or status bar. `wParam` is an OwnerNotification, `lParam` its
/// record or 0. A record lives only for the duration of the call.
inline constexpr UINT WM_TAVIK_NOTIFY = WM_USER + 0x5008;

enum OwnerNotification : WPARAM
{
    TAVIKN_LIST_TOOLBARS = 2,       ///< "Toolbars" was chosen. Answer nonzero to replace the library's dialog.
    TAVIKN_CUSTOMIZE = 3,           ///< "Customize" was chosen. Answer 0 to be posted ID_TAVIK_CUSTOMIZE instead.
    TAVIKN_GET_CONTAINER_FRAME = 4, ///< Sent to the active window. Answer the handle of the frame to lay out again.
    TAVIKN_CONTEXT_MENU = 5,        ///< TContextMenuNotification: the host may append entries.
    TAVIKN_CONTEXT_COMMAND = 6,     ///< TContextCommandNotification: one of those entries was chosen.
    TAVIKN_FLYOUT_TORN_OFF = 7,     ///< TFlyoutTornOffNotification.
    TAVIKN_ITEM_ADDED = 8,          ///< TItemNotification: the user put an item on a bar.
    TAVIKN_ITEM_REMOVED = 9,        ///< TItemNotification: the user is taking an item off a bar.
    TAVIKN_CAN_RECALC_LAYOUT = 10,  ///< Answer nonzero once the frame has been shown.
    TAVIKN_FLOAT_BAR = 11,          ///< TFloatBarRequest.
    TAVIKN_DOCK_BAR = 12,           ///< TDockBarRequest.
    TAVIKN_BAR_SHOWN = 13,          ///< TBarShownNotification.
    TAVIKN_STATUS_BAR_RESET = 14,
    TAVIKN_LOCK_KEY_TOGGLED = 15,
    TAVIKN_FLYOUT_OPENED = 16,
};

/// The commands that a host may give its own entries of the context menu.
inline constexpr UINT TB_FIRST_HOST_COMMAND = 0x8000;
inline constexpr UINT TB_LAST_HOST_COMMAND = 0xCFFF;

struct TContextMenuNotification
{
    UINT nBarID; ///< TB_NO_BAR when the menu is not shown for a toolbar.
    HMENU hMenu;
};

struct TContextCommandNotification
{
    UINT nBarID;
    UINT nCommand;
};

struct TFlyoutTornOffNotification
{
    UINT nBarID;
};

struct TItemNotification
{
    UINT nBarID;
    UINT nItemID;
    DWORD_PTR dwInstanceData;
    int nIndex;
    CFrameWnd* pFrame;
};

struct TFloatBarRequest
{
    CControlBar* pBar;
    int x; ///< In screen coordinates, as is `y`.
    int y;
    DWORD dwStyle;
    BOOL bHandled = FALSE;
};

struct TDockBarRequest
{
    CControlBar* pBar;
    UINT nDockBarID;
    const RECT* pRect; ///< In screen coordinates; null for anywhere on that side.
    BOOL bHandled = FALSE;
};

struct TBarShownNotification
{
    UINT nBarID;
    BOOL bShown;
};

/// Sends a notification to the sender's owner, or to its parent when it has none, and returns the answer.
TVKUI_API LRESULT NotifyOwner(const CWnd& sender, OwnerNotification code, void* pRecord = nullptr);

/// Posts a command as a toolbar item does: WM_COMMAND with the notification code 1.
TVKUI_API void PostToolBarCommand(CWnd& target, UINT nCommand);

/// Asks a window what kind of bar it is. It answers those of the BARTYPE bits in `wParam` that describe it.
inline constexpr UINT WM_TAVIK_QUERY_BAR_TYPE = 0x5410;
inline constexpr WPARAM BARTYPE_TOOLBAR = 0x1;
inline constexpr WPARAM BARTYPE_STATUS_BAR = 0x2;
