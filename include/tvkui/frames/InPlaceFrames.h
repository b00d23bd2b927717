#pragma once

#include <tvkui/frames/FrameBases.h>

#include <tvkfwk/frames/InPlaceFrameWnd.h>

extern template class TVKUI_API WMenuKeysFrame<COleCntrFrameWnd>;
extern template class TVKUI_API WDockSiteFrame<COleCntrFrameWnd>;

/// A container's frame with the library's dock bars in it. No message reaches it, so toolbars call it directly.
class TVKUI_API WTavikOleCntrFrameWnd : public WDockSiteFrame<COleCntrFrameWnd>
{
    DECLARE_DYNAMIC(WTavikOleCntrFrameWnd)

public:
    explicit WTavikOleCntrFrameWnd(COleIPFrameWnd* pInPlaceFrame);
    /// The toolbars go with it.
    ~WTavikOleCntrFrameWnd() override;

    /// Also makes the in-place frame the owner of the dock bars.
    void EnableDocking(DWORD dwDockStyle) override;
};

/// An in-place frame whose toolbars live in the container's frame.
template <class TFrame>
class WInPlaceFrame : public WToolBarOwnerFrame<WMenuKeysFrame<TFrame>>
{
public:
    /// To be called first in `OnCreateControlBars`: replaces the container's frame object, which `pMainFrame` points to
    /// before and after, by a WTavikOleCntrFrameWnd for the same window.
    void OleInitTavikToolBars(CFrameWnd*& pMainFrame);

protected:
    LRESULT OnNotifyApp(WPARAM nCode, LPARAM record) override;

    void OnSetFocus(CWnd* pOldWnd);
    DECLARE_MESSAGE_MAP()

private:
    using Base = WToolBarOwnerFrame<WMenuKeysFrame<TFrame>>;
};

extern template class TVKUI_API WMenuKeysFrame<COleIPFrameWnd>;
extern template class TVKUI_API WToolBarOwnerFrame<WMenuKeysFrame<COleIPFrameWnd>>;
extern template class TVKUI_API WInPlaceFrame<COleIPFrameWnd>;

/// The in-place frame of an embedded item.
class TVKUI_API WTavikOleIPFrameWnd : public WInPlaceFrame<COleIPFrameWnd>
{
    DECLARE_DYNAMIC(WTavikOleIPFrameWnd)
    DECLARE_MESSAGE_MAP()
};

extern template class TVKUI_API WMenuKeysFrame<COleDocIPFrameWnd>;
extern template class TVKUI_API WToolBarOwnerFrame<WMenuKeysFrame<COleDocIPFrameWnd>>;
extern template class TVKUI_API WInPlaceFrame<COleDocIPFrameWnd>;

/// The in-place frame of a document that fills its container.
class TVKUI_API WTavikOleDocIPFrameWnd : public WInPlaceFrame<COleDocIPFrameWnd>
{
    DECLARE_DYNCREATE(WTavikOleDocIPFrameWnd)

protected:
    BOOL OnQueryNewPalette();
    void OnPaletteChanged(CWnd* pFocusWnd);
    DECLARE_MESSAGE_MAP()
};
