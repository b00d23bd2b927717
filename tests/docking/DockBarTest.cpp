/*
 * Checks how dock bars lay out, resize and accept panels, by loading a docking file with a known
 * arrangement and comparing pixel rectangles. LaunchWith writes the file first and then starts the
 * host, which loads it. Docked describes a panel in that file, and InBar and SplitterAfter turn
 * its window into coordinates to compare or to drag. Along a line a panel has a caption strip of
 * 22 pixels before it, and neighbours lie 26 pixels apart; lines lie 8 pixels apart.
 */
#include "DockingBytes.h"
#include "DockingTest.h"

namespace
{
using namespace dockfile;

class DockBar : public DockingTest
{
protected:
    void LaunchWith(const Bytes& file)
    {
        // The file has to be in the folder before the host starts, because it is loaded during the
        // launch. The assertion below stops a test from measuring a default layout.
        folder.Write(FILE_NAME, file);
        Launch();
        ASSERT_TRUE(bLoaded);
    }

    /// A panel's window in its bar's client coordinates.
    CRect InBar(int nID) const
    {
        // Starts from the screen rectangle and converts it with the bar the panel is docked in at
        // the moment, so it follows a panel that has moved.
        CRect rect = RectOf(nID);
        BarAt(Top(nID).GetDockPos()).ScreenToClient(&rect);
        return rect;
    }

    CPoint SplitterAfter(int nID) const
    {
        WTavikDockBar& bar = BarAt(Top(nID).GetDockPos());
        // A splitter has the index of the object it follows. For the last object of a line, that
        // is the splitter between this line and the next.
        const int nIndex = WTavikDockBar::IndexFromObj(bar.GetDockObjArray(DOCKTYPE_WINDOWS), &Top(nID));
        return ClientOnScreen(bar, bar.GetSplitterRect(nIndex)).CenterPoint();
    }

    static Record Docked(int nID, int nPos, int nLine, int cx, int cy)
    {
        // The rectangle starts at 0, 0 because it carries just a size; the bar works out the
        // place. The previous position is floating.
        return {"NotesDialog", nID, nPos, DOCKBAR_FLOAT, nLine, {0, 0, cx, cy}};
    }
};

TEST_F(DockBar, LinesAreTiledBesideTheirCaptionStripsAndTheLastObjectStretches)
{
    LaunchWith(FileOf({{DOCKBAR_TOP, {Docked(1, DOCKBAR_TOP, 0, 120, 50), Docked(2, DOCKBAR_TOP, 0, 80, 70)}},
                       {DOCKBAR_LEFT, {Docked(3, DOCKBAR_LEFT, 0, 100, 60), Docked(4, DOCKBAR_LEFT, 1, 60, 60)}},
                       {DOCKBAR_RIGHT, {Docked(5, DOCKBAR_RIGHT, 0, 90, 40)}}}));
    const int nTopWidth = BarAt(DOCKBAR_TOP).GetClientRect().Width();
    // The strip takes 22 pixels on the left and the edge 4 at the top. The panel keeps its width
    // of 120, but its height grows from 50 to the 70 of its neighbour.
    EXPECT_EQ(InBar(1), CRect(22, 4, 22 + 120, 4 + 70)) << "a line is as thick as its thickest object";
    // The first panel ends at 22 + 120 = 142, and 142 + 26 = 168. The saved width of 80 gives way
    // to the stretch, which stops 2 pixels before the end.
    EXPECT_EQ(InBar(2), CRect(168, 4, nTopWidth - 2, 74)) << "26 pixels apart, and stretched to the end";
    EXPECT_EQ(WindowRect(BarAt(DOCKBAR_TOP)).Height(), 4 + 70 + 2);

    const int nLeftHeight = BarAt(DOCKBAR_LEFT).GetClientRect().Height();
    EXPECT_EQ(InBar(3), CRect(4, 22, 104, nLeftHeight - 2));
    // The first column ends at 104, and 8 pixels of gap put the second at 112. It ends at 112 + 60
    // = 172, and 2 more pixels make the bar 174 wide.
    EXPECT_EQ(InBar(4), CRect(112, 22, 172, nLeftHeight - 2));
    EXPECT_EQ(WindowRect(BarAt(DOCKBAR_LEFT)).Width(), 174);
    EXPECT_EQ(WindowRect(BarAt(DOCKBAR_RIGHT)).Width(), 4 + 90 + 2);
    EXPECT_EQ(WindowRect(BarAt(DOCKBAR_BOTTOM)).Height(), 0) << "an empty bar takes no room";
}

TEST_F(DockBar, ASplitterInsideALineMovesBetweenItsLimitsAndEscapeCancelsIt)
{
    LaunchWith(FileOf({{DOCKBAR_TOP, {Docked(1, DOCKBAR_TOP, 0, 200, 60), Docked(2, DOCKBAR_TOP, 0, 200, 60)}}}));
    const CRect first = RectOf(1);
    // Escape comes while the button is still down, so the release that follows has no drag left to
    // finish.
    user.Press(SplitterAfter(1)).MoveBy(-50, 0).Key(VK_ESCAPE).Release();
    EXPECT_EQ(RectOf(1), first);

    const CPoint splitter = SplitterAfter(1);
    user.Press(splitter).MoveTo({splitter.x - 50, splitter.y}).Release();
    // The first panel ends where the middle of the splitter was dropped, and the gap of 26 to the
    // second one is kept.
    EXPECT_EQ(RectOf(1).right, splitter.x - 50);
    EXPECT_EQ(RectOf(2).left, RectOf(1).right + 26);

    // The second object keeps at least its minimum, and room for the splitter.
    const CRect second = RectOf(2);
    // Aims 100 pixels past the end of the second panel. Its minimum along the line is 0, so just
    // the gap of 26 is left between the first panel and the old end.
    user.Press(SplitterAfter(1)).MoveTo({second.right + 100, splitter.y}).Release();
    EXPECT_EQ(RectOf(1).right, second.right - 26);
}

TEST_F(DockBar, ASplitterBetweenColumnsResizesTheWholeColumn)
{
    LaunchWith(FileOf({{DOCKBAR_LEFT,
                        {Docked(1, DOCKBAR_LEFT, 0, 100, 80), Docked(2, DOCKBAR_LEFT, 0, 100, 80),
                         Docked(3, DOCKBAR_LEFT, 1, 60, 80)}}}));
    // Panel 2 is the last in its column, so this splitter divides the two columns and not two
    // panels of one column.
    const CPoint splitter = SplitterAfter(2);
    // The target is measured from the panel's edge: 30 pixels beyond it turn a width of 100 into
    // 130, for both panels of the column. The second column keeps its 60.
    user.Press(splitter).MoveTo({RectOf(2).right + 30, splitter.y}).Release();
    EXPECT_EQ(RectOf(1).Width(), 130);
    EXPECT_EQ(RectOf(2).Width(), 130);
    EXPECT_EQ(RectOf(3).Width(), 60);
}

TEST_F(DockBar, AnEdgeDraggedOnABarOfTwoLinesGrowsEachLineByAnEqualShare)
{
    LaunchWith(FileOf({{DOCKBAR_TOP, {Docked(1, DOCKBAR_TOP, 0, 200, 60), Docked(2, DOCKBAR_TOP, 1, 200, 60)}}}));
    const CRect bar = WindowRect(BarAt(DOCKBAR_TOP));
    // The bar's outer edge is grabbed 2 pixels inside its bottom. With two lines, an odd distance
    // could not be shared out equally.
    user.Press({bar.CenterPoint().x, bar.bottom - 2}).MoveTo({bar.CenterPoint().x, bar.bottom + 7}).Release();
    // The edge went 7 pixels down: rounded up to 8, that is 4 for each line.
    EXPECT_EQ(RectOf(1).Height(), 64);
    EXPECT_EQ(RectOf(2).Height(), 64);
}

TEST_F(DockBar, TheCloseButtonClosesAPanelAndTheLinesCloseUp)
{
    LaunchWith(FileOf({{DOCKBAR_TOP,
                        {Docked(1, DOCKBAR_TOP, 0, 200, 60), Docked(2, DOCKBAR_TOP, 1, 200, 60),
                         Docked(3, DOCKBAR_TOP, 2, 200, 60)}}}));
    const CRect second = RectOf(2);
    // The button sits in the caption strip to the left of the panel, 11 pixels from the panel's
    // edge, which is the middle of the strip's 22.
    user.Click({second.left - 11, second.top + 9});
    EXPECT_FALSE(docking->DoesWindowExist(2));
    EXPECT_EQ(Top(3).GetDockLine(), 1) << "the line below moved up";
    EXPECT_EQ(RectOf(3).top, second.top);
}

TEST_F(DockBar, AMinimisedBarShowsButtonsThatRestoreIt)
{
    // The last 1 is the bar's minimised flag. The saved height of 60 is still loaded, and comes
    // back when the bar is restored.
    LaunchWith(FileOf({{DOCKBAR_TOP, {Docked(1, DOCKBAR_TOP, 0, 200, 60), Docked(2, DOCKBAR_TOP, 1, 200, 60)}, 1}}));
    EXPECT_TRUE(BarAt(DOCKBAR_TOP).IsBarMinimized());
    EXPECT_FALSE(Wnd(1).IsWindowVisible());
    // Two rows of buttons of 22 pixels, one for each line, with the gap of 8 between them and
    // edges of 4 and 2: 58 in all.
    EXPECT_EQ(WindowRect(BarAt(DOCKBAR_TOP)).Height(), 4 + 22 + 8 + 22 + 2);
    const CRect button = ClientOnScreen(BarAt(DOCKBAR_TOP), BarAt(DOCKBAR_TOP).GetClientRect());
    // The rectangle is the bar's whole client area. 10 pixels down falls into the first row, which
    // runs from 4 to 26.
    user.Click({button.left + 100, button.top + 10});
    EXPECT_FALSE(BarAt(DOCKBAR_TOP).IsBarMinimized());
    EXPECT_TRUE(Wnd(1).IsWindowVisible());
    EXPECT_EQ(RectOf(1).Height(), 60);
}

TEST_F(DockBar, APlacementAsATestChangesNothingAndGivesTheFeedbackRectangle)
{
    LaunchWith(FileOf({{DOCKBAR_TOP, {Docked(1, DOCKBAR_TOP, 0, 200, 60), Docked(2, DOCKBAR_TOP, 0, 200, 60)}},
                       {DOCKBAR_LEFT, {Docked(3, DOCKBAR_LEFT, 0, 100, 80)}}}));
    WTavikDockBar& top = BarAt(DOCKBAR_TOP);
    const CRect first = RectOf(1);
    const CRect bar = WindowRect(top);
    const std::map<int, CRect> before = Arrangement();
    struct Case
    {
        const char* where;
        CPoint point;
        UINT nLocation;
        CRect feedback;
    };
    // The edge zones are a tenth of the panel: of its height of 60, 6 pixels, so 2 pixels in is
    // well inside. The feedback is a strip 4 pixels wide, centred on the edge. It is as long as
    // the panel for a place in the same line, and as long as the bar for a new line.
    const Case cases[] = {
        {"left tenth",
         {first.left + 2, first.CenterPoint().y},
         PDO_BEFORE,
         {first.left - 2, first.top, first.left + 2, first.bottom}},
        {"right half",
         {first.right - first.Width() / 4, first.CenterPoint().y},
         PDO_AFTER,
         {first.right - 2, first.top, first.right + 2, first.bottom}},
        {"top tenth",
         {first.CenterPoint().x, first.top + 2},
         PDO_ABOVE,
         {bar.left, first.top - 2, bar.right, first.top + 2}},
        {"bottom tenth",
         {first.CenterPoint().x, first.bottom - 2},
         PDO_BELOW,
         {bar.left, first.bottom - 2, bar.right, first.bottom + 2}},
    };
    WTavikDockObj& moved = Obj(3);
    for (const Case& c : cases)
    {
        TPDOInfo info;
        // TRUE asks for a test: the place is reported in info and the object stays put.
        // GetDropTargetRect must then agree with it for the same point.
        EXPECT_TRUE(top.PlaceDockObj(&moved, c.point, TRUE, &info)) << c.where;
        EXPECT_EQ(info.nLocation, c.nLocation) << c.where;
        EXPECT_EQ(info.pTarget, &Obj(1)) << c.where;
        CRect feedback;
        int bDocked = 0;
        top.GetDropTargetRect(&moved, c.point, feedback, bDocked);
        EXPECT_EQ(feedback, c.feedback) << c.where;
        EXPECT_EQ(bDocked, 1) << c.where;
    }

    // An empty bar takes the object whole, as thick as it last was there.
    WTavikDockBar& bottom = BarAt(DOCKBAR_BOTTOM);
    TPDOInfo info;
    // With nothing in the bar there is no neighbour to name, so the location is PDO_ONTO and the
    // target null.
    bottom.PlaceDockObj(&moved, WindowRect(bottom).CenterPoint(), TRUE, &info);
    EXPECT_EQ(info.nLocation, PDO_ONTO);
    EXPECT_EQ(info.pTarget, nullptr);
    CRect feedback;
    int bDocked = 0;
    bottom.GetDropTargetRect(&moved, WindowRect(bottom).CenterPoint(), feedback, bDocked);
    CRect last;
    moved.GetLastRect(DOCKBAR_BOTTOM, last);
    EXPECT_EQ(feedback.Height(), last.Height());
    // The empty bar has no height, so the feedback grows upwards from its bottom edge.
    EXPECT_EQ(feedback.bottom, WindowRect(bottom).bottom);

    // Floating, it shows where its frame would be.
    BarAt(DOCKBAR_FLOAT).GetDropTargetRect(&moved, CPoint(600, 500), feedback, bDocked);
    EXPECT_EQ(bDocked, 0);
    moved.GetLastRect(DOCKBAR_FLOAT, last);
    EXPECT_EQ(feedback.Size(), last.Size());

    // Lets a layout that is still pending take place, so that a change made by mistake would show
    // in the comparison.
    Settle();
    EXPECT_EQ(Arrangement(), before);
    EXPECT_EQ(Top(3).GetDockPos(), DOCKBAR_LEFT);
}

TEST_F(DockBar, AnObjectAddedAtTheEndOfAColumnTakesRoomFromTheOneAboveOrStartsAColumn)
{
    struct Case
    {
        int nLeftOver; ///< What the column's object would keep of its height, before the 22 of the gap.
        int nLine;
    };
    // Along a column the minimum is 0: 70 - 22 leaves 48 above it; 10 - 22 would leave nothing.
    for (const Case c : {Case{70, 0}, Case{10, 1}})
    {
        LaunchWith(FileOf({{DOCKBAR_RIGHT, {Docked(1, DOCKBAR_RIGHT, 0, 150, 200)}},
                           {DOCKBAR_LEFT, {Docked(2, DOCKBAR_LEFT, 0, 150, 100)}}}));
        const CRect column = RectOf(1);
        Obj(2).SetLastRect(DOCKBAR_RIGHT, CRect(0, 0, 150, column.Height() - c.nLeftOver));
        // FALSE places the object for real. The point lies 2 pixels above the end of the column,
        // which asks for a place after panel 1.
        BarAt(DOCKBAR_RIGHT).PlaceDockObj(&Obj(2), {column.CenterPoint().x, column.bottom - 2}, FALSE, nullptr);
        Settle();
        ASSERT_EQ(Top(2).GetDockPos(), DOCKBAR_RIGHT) << c.nLeftOver;
        EXPECT_EQ(Top(2).GetDockLine(), c.nLine) << c.nLeftOver;
        if (c.nLine == 0)
        {
            EXPECT_EQ(RectOf(1).Height(), c.nLeftOver - 22) << c.nLeftOver;
        }
        // Every pass loads a file of its own, so the host has to be closed before the next launch.
        Quit();
    }
}

} // namespace
