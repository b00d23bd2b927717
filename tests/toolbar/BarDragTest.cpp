/*
 * Drags bars by their grippers and checks where they land: at a side, along a row, or floating in
 * a frame of their own. The fixture collects the names of the sounds played, so a test can also
 * tell how many times a bar was docked or undocked. Pictures of the pane show whether the drag
 * outline is on the screen. They are compared inside WaitUntil, because drawing may lag behind the
 * input.
 */
#include "host/HostTest.h"

#include <tvkctl/sounds/Sounds.h>
#include <tvkfwk/bars/DockBar.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace
{

class BarDrag : public HostTest
{
protected:
    BarDrag()
    {
        // The observer holds a pointer to this fixture, so the destructor has to replace it before
        // sounds is destroyed.
        PLXUISetSoundObserver([this](const char* pszEvent) { sounds.push_back(pszEvent); });
    }
    ~BarDrag() override { PLXUISetSoundObserver({}); }

    CRect DockBarRect(DockPosition side) const { return WindowRect(WTavikToolBar::GetDockBar(frame, side)); }
    CPoint Side(DockPosition side) const { return CentreOf(DockBarRect(side)); }
    Picture PaneOnScreen() const { return Picture::OfScreen(WindowRect(frame->GetDlgItem(AFX_IDW_PANE_FIRST))); }

    std::vector<std::string> sounds;
};

TEST_F(BarDrag, ABarGoesToEachSideAndStillWorksThere)
{
    Launch();
    // A bar starts at the top, so with the top last each of the four drags changes the side and
    // plays one sound.
    for (const DockPosition side : {DOCKPOS_LEFT, DOCKPOS_BOTTOM, DOCKPOS_RIGHT, DOCKPOS_TOP})
    {
        SCOPED_TRACE(side);
        user.Drag(GripperOf("Standard"), Side(side));
        ASSERT_EQ(Bar("Standard").GetDockPosition(), side);
        EXPECT_TRUE(DockBarRect(side).PtInRect(ButtonOf(CMD_PASTE)));
        // On a vertical side the buttons stand below each other and share a left edge; in a row
        // they do not.
        EXPECT_EQ(RectOf(CMD_NEW).left == RectOf(CMD_PASTE).left, IsVerticalPosition(side));
        user.Click(ButtonOf(CMD_PASTE));
    }
    EXPECT_EQ(frame->commands, std::vector<UINT>(4, CMD_PASTE));
    EXPECT_EQ(sounds, std::vector<std::string>(4, "ToolbarDock"));
}

TEST_F(BarDrag, ABarSlidesAlongItsRowAndJoinsAnother)
{
    Launch();
    const CRect before = WindowRect(Bar("Format"));
    user.Press(GripperOf("Format")).MoveBy(300, 0).Release();
    EXPECT_EQ(WindowRect(Bar("Format")), before + CSize(300, 0));

    user.Press(GripperOf("Format")).MoveBy(0, -before.Height()).Release();
    EXPECT_EQ(WindowRect(Bar("Format")).TopLeft(), CPoint(before.left + 300, WindowRect(Bar("Standard")).top));
    // With both bars in one row the dock bar is lower than a single bar, which two rows could not
    // be.
    EXPECT_LT(DockBarRect(DOCKPOS_TOP).Height(), before.Height());
}

TEST_F(BarDrag, ABarFloatsMovesAndDocksBackByDoubleClick)
{
    Launch();
    // Moves the bar away from its first place, so that docking back to this very spot shows that
    // the spot was remembered.
    user.Press(GripperOf("Format")).MoveBy(200, 0).Release();
    const CRect docked = WindowRect(Bar("Format"));

    user.Drag(GripperOf("Format"), CentreOf(frame));
    const HWND hFloating = FindWindowTitled("Format");
    ASSERT_TRUE(hFloating);
    EXPECT_TRUE(WindowRect(hFloating).PtInRect(CentreOf(frame)));

    const CRect moved = WindowRect(hFloating) + CSize(40, 60);
    user.Press(GripperOf("Format")).MoveBy(40, 60).Release();
    EXPECT_EQ(WindowRect(hFloating), moved);

    user.DoubleClick(GripperOf("Format"));
    EXPECT_EQ(WindowRect(Bar("Format")), docked);
    EXPECT_FALSE(::IsWindow(hFloating));

    user.DoubleClick(GripperOf("Format"));
    EXPECT_EQ(WindowRect(FindWindowTitled("Format")), moved);
    // Five gestures give four sounds: the slide docks, the drag undocks, moving the floating frame
    // is silent, and the two double clicks dock and undock.
    EXPECT_THAT(sounds, ElementsAre("ToolbarDock", "ToolbarUndock", "ToolbarDock", "ToolbarUndock"));
}

TEST_F(BarDrag, TheFloatingOutlineIsTheFrameTheBarGets)
{
    Launch();
    const CRect pane = WindowRect(frame->GetDlgItem(AFX_IDW_PANE_FIRST));
    const COLORREF paper = ::GetSysColor(COLOR_WINDOW);
    for (const BOOL bCaptions : {TRUE, FALSE})
    {
        SCOPED_TRACE(bCaptions);
        WTavikToolBar::SetCaptionsOn(frame, bCaptions);
        user.Press(GripperOf("Format")).MoveTo(CentreOf(pane));
        // The bare pane is all paper colour, so a count below its area means that the outline has
        // been drawn.
        ASSERT_TRUE(WaitUntil([&] { return PaneOnScreen().Count(paper) < pane.Width() * pane.Height(); }));
        // The outline lies one pixel inside the frame.
        CRect outline = CRect(PaneOnScreen().BoundsOfAllBut(paper)) + pane.TopLeft();
        // An outline found at 301 to 399, for example, stands for a frame from 300 to 400.
        outline.InflateRect(1, 1);
        user.Release();

        ASSERT_TRUE(Bar("Format").IsFloating());
        EXPECT_EQ(WindowRect(Bar("Format").GetParentFrame()), outline);
        // Docks the bar again, so that the second round also starts from a docked bar.
        user.DoubleClick(GripperOf("Format"));
    }
}

TEST_F(BarDrag, ABarThatWasNeverDockedGoesToTheTop)
{
    // Starting out afloat, "Format" has no docked place to go back to.
    bars[1].nFlags |= BARSTATE_FLOATING;
    Launch();
    user.DoubleClick(GripperOf("Format"));
    EXPECT_EQ(Bar("Format").GetDockPosition(), DOCKPOS_TOP);
    EXPECT_GT(WindowRect(Bar("Format")).top, WindowRect(Bar("Standard")).top);
}

TEST_F(BarDrag, ACancelledDragLeavesTheBarAndTheScreenAsTheyWere)
{
    Launch();
    const CRect before = WindowRect(Bar("Standard"));
    const Picture clean = PaneOnScreen();
    const std::function<void()> interruptions[] = {
        [&] { user.Key(VK_ESCAPE); },
        [&] { user.Press(CentreOf(frame), MouseButton::Right); },
        [&] { Start([] { ::ReleaseCapture(); }); },
    };
    for (const auto& interrupt : interruptions)
    {
        user.Press(GripperOf("Standard")).MoveTo(CentreOf(frame));
        // Waits for the outline to appear; otherwise the later comparison with clean could succeed
        // without anything having been wiped away.
        ASSERT_TRUE(WaitUntil([&] { return PaneOnScreen() != clean; }));
        interrupt();
        EXPECT_FALSE(IsInModalLoop());
        // Also lets go of the right button that the second interruption pressed.
        user.Release();
        EXPECT_EQ(WindowRect(Bar("Standard")), before);
        EXPECT_TRUE(WaitUntil([&] { return PaneOnScreen() == clean; }));
    }

    user.Click(GripperOf("Standard"));
    EXPECT_EQ(WindowRect(Bar("Standard")), before);
    EXPECT_THAT(sounds, IsEmpty());
}

TEST_F(BarDrag, ADragRefusedBecauseTheMouseIsTakenDoesNotBlockTheNext)
{
    Launch();
    // The frame already has the capture, so StartDrag has to give up without taking it.
    frame->SetCapture();
    Bar("Standard").StartDrag(GripperOf("Standard"));
    EXPECT_EQ(::GetCapture(), frame->m_hWnd);
    ::ReleaseCapture();
    // Windows lets one window at a time be locked, so this call succeeds only if the refused drag
    // left no lock behind.
    EXPECT_TRUE(::LockWindowUpdate(*frame)) << "the desktop is still locked";
    ::LockWindowUpdate(nullptr);

    user.Drag(GripperOf("Standard"), CentreOf(frame));
    EXPECT_TRUE(Bar("Standard").IsFloating());
}

TEST_F(BarDrag, ControlFloatsABarOverADockBarOnlyWhileItIsHeld)
{
    Launch();
    // Key presses Control and lets it go before the mouse button is released, so the bar still
    // docks.
    user.Press(GripperOf("Format")).MoveTo(Side(DOCKPOS_LEFT)).Key(VK_CONTROL).Release();
    EXPECT_EQ(Bar("Format").GetDockPosition(), DOCKPOS_LEFT);

    // Here Control is still down at the release, which is what counts; LetGoOfAll comes
    // afterwards.
    user.Press(GripperOf("Format")).MoveTo(Side(DOCKPOS_TOP)).Hold(VK_CONTROL).Release().LetGoOfAll();
    EXPECT_TRUE(Bar("Format").IsFloating());
}

TEST_F(BarDrag, StylesAndSwitchesKeepABarFromPlaces)
{
    bars[1].nFlags |= BARSTYLE_NO_VERTICAL_DOCK;
    Launch();
    // The left side is a vertical one, which the style forbids, so the bar floats where it is
    // dropped.
    user.Drag(GripperOf("Format"), Side(DOCKPOS_LEFT));
    EXPECT_TRUE(Bar("Format").IsFloating());

    WTavikToolBar::DisableDocking(TRUE);
    const CPoint edge = PointIn(Bar("Standard"), {3, 12});
    user.Drag(edge, CentreOf(frame)).DoubleClick(edge);
    EXPECT_EQ(Bar("Standard").GetDockPosition(), DOCKPOS_TOP);
}

TEST_F(BarDrag, FloatingAndDockingLeakNothing)
{
    Launch();
    // Reserved beforehand, so that recording sounds and notifications needs no new memory inside
    // the measured round.
    sounds.reserve(16);
    frame->notifications.reserve(128);
    const auto floatAndDock = [&] {
        user.Drag(GripperOf("Standard"), CentreOf(frame));
        user.DoubleClick(GripperOf("Standard"));
    };
    // The number of GDI objects stands still only after the second round.
    floatAndDock();
    EXPECT_TRUE(LeakCheck::Around(floatAndDock));
}

} // namespace
