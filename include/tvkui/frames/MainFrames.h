#pragma once

#include <tvkui/frames/FrameBases.h>

#include <tvkfwk/frames/MDIChildWnd.h>
#include <tvkfwk/frames/MDIFrameWnd.h>

/// An application's main frame. It docks and floats its toolbars when they ask, keeps their visibility across a print
/// preview, and tells them of changes in the system.
template <class TFrame>
class WMainFrame : public WToolBarOwnerFrame<WDockSiteFrame<TFrame>>
{
public:
    void OnSetPreviewMode(BOOL bPreview, CPrintPreviewState* pState) override;

protected:
    LRESULT OnNotifyApp(WPARAM nCode, LPARAM record) override;

    void OnWindowPosChanged(WINDOWPOS* pPosition);
    void OnSettingChange(UINT nFlags, LPCSTR pszSection);
    void OnDevModeChange(LPSTR pszDevice);
    void OnTimeChange();
    void OnSysColorChange();
    void OnCompacting(UINT nCpuTime);
    void OnPaletteChanged(CWnd* pFocusWnd);
    void OnPaletteIsChanging(CWnd* pRealizeWnd);
    BOOL OnQueryNewPalette();
    DECLARE_MESSAGE_MAP()

private:
    using Base = WToolBarOwnerFrame<WDockSiteFrame<TFrame>>;

    void PassOnSystemMessage();
};

extern template class TVKUI_API WMenuKeysFrame<CFrameWnd>;
extern template class TVKUI_API WDockSiteFrame<CFrameWnd>;
extern template class TVKUI_API WToolBarOwnerFrame<WDockSiteFrame<CFrameWnd>>;
extern template class TVKUI_API WMainFrame<CFrameWnd>;

/// The main frame of a single-document application.
class TVKUI_API WTavikSDIFrameWnd : public WMainFrame<CFrameWnd>
{
    DECLARE_DYNAMIC(WTavikSDIFrameWnd)
    DECLARE_MESSAGE_MAP()
};

extern template class TVKUI_API WMenuKeysFrame<CMDIFrameWnd>;
extern template class TVKUI_API WDockSiteFrame<CMDIFrameWnd>;
extern template class TVKUI_API WToolBarOwnerFrame<WDockSiteFrame<CMDIFrameWnd>>;
extern template class TVKUI_API WMainFrame<CMDIFrameWnd>;

/// The main frame of a multiple-document application.
class TVKUI_API WTavikMDIFrameWnd : public WMainFrame<CMDIFrameWnd>
{
    DECLARE_DYNAMIC(WTavikMDIFrameWnd)

protected:
    BOOL OnCreateClient(LPCREATESTRUCT pCreate, CCreateContext* pContext) override;
    DECLARE_MESSAGE_MAP()
};

/// A document window that shows the menu which the user customises, that of the first template, whichever made it.
class TVKUI_API WTavikMDIChildWnd : public CMDIChildWnd
{
    DECLARE_DYNCREATE(WTavikMDIChildWnd)

protected:
    void OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd* pDeactivateWnd);
    DECLARE_MESSAGE_MAP()
};
