/*
 * Drives the grid picker, its combo box and its cell strip with simulated mouse and keyboard
 * input, and checks what they report and show. Each cell gets a colour computed from its index, so
 * a pixel read from the screen tells which cell was painted there. The controls sit in a Listener
 * that records their notifications, and Events and Commands empty these records as they return
 * them, so each expectation covers what happened since the last call. The layout arithmetic is
 * also tested on its own, without a window.
 */
#include "ControlTest.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

namespace
{
// The colours differ for the first 256 indices and then repeat, so a test that tells cells apart
// by pixel must stay below that.
COLORREF ColourOf(int nCell)
{
    return RGB(nCell % 256, 200, 255 - nCell % 256);
}

template <class Control>
void AddColours(Control& control, int nCells)
{
    for (int nCell = 0; nCell < nCells; ++nCell)
        control.AddCell(ColourOf(nCell));
}

// The rectangle is asked for at the time of the call, so the point depends on how far the grid is
// scrolled. Keep the point, not the index, to look at the same place after scrolling.
CPoint CellOf(const WGridPickerCtrl& grid, int nCell)
{
    return ClientOnScreen(grid, grid.GetCellRect(nCell)).CenterPoint();
}

/// Keeps what its children tell it, apart from hovering and scrolling.
class Listener : public CWnd
{
public:
    LRESULT WindowProc(UINT nMessage, WPARAM wParam, LPARAM lParam) override
    {
        // The cast is made for every message, but the pointer is followed only after the check for
        // WM_NOTIFY, where lParam does point to such a structure.
        const auto* pEvent = reinterpret_cast<NMGRIDPICKER*>(lParam);
        if (nMessage == WM_NOTIFY && pEvent->hdr.code != GPN_CELLUNDERCURSOR && pEvent->hdr.code != GPN_SCROLLED)
            events.emplace_back(pEvent->hdr.code, pEvent->nCell);
        if (nMessage == WM_COMMAND)
            commands.push_back(HIWORD(wParam));
        // Adds one for a context menu message and nothing for others. The count is never reset, so
        // it covers a whole test.
        nMenus += nMessage == WM_CONTEXTMENU;
        return CWnd::WindowProc(nMessage, wParam, lParam);
    }

    std::vector<std::pair<UINT, int>> events;
    std::vector<UINT> commands;
    int nMenus = 0;
};

class GridTest : public ControlTest
{
protected:
    GridTest() { CreateChild(parent, {0, 0, 400, 250}, WS_CLIPCHILDREN); }

    // Leaves an empty list behind, so a call whose result is ignored discards what has been
    // recorded so far.
    auto Events() { return std::exchange(parent.events, {}); }
    auto Commands() { return std::exchange(parent.commands, {}); }

    Listener parent;
};

/// Five columns and three rows of 38 cells, with a scroll bar.
class GridPicker : public GridTest
{
protected:
    GridPicker()
    {
        // The cells are added before the window exists, so the control has to keep them across
        // Create.
        AddColours(grid, 38);
        grid.Create(WS_VISIBLE, CRect(CPoint(20, 20), grid.GetRequiredGridSize(5, 3, GridScrollBar::Vertical)), &parent,
                    7);
        Settle();
    }

    WGPFixedCell grid;
};

class CellCombo : public GridTest
{
protected:
    CellCombo()
    {
        AddColours(combo, 100);
        // Cell 3 is the selection that the cancelling tests expect to find again.
        combo.SetCurSel(3);
        combo.Create(WS_VISIBLE, CRect(20, 20, 80, 44), &parent, 7);
        Settle();
    }

    WCellComboBox combo;
};
} // namespace

TEST(GridLayout, ScrollingReachesEveryCellAndFindsItWhereItIsDrawn)
{
    for (const CSize places : {CSize(7, 1), CSize(1, 7), CSize(4, 3), CSize(2, 2)})
        for (const bool bRowsFirst : {true, false})
            for (const bool bFixedCell : {true, false})
            {
                WGridLayout layout{{10, 12}, places, bRowsFirst, bFixedCell, 29};
                // The index runs from 0 up to 28 and back down to 0, so cells are brought into
                // view from both directions. Each step starts from the nStart of the step before,
                // since StartShowing is asked on the same layout.
                for (int i = 0; i < 58; ++i)
                {
                    const int nCell = i < 29 ? i : 57 - i;
                    layout.nStart = layout.StartShowing(nCell);
                    ASSERT_EQ(layout.CellAt(layout.CellRect(nCell).CenterPoint()), nCell);
                    // The first place belongs to the fixed cell if there is one, however far the
                    // rest is scrolled.
                    ASSERT_EQ(layout.CellAt({0, 0}), bFixedCell ? GP_FIXED_CELL : layout.nStart);
                    ASSERT_LE(layout.nStart, layout.LastStart());
                }
            }
}

TEST(GridLayout, KeysMoveAlongAndAcrossTheLines)
{
    const WGridLayout layout{.places = {4, 2}, .bFixedCell = true, .nCells = 13};
    // The fixed cell takes place 0, so cell n stands at place n + 1 in rows of four. Down from the
    // fixed cell leads to place 4, which is cell 3. Down from 10 would lead to place 15, past the
    // end, and stops at the last cell, 12; from 11, already in the last row, nothing moves.
    // Starting from no cell gives cell 0, and a key that doesn't navigate gives GP_NO_CELL.
    const std::tuple<int, UINT, int> cases[] = {
        {1, VK_RIGHT, 2},  {0, VK_LEFT, GP_FIXED_CELL}, {GP_FIXED_CELL, VK_DOWN, 3}, {1, VK_UP, 1},
        {10, VK_DOWN, 12}, {11, VK_DOWN, 11},           {5, VK_HOME, GP_FIXED_CELL}, {5, VK_END, 12},
        {0, VK_NEXT, 4},   {GP_NO_CELL, VK_LEFT, 0},    {5, 'A', GP_NO_CELL}};
    for (const auto& [nFrom, nKey, nTo] : cases)
        EXPECT_EQ(layout.CellForKey(nFrom, nKey), nTo) << nFrom << " with key " << nKey;
}

TEST_F(GridPicker, ReleasingOnACellChoosesItAndElsewhereCancels)
{
    EXPECT_EQ(ScreenPixel(CellOf(grid, 7)), ColourOf(7));
    user.Click(CellOf(grid, 7));
    EXPECT_THAT(Events(), ElementsAre(Pair(GPN_SELCHANGE, 7), Pair(GPN_SELENDOK, 7)));
    EXPECT_EQ(GetFocus(), grid.m_hWnd);

    user.Drag(CellOf(grid, 1), CellOf(grid, 7));
    // The cell under the release counts, not the one pressed. Cell 7 is already selected, so there
    // is no GPN_SELCHANGE.
    EXPECT_THAT(Events(), ElementsAre(Pair(GPN_SELENDOK, 7)));
    user.Drag(CellOf(grid, 2), EmptySpot());
    // A cancelled choice reports the cell that stays selected, not the one pressed.
    EXPECT_THAT(Events(), ElementsAre(Pair(GPN_SELENDCANCEL, 7)));

    grid.SetGridStyle(GPS_MOUSE_DRAG, TRUE);
    user.Drag(CellOf(grid, 1), CellOf(grid, 3));
    // With this style, dragging reports the cell where the drag began and chooses nothing.
    EXPECT_THAT(Events(), ElementsAre(Pair(GPN_BEGINDRAG, 1)));
}

TEST_F(GridPicker, TheRightButtonEitherChoosesOrOpensTheMenu)
{
    user.RightClick(CellOf(grid, 1));
    EXPECT_THAT(Events(), IsEmpty());
    grid.SetGridStyle(GPS_RIGHT_BUTTON, TRUE);
    user.RightClick(CellOf(grid, 3));
    EXPECT_EQ(grid.GetSelectedCellIndex(), 3);
    // One menu after two right clicks: the first opened it, and the second chose a cell instead.
    EXPECT_EQ(parent.nMenus, 1);
}

TEST_F(GridPicker, KeysChooseOrOnlyMoveTheMarkAndScroll)
{
    user.Click(CellOf(grid, 11)).Key(VK_DOWN);
    // One row down in five columns is 11 + 5 = 16. That is the fourth row, so the three visible
    // rows now begin with cell 5.
    EXPECT_EQ(grid.GetSelectedCellIndex(), 16);
    EXPECT_EQ(grid.GetStartIndex(), 5);

    // Drops the reports of the click and the key above, which would otherwise show up in the list
    // checked at the end.
    Events();
    grid.SetGridStyle(GPS_FOCUS_NAVIGATION, TRUE);
    // The mark goes to the last cell, 37, and back to 36. Nothing is reported until the space bar
    // chooses it.
    user.Key(VK_END).Key(VK_LEFT);
    EXPECT_TRUE(grid.IsAtEnd());
    user.Key(VK_SPACE);
    EXPECT_THAT(Events(), ElementsAre(Pair(GPN_SELCHANGE, 36), Pair(GPN_SELENDOK, 36)));
}

TEST_F(GridPicker, TheWheelScrollsAllButTheFixedCell)
{
    grid.ShowFixedCell(TRUE);
    // This is a place on the screen, taken before scrolling. Two wheel steps move the cells by two
    // rows of five, so cell 10 appears where cell 0 was, and it counts as the cell under the
    // cursor although the mouse stood still.
    const CPoint second = CellOf(grid, 0);
    user.Click(CellOf(grid, GP_FIXED_CELL)).MoveTo(second).Wheel(-2);
    EXPECT_EQ(ScreenPixel(second), ColourOf(10));
    EXPECT_EQ(grid.GetCellIndexUnderCursor(), 10);
    EXPECT_EQ(grid.GridHitTest(PointIn(grid, {3, 3})), GP_FIXED_CELL);

    // Fourteen cells and the fixed one fill the fifteen places exactly, so nothing is left to
    // scroll and the start must return to 0.
    grid.SetNumberOfCells(14);
    EXPECT_EQ(grid.GetStartIndex(), 0);
}

TEST_F(GridPicker, APressedCellIsEnlargedAndADisabledGridVeiled)
{
    const CPoint neighbour = CellOf(grid, 6);
    grid.SetGridStyle(GPS_ZOOM, TRUE);
    user.Press(CellOf(grid, 7));
    // The enlarged cell 7 reaches over the middle of the cell to its left.
    EXPECT_EQ(ScreenPixel(neighbour), ColourOf(7));
    user.Release();
    EXPECT_EQ(ScreenPixel(neighbour), ColourOf(6));

    grid.EnableWindow(FALSE);
    Settle();
    // Half of the 16 pixels keep their colour. The square starts in the middle of the cell, so it
    // stays clear of the cell's border.
    EXPECT_EQ(Picture::OfScreen(CRect(neighbour, CSize(4, 4))).Count(ColourOf(6)), 8);
}

TEST_F(CellCombo, ACellIsChosenByAClickOrByOneDrag)
{
    user.Click(CentreOf(combo));
    ASSERT_TRUE(combo.GetDroppedState());
    EXPECT_EQ(WindowRect(combo.GetGrid()).top, WindowRect(combo).bottom);
    user.Click(CellOf(combo.GetGrid(), 20));
    // The list closes before the choice is reported, so a handler of CBN_SELCHANGE finds the combo
    // closed.
    EXPECT_THAT(Commands(), ElementsAre(CBN_DROPDOWN, CBN_CLOSEUP, CBN_SELCHANGE, CBN_SELENDOK));
    EXPECT_EQ(ScreenPixel(PointIn(combo, {20, 12})), ColourOf(20));

    // The argument of MoveTo is evaluated after Press has returned, so the grid is already open
    // when its cell is located. Don't compute the point beforehand.
    user.Press(CentreOf(combo)).MoveTo(CellOf(combo.GetGrid(), 9)).Release();
    EXPECT_EQ(combo.GetCurSel(), 9);
    EXPECT_EQ(GetFocus(), combo.m_hWnd);
}

TEST_F(CellCombo, EveryOtherWayOutCancels)
{
    // Arrow key and escape, a click elsewhere, a second click on the combo, and loss of the focus.
    // The first moves the mark before leaving, yet the selection is still 3 afterwards.
    const std::function<void()> ways[] = {[&] { user.Key(VK_RIGHT).Key(VK_ESCAPE); }, [&] { user.Click(EmptySpot()); },
                                          [&] { user.Click(CentreOf(combo)); }, [&] { host.SetFocus(); }};
    for (const auto& leave : ways)
    {
        user.Click(CentreOf(combo));
        leave();
        EXPECT_FALSE(combo.GetDroppedState());
        EXPECT_THAT(Commands(), ElementsAre(CBN_DROPDOWN, CBN_CLOSEUP, CBN_SELENDCANCEL));
        EXPECT_EQ(combo.GetCurSel(), 3);
    }
}

TEST_F(CellCombo, TheKeyboardWorksUpAndDown)
{
    combo.SetFocus();
    user.Key(VK_DOWN);
    EXPECT_EQ(combo.GetCurSel(), 4);
    user.Key(VK_F4).Key(VK_DOWN).Key(VK_RETURN);
    // While closed, the key steps from 3 to 4; in the open grid it goes down a row of eight, from
    // 4 to 12.
    EXPECT_EQ(combo.GetCurSel(), 12);
    EXPECT_FALSE(combo.GetDroppedState());
}

TEST_F(GridTest, AStripDropsTheCellsThatDoNotFitAndReportsThroughItsContainer)
{
    WCBPContainer container;
    WTavikCellBarPicker& picker = *container.GetPicker();
    AddColours(picker, 40);
    const CSize size = container.GetRequiredGridSize(CRect(0, 0, 120, 22), TRUE);
    container.Create(WS_VISIBLE, CRect(CPoint(20, 120), size), &parent, 7);
    picker.SetDropDownDirection(CellDropDirection::Up);
    Settle();
    // The last cell shown ends where the drop button begins, with no cell cut off by it.
    EXPECT_EQ(picker.GetCellRect(picker.GetMaxIndex()).right, picker.GetDropButtonRect().left);

    user.Click(CentreOf(ClientOnScreen(picker, picker.GetDropButtonRect())));
    EXPECT_EQ(WindowRect(picker.GetDroppedGrid()).bottom, WindowRect(container).top);
    user.Click(CellOf(picker.GetDroppedGrid(), 30));
    // The reports reach the parent although the picker is a child of the container.
    EXPECT_THAT(Events(), ElementsAre(Pair(GPN_SELCHANGE, 30), Pair(GPN_SELENDOK, 30)));
    // Located anew after the choice, because the strip must now show cell 30 itself.
    EXPECT_EQ(ScreenPixel(CellOf(picker, 30)), ColourOf(30));
}

TEST_F(GridPicker, ADraggedSizeSnapsToWholeCellsThatTheCellsNeed)
{
    // 38 cells of 18 pixels and no fixed cell; the rectangles leave a few pixels over.
    const std::tuple<CRect, BOOL, CSize> cases[] = {
        {{0, 0, 100, 60}, TRUE, {5 * 18, 3 * 18}},   // the width leads, the height limits the rows
        {{0, 0, 1000, 60}, TRUE, {13 * 18, 3 * 18}}, // no more columns than three rows need
        {{0, 0, 1000, 20}, TRUE, {38 * 18, 18}},     // and no more than the cells
        {{0, 0, 10, 10}, TRUE, {18, 18}},            // never less than a cell
        {{0, 0, 40, 500}, FALSE, {2 * 18, 19 * 18}}, // the height leads
    };
    for (const auto& [rect, bColumnsLead, size] : cases)
        EXPECT_EQ(grid.GetRequiredGridSize(rect, bColumnsLead), size) << rect.Width() << " x " << rect.Height();
}
