/*
 * Docks, floats, hides and destroys simple bars in a frame and measures the room they take from a
 * pane in the middle. PlainBar supplies a fixed size and records the frame for which it was last
 * updated; the frame's layout does the placing. Most tests need a layout to have run before they
 * measure, either within Start or through RecalcLayout.
 */
#include "rig/UiTest.h"

#include <tvkfwk/frames/MiniFrameWnd.h>

namespace
{

/// A bar of 100 by 30 pixels, turned on the left and right.
class PlainBar : public CControlBar
{
public:
    void Create(CFrameWnd* pFrame, DWORD dwStyle, UINT nID = AFX_IDW_TOOLBAR)
    {
        // The rectangle is empty because the size comes from CalcFixedLayout when the frame lays
        // out its bars.
        CWnd::Create(nullptr, "Plain", WS_CHILD | WS_VISIBLE | dwStyle, CRect(), pFrame, nID);
        EnableDocking(CBRS_ALIGN_ANY);
    }

    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override
    {
        // Length comes first and thickness second, then Orient swaps them for a vertical bar: 100
        // by 30 turns into 30 by 100. A stretched bar asks for STRETCHED_LENGTH instead of 100.
        return LayoutAxis(bHorz).Orient(CSize(bStretch ? STRETCHED_LENGTH : 100, 30));
    }

    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL) override { pLastTarget = pTarget; }

    CFrameWnd* pLastTarget = nullptr;
};

class ControlBars : public UiTest
{
protected:
    void SetUp() override
    {
        frame->Create(nullptr, "Frame", WS_OVERLAPPEDWINDOW, CRect(100, 100, 700, 500));
        pane.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(), frame, AFX_IDW_PANE_FIRST);
        // The status bar is made without CBRS_HIDE_INPLACE and the tool bar with it. The preview
        // test needs that difference.
        status.Create(frame, CBRS_ALIGN_BOTTOM, AFX_IDW_STATUS_BAR);
        frame->EnableDocking(CBRS_ALIGN_ANY);
        bar.Create(frame, CBRS_HIDE_INPLACE);
        frame->DockControlBar(&bar);
        Show(frame);
    }

    void TearDown() override
    {
        // The bars and the pane are members, so their objects still exist while the frame destroys
        // their windows.
        UiTest::TearDown();
        frame->DestroyWindow();
    }

    /// What the bars take of each side of the frame, the status bar aside.
    CRect Margins() const
    {
        const CRect client = ClientOnScreen(frame);
        const CRect middle = WindowRect(pane);
        return {middle.left - client.left, middle.top - client.top, client.right - middle.right,
                WindowRect(status).top - middle.bottom};
    }

    CFrameWnd* frame = new CFrameWnd;
    CWnd pane;
    PlainBar status;
    PlainBar bar;
};

TEST_F(ControlBars, OnlyTheSideThatHoldsABarTakesRoomFromThePane)
{
    // The margins are left, top, right and bottom. The bar is 30 thick but takes 28, as two pixels
    // are overlapped.
    const std::pair<UINT, CRect> sides[] = {{AFX_IDW_DOCKBAR_LEFT, {28, 0, 0, 0}},
                                            {AFX_IDW_DOCKBAR_TOP, {0, 28, 0, 0}},
                                            {AFX_IDW_DOCKBAR_RIGHT, {0, 0, 28, 0}},
                                            {AFX_IDW_DOCKBAR_BOTTOM, {0, 0, 0, 28}}};
    for (const auto& [nSide, margins] : sides)
    {
        // The bar moves from side to side, so each step also shows that the side it left gave its
        // room back.
        Start([&] { frame->DockControlBar(&bar, nSide); });
        EXPECT_EQ(Margins(), margins);
    }
    Start([&] { bar.DestroyWindow(); });
    EXPECT_EQ(Margins(), CRect());
}

TEST_F(ControlBars, ADelayedHideWaitsForTheLayout)
{
    // The last argument delays the change: IsVisible answers with the new state at once, while the
    // window stays on screen until the next layout.
    frame->ShowControlBar(&bar, FALSE, TRUE);
    EXPECT_FALSE(bar.IsVisible());
    EXPECT_TRUE(bar.IsWindowVisible());

    frame->RecalcLayout();
    EXPECT_FALSE(bar.IsWindowVisible());
    EXPECT_EQ(Margins(), CRect());
}

TEST_F(ControlBars, AFloatingFrameFitsItsBarHidesItOnCloseAndGoesWhenItLeaves)
{
    Start([&] { frame->FloatControlBar(&bar, {300, 300}); });
    const HWND hFloating = FindWindowTitled("Plain");
    ASSERT_TRUE(hFloating);
    EXPECT_EQ(WindowRect(hFloating).TopLeft(), CPoint(300, 300));
    // The bar's 100 by 30 less two pixels on each side.
    EXPECT_EQ(ClientOnScreen(hFloating).Size(), CSize(96, 26));

    // Cleared so that the value below can only come from an update made while the bar floats. The
    // target must be the main frame, not the small frame around the bar.
    bar.pLastTarget = nullptr;
    user.Click(CentreOf(bar));
    EXPECT_EQ(::GetActiveWindow(), frame->m_hWnd);
    EXPECT_EQ(bar.pLastTarget, frame);

    frame->EnableWindow(FALSE);
    EXPECT_FALSE(::IsWindowEnabled(hFloating));
    frame->EnableWindow();

    ::SendMessage(hFloating, WM_CLOSE, 0, 0);
    // Closing only hides, so the handle stays valid and the frame can be shown again. It is
    // docking that empties the frame and makes it go.
    EXPECT_FALSE(bar.IsVisible());
    EXPECT_FALSE(::IsWindowVisible(hFloating));
    Start([&] { frame->ShowControlBar(&bar, TRUE, TRUE); });
    EXPECT_TRUE(bar.IsWindowVisible());

    frame->DockControlBar(&bar);
    EXPECT_FALSE(::IsWindow(hFloating));
}

TEST_F(ControlBars, AFloatingBarThatIsDestroyedTakesItsFrameWithIt)
{
    EXPECT_TRUE(LeakCheck::Around([&] {
        // The bar lives inside the checked block and is destroyed there, so what would remain at
        // the end is the floating frame.
        PlainBar floating;
        floating.Create(frame, 0);
        frame->FloatControlBar(&floating, {300, 300});
        floating.DestroyWindow();
        Settle();
    }));
}

TEST_F(ControlBars, APreviewBringsBackOnlyTheBarsThatItHid)
{
    PlainBar hidden;
    hidden.Create(frame, CBRS_HIDE_INPLACE);
    frame->DockControlBar(&hidden);
    // Already hidden before the preview, this bar has the same style as the other. It shows that
    // the way back follows what was visible, not the style.
    frame->ShowControlBar(&hidden, FALSE, FALSE);
    frame->FloatControlBar(&bar, {300, 300});

    CPrintPreviewState state;
    frame->OnSetPreviewMode(TRUE, &state);
    EXPECT_FALSE(FindWindowTitled("Plain"));
    // Without CBRS_HIDE_INPLACE a bar stays on screen during the preview.
    EXPECT_TRUE(status.IsWindowVisible());

    frame->OnSetPreviewMode(FALSE, &state);
    EXPECT_TRUE(bar.IsWindowVisible());
    EXPECT_FALSE(hidden.IsWindowVisible());
}

} // namespace
