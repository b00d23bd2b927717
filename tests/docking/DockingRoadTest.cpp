#include "DockingTest.h"

namespace
{

class DockingRoad : public DockingTest
{
protected:
    void SetUp() override
    {
        Launch();
        CreateThree();
    }

    static int Thickness(const WTavikDockBar& bar, DockBarPos pos)
    {
        const CRect rect = WindowRect(bar);
        return IsHorizontalPos(pos) ? rect.Height() : rect.Width();
    }
};

TEST_F(DockingRoad, PanelsAreCreatedWhereTheHostAsks)
{
    EXPECT_EQ(Top(NOTES).GetDockPos(), DOCKBAR_LEFT);
    EXPECT_EQ(Top(SHAPES).GetDockPos(), DOCKBAR_BOTTOM);
    EXPECT_EQ(Top(LAYERS).GetDockPos(), DOCKBAR_RIGHT);
    EXPECT_EQ(Top(SHAPES).GetObjWnd()->GetRuntimeClass(), RUNTIME_CLASS(WTavikDockPSheet))
        << "a page stands in a sheet";
    EXPECT_TRUE(Wnd(NOTES).IsWindowVisible());
    EXPECT_TRUE(Wnd(SHAPES).IsWindowVisible());
    EXPECT_TRUE(Wnd(LAYERS).IsWindowVisible());
    // The notes show at the left, in a column that begins after its caption strip.
    EXPECT_EQ(RectOf(NOTES).top - WindowRect(BarAt(DOCKBAR_LEFT)).top, 22);
    EXPECT_EQ(RectOf(NOTES).left - WindowRect(BarAt(DOCKBAR_LEFT)).left, 4);
}

TEST_F(DockingRoad, EnterAndEscapeInADockedDialogLeaveItShown)
{
    user.Click(CentreOf(WindowRect(Wnd(NOTES).GetDlgItem(IDC_TEST_TEXT)))).Type("ab");
    user.Key(VK_ESCAPE).Key(VK_RETURN);
    EXPECT_TRUE(Wnd(NOTES).IsWindowVisible());
    EXPECT_EQ(TextOf(Wnd(NOTES).GetDlgItem(IDC_TEST_TEXT)).substr(0, 2), "ab");
}

TEST_F(DockingRoad, PanelsAreMergedIntoTabsTornOutResizedAndMinimised)
{
    // A tab dropped in the middle of another sheet joins it; the emptied sheet goes, and its bar takes no room.
    user.Press(TabOf(SHAPES)).MoveTo(CentreOf(RectOf(LAYERS))).Release();
    ASSERT_EQ(&Top(SHAPES), &Top(LAYERS));
    EXPECT_EQ(Top(SHAPES).GetItemCount(), 2);
    EXPECT_EQ(Thickness(BarAt(DOCKBAR_BOTTOM), DOCKBAR_BOTTOM), 0);

    // Torn out to the open screen, a tab floats as a sheet of its own.
    const CPoint open = CentreOf(ClientOnScreen(frame));
    user.Press(TabOf(LAYERS)).MoveTo(open).Release();
    ASSERT_EQ(Top(LAYERS).GetDockPos(), DOCKBAR_FLOAT);
    ASSERT_NE(FrameOf(LAYERS), nullptr);
    EXPECT_TRUE(FrameOf(LAYERS)->IsWindowVisible());
    EXPECT_TRUE(Wnd(LAYERS).IsWindowVisible());
    EXPECT_EQ(Top(SHAPES).GetItemCount(), 1);

    // The left bar's inner edge follows the mouse, and widens the notes.
    const CRect notes = RectOf(NOTES);
    const CRect left = WindowRect(BarAt(DOCKBAR_LEFT));
    user.Press({left.right - 2, left.CenterPoint().y}).MoveTo({left.right + 40, left.CenterPoint().y}).Release();
    EXPECT_EQ(WindowRect(BarAt(DOCKBAR_LEFT)).right, left.right + 40);
    EXPECT_EQ(RectOf(NOTES).Width(), notes.Width() + 40);

    // Minimised, the right bar keeps only the sheet's tab strip; a click on the tab restores it.
    const int nRight = Thickness(BarAt(DOCKBAR_RIGHT), DOCKBAR_RIGHT);
    user.Click(ClientOnScreen(BarAt(DOCKBAR_RIGHT), BarAt(DOCKBAR_RIGHT).GetBarMinButtonRect()).CenterPoint());
    EXPECT_TRUE(BarAt(DOCKBAR_RIGHT).IsBarMinimized());
    EXPECT_EQ(Thickness(BarAt(DOCKBAR_RIGHT), DOCKBAR_RIGHT), 2 + 2 + 22 + 2);
    EXPECT_TRUE(Top(SHAPES).GetObjWnd()->IsWindowVisible());
    EXPECT_FALSE(Wnd(SHAPES).IsWindowVisible());
    user.Click(TabOf(SHAPES));
    EXPECT_FALSE(BarAt(DOCKBAR_RIGHT).IsBarMinimized());
    EXPECT_EQ(Thickness(BarAt(DOCKBAR_RIGHT), DOCKBAR_RIGHT), nRight);
    EXPECT_TRUE(Wnd(SHAPES).IsWindowVisible());
}

TEST_F(DockingRoad, ThreeRestartsInARowGiveTheSameWindows)
{
    user.Press(TabOf(LAYERS)).MoveTo(CentreOf(ClientOnScreen(frame))).Release();
    ASSERT_EQ(Top(LAYERS).GetDockPos(), DOCKBAR_FLOAT);
    user.Click(ClientOnScreen(BarAt(DOCKBAR_BOTTOM), BarAt(DOCKBAR_BOTTOM).GetBarMinButtonRect()).CenterPoint());
    ASSERT_TRUE(BarAt(DOCKBAR_BOTTOM).IsBarMinimized());

    const std::map<int, CRect> before = Arrangement();
    ASSERT_EQ(before.size(), 4u);
    for (int nRestart = 1; nRestart <= 3; ++nRestart)
    {
        Restart();
        ASSERT_TRUE(bLoaded);
        EXPECT_EQ(Arrangement(), before) << "restart " << nRestart;
        EXPECT_TRUE(Wnd(NOTES).IsWindowVisible()) << "restart " << nRestart;
        EXPECT_TRUE(Wnd(LAYERS).IsWindowVisible()) << "restart " << nRestart;
        EXPECT_TRUE(BarAt(DOCKBAR_BOTTOM).IsBarMinimized());
    }
    // What the minimised bar remembers is the size the shapes had.
    user.Click(ClientOnScreen(BarAt(DOCKBAR_BOTTOM), BarAt(DOCKBAR_BOTTOM).GetBarMinButtonRect()).CenterPoint());
    EXPECT_GT(RectOf(SHAPES).Height(), 40);
}

} // namespace
