#include <tvkui/frames/InPlaceFrames.h>

#include "frames/FrameBaseMembers.h"

template class WMenuKeysFrame<COleCntrFrameWnd>;
template class WDockSiteFrame<COleCntrFrameWnd>;

IMPLEMENT_DYNAMIC(WTavikOleCntrFrameWnd, COleCntrFrameWnd)

WTavikOleCntrFrameWnd::WTavikOleCntrFrameWnd(COleIPFrameWnd* pInPlaceFrame) : WDockSiteFrame(pInPlaceFrame) {}

WTavikOleCntrFrameWnd::~WTavikOleCntrFrameWnd()
{
    WTavikToolBar::DeleteTavikToolBars(this);
}

void WTavikOleCntrFrameWnd::EnableDocking(DWORD dwDockStyle)
{
    WDockSiteFrame::EnableDocking(dwDockStyle);
    for (CControlBar* pBar : GetControlBars())
    {
        if (pBar->IsDockBar())
            pBar->SetOwner(GetInPlaceFrame());
    }
}

BEGIN_TEMPLATE_MESSAGE_MAP(WInPlaceFrame, TFrame, Base)
    ON_WM_SETFOCUS()
END_MESSAGE_MAP()

template <class TFrame>
void WInPlaceFrame<TFrame>::OleInitTavikToolBars(CFrameWnd*& pMainFrame)
{
    auto pWrapper = std::make_unique<WTavikOleCntrFrameWnd>(this);
    pWrapper->Attach(pMainFrame->Detach());
    pMainFrame = pWrapper.get();
    this->m_pMainFrame = std::move(pWrapper);
}

template <class TFrame>
LRESULT WInPlaceFrame<TFrame>::OnNotifyApp(WPARAM nCode, LPARAM record)
{
    if (nCode == TAVIKN_GET_CONTAINER_FRAME)
        return reinterpret_cast<LRESULT>(HandleOf(this->GetMainFrame()));
    return Base::OnNotifyApp(nCode, record);
}

template <class TFrame>
void WInPlaceFrame<TFrame>::OnSetFocus(CWnd* pOldWnd)
{
    Base::OnSetFocus(pOldWnd);
    this->ShowToolBarsOnce(this->GetMainFrame());
}

template class WMenuKeysFrame<COleIPFrameWnd>;
template class WToolBarOwnerFrame<WMenuKeysFrame<COleIPFrameWnd>>;
template class WInPlaceFrame<COleIPFrameWnd>;

IMPLEMENT_DYNAMIC(WTavikOleIPFrameWnd, COleIPFrameWnd)

// A template's inline members are not exported: without this, a host's frame that has no map would not link.
BEGIN_MESSAGE_MAP(WTavikOleIPFrameWnd, WInPlaceFrame)
END_MESSAGE_MAP()

template class WMenuKeysFrame<COleDocIPFrameWnd>;
template class WToolBarOwnerFrame<WMenuKeysFrame<COleDocIPFrameWnd>>;
template class WInPlaceFrame<COleDocIPFrameWnd>;

IMPLEMENT_DYNCREATE(WTavikOleDocIPFrameWnd, COleDocIPFrameWnd)

BEGIN_MESSAGE_MAP(WTavikOleDocIPFrameWnd, WInPlaceFrame)
    ON_WM_QUERYNEWPALETTE()
    ON_WM_PALETTECHANGED()
END_MESSAGE_MAP()

BOOL WTavikOleDocIPFrameWnd::OnQueryNewPalette()
{
    WInPlaceFrame::OnQueryNewPalette();
    WTavikToolBar::BroadcastSystemMessage(GetMainFrame());
    return TRUE;
}

void WTavikOleDocIPFrameWnd::OnPaletteChanged(CWnd* pFocusWnd)
{
    WInPlaceFrame::OnPaletteChanged(pFocusWnd);
    WTavikToolBar::BroadcastSystemMessage(GetMainFrame());
}
