/*
 * Drives auto-check, radio and stacked toolbar buttons with simulated mouse input, and checks the
 * state a button holds afterwards and the commands the frame received. The fixture's constructor
 * puts the buttons on a bar, so a test only has to launch and click. Tests that read check states
 * launch through LaunchWithoutUpdates. The frame's command list keeps growing through a test, so
 * each expected list covers all clicks since the launch.
 */
#include "host/HostTest.h"
#include "images/CommonImages.h"

#include <tvkui/items.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace
{
constexpr UINT CMD_GRID = CMD_FIRST_FREE;     ///< An auto-check button.
constexpr UINT CMD_LEFT = CMD_FIRST_FREE + 1; ///< A radio button.
constexpr UINT CMD_UP = CMD_FIRST_FREE + 2;   ///< A stacked button, whose bottom half is CMD_DOWN.
constexpr UINT CMD_DOWN = CMD_FIRST_FREE + 3;
constexpr UINT CMD_BEFORE = CMD_FIRST_FREE + 4; ///< A stacked radio button, whose bottom half is CMD_AFTER.
constexpr UINT CMD_AFTER = CMD_FIRST_FREE + 5;

constexpr int TOP = 0;
constexpr int BOTTOM = 1;

/// The argument of a stacked button's CheckItem.
constexpr int HalfCheck(int nHalf, int nValue)
{
    // Bit 0 names the half and the bits above it hold the check value, so half 1 with value 2
    // gives 1 | 4 = 5. nHalf must be 0 or 1, or it would run into the value.
    return nHalf | (nValue << 1);
}

class StateButtons : public HostTest
{
protected:
    StateButtons()
    {
        itemTable.push_back({CMD_GRID, 0, &WTavikToolBarAutoCheck::ConstructItem, kImageBold});
        itemTable.push_back({CMD_LEFT, 0, &WTavikToolBarRadio::ConstructItem, kImageItalic});
        // CMD_DOWN and CMD_AFTER get no entry of their own, since each belongs to the lower half
        // of a button registered under another command.
        itemTable.push_back({CMD_UP, 0, &WTBStackedButton::ConstructItem, kImageUndo});
        itemTable.push_back({CMD_BEFORE, 0, &WTBStackedRadioButton::ConstructItem, kImageCut});
        bars[1].items = {CMD_GRID, CMD_LEFT, CMD_UP, CMD_BEFORE};
    }

    /// The host's update handlers would set the checks; here the buttons keep their own.
    void LaunchWithoutUpdates()
    {
        Launch();
        WTavikToolBar::DisableIdleUpdate();
    }

    static int CheckOf(UINT nID) { return static_cast<WTavikToolBarButton&>(Item(nID)).GetCheckState(); }
    static WTBStackedButton& Stacked(UINT nID) { return static_cast<WTBStackedButton&>(Item(nID)); }
    // Four pixels inside the edge keeps the point well away from the line between the halves.
    static CPoint TopOf(UINT nID) { return RectOf(nID).TopLeft() + CSize(RectOf(nID).Width() / 2, 4); }
    static CPoint BottomOf(UINT nID) { return RectOf(nID).BottomRight() - CSize(RectOf(nID).Width() / 2, 4); }
};
} // namespace

TEST_F(StateButtons, AnAutoCheckButtonTogglesAndSendsEachTime)
{
    LaunchWithoutUpdates();
    user.Click(ButtonOf(CMD_GRID));
    EXPECT_EQ(CheckOf(CMD_GRID), ITEM_CHECKED);
    user.Click(ButtonOf(CMD_GRID));
    EXPECT_EQ(CheckOf(CMD_GRID), ITEM_UNCHECKED);

    // An indeterminate button becomes unchecked on a click, not checked, and still sends its
    // command.
    Item(CMD_GRID).CheckItem(ITEM_INDETERMINATE);
    user.Click(ButtonOf(CMD_GRID));
    EXPECT_EQ(CheckOf(CMD_GRID), ITEM_UNCHECKED);
    EXPECT_THAT(frame->commands, ElementsAre(CMD_GRID, CMD_GRID, CMD_GRID));
}

TEST_F(StateButtons, ARadioButtonSendsOnlyWhileItIsNotChecked)
{
    LaunchWithoutUpdates();
    // Starting from indeterminate shows that only a fully checked button ignores the click.
    Item(CMD_LEFT).CheckItem(ITEM_INDETERMINATE);
    user.Click(ButtonOf(CMD_LEFT));
    EXPECT_EQ(CheckOf(CMD_LEFT), ITEM_CHECKED);
    user.Click(ButtonOf(CMD_LEFT));
    EXPECT_EQ(CheckOf(CMD_LEFT), ITEM_CHECKED);
    EXPECT_THAT(frame->commands, ElementsAre(CMD_LEFT));
}

TEST_F(StateButtons, EachHalfOfAStackedButtonSendsItsOwnCommand)
{
    Launch();
    EXPECT_EQ(RectOf(CMD_UP).Height(), Bar("Format").GetItemHeight() + 4);
    user.Click(TopOf(CMD_UP)).Click(BottomOf(CMD_UP));
    // A press on one half that is released on the other sends nothing, so the list holds just the
    // two clicks.
    user.Press(TopOf(CMD_UP)).MoveTo(BottomOf(CMD_UP)).Release();
    EXPECT_THAT(frame->commands, ElementsAre(CMD_UP, CMD_DOWN));

    // A press whose mouse is taken away ends with both halves up, and the release sends nothing.
    user.Press(BottomOf(CMD_UP));
    frame->SetCapture();
    ::ReleaseCapture();
    user.Release();
    // The click on the frame adds no command; the one on the top half shows that the button still
    // works.
    user.Click(CentreOf(frame)).Click(TopOf(CMD_UP));
    EXPECT_THAT(frame->commands, ElementsAre(CMD_UP, CMD_DOWN, CMD_UP));
}

TEST_F(StateButtons, TheHalvesOfAStackedRadioButtonExcludeEachOther)
{
    LaunchWithoutUpdates();
    // Each step starts from the state the last one left. Unchecking the checked top half therefore
    // checks the bottom one, while indeterminate spreads to both.
    const struct
    {
        int nCheck;
        int nTop;
        int nBottom;
    } steps[] = {
        {HalfCheck(BOTTOM, ITEM_CHECKED), ITEM_UNCHECKED, ITEM_CHECKED},
        {HalfCheck(TOP, ITEM_CHECKED), ITEM_CHECKED, ITEM_UNCHECKED},
        {HalfCheck(TOP, ITEM_UNCHECKED), ITEM_UNCHECKED, ITEM_CHECKED},
        {HalfCheck(BOTTOM, ITEM_INDETERMINATE), ITEM_INDETERMINATE, ITEM_INDETERMINATE},
    };
    for (const auto& step : steps)
    {
        Stacked(CMD_BEFORE).CheckItem(step.nCheck);
        EXPECT_EQ(Stacked(CMD_BEFORE).GetCheckState(TOP), step.nTop);
        EXPECT_EQ(Stacked(CMD_BEFORE).GetCheckState(BOTTOM), step.nBottom);
    }
    // A click also ends the shared indeterminate state. The CheckItem calls above sent no command,
    // so this one stands alone.
    user.Click(BottomOf(CMD_BEFORE));
    EXPECT_EQ(Stacked(CMD_BEFORE).GetCheckState(BOTTOM), ITEM_CHECKED);
    EXPECT_EQ(Stacked(CMD_BEFORE).GetCheckState(TOP), ITEM_UNCHECKED);
    EXPECT_THAT(frame->commands, ElementsAre(CMD_AFTER));
}
