#pragma once

#include <tvkfwk/frames/FrameWnd.h>

#include <memory>

class COleIPFrameWnd;

/// Stands for the frame window of a container, so that an in-place frame can keep control bars in it.
///
/// The window is only attached: its messages go on to the container, and it outlives this object.
class TVKFWK_API COleCntrFrameWnd : public CFrameWnd
{
    DECLARE_DYNAMIC(COleCntrFrameWnd)

public:
    explicit COleCntrFrameWnd(COleIPFrameWnd* pInPlaceFrame);
    /// Destroys the bars and lets go of the window.
    ~COleCntrFrameWnd() override;

    COleIPFrameWnd* GetInPlaceFrame() const { return m_pInPlaceFrame; }

    /// Commands are the in-place frame's.
    BOOL OnCmdMsg(MappedMessage& message) override;
    /// Does the frame's idle work, for which no message arrives.
    void Idle(BOOL bDisableIfNoHandler);

protected:
    /// Lays the bars out, leaves the container's own children alone, and has the in-place frame take its place.
    void LayOutChildren() override;

private:
    COleIPFrameWnd* m_pInPlaceFrame;
    CRect m_freeArea;
};

/// The frame of a document that is edited inside a container's window. Its bars go into the container's frame.
class TVKFWK_API COleIPFrameWnd : public CFrameWnd
{
    DECLARE_DYNCREATE(COleIPFrameWnd)

public:
    /// Creates the frame over `itemRect` in the container's client area, has it create its bars, shows it and gives it
    /// the focus. It is the application's active window until it is destroyed. On failure the object has deleted
    /// itself.
    BOOL ActivateInPlace(HWND hContainerFrame, const CRect& itemRect, CCreateContext* pContext = nullptr);
    /// The container's frame, to be laid out again when it changes its size; null while not active in place.
    CFrameWnd* GetMainFrame() const { return m_pMainFrame.get(); }

    /// Where the frame goes, given what the bars leave of the container: by default over the item, clear of the bars.
    virtual CRect GetPlaceInContainer(const CRect& freeArea) const;
    CWnd* GetMessageBar() override;

protected:
    /// Creates the bars that go into the container's frame. FALSE fails the activation.
    virtual BOOL OnCreateControlBars(CFrameWnd* pWndFrame);

    void OnDestroy();
    LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    std::unique_ptr<COleCntrFrameWnd> m_pMainFrame;

private:
    CRect m_itemRect;
};

/// An in-place frame that fills all that its bars leave of the container.
class TVKFWK_API COleDocIPFrameWnd : public COleIPFrameWnd
{
    DECLARE_DYNCREATE(COleDocIPFrameWnd)

public:
    CRect GetPlaceInContainer(const CRect& freeArea) const override { return freeArea; }
};
