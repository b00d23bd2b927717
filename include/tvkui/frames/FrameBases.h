#pragma once

// What the library's frames have in common, as layers over a framework frame. The library instantiates them for the
// frames in MainFrames.h and InPlaceFrames.h; hosts derive from those.

#include <tvkui/Export.h>
#include <tvkui/frames/MenuKeyboardHook.h>

#include <tvkctl/plugins/WndPlugInClient.h>
#include <tvkfwk/frames/FrameWnd.h>

class WTavikMiniFrameWnd;
class WTavikToolBar;

/// A frame whose menus take Tab.
template <class TFrame>
class WMenuKeysFrame : public TFrame, public WMenuKeyboardHook
{
public:
    using TFrame::TFrame;

    BOOL PreTranslateMessage(MSG* pMsg) override;
    LRESULT WindowProc(UINT nMessage, WPARAM wParam, LPARAM lParam) override;
};

/// A frame in which toolbars dock and float, and whose menus show tips.
template <class TFrame>
class WDockSiteFrame : public WPlugInWindow<WMenuKeysFrame<TFrame>>
{
public:
    using WPlugInWindow<WMenuKeysFrame<TFrame>>::WPlugInWindow;

    /// Creates the toolbar dock bars of the sides (CBRS_ALIGN_*) that have none yet. Throws CResourceException.
    void EnableDocking(DWORD dwDockStyle) override;
    /// Floats a bar at a screen point. A bar that is no toolbar floats in the framework's way.
    void FloatBar(CControlBar* pBar, CPoint pt, DWORD dwStyle);
    /// Docks a toolbar, at a screen rectangle when one is given.
    void TavikDockControlBar(WTavikToolBar* pBar, UINT nDockBarID, const RECT* pRect);
    /// A new, hidden frame for `pBar`, which deletes itself with its window. Throws CResourceException.
    WTavikMiniFrameWnd* CreateFloatingFrame(CControlBar* pBar, DWORD dwUnused);

protected:
    void AddPlugIns() override;
};

/// A frame that owns toolbars: it answers their notifications, and shows them when it first appears itself.
template <class TFrame>
class WToolBarOwnerFrame : public TFrame
{
protected:
    /// Answers WM_TAVIK_NOTIFY. A host's override passes on the codes that it does not know.
    virtual LRESULT OnNotifyApp(WPARAM nCode, LPARAM record);
    void OnUpdateOptionsListToolbars(CCmdUI* pCmdUI);

    /// The first call that finds toolbars loaded in `pBarFrame` shows those that are to be visible.
    void ShowToolBarsOnce(CFrameWnd* pBarFrame);

    DECLARE_MESSAGE_MAP()

private:
    BOOL m_bFirstShowPending = TRUE;
};
