/*
 * Uses the docked bar as a user would: clicking cells, holding scroll buttons, opening the popup
 * palette and leaving it again. Each test starts from an opened bar at the bottom of the frame and
 * reads the results from the recorded choices, the recorded notifications and the window
 * rectangles. Popups close and notifications arrive through messages, so the tests wait for these
 * changes before they check what follows.
 */
#include "CellBarTest.h"

using testing::ElementsAre;

namespace
{

class CellBarUse : public CellBarTest
{
protected:
    void SetUp() override { Open(); }

    /// The buttons of the bar from left to right.
    std::vector<int> ButtonOrder() const
    {
        // The left edge comes first in the pair so that sorting puts the parts in screen order. A
        // part with an empty rectangle counts as not shown.
        std::vector<std::pair<int, int>> shown;
        for (const int nPart : {CBP_BACK, CBP_FORWARD, CBP_POPUP})
        {
            if (const CRect rect = bar->GetButtonRect(nPart); !rect.IsRectEmpty())
                shown.emplace_back(rect.left, nPart);
        }
        std::ranges::sort(shown);
        std::vector<int> order;
        for (const auto& [left, nPart] : shown)
            order.push_back(nPart);
        return order;
    }
};

TEST_F(CellBarUse, AClickChoosesACellAndTheOwnerHearsWhatIsUnderTheCursor)
{
    // Cell 7 has the colour RGB(28, 160, 227): 7 * 4 is 28, and 255 - 28 is 227.
    EXPECT_EQ(ScreenPixel(CellOf(7)), Swatches::ColourOf(7));
    user.MoveTo(CellOf(4)).Click(CellOf(7));
    EXPECT_THAT(bar->chosen, ElementsAre(7));
    EXPECT_EQ(bar->GetSelectedCellIndex(), 7);
    // A superset is enough, as the cursor may cross other cells on its way from 4 to 7.
    EXPECT_THAT(Frame().parts, testing::IsSupersetOf({4, 7}));

    Frame().parts.clear();
    user.MoveTo(ButtonOf(CBP_POPUP));
    EXPECT_THAT(Frame().parts, ElementsAre(CBP_POPUP));
    user.MoveTo(CentreOf(frame));
    ASSERT_TRUE(WaitUntil([&] { return Frame().parts.size() == 2; }));
    // The wait ends with the second entry. Settling afterwards gives a wrongly repeated
    // notification time to arrive, so that the exact comparison would catch it.
    Settle();
    EXPECT_THAT(Frame().parts, ElementsAre(CBP_POPUP, CBP_BAR)) << "the cursor's leaving is told once";
}

TEST_F(CellBarUse, EachScrollButtonStyleHasItsButtonsAtTheEndsOfTheStrip)
{
    // Three of the styles show the same buttons in the same order; their places are checked
    // further down for CBS_SCROLL_APART alone. The value 3 must give no buttons.
    const std::pair<UINT, std::vector<int>> styles[] = {
        {CBS_POPUP_AT_END, {CBP_POPUP}},
        {CBS_SCROLL_AT_START, {CBP_BACK, CBP_FORWARD, CBP_POPUP}},
        {CBS_ALL_AT_END, {CBP_BACK, CBP_FORWARD, CBP_POPUP}},
        {CBS_SCROLL_APART, {CBP_BACK, CBP_FORWARD, CBP_POPUP}},
        {3, {}},
    };
    const CRect client = bar->GetClientRect();
    const int nCell = bar->GetCellWidth();
    for (const auto& [nStyle, order] : styles)
    {
        bar->SetScrollButtonStyle(nStyle);
        EXPECT_EQ(ButtonOrder(), order) << "style " << nStyle;
        for (const int nPart : order)
            EXPECT_EQ(bar->GetButtonRect(nPart).Width(), nCell) << "style " << nStyle;
    }

    bar->SetScrollButtonStyle(CBS_SCROLL_APART);
    // The strip reads from left to right: margin, back button, grid, then the forward and popup
    // buttons side by side at the far end.
    EXPECT_EQ(bar->GetButtonRect(CBP_BACK).left, static_cast<int>(bar->GetBarMargin()));
    EXPECT_GT(bar->GetButtonRect(CBP_FORWARD).left, client.CenterPoint().x);
    EXPECT_EQ(bar->GetButtonRect(CBP_FORWARD).right, bar->GetButtonRect(CBP_POPUP).left);
    EXPECT_EQ(WindowRect(*bar->GetGridPicker()).left, ClientOnScreen(*bar, bar->GetButtonRect(CBP_BACK)).right);

    // Ten cells need no scrolling, so even the popup button disappears.
    bar->SetNumberOfCells(10);
    EXPECT_EQ(ButtonOrder(), std::vector<int>{}) << "all the cells fit";
}

TEST_F(CellBarUse, AHeldScrollButtonRepeatsUntilTheEndAndTheRightButtonScrollsByPages)
{
    // Both indices are inclusive, hence the 1: cells 0 to 19 make 20.
    const int nShown = bar->GetMaxIndex() - bar->GetMinIndex() + 1;
    EXPECT_TRUE(bar->GetGridPicker()->IsAtBeginning());
    user.Press(ButtonOf(CBP_FORWARD));
    // The first step comes with the press itself; the repeats follow while the button is held.
    EXPECT_EQ(bar->GetMinIndex(), 1);
    ASSERT_TRUE(WaitUntil([&] { return bar->GetGridPicker()->IsAtEnd(); }));
    // The capture is given up while the mouse button is still down, so this must be checked before
    // Release.
    ASSERT_TRUE(WaitUntil([&] { return ::GetCapture() == nullptr; })) << "the button lets itself go at the end";
    user.Release();
    EXPECT_EQ(bar->GetMaxIndex(), CELL_COUNT - 1);

    bar->ScrollToStart();
    // A page is as many cells as are shown, but no more than remain. With 20 of 60 shown it is
    // min(20, 40) = 20, with 40 shown it is min(40, 20) = 20.
    const int nPage = std::min(nShown, CELL_COUNT - nShown);
    user.Press(ButtonOf(CBP_FORWARD), MouseButton::Right);
    EXPECT_EQ(bar->GetMinIndex(), nPage);
    user.Release();
    user.Click(ButtonOf(CBP_BACK));
    // A left click goes back by a single cell, not by a page.
    EXPECT_EQ(bar->GetMinIndex(), nPage - 1);
}

TEST_F(CellBarUse, ThePopupPaletteOpensOverTheBarAndClosesWithAChoice)
{
    // Taken before the palette opens, since the holder must keep this place while the bar is away
    // and get the bar back there.
    const CRect place = WindowRect(bar->GetHolder());
    user.Click(ButtonOf(CBP_POPUP));
    ASSERT_TRUE(bar->InPopupMode());
    const CRect popup = WindowRect(bar->GetFloatingFrame());
    EXPECT_EQ(popup.bottom, place.bottom);
    EXPECT_EQ(popup.left, place.left);
    const int nPerRow = bar->GetGridPicker()->GetNoOfColumns();
    // The division rounds down, and the 1 makes room for the rest: 61 cells in rows of 8 need 60 /
    // 8 + 1 = 8 rows, in rows of 10 they need 7.
    EXPECT_EQ(bar->GetGridPicker()->GetNoOfRows(), CELL_COUNT / nPerRow + 1) << "the fixed cell and 60 more";
    EXPECT_EQ(WindowRect(bar->GetHolder()), place) << "the frame keeps the bar's room";

    user.Click(CellOf(45));
    EXPECT_THAT(bar->chosen, ElementsAre(45));
    ASSERT_TRUE(WaitUntil([&] { return !bar->InPopupMode(); }));
    EXPECT_EQ(bar->GetDockPos(), DOCKPOS_BOTTOM);
    EXPECT_EQ(WindowRect(*bar), place);
    // Back in the strip, the bar must have scrolled to cell 45, or another colour would be found
    // at this point.
    EXPECT_EQ(ScreenPixel(CellOf(45)), Swatches::ColourOf(45)) << "the chosen cell is in view";

    user.Click(ButtonOf(CBP_POPUP));
    ASSERT_TRUE(bar->InPopupMode());
    user.Click(CentreOf(frame));
    ASSERT_TRUE(WaitUntil([&] { return !bar->InPopupMode(); })) << "a click elsewhere closes it";
    // Closing by a click outside must not add a choice to the earlier one.
    EXPECT_THAT(bar->chosen, ElementsAre(45));
}

TEST_F(CellBarUse, ThePaletteOpensFromTheOuterCornerOfEachSide)
{
    // The bar starts at the bottom, so that side comes last and each round really moves the bar.
    for (const DockPos side : {DOCKPOS_TOP, DOCKPOS_LEFT, DOCKPOS_RIGHT, DOCKPOS_BOTTOM})
    {
        bar->SetDockPos(side);
        Settle();
        const CRect place = WindowRect(bar->GetHolder());
        user.Click(ButtonOf(CBP_POPUP));
        ASSERT_TRUE(bar->InPopupMode()) << side;
        const CRect popup = WindowRect(bar->GetFloatingFrame());
        // The palette shares the outer corner of the bar's place: the right edges meet on the
        // right side and the left edges elsewhere, the bottom edges meet at the bottom and the top
        // edges elsewhere.
        EXPECT_EQ(side == DOCKPOS_RIGHT ? popup.right : popup.left, side == DOCKPOS_RIGHT ? place.right : place.left);
        EXPECT_EQ(side == DOCKPOS_BOTTOM ? popup.bottom : popup.top, side == DOCKPOS_BOTTOM ? place.bottom : place.top);
        EXPECT_EQ(bar->IsHoriz(), !IsVerticalPosition(side));
        user.Key(VK_ESCAPE);
        ASSERT_TRUE(WaitUntil([&] { return !bar->InPopupMode(); }));
        EXPECT_EQ(bar->GetDockPos(), side);
    }
}

TEST_F(CellBarUse, TheKeyboardMovesThroughThePaletteAndChooses)
{
    user.Click(ButtonOf(CBP_POPUP));
    ASSERT_TRUE(bar->InPopupMode());
    const int nColumns = bar->GetGridPicker()->GetNoOfColumns();
    user.Key(VK_RIGHT).Key(VK_RIGHT).Key(VK_DOWN);
    EXPECT_TRUE(bar->chosen.empty()) << "the arrows only move the mark";
    user.Key(VK_RETURN);
    // Two steps right and one row down from cell 0: with 10 columns that is cell 12.
    EXPECT_THAT(bar->chosen, ElementsAre(2 + nColumns)) << "from the selected first cell";
    EXPECT_TRUE(WaitUntil([&] { return !bar->InPopupMode(); }));
}

TEST_F(CellBarUse, EscapeClosesThePaletteAndNothingIsLeftOfItOrOfAFloatingFrame)
{
    EXPECT_TRUE(LeakCheck::Around([&] {
        user.Click(ButtonOf(CBP_POPUP));
        ASSERT_TRUE(bar->InPopupMode());
        user.Key(VK_ESCAPE);
        ASSERT_TRUE(WaitUntil([&] { return !bar->InPopupMode(); }));
        // Handle is asked anew each time: here it is the margin of the docked bar, at the next
        // double click the caption of the floating frame.
        user.DoubleClick(Handle());
        ASSERT_TRUE(bar->IsFloating());
        user.DoubleClick(Handle());
        ASSERT_FALSE(bar->IsFloating());
        // Messages still waiting are handled inside the measured part, so that windows on their
        // way out are not counted as left over.
        Settle();
    }));
    EXPECT_TRUE(bar->chosen.empty());
}

} // namespace
