/*
 * Drags and double-clicks captions and tabs with simulated input, and checks where the panels end
 * up. SetUp creates three: the notes on the left, the layers on the right and the shapes at the
 * bottom, which leaves the top bar empty. A drag is a press, one or more moves and a release; the
 * tests then read the panel's bar, line, sheet or floating frame. Rectangles are read again after
 * a drop, since it can move the other panels too.
 */
#include "DockingTest.h"

namespace
{

class DockDrag : public DockingTest
{
protected:
    void SetUp() override
    {
        Launch();
        CreateThree();
    }

    /// A point inside the frame, clear of every bar.
    CPoint Open() const { return CentreOf(ClientOnScreen(frame)) + CPoint(-60, -60); }
};

TEST_F(DockDrag, ACaptionDraggedToAnotherSideDocksThePanelThere)
{
    const CRect top = WindowRect(BarAt(DOCKBAR_TOP));
    // The top bar is empty and has no height, so the drop is aimed at the line where it would
    // grow.
    user.Press(CaptionOf(NOTES)).MoveTo({top.CenterPoint().x, top.top}).Release();
    EXPECT_EQ(Top(NOTES).GetDockPos(), DOCKBAR_TOP);
    EXPECT_EQ(WindowRect(BarAt(DOCKBAR_LEFT)).Width(), 0) << "the emptied bar takes no room";
    // The caption strip lies to the left of a panel in a top bar and takes 22 pixels.
    EXPECT_EQ(RectOf(NOTES).left - WindowRect(BarAt(DOCKBAR_TOP)).left, 22);
    CRect horizontal = *Obj(NOTES).GetDefaultRect(DOCKBAR_TOP);
    EXPECT_EQ(RectOf(NOTES).Height(), horizontal.Height()) << "it takes the size it has on a top bar, not a left one";

    // An empty bar has no width, but is within reach of the frame's edge where it would grow.
    const CRect client = ClientOnScreen(frame);
    // Halfway between the top and the bottom bar, so that neither of them claims the drop.
    const int y = (WindowRect(BarAt(DOCKBAR_TOP)).bottom + WindowRect(BarAt(DOCKBAR_BOTTOM)).top) / 2;
    // The left bar must be empty for the next step to mean anything. The drop then lands 3 pixels
    // inside the frame's edge, not on the bar itself.
    ASSERT_EQ(WindowRect(BarAt(DOCKBAR_LEFT)).Width(), 0);
    user.Press(CaptionOf(LAYERS)).MoveTo({client.left + 3, y}).Release();
    EXPECT_EQ(Top(LAYERS).GetDockPos(), DOCKBAR_LEFT);
}

TEST_F(DockDrag, APanelDroppedBesideAnotherSharesItsLineOrStartsANewOne)
{
    // In the middle of the layers' right half: after it, in its column.
    const CRect layers = RectOf(LAYERS);
    // In a column the halves count from top to bottom. A quarter of the height above the lower
    // edge is the middle of the second half.
    user.Press(CaptionOf(NOTES)).MoveTo({layers.CenterPoint().x, layers.bottom - layers.Height() / 4}).Release();
    ASSERT_EQ(Top(NOTES).GetDockPos(), DOCKBAR_RIGHT);
    EXPECT_EQ(Top(NOTES).GetDockLine(), Top(LAYERS).GetDockLine());
    EXPECT_GT(RectOf(NOTES).top, RectOf(LAYERS).bottom);

    // In the left tenth of the layers: a new column before theirs.
    const CRect now = RectOf(LAYERS);
    user.Press(CaptionOf(NOTES)).MoveTo({now.left + 2, now.CenterPoint().y}).Release();
    ASSERT_EQ(Top(NOTES).GetDockPos(), DOCKBAR_RIGHT);
    EXPECT_EQ(Top(NOTES).GetDockLine(), 0);
    EXPECT_EQ(Top(LAYERS).GetDockLine(), 1);
    EXPECT_LT(RectOf(NOTES).right, RectOf(LAYERS).left);
}

TEST_F(DockDrag, CtrlFloatsAPanelEvenOverABarAndEscapeLeavesItWhereItWas)
{
    const CRect before = RectOf(NOTES);
    // Escape is pressed with the button still down. The release that follows must neither drop the
    // panel nor leave the modal loop running.
    user.Press(CaptionOf(NOTES)).MoveTo(Open()).Key(VK_ESCAPE).Release();
    EXPECT_EQ(Top(NOTES).GetDockPos(), DOCKBAR_LEFT);
    EXPECT_EQ(RectOf(NOTES), before);
    EXPECT_FALSE(IsInModalLoop());

    const CPoint overLayers = CentreOf(RectOf(LAYERS));
    // Ctrl goes down in the middle of the drag, and the small move lets the drag notice it. The
    // button is released before Ctrl, because the key has to be down at the moment of the drop.
    user.Press(CaptionOf(NOTES)).MoveTo(overLayers).Hold(VK_CONTROL).MoveBy(2, 2).Release().LetGo(VK_CONTROL);
    ASSERT_EQ(Top(NOTES).GetDockPos(), DOCKBAR_FLOAT);
    ASSERT_NE(FrameOf(NOTES), nullptr);
    EXPECT_TRUE(WindowRect(FrameOf(NOTES)).PtInRect(overLayers + CPoint(2, 2)));
}

TEST_F(DockDrag, AFloatingPanelMovesWithItsFrameAndItsCaptionStaysOnTheScreen)
{
    user.Press(CaptionOf(NOTES)).MoveTo(Open()).Release();
    ASSERT_EQ(Top(NOTES).GetDockPos(), DOCKBAR_FLOAT);
    WDockingFloatFrame* pFrame = FrameOf(NOTES);
    const CRect before = WindowRect(pFrame);
    user.Press(CaptionOf(NOTES)).MoveBy(30, 20).Release();
    EXPECT_EQ(FrameOf(NOTES), pFrame) << "a move keeps the frame";
    // A floating panel keeps its size and follows the pointer exactly, by 30 across and 20 down.
    EXPECT_EQ(WindowRect(pFrame), before + CPoint(30, 20));

    // Pulls the caption up to 2 pixels below the top of the screen. A frame held 10 pixels below
    // its upper edge would end up at -8 if it simply followed, so its top has to be held at 0 or
    // below.
    user.Press(CaptionOf(NOTES)).MoveTo({before.CenterPoint().x, 2}).Release();
    EXPECT_GE(WindowRect(FrameOf(NOTES)).top, 0);
}

TEST_F(DockDrag, APanelThatRefusesASideFloatsInstead)
{
    // The new panel takes over the ID of the notes, so the old one has to go first.
    docking->DestroyDockingObject(NOTES);
    Create(RUNTIME_CLASS(RowOnlyDialog), DOCKBAR_TOP, NOTES);
    // The layers are docked on the right, a side this panel does not accept, though the pointer is
    // right over them.
    user.Press(CaptionOf(NOTES)).MoveTo(CentreOf(RectOf(LAYERS))).Release();
    EXPECT_EQ(Top(NOTES).GetDockPos(), DOCKBAR_FLOAT);
}

TEST_F(DockDrag, DoubleClicksFloatAPanelAndDockItBackAtItsSide)
{
    user.DoubleClick(CaptionOf(LAYERS));
    ASSERT_EQ(Top(LAYERS).GetDockPos(), DOCKBAR_FLOAT);
    // The side it came from is remembered, and the second double-click docks it there again.
    EXPECT_EQ(Top(LAYERS).GetPrevDockPos(), DOCKBAR_RIGHT);
    EXPECT_EQ(WindowRect(BarAt(DOCKBAR_RIGHT)).Width(), 0);
    // The handle is kept because FrameOf gives null once the panel is docked. With it, the test
    // can tell that the frame window was really destroyed.
    const HWND hFrame = FrameOf(LAYERS)->m_hWnd;

    user.DoubleClick(CaptionOf(LAYERS));
    EXPECT_EQ(Top(LAYERS).GetDockPos(), DOCKBAR_RIGHT);
    EXPECT_EQ(FrameOf(LAYERS), nullptr);
    EXPECT_FALSE(::IsWindow(hFrame));
}

TEST_F(DockDrag, APageDroppedOnItsOwnSheetOrNearItStaysOrGetsASheetOfItsOwn)
{
    WTavikDockObj* pSheet = &Top(SHAPES);
    // Dropping a page in the middle of its own sheet must change nothing: the same sheet object,
    // still with its one page.
    user.Press(TabOf(SHAPES)).MoveTo(CentreOf(RectOf(SHAPES))).Release();
    EXPECT_EQ(&Top(SHAPES), pSheet);
    EXPECT_EQ(pSheet->GetItemCount(), 1);

    // Merged, then dropped in the right tenth of the sheet: a sheet of its own beside it.
    user.Press(TabOf(LAYERS)).MoveTo(CentreOf(RectOf(SHAPES))).Release();
    ASSERT_EQ(&Top(LAYERS), pSheet);
    const CRect sheet = RectOf(SHAPES);
    // 3 pixels from the right edge is in the right tenth, which means beside the sheet and not
    // into it. The two pages end up as two sheets with one page each, in the same bar.
    user.Press(TabOf(LAYERS)).MoveTo({sheet.right - 3, sheet.CenterPoint().y}).Release();
    ASSERT_NE(&Top(LAYERS), pSheet);
    EXPECT_EQ(Top(LAYERS).GetDockPos(), DOCKBAR_BOTTOM);
    EXPECT_EQ(Top(LAYERS).GetItemCount(), 1);
    EXPECT_EQ(pSheet->GetItemCount(), 1);
}

TEST_F(DockDrag, APageWhoseNewSheetCannotBeMadeStaysInItsOwn)
{
    docking->DestroyDockingObject(SHAPES);
    Create(RUNTIME_CLASS(FragilePage), DOCKBAR_BOTTOM, SHAPES);
    WTavikDockObj* pSheet = &Top(SHAPES);
    const CRect top = WindowRect(BarAt(DOCKBAR_TOP));
    // Makes the creation of a sheet fail from here on. The flag is static and outlives this test,
    // so it is cleared again below.
    FragileSheet::bFail = true;
    // Torn out to float, then to the empty top bar: both need a new sheet of its own.
    for (const CPoint drop : {Open(), CPoint(top.CenterPoint().x, top.top)})
    {
        user.Press(TabOf(SHAPES)).MoveTo(drop).Release();
        // The page has to return to the very sheet it was torn from, not to a replacement.
        ASSERT_EQ(&Top(SHAPES), pSheet);
        EXPECT_EQ(pSheet->GetDockPos(), DOCKBAR_BOTTOM);
        EXPECT_EQ(pSheet->GetItemCount(), 1);
        EXPECT_TRUE(Obj(SHAPES).HasWindow()) << "its page is shown again";
    }
    FragileSheet::bFail = false;
    // The failed attempts may leave nothing behind: no object in the top bar, and no array of
    // windows in the floating one.
    EXPECT_TRUE(BarAt(DOCKBAR_TOP).NoDockObjects());
    EXPECT_EQ(BarAt(DOCKBAR_FLOAT).GetDockObjArray(DOCKTYPE_WINDOWS), nullptr);
}

TEST_F(DockDrag, TheOtherButtonCancelsADragAndItsReleaseOpensNoMenu)
{
    const CRect before = RectOf(NOTES);
    // The pointer is taken to a tab on purpose, because a right click there would otherwise open
    // the tab's menu. The right button ends the drag instead, and the notes stay docked on the
    // left.
    user.Press(CaptionOf(NOTES)).MoveTo(TabOf(LAYERS)).Press(TabOf(LAYERS), MouseButton::Right).Release();
    EXPECT_FALSE(IsInModalLoop()) << "the tab's menu is not open";
    EXPECT_EQ(Top(NOTES).GetDockPos(), DOCKBAR_LEFT);
    EXPECT_EQ(RectOf(NOTES), before);
}

} // namespace
