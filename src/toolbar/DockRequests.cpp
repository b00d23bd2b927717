/*
 * Asks a frame to float or dock a bar. A container's frame is called directly, while another frame
 * gets a WM_TAVIK_NOTIFY message whose LPARAM points to a request.
 */
#include <tvkui/toolbar/DockRequests.h>

#include <tvkui/frames/InPlaceFrames.h>
#include <tvkui/toolbar/Notifications.h>
#include <tvkui/toolbar/ToolBar.h>

// A container's frame belongs to another program, which would not understand the message.

void FloatControlBarAt(CFrameWnd* pFrame, CControlBar* pBar, int x, int y, DWORD dwStyle)
{
    // The request can live on the stack because SendMessage returns only after the message has
    // been handled.
    TFloatBarRequest request{pBar, x, y, dwStyle};
    if (auto* pContainer = DYNAMIC_DOWNCAST(WTavikOleCntrFrameWnd, pFrame))
        pContainer->FloatBar(pBar, CPoint(x, y), dwStyle);
    else
        pFrame->SendMessage(WM_TAVIK_NOTIFY, TAVIKN_FLOAT_BAR, reinterpret_cast<LPARAM>(&request));
}

void DockControlBarAt(CFrameWnd* pFrame, CControlBar* pBar, UINT nDockBarID, const RECT* pRect)
{
    // pRect may be null, as it is for a bar stored without a position, and is passed on as it is.
    TDockBarRequest request{pBar, nDockBarID, pRect};
    auto* pContainer = DYNAMIC_DOWNCAST(WTavikOleCntrFrameWnd, pFrame);
    // Both casts must succeed here, so a toolbar on an ordinary frame falls through to the
    // message.
    if (auto* pToolBar = DYNAMIC_DOWNCAST(WTavikToolBar, pBar); pContainer && pToolBar)
        pContainer->TavikDockControlBar(pToolBar, nDockBarID, pRect);
    else if (pContainer)
        pContainer->DockControlBar(pBar, nDockBarID, pRect);
    else
        pFrame->SendMessage(WM_TAVIK_NOTIFY, TAVIKN_DOCK_BAR, reinterpret_cast<LPARAM>(&request));
}
