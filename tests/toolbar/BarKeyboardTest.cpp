/*
 * Moves the keyboard focus through the bars with simulated keys and checks which item has it after
 * each press. EnterBars puts the focus on a bar, Walk repeats a key combination, and Focused turns
 * the place reached into a command ID that can be compared. Leaving the bars is checked by the
 * focus returning to the frame.
 */
#include "host/HostTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace
{
// Returned when no item has the focus, so it must differ from the ID of every item used here.
constexpr UINT NOTHING = 0xFFFF;

class BarKeyboard : public HostTest
{
protected:
    /// The command of the item that has the keyboard focus.
    static UINT Focused()
    {
        const WTavikToolBar* pBar = WTavikToolBar::GetToolBarWithFocus();
        WTavikToolBarItem* pItem = pBar ? pBar->GetFocusItem() : nullptr;
        // A bar can remember a focus item without that item having the focus, so the item itself
        // is asked as well.
        return pItem && pItem->ItemHasFocus() ? pItem->GetID() : NOTHING;
    }

    /// Where the focus is after each of so many presses.
    std::vector<UINT> Walk(std::initializer_list<UINT> keys, int nPresses)
    {
        std::vector<UINT> stops;
        for (int i = 0; i < nPresses; ++i)
        {
            user.Keys(keys);
            stops.push_back(Focused());
        }
        return stops;
    }

    void EnterBars()
    {
        // Lets the application take in changes such as frame->disabled first, because disabled
        // items are passed over.
        Settle();
        ASSERT_TRUE(WTavikToolBar::SetToolBarFocus(TB_NO_BAR));
    }
};
} // namespace

TEST_F(BarKeyboard, TabAndArrowsGoRoundTheEnabledItems)
{
    bars[0].items = {CMD_NEW, CMD_OPEN, TB_SPACER_ID, CMD_SEARCH, CMD_CUT};
    Launch();
    frame->disabled = {CMD_OPEN};
    EnterBars();

    EXPECT_EQ(Focused(), CMD_NEW);
    // Open is disabled and the spacer takes no focus, so from New the stops are Search and Cut,
    // then round to New again.
    EXPECT_THAT(Walk({VK_TAB}, 3), ElementsAre(CMD_SEARCH, CMD_CUT, CMD_NEW));
    EXPECT_THAT(Walk({VK_SHIFT, VK_TAB}, 3), ElementsAre(CMD_CUT, CMD_SEARCH, CMD_NEW));
    // Up and down do nothing in a horizontal bar; left from the first item goes round to the last.
    EXPECT_THAT(Walk({VK_DOWN}, 1), ElementsAre(CMD_NEW));
    EXPECT_THAT(Walk({VK_LEFT}, 1), ElementsAre(CMD_CUT));

    WTavikToolBar::DockToolBar("Standard", DOCKPOS_LEFT, -1, -1);
    Bar("Standard").SetFocusItem(&Item(CMD_NEW));
    // On a vertical side the arrow down moves along the bar, and the search field is replaced by
    // its button, hence CMD_FIND.
    EXPECT_THAT(Walk({VK_DOWN}, 2), ElementsAre(CMD_FIND, CMD_CUT));
}

TEST_F(BarKeyboard, SpaceAndReturnClickAndEscapeOnlyLeaves)
{
    Launch();
    EnterBars();
    // Space clicks and keeps the focus in the bar, so that the right arrow can go on to Open;
    // Return clicks and leaves.
    user.Key(VK_SPACE).Key(VK_RIGHT).Key(VK_RETURN);
    EXPECT_THAT(frame->commands, ElementsAre(CMD_NEW, CMD_OPEN));
    EXPECT_EQ(GetFocus(), frame->m_hWnd);

    EnterBars();
    user.Key(VK_ESCAPE);
    EXPECT_THAT(frame->commands, ElementsAre(CMD_NEW, CMD_OPEN));
    EXPECT_EQ(GetFocus(), frame->m_hWnd);
}

TEST_F(BarKeyboard, CtrlTabVisitsTheSidesInOrderAndEndsAtTheMenuBar)
{
    // Listed almost in reverse, so that the order of the visits cannot come from the order of the
    // list.
    bars = {{"Floating", 1, {CMD_PASTE}, BARSTATE_VISIBLE | BARSTATE_FLOATING, POINT{400, 300}},
            {"Right", 2, {CMD_COPY}, BARSTATE_VISIBLE | BARSTATE_RIGHT},
            {"Bottom", 3, {CMD_CUT}, BARSTATE_VISIBLE | BARSTATE_BOTTOM},
            {"Left", 4, {CMD_SAVE}, BARSTATE_VISIBLE | BARSTATE_LEFT},
            {"Top", 5, {CMD_NEW}},
            {"Hidden", 6, {CMD_UNDO}, BARSTATE_TOP},
            {"Empty", 7, {}},
            {"Second row", 8, {CMD_OPEN}}};
    Launch();
    EnterBars();

    // Starts at New in "Top" and goes by place: second row, left, bottom, right, floating. The
    // hidden bar and the empty one are left out.
    EXPECT_THAT(Walk({VK_CONTROL, VK_TAB}, 5), ElementsAre(CMD_OPEN, CMD_SAVE, CMD_CUT, CMD_COPY, CMD_PASTE));
    EXPECT_THAT(Walk({VK_CONTROL, VK_SHIFT, VK_TAB}, 6),
                ElementsAre(CMD_COPY, CMD_CUT, CMD_SAVE, CMD_OPEN, CMD_NEW, NOTHING));
    // The last step back from the first bar ended in the menu bar, which runs a modal loop and has
    // to be left with Escape.
    EXPECT_TRUE(IsInModalLoop());
    user.Key(VK_ESCAPE);

    // With Shift down the bars are entered from the other end, at the floating one.
    user.Hold(VK_SHIFT);
    EnterBars();
    EXPECT_EQ(Focused(), CMD_PASTE);
}

TEST_F(BarKeyboard, KeysAreHarmlessWhenNoItemIsLeftToTakeThem)
{
    bars[0].items = {CMD_NEW, TB_SPACER_ID, CMD_OPEN, TB_SPACER_ID, CMD_SAVE};
    Launch();
    EnterBars();
    // Disabled only after the focus is in the bar, so that it sits on an item that can no longer
    // take keys.
    frame->disabled = {CMD_NEW, CMD_OPEN, CMD_SAVE};
    Settle();
    user.Key(VK_RIGHT).Key(VK_TAB).Key(VK_ESCAPE);

    for (const UINT nKey : {VK_RETURN, VK_TAB})
    {
        // The bar window has the focus but no item does. Space must do nothing, and the key after
        // it must still lead back to the frame.
        Bar("Standard").SetFocusItem(nullptr);
        Bar("Standard").SetFocus();
        user.Key(VK_SPACE).Key(nKey);
        EXPECT_EQ(GetFocus(), frame->m_hWnd);
    }
    EXPECT_THAT(frame->commands, IsEmpty());
}

TEST_F(BarKeyboard, ABarIsNotUpdatedWhileTheUserTypesIntoIt)
{
    bars[1].items.push_back(CMD_SEARCH);
    Launch();
    // When asked for by ID, "Standard" has no field to type in and is refused; "Format" succeeds
    // further down, and its focus goes to the field, not to Bold.
    EXPECT_FALSE(WTavikToolBar::SetToolBarFocus(BAR_STANDARD));
    EXPECT_FALSE(WTavikToolBar::SetWindowItemFocus(CMD_BOLD));
    ASSERT_TRUE(WTavikToolBar::SetWindowItemFocus(CMD_SEARCH));

    frame->disabled = {CMD_BOLD, CMD_NEW};
    user.Type("oak");
    EXPECT_EQ(TextOf(ControlOf(Bar("Format"), CMD_SEARCH)), "oak");
    // Bold shares the bar with the field and keeps its old state during typing, while New on the
    // other bar is updated at once.
    EXPECT_TRUE(Item(CMD_BOLD).IsItemEnabled());
    EXPECT_FALSE(Item(CMD_NEW).IsItemEnabled());

    user.Key(VK_ESCAPE);
    EXPECT_FALSE(Item(CMD_BOLD).IsItemEnabled());
    EXPECT_TRUE(WTavikToolBar::SetToolBarFocus(BAR_FORMAT));
    EXPECT_EQ(Focused(), CMD_SEARCH);
}
