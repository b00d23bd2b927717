/*
 * Checks where docked toolbars end up, by asking the toolbar class for side, line and offset and
 * by measuring windows on the screen. The fixture adds its Tools bar to the host's plan before a
 * test launches the frame, so a test can still change the plan first. PlaceOf gives the logical
 * position and AllRects the real one, and a test compares either with a value taken earlier or
 * worked out by hand. PushOut brings a bar partly out of the frame, the starting point for the
 * tests of flowing.
 */
#include "host/HostTest.h"

#include <tvkfwk/bars/DockBar.h>

namespace
{

constexpr UINT BAR_TOOLS = BAR_FIRST_FREE;

/// The side (BARSTATE bits), line and offset of a bar.
using Place = std::tuple<UINT, int, int>;

/// A bar of the host's own, two rows thick.
class Palette : public CControlBar
{
public:
    // The size ignores both arguments, so the palette takes the same room whichever way it is
    // docked.
    CSize CalcFixedLayout(BOOL, BOOL) override { return {60, 80}; }
    void OnUpdateCmdUI(CFrameWnd*, BOOL) override {}
};

class BarPlacement : public HostTest
{
protected:
    // Tools goes in behind Standard and Format, as the third entry; the stored coordinates below
    // are matched to the bars by that index.
    BarPlacement() { bars.push_back({"Tools", BAR_TOOLS, {CMD_UNDO, CMD_PRINT}}); }

    static Place PlaceOf(UINT nID)
    {
        UINT nState = 0;
        int nLine = 0, nOffset = 0, nFloatWidth = 0;
        CPoint pt;
        EXPECT_TRUE(WTavikToolBar::GetToolBarPosition(nID, nState, nLine, nOffset, pt, nFloatWidth));
        // The state also carries bits such as visibility, so they are masked off before places are
        // compared.
        return {nState & BARSTATE_SIDE_MASK, nLine, nOffset};
    }

    std::vector<CRect> AllRects() const
    {
        return {WindowRect(Bar("Standard")), WindowRect(Bar("Format")), WindowRect(Bar("Tools"))};
    }

    CRect TopDockBar() const { return WindowRect(WTavikToolBar::GetDockBar(frame, DOCKPOS_TOP)); }

    /// Docks a bar in the first row at the top, with so much of it inside the frame.
    void PushOut(const char* pszBar, int nInside)
    {
        // The left edge lies nInside pixels before the dock bar's right edge. With that edge at
        // 800 and nInside 10 the bar starts at 790, and the rest of its width is beyond the frame.
        const CRect rect(CPoint(TopDockBar().right - nInside, TopDockBar().top), WindowRect(Bar(pszBar)).Size());
        DockControlBarAt(frame, &Bar(pszBar), AFX_IDW_DOCKBAR_TOP, rect);
        frame->RecalcLayout();
    }
};

TEST_F(BarPlacement, StoredCoordinatesGiveTheRowsAndTheirOrder)
{
    for (const UINT nSide : {BARSTATE_TOP, BARSTATE_BOTTOM, BARSTATE_LEFT, BARSTATE_RIGHT})
    {
        const LayoutAxis axis(nSide == BARSTATE_TOP || nSide == BARSTATE_BOTTOM);
        // Written as distance along the side, then across it. Format at 0 and Standard at 200
        // share row 0, so Format gets offset 0 and Standard offset 1; Tools, 5 further across,
        // starts row 1.
        const CPoint stored[] = {{200, 0}, {0, 0}, {0, 5}};
        for (size_t n = 0; n < bars.size(); ++n)
        {
            bars[n].nFlags = BARSTATE_VISIBLE | nSide;
            bars[n].position = axis.Orient(stored[n]);
        }
        Launch();
        EXPECT_EQ(PlaceOf(BAR_FORMAT), Place(nSide, 0, 0));
        EXPECT_EQ(PlaceOf(BAR_STANDARD), Place(nSide, 0, 1));
        EXPECT_EQ(PlaceOf(BAR_TOOLS), Place(nSide, 1, 0));
        EXPECT_EQ(axis.Along(WindowRect(Bar("Standard")).TopLeft() - WindowRect(Bar("Format")).TopLeft()), 200);
        // The frame has to end here, because the next side's coordinates are read by a new Launch.
        Quit(false);
    }
}

TEST_F(BarPlacement, ThreeRestartsKeepTheLayoutAndWhereAFloatingBarCameFrom)
{
    Launch();
    WTavikToolBar::DockToolBar(BAR_TOOLS, DOCKPOS_RIGHT, -1, -1);
    user.Press(GripperOf("Tools")).MoveBy(0, 120).Release();
    // Taken after the bar was moved along the side and before it is floated: the double click at
    // the end has to bring it back to this very rectangle.
    const CRect docked = WindowRect(Bar("Tools"));
    user.Drag(GripperOf("Tools"), CentreOf(frame));
    user.Press(GripperOf("Format")).MoveBy(150, 0).Release();

    const std::vector<CRect> layout = AllRects();
    // Each restart is compared with the first layout, so a small shift on every save and load
    // would add up and show.
    for (int nRestart = 0; nRestart < 3; ++nRestart)
    {
        Restart();
        EXPECT_EQ(AllRects(), layout);
    }
    user.DoubleClick(GripperOf("Tools"));
    EXPECT_EQ(WindowRect(Bar("Tools")), docked);
}

TEST_F(BarPlacement, HiddenBarsKeepTheirRowAcrossARestart)
{
    Launch();
    // Tools joins Format in row 1, so hiding both leaves that row without a visible bar.
    WTavikToolBar::DockToolBar(BAR_TOOLS, DOCKPOS_TOP, 1, 1);
    const std::vector<CRect> layout = AllRects();
    WTavikToolBar::ShowTavikToolBar(BAR_TOOLS, FALSE);
    WTavikToolBar::ShowTavikToolBar(BAR_FORMAT, FALSE);
    // The second restart saves a layout that was itself loaded with the bars hidden.
    Restart();
    Restart();

    // The list of bars ends with a zero.
    const UINT both[] = {BAR_TOOLS, BAR_FORMAT, 0};
    Start([&] { WTavikToolBar::ShowTavikToolBars(both, nullptr); });
    EXPECT_EQ(AllRects(), layout);
}

TEST_F(BarPlacement, TheHostDocksByLineAndOffset)
{
    const struct
    {
        DockPosition side;
        int nLine, nOffset;
        // Too large an offset means the end of the row (1, 7 gives 1, 1), and too large a line the
        // last row (9, 0 gives 1, 0). The pair -1, -1 opens a new row after the last, here row 2,
        // while line -5 with a real offset falls in the last row.
        Place expected;
    } steps[] = {
        {DOCKPOS_TOP, 0, 0, {BARSTATE_TOP, 0, 0}},   {DOCKPOS_TOP, 1, 7, {BARSTATE_TOP, 1, 1}},
        {DOCKPOS_TOP, 0, 1, {BARSTATE_TOP, 0, 1}},   {DOCKPOS_TOP, 9, 0, {BARSTATE_TOP, 1, 0}},
        {DOCKPOS_TOP, -1, -1, {BARSTATE_TOP, 2, 0}}, {DOCKPOS_LEFT, 3, 3, {BARSTATE_LEFT, 0, 0}},
        {DOCKPOS_TOP, -5, 1, {BARSTATE_TOP, 1, 1}},
    };
    Launch();
    // The steps build on each other, since each one starts from where the last left the bar.
    for (const auto& [side, nLine, nOffset, expected] : steps)
    {
        EXPECT_TRUE(WTavikToolBar::DockToolBar(BAR_TOOLS, side, nLine, nOffset));
        EXPECT_EQ(PlaceOf(BAR_TOOLS), expected) << "line " << nLine << ", offset " << nOffset;
    }
    EXPECT_FALSE(WTavikToolBar::DockToolBar(BAR_TOOLS, DOCKPOS_FLOATING, 0, 0));
    EXPECT_FALSE(WTavikToolBar::DockToolBar(BAR_TOOLS + 1, DOCKPOS_TOP, 0, 0));

    EXPECT_TRUE(WTavikToolBar::FloatToolBar(BAR_TOOLS, {300, 320}, 1));
    EXPECT_EQ(PlaceOf(BAR_TOOLS), Place(BARSTATE_FLOATING, 0, 0));
    EXPECT_EQ(WindowRect(FindWindowTitled("Tools")).TopLeft(), CPoint(300, 320));
    // A float width of 1 has no room for two buttons side by side, so they stand one above the
    // other with the same left edge.
    EXPECT_EQ(RectOf(CMD_UNDO).left, RectOf(CMD_PRINT).left);
}

TEST_F(BarPlacement, ABarFlowsToTheNextRowOnlyWhenItIsAlmostOutOfSight)
{
    Launch();
    PushOut("Tools", 20);
    WTavikToolBar::FlowBars();
    EXPECT_EQ(WindowRect(Bar("Tools")).left, TopDockBar().right - 20);

    PushOut("Tools", 10);
    WTavikToolBar::FlowBars();
    // With 20 pixels in sight the bar stayed; with 10 it moves to the start of the next row.
    EXPECT_EQ(PlaceOf(BAR_TOOLS), Place(BARSTATE_TOP, 1, 0));
    EXPECT_EQ(WindowRect(Bar("Tools")).left, TopDockBar().left - DOCK_OVERLAP);

    WTavikToolBar::DisableSmartDocking(TRUE);
    PushOut("Tools", 10);
    // With smart docking off the bar is pulled back inside its row instead of changing rows.
    EXPECT_EQ(WindowRect(Bar("Tools")).right, TopDockBar().right + DOCK_OVERLAP);
}

TEST_F(BarPlacement, FlowingEndsOnADockBarTooShortForAnyBar)
{
    Launch();
    // Format is docked last at 0, 0 and so comes before Tools. The braces give both list elements
    // the type UINT, which the loop needs.
    for (const UINT nID : {BAR_TOOLS, UINT{BAR_FORMAT}})
        WTavikToolBar::DockToolBar(nID, DOCKPOS_LEFT, 0, 0);
    const CRect left = WindowRect(WTavikToolBar::GetDockBar(frame, DOCKPOS_LEFT));
    // Leaves the left dock bar 10 pixels high: if it was 400, the frame shrinks by 390.
    frame->SetWindowPos(nullptr, 0, 0, frameRect.Width(), frameRect.Height() - left.Height() + 10, SWP_NOMOVE);

    // No row can show a bar properly now, so the call must still return, with one bar to a row.
    WTavikToolBar::FlowBars();
    EXPECT_EQ(PlaceOf(BAR_FORMAT), Place(BARSTATE_LEFT, 0, 0));
    EXPECT_EQ(PlaceOf(BAR_TOOLS), Place(BARSTATE_LEFT, 1, 0));
}

TEST_F(BarPlacement, BarsKeepClearOfTheHostsPalette)
{
    Launch();
    auto pPalette = std::make_unique<Palette>();
    pPalette->Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(), frame, BAR_FIRST_FREE);
    // A host docks a control bar of its own the way the toolbars ask for it.
    const CRect beside = WindowRect(Bar("Standard")) + CSize(300, 0);
    DockControlBarAt(frame, pPalette.get(), AFX_IDW_DOCKBAR_TOP, &beside);
    frame->RecalcLayout();
    PushOut("Tools", 10);

    WTavikToolBar::OnPaletteMoved(pPalette.get());
    // The palette is 80 high and reaches past the first row, so the bar has to go below its bottom
    // edge and not just one row down.
    EXPECT_EQ(WindowRect(Bar("Tools")).top, WindowRect(*pPalette).bottom - DOCK_OVERLAP);
    EXPECT_EQ(WTavikToolBar::GetPalette(frame, DOCKPOS_TOP), pPalette.get());
    EXPECT_EQ(WTavikToolBar::GetPalette(frame, DOCKPOS_LEFT), nullptr);

    user.Drag(GripperOf("Standard"), CentreOf(frame));
    // The drop point is 4 pixels inside the palette, yet the bar must land below it.
    user.Drag(GripperOf("Standard"), {CentreOf(*pPalette).x, WindowRect(*pPalette).bottom - 4});
    EXPECT_EQ(WindowRect(Bar("Standard")).top, WindowRect(*pPalette).bottom - DOCK_OVERLAP);

    // Destroying the palette must also make the toolbars forget it, or GetPalette would return a
    // dangling pointer.
    pPalette.reset();
    EXPECT_EQ(WTavikToolBar::GetPalette(frame), nullptr);
}

} // namespace
