#include <tvkui/frames/MainFrames.h>

#include "frames/FrameBaseMembers.h"

#include <tvkfwk/application/WinApp.h>

BEGIN_TEMPLATE_MESSAGE_MAP(WMainFrame, TFrame, Base)
    ON_WM_WINDOWPOSCHANGED()
    ON_WM_SETTINGCHANGE()
    ON_WM_DEVMODECHANGE()
    ON_WM_TIMECHANGE()
    ON_WM_SYSCOLORCHANGE()
    ON_WM_COMPACTING()
    ON_WM_PALETTECHANGED()
    ON_WM_PALETTEISCHANGING()
    ON_WM_QUERYNEWPALETTE()
END_MESSAGE_MAP()

template <class TFrame>
LRESULT WMainFrame<TFrame>::OnNotifyApp(WPARAM nCode, LPARAM record)
{
    if (nCode == TAVIKN_FLOAT_BAR)
    {
        auto& request = *reinterpret_cast<TFloatBarRequest*>(record);
        this->FloatBar(request.pBar, CPoint(request.x, request.y), request.dwStyle);
        request.bHandled = TRUE;
    }
    else if (nCode == TAVIKN_DOCK_BAR)
    {
        auto& request = *reinterpret_cast<TDockBarRequest*>(record);
        if (WTavikToolBar* pToolBar = DYNAMIC_DOWNCAST(WTavikToolBar, request.pBar))
            this->TavikDockControlBar(pToolBar, request.nDockBarID, request.pRect);
        else
            this->DockControlBar(request.pBar, request.nDockBarID, request.pRect);
        request.bHandled = TRUE;
    }
    return Base::OnNotifyApp(nCode, record);
}

template <class TFrame>
void WMainFrame<TFrame>::OnWindowPosChanged(WINDOWPOS* pPosition)
{
    const bool bShown = pPosition->flags & SWP_SHOWWINDOW;
    Base::OnWindowPosChanged(pPosition);
    if (bShown)
        this->ShowToolBarsOnce(this);
}

template <class TFrame>
void WMainFrame<TFrame>::OnSetPreviewMode(BOOL bPreview, CPrintPreviewState* pState)
{
    const bool bHasToolBars = WTavikToolBar::IsTavikToolBarsLoaded(this);
    if (bHasToolBars && bPreview)
        WTavikToolBar::SetVisibleStates(TRUE, this);
    Base::OnSetPreviewMode(bPreview, pState);
    if (bHasToolBars && !bPreview)
        WTavikToolBar::SetVisibleStates(FALSE, this);
}

template <class TFrame>
void WMainFrame<TFrame>::PassOnSystemMessage()
{
    this->Default();
    WTavikToolBar::BroadcastSystemMessage(this);
}

template <class TFrame>
void WMainFrame<TFrame>::OnSettingChange(UINT, LPCSTR)
{
    PassOnSystemMessage();
}

template <class TFrame>
void WMainFrame<TFrame>::OnDevModeChange(LPSTR)
{
    PassOnSystemMessage();
}

template <class TFrame>
void WMainFrame<TFrame>::OnTimeChange()
{
    PassOnSystemMessage();
}

template <class TFrame>
void WMainFrame<TFrame>::OnSysColorChange()
{
    PassOnSystemMessage();
}

template <class TFrame>
void WMainFrame<TFrame>::OnCompacting(UINT)
{
    PassOnSystemMessage();
}

template <class TFrame>
void WMainFrame<TFrame>::OnPaletteChanged(CWnd*)
{
    PassOnSystemMessage();
}

template <class TFrame>
void WMainFrame<TFrame>::OnPaletteIsChanging(CWnd*)
{
    PassOnSystemMessage();
}

template <class TFrame>
BOOL WMainFrame<TFrame>::OnQueryNewPalette()
{
    PassOnSystemMessage();
    return TRUE;
}

template class WMenuKeysFrame<CFrameWnd>;
template class WDockSiteFrame<CFrameWnd>;
template class WToolBarOwnerFrame<WDockSiteFrame<CFrameWnd>>;
template class WMainFrame<CFrameWnd>;

IMPLEMENT_DYNAMIC(WTavikSDIFrameWnd, CFrameWnd)

// A template's inline members are not exported: without this, a host's frame that has no map would not link.
BEGIN_MESSAGE_MAP(WTavikSDIFrameWnd, WMainFrame)
END_MESSAGE_MAP()

template class WMenuKeysFrame<CMDIFrameWnd>;
template class WDockSiteFrame<CMDIFrameWnd>;
template class WToolBarOwnerFrame<WDockSiteFrame<CMDIFrameWnd>>;
template class WMainFrame<CMDIFrameWnd>;

IMPLEMENT_DYNAMIC(WTavikMDIFrameWnd, CMDIFrameWnd)

// A template's inline members are not exported: without this, a host's frame that has no map would not link.
BEGIN_MESSAGE_MAP(WTavikMDIFrameWnd, WMainFrame)
END_MESSAGE_MAP()

BOOL WTavikMDIFrameWnd::OnCreateClient(LPCREATESTRUCT pCreate, CCreateContext*)
{
    return CreateClient(pCreate, GetMenu());
}

IMPLEMENT_DYNCREATE(WTavikMDIChildWnd, CMDIChildWnd)

BEGIN_MESSAGE_MAP(WTavikMDIChildWnd, CMDIChildWnd)
    ON_WM_MDIACTIVATE()
END_MESSAGE_MAP()

void WTavikMDIChildWnd::OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd* pDeactivateWnd)
{
    const auto& templates = AfxGetApp()->GetDocTemplates();
    const auto* pFirst = templates.empty() ? nullptr : DYNAMIC_DOWNCAST(CMultiDocTemplate, templates.front().get());
    if (bActivate && pFirst)
        m_hMenuShared = pFirst->m_hMenuShared;
    CMDIChildWnd::OnMDIActivate(bActivate, pActivateWnd, pDeactivateWnd);
}
