#pragma once

#include <tvkui/Export.h>

#include <tvkctl/plugins/PopupPlugIns.h>
#include <tvkctl/plugins/WndPlugInClient.h>
#include <tvkfwk/frames/MiniFrameWnd.h>

class WTavikToolBar;

/// The frame of a floating toolbar. Its caption drags the toolbar, and its edges, one at a time, re-wrap the items.
class TVKUI_API WTavikMiniFrameWnd : public WPlugInWindow<CMiniDockFrameWnd>, public WPopupWindowHelper
{
    DECLARE_DYNCREATE(WTavikMiniFrameWnd)

public:
    WTavikMiniFrameWnd();

    using CMiniDockFrameWnd::Create;
    /// Creates the frame hidden, with the look that suits `pBar`, which the caller then docks in it. When that fails
    /// the object has deleted itself.
    virtual BOOL Create(CWnd* pParent, DWORD dwBarStyle, CControlBar* pBar);

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void AddPlugIns() override;

    LRESULT OnNcHitTest(CPoint ptScreen);
    void OnNcLButtonDown(UINT nHitTest, CPoint ptScreen);
    void OnNcLButtonDblClk(UINT nHitTest, CPoint ptScreen);
    void OnWindowPosChanging(WINDOWPOS* pPosition);
    void OnClose();
    DECLARE_MESSAGE_MAP()

private:
    /// Null once the toolbar has left.
    WTavikToolBar* GetToolBar() const;
};
