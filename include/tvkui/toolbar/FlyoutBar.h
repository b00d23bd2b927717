#pragma once

#include <tvkui/toolbar/ToolBar.h>

#include <tvkfwk/windows/DeferredDeletion.h>

/// The bits of WTavikToolBar::LaunchFlyout.
inline constexpr UINT FLYOUT_HORIZONTAL = 0x1;   ///< A row instead of a column.
inline constexpr UINT FLYOUT_PIANO = 0x2;        ///< A sweep starts at once, as if the mouse had been pressed there.
inline constexpr UINT FLYOUT_AUTO_DESTROY = 0x4; ///< It closes when it loses the focus; its frame stays on top.

/// A bar of the default layout's items, opened as a flyout. The user tears it off by its gripper: the bar that it
/// stands for is then shown where the flyout was dropped. The library makes and deletes flyouts; a host only looks at
/// the open one (WTavikToolBar::GetFlyoutBar).
class TVKUI_API WFlyoutBar : public WTavikToolBar
{
    DECLARE_DYNAMIC(WFlyoutBar)

public:
    WFlyoutBar();
    ~WFlyoutBar() override;

    /// While set, a request to close waits; clearing it closes a flyout that was asked to meanwhile.
    void SetDelayDelete(BOOL bDelay);

    /// Whether the flyout closes when it loses the focus. Otherwise only DestroyFlyout closes it.
    void SetAutoDestroy(BOOL bAutoDestroy) { m_bAutoDestroy = bAutoDestroy; }
    BOOL IsAutoDestroy() const { return m_bAutoDestroy; }

    /// Whether its floating frame stays above other applications' windows.
    void SetCreateWithTopMostFrame(BOOL bTopMost) { m_bTopMostFrame = bTopMost; }
    BOOL CreateWithTopMostFrame() const { return m_bTopMostFrame; }

    /// The bar of the frame that the flyout stands for.
    void SetToolbarID(UINT nID) { m_nToolbarID = nID; }
    UINT GetToolbarID() const { return m_nToolbarID; }

    void SetLeftGripper(BOOL bLeft) { m_bLeftGripper = bLeft; }

    /// A press on an item continues as a sweep on the bar of the flyout's button, when that bar slides.
    void FlyoutLButtonDown(UINT nFlags, CPoint pt) { OnLButtonDown(nFlags, pt); }

    BOOL TrackPianoEffect() override;
    /// A flyout shows the items of another bar and goes away again: it takes no drops.
    BOOL IsDataAcceptable(COleDataObject* /*pDataObject*/) override { return FALSE; }
    BOOL ShowGripper(BOOL bTopEdge, DockPosition position) const override;

    /// Makes the window as a child of the frame, without registering the bar there.
    BOOL CreateFlyoutWindow(CFrameWnd* pFrame);

    /// Closes the window at once and frees the object once none of its handlers runs any more.
    void Close();

    BOOL IsDelayDelete() const { return m_bDelayDelete; }
    void SetDeletePending() { m_bDeletePending = TRUE; }

    /// Puts freeing the object off while it is at work for a caller. The object may be gone when the scope ends.
    DeferredDeletion& Deletion() { return m_deletion; }

protected:
    void EndDrag() override;
    BOOL Track() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void PostNcDestroy() override;

    void OnKillFocus(CWnd* pNewWnd);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    LRESULT OnNcHitTest(CPoint pt);
    void OnLButtonDown(UINT nFlags, CPoint pt);
    void OnContextMenu(CWnd* pWnd, CPoint ptScreen);
    DECLARE_MESSAGE_MAP()

private:
    /// A scope of one of the flyout's modal loops.
    class DelayScope;

    void GiveFocusToFrame();

    BOOL m_bDelayDelete = FALSE;
    BOOL m_bDeletePending = FALSE;
    BOOL m_bLeftGripper = FALSE;
    BOOL m_bAutoDestroy = TRUE;
    BOOL m_bTopMostFrame = FALSE;
    UINT m_nToolbarID = 0;
    DeferredDeletion m_deletion;
};

/// The flyout of a single item, which has no bar of its own to tear off to.
class TVKUI_API WFlyoutBuddyBar : public WFlyoutBar
{
    DECLARE_DYNAMIC(WFlyoutBuddyBar)

public:
    void StartDrag(CPoint /*ptScreen*/) override {}
    BOOL ShowGripper(BOOL /*bTopEdge*/, DockPosition /*position*/) const override { return FALSE; }
};
