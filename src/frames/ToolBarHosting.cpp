#include "frames/ToolBarHosting.h"

#include <tvkui/core/MenuTipPlugin.h>
#include <tvkui/frames/MiniFrameWnd.h>
#include <tvkui/toolbar/FlyoutBar.h>
#include <tvkui/toolbar/ToolBar.h>

#include <tvkctl/plugins/PopupPlugIns.h>
#include <tvkfwk/objects/Exception.h>

namespace
{

/// The bar takes the shape of its new place before it is measured there.
void PrepareForPlace(WTavikToolBar& bar, UINT nDockBarID)
{
    bar.SaveDockState();
    bar.UpdateDockState(nDockBarID);
    if (bar.IsVisible())
        bar.UpdateOrientation(bar.IsHorizontal());
}

} // namespace

void AddFramePlugIns(WWndPlugInClient& frame)
{
    frame.AddPlugIn<WPopupOwnerFramePlugIn>();
    frame.AddPlugIn<WMenuTipWithSCKeysPlugin>();
}

WTavikMiniFrameWnd& CreateToolBarFrame(CFrameWnd& owner, CControlBar* pBar)
{
    auto* const pFrame = new WTavikMiniFrameWnd;
    if (!pFrame->Create(&owner, CBRS_ALIGN_LEFT, pBar))
        throw CResourceException();
    return *pFrame;
}

void FloatToolBarIn(WTavikMiniFrameWnd& frame, WTavikToolBar& bar, CPoint ptScreen)
{
    PrepareForPlace(bar, AFX_IDW_DOCKBAR_FLOAT);
    frame.m_wndDockBar.DockControlBar(&bar);
    frame.RecalcLayout();
    const auto* pFlyout = &bar == WTavikToolBar::GetFlyoutBar() ? static_cast<WFlyoutBar*>(&bar) : nullptr;
    const CWnd* pAfter = pFlyout && pFlyout->CreateWithTopMostFrame() ? &CWnd::wndTopMost : &CWnd::wndTop;
    frame.SetWindowPos(pAfter, ptScreen.x, ptScreen.y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    if (bar.IsVisible())
    {
        frame.ShowWindow(SW_SHOWNA);
        frame.UpdateWindow();
    }
}

void DockToolBarIn(CFrameWnd& frame, WTavikToolBar& bar, UINT nDockBarID, const RECT* pScreenRect)
{
    if (!WTavikToolBar::GetDockBar(&frame, WTavikToolBar::DockLocToDockPos(nDockBarID)))
        return;
    PrepareForPlace(bar, nDockBarID);
    frame.DockControlBar(&bar, nDockBarID, pScreenRect);
}
