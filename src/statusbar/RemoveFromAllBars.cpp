// Taking a command off every bar of every frame, the status bar included.

#include <tvkui/statusbar/StatusBar.h>

#include "toolbar/FrameRegistry.h"

BOOL WTavikToolBar::RemoveItemFromAllToolbarsOnAllManagers(UINT nItemID, DWORD_PTR dwData)
{
    for (CWnd* pFrame : FrameRegistry::Shared().GetFrames())
        RemoveItemFromAllToolbars(nItemID, dwData, pFrame);
    if (auto* pStatusBar = DYNAMIC_DOWNCAST(WTavikStatusBar, GetStatusBar()))
        pStatusBar->RemoveItemFromStatusBar(nItemID, dwData);
    return TRUE;
}
