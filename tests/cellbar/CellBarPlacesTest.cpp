/*
 * Moves a cell bar about with the mouse and checks where it ends up: docked on a side, floating in
 * its own frame, resized, hidden, or brought back by a restart. A test starts with the bar that
 * SetUp opens and works on the real screen, so positions are compared in screen coordinates. The
 * helpers read the windows at the moment of the call, because each drop moves the bar and the dock
 * bars with it. Copies of rectangles are taken first where a later state is compared with an
 * earlier one.
 */
#include "CellBarTest.h"

namespace
{

class CellBarPlaces : public CellBarTest
{
protected:
    void SetUp() override { Open(); }

    // Needs a floating frame, so it is called only after the bar has floated.
    CRect Floating() const { return WindowRect(bar->GetFloatingFrame()); }

    /// Drags the bar's handle to a point and lets go.
    void DragTo(CPoint target) { user.Press(Handle()).MoveTo(target).Release(); }

    // The centre of the client area is far from all four sides, so a drop there docks nowhere.
    void Float() { DragTo(CentreOf(FrameClient())); }
};

TEST_F(CellBarPlaces, ADragDocksTheBarOnEverySideAtTheOuterEdge)
{
    // Each target is found once the bar has left its last place, which the dock bars have moved into.
    struct Side
    {
        DockPos position;
        // A function and not a point, so that it is worked out just before the drag, when the side
        // before has already changed the layout.
        std::function<CPoint()> target;
        // Picks the edge to compare, so that one line in the loop serves all four sides.
        LONG RECT::*pEdge;
    };
    const auto centre = [&] { return FrameClient().CenterPoint(); };
    const Side sides[] = {
        {DOCKPOS_LEFT, [&] { return CPoint(DockBarRect(AFX_IDW_DOCKBAR_LEFT).left + 3, centre().y); }, &RECT::left},
        {DOCKPOS_TOP, [&] { return CPoint(centre().x, DockBarRect(AFX_IDW_DOCKBAR_TOP).top + 3); }, &RECT::top},
        {DOCKPOS_RIGHT, [&] { return CPoint(DockBarRect(AFX_IDW_DOCKBAR_RIGHT).right + 3, centre().y); }, &RECT::right},
        {DOCKPOS_BOTTOM, [&] { return CPoint(centre().x, DockBarRect(AFX_IDW_DOCKBAR_BOTTOM).bottom + 3); },
         &RECT::bottom},
    };
    for (const Side& side : sides)
    {
        DragTo(side.target());
        EXPECT_EQ(bar->GetDockPos(), side.position);
        // The holder and the client area must share this edge, which is what makes it the outer
        // edge.
        EXPECT_EQ(WindowRect(bar->GetHolder()).*side.pEdge, FrameClient().*side.pEdge) << side.position;
        EXPECT_EQ(bar->IsHoriz(), !IsVerticalPosition(side.position));
        EXPECT_EQ(ScreenPixel(CellOf(3)), Swatches::ColourOf(3)) << side.position;
        // The strip runs along the whole side, less what the dock bars before it took.
        const CRect strip = WindowRect(*bar);
        EXPECT_GT(IsVerticalPosition(side.position) ? strip.Height() : strip.Width(), 300);
    }
}

TEST_F(CellBarPlaces, AShortDragChangesNothingAndALongOneFloatsTheBarWhereItWasDropped)
{
    const CRect docked = WindowRect(*bar);
    // Two pixels are too short a way to count as a drag.
    user.Press(Handle()).MoveBy(2, -2).Release();
    EXPECT_EQ(WindowRect(*bar), docked);

    Float();
    ASSERT_TRUE(bar->IsFloating());
    EXPECT_TRUE(bar->GetFloatingFrame()->IsWindowVisible());
    EXPECT_EQ(Floating().TopLeft(), bar->GetFloatPosition());
    EXPECT_EQ(TextOf(bar->GetFloatingFrame()), "Colours");
    // The holder stays but is empty, so the frame's other contents get the room back.
    EXPECT_EQ(WindowRect(bar->GetHolder()).Height(), 0) << "the frame gives the floating bar no room";

    user.DoubleClick(CaptionOf(bar->GetFloatingFrame()));
    // The first place was at the bottom, and the bar remembers it while it floats.
    EXPECT_EQ(bar->GetDockPos(), DOCKPOS_BOTTOM) << "a double click on the caption docks it where it was";
    user.DoubleClick(Handle());
    EXPECT_TRUE(bar->IsFloating()) << "a double click on the docked bar floats it";
}

TEST_F(CellBarPlaces, AFirstDoubleClickFloatsTheBarWhereItIs)
{
    const CPoint docked = WindowRect(*bar).TopLeft();
    user.DoubleClick(Handle());
    ASSERT_TRUE(bar->IsFloating());
    // The bar has not floated before, so there is no earlier position to return to and it takes
    // that of the docked bar.
    EXPECT_EQ(Floating().TopLeft(), docked);
    EXPECT_EQ(bar->GetFloatPosition(), docked);
}

TEST_F(CellBarPlaces, TheFloatingFrameResizesByWholeCellsAndGainsAScrollBar)
{
    Float();
    const int nCell = bar->GetCellWidth();
    user.Press({Floating().right - 2, Floating().CenterPoint().y})
        .MoveTo({Floating().left, Floating().CenterPoint().y});
    user.Release();
    EXPECT_EQ(bar->GetFloatSize(), CSize(1, 1)) << "never less than a column";
    user.Press({Floating().CenterPoint().x, Floating().bottom - 2}).MoveBy(0, 3 * nCell).Release();
    // One row and three more make four.
    EXPECT_EQ(bar->GetFloatSize(), CSize(1, 4));
    EXPECT_FALSE(bar->HasFloatScrollBar());

    const int nScrollBar = ::GetSystemMetrics(SM_CXVSCROLL);
    user.Press({Floating().right - 2, Floating().CenterPoint().y}).MoveBy(5 * nCell + nScrollBar, 0).Release();
    EXPECT_EQ(bar->GetFloatSize(), CSize(5, 4));
    EXPECT_TRUE(bar->HasFloatScrollBar());
    const CRect cells = WindowRect(*bar->GetGridPicker());
    // The client area holds the columns, the scroll bar and 4 pixels more: cells 16 wide and a
    // scroll bar of 17 give 80 + 17 + 4 = 101.
    EXPECT_EQ(ClientOnScreen(bar->GetFloatingFrame()).Width(), 5 * nCell + nScrollBar + 2 * 2);
    EXPECT_EQ(cells.Height(), 4 * bar->GetCellHeight());

    const CRect before = Floating();
    // Escape comes while the button is still down, so the release after it has no drag left to
    // finish.
    user.Press({before.right - 2, before.CenterPoint().y}).MoveBy(-3 * nCell, 0).Key(VK_ESCAPE).Release();
    EXPECT_EQ(Floating(), before) << "Escape leaves the frame as it was";
}

TEST_F(CellBarPlaces, ClosingTheFloatingFrameOnlyHidesTheBar)
{
    Float();
    EXPECT_THAT(EntriesOf(::GetSystemMenu(*bar->GetFloatingFrame(), FALSE)), testing::Contains("Hide"));
    // The same message that the close button in the caption sends.
    bar->GetFloatingFrame()->SendMessage(WM_SYSCOMMAND, SC_CLOSE);
    EXPECT_FALSE(bar->IsVisible());
    EXPECT_FALSE(bar->GetFloatingFrame()->IsWindowVisible());

    // The frame was only hidden, so showing the bar brings it back without floating it again.
    bar->ShowCellBar(TRUE);
    EXPECT_TRUE(bar->GetFloatingFrame()->IsWindowVisible());
}

TEST_F(CellBarPlaces, ARestartBringsTheBarBackAsItWasLeft)
{
    for (int i = 0; i < 3; ++i)
        user.Click(ButtonOf(CBP_FORWARD));
    Reopen();
    EXPECT_EQ(bar->GetMinIndex(), 3);
    EXPECT_EQ(bar->GetSelectedCellIndex(), 3);

    Float();
    // Two more rows give the frame a shape of its own, which a restart with default values would
    // not match.
    user.Press({Floating().CenterPoint().x, Floating().bottom - 2}).MoveBy(0, 2 * bar->GetCellHeight()).Release();
    const CRect floating = Floating();
    const CSize shape = bar->GetFloatSize();
    Reopen();
    ASSERT_TRUE(bar->IsFloating());
    EXPECT_EQ(Floating(), floating);
    EXPECT_EQ(bar->GetFloatSize(), shape);

    DragTo({DockBarRect(AFX_IDW_DOCKBAR_LEFT).left + 3, FrameClient().CenterPoint().y});
    // Hidden after it has been docked, so the restart has to keep two things apart: the side, and
    // that the bar is not shown.
    bar->ShowCellBar(FALSE);
    Reopen();
    EXPECT_EQ(bar->GetDockPos(), DOCKPOS_LEFT);
    EXPECT_FALSE(bar->IsVisible());
    bar->ShowCellBar(TRUE);
    // Shown again, the bar takes its place at the left side, so the side was kept while it was
    // hidden.
    EXPECT_EQ(WindowRect(bar->GetHolder()).left, FrameClient().left);
}

} // namespace
