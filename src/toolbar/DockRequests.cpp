#include <tvkui/toolbar/DockRequests.h>

#include <tvkui/frames/InPlaceFrames.h>
#include <tvkui/toolbar/Notifications.h>
#include <tvkui/toolbar/ToolBar.h>

// A container's frame belongs to another program, which would not understand the message.

void FloatControlBarAt(CFrameWnd* pFrame, CControlBar* pBar, int x, int y, DWORD dwStyle)
{
    TFloatBarRequest request{pBar, x, y, dwStyle};
    if (auto* pContainer = DYNAMIC_DOWNCAST(WTavikOleCntrFrameWnd, pFrame))
        pContainer->FloatBar(pBar, CPoint(x, y), dwStyle);
    else
        pFrame->SendMessage(WM_TAVIK_NOTIFY, TAVIKN_FLOAT_BAR, reinterpret_cast<LPARAM>(&request));
}

void DockControlBarAt(CFrameWnd* pFrame, WTavikToolBar* pBar, UINT nDockBarID, const RECT* pRect)
{
    TDockBarRequest request{pBar, nDockBarID, pRect};
    if (auto* pContainer = DYNAMIC_DOWNCAST(WTavikOleCntrFrameWnd, pFrame))
        pContainer->TavikDockControlBar(pBar, nDockBarID, pRect);
    else
        pFrame->SendMessage(WM_TAVIK_NOTIFY, TAVIKN_DOCK_BAR, reinterpret_cast<LPARAM>(&request));
}
