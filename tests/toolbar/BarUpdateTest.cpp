/*
 * Checks how toolbar items get their state: from the frame's command handlers, from forced updates
 * and system messages, and on an inspector bar from the current mode. A test sets the frame's
 * lists of disabled and checked commands or the mode, lets Settle run the updates, and then reads
 * the items. Changes to the item table and the bar plan come before Launch, which builds the bars
 * from them. The Listener stands in for a button to record the messages that arrive.
 */
#include "host/HostTest.h"

#include <tvkctl/environment/Environment.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace
{
constexpr UINT MODE_WITHOUT_ITEMS = 0x7003;

/// Records the system-wide messages that reach it.
class Listener : public WTavikToolBarButton
{
public:
    // The item table holds a pointer to this function, and so the bar creates a Listener where it
    // would create a button.
    static WTavikToolBarItem* ConstructItem() { return new Listener; }

    BOOL OnTBBroadcastMessage(UINT nMessage, WPARAM, LPARAM) override
    {
        // The palette messages come with every activation.
        if (nMessage != WM_QUERYNEWPALETTE && nMessage != WM_PALETTEISCHANGING)
            messages.push_back(nMessage);
        return TRUE;
    }

    std::vector<UINT> messages;
};

using BarUpdate = HostTest;

class InspectorBar : public HostTest
{
protected:
    InspectorBar()
    {
        modes.push_back(MODE_WITHOUT_ITEMS);
        // Takes the place of the Format bar but keeps its ID. TB_NEXT_MODE ends a mode's section:
        // Undo belongs to the first mode, Bold and Search to the second, and the mode added above
        // has no section.
        bars[1] = {"Inspector",
                   BAR_FORMAT,
                   {CMD_UNDO, TB_NEXT_MODE, CMD_BOLD, CMD_SEARCH},
                   BARSTATE_VISIBLE | BARSTYLE_INSPECTOR};
    }

    // Setting the mode alone changes nothing on the screen; the bar follows when Settle lets the
    // updates run.
    void SwitchTo(UINT nMode)
    {
        currentMode = nMode;
        Settle();
    }
};
} // namespace

TEST_F(BarUpdate, ItemsFollowTheHandlersAndAnUnchangedBarIsNotRepainted)
{
    // An ID past the last command, so that the frame has no handler for it.
    itemTable.push_back({CMD_LAST + 1, 0, &WTavikToolBarButton::ConstructItem});
    bars[1].items.push_back(CMD_LAST + 1);
    Launch();
    frame->disabled = {CMD_CUT};
    frame->checked = {CMD_BOLD};
    Settle();

    EXPECT_FALSE(Item(CMD_CUT).IsItemEnabled());
    EXPECT_FALSE(Item(CMD_LAST + 1).IsItemEnabled()) << "a command without a handler";
    EXPECT_EQ(static_cast<WTavikToolBarButton&>(Item(CMD_BOLD)).GetCheckState(), ITEM_CHECKED);

    // Nothing has changed since Settle, so this second update must leave no area of the window to
    // be painted.
    Bar("Format").OnUpdateCmdUI(frame, TRUE);
    EXPECT_FALSE(GetUpdateRect(Bar("Format"), nullptr, FALSE));
}

TEST_F(BarUpdate, AForcedUpdateReachesTheItemsOfItsHintEvenWithIdleUpdateOff)
{
    Launch();
    Item(CMD_CUT).SetUpdateHints(0x6);
    WTavikToolBar::DisableIdleUpdate();
    frame->disabled = {CMD_CUT, CMD_COPY};

    // Cut's hints 0x6 contain the bit 0x4 and so it is updated; Copy was given no such hint and
    // keeps its old state.
    WTavikToolBar::ForceUpdate(0x4);
    Settle();
    EXPECT_FALSE(Item(CMD_CUT).IsItemEnabled());
    EXPECT_TRUE(Item(CMD_COPY).IsItemEnabled());

    // A hint of zero reaches the items whatever their hints, and does so before the call returns.
    WTavikToolBar::ForceUpdate(0);
    EXPECT_FALSE(Item(CMD_COPY).IsItemEnabled());
    // The switch is not tied to one bar, so it is put back for later tests.
    WTavikToolBar::EnableIdleUpdate();
}

TEST_F(BarUpdate, ASystemMessageReachesBothVariantsOfAnItemOnce)
{
    // Two entries make two objects: one for horizontal bars and, under the next ID, its variant
    // for vertical ones.
    itemTable.push_back({CMD_FIRST_FREE, CMD_FIRST_FREE + 1, &Listener::ConstructItem});
    itemTable.push_back({CMD_FIRST_FREE + 1, 0, &Listener::ConstructItem});
    bars[1].items = {CMD_FIRST_FREE};
    Launch();

    frame->SendMessage(WM_SETTINGCHANGE);
    frame->SendMessage(WM_SYSCOLORCHANGE);
    for (const BOOL bHorizontal : {TRUE, FALSE})
    {
        // The exact list matters: the variant that is not on show must hear both messages too, and
        // neither may hear one twice.
        EXPECT_THAT(static_cast<Listener*>(Item(CMD_FIRST_FREE).GetItem(bHorizontal))->messages,
                    ElementsAre(WM_SETTINGCHANGE, WM_SYSCOLORCHANGE));
    }
}

TEST_F(BarUpdate, OffNTAHiddenBarGivesUpItsControlsUntilItIsShown)
{
    // Set before Launch so that the bars are built under it, and cleared at the end so that later
    // tests see the real platform.
    OverrideEnvironmentTest(WEnvironmentTest::PlatformNT, false);
    bars[1].items.push_back(CMD_SEARCH);
    Launch();

    WTavikToolBar::ShowTavikToolBar("Format", FALSE);
    EXPECT_EQ(Bar("Format").GetDlgItem(CMD_SEARCH), nullptr);
    WTavikToolBar::ShowTavikToolBar("Format", TRUE);
    // The control has to exist again and lie exactly on its item's rectangle.
    EXPECT_EQ(WindowRect(ControlOf(Bar("Format"), CMD_SEARCH)), RectOf(CMD_SEARCH));
    OverrideEnvironmentTest(WEnvironmentTest::PlatformNT, std::nullopt);
}

TEST_F(InspectorBar, ShowsTheItemsOfTheModeInTheSameRoom)
{
    Launch();
    const CRect docked = WindowRect(Bar("Inspector"));
    EXPECT_THAT(ItemsOf("Inspector"), ElementsAre(CMD_UNDO));

    SwitchTo(MODE_TEXT);
    const HWND hField = ControlOf(Bar("Inspector"), CMD_SEARCH);
    // The click into the field gives it the focus, which the switch to a mode without items has to
    // deal with.
    user.Click(ButtonOf(CMD_BOLD)).Click(CentreOf(hField));
    EXPECT_EQ(WindowRect(Bar("Inspector")), docked);

    SwitchTo(MODE_WITHOUT_ITEMS);
    EXPECT_THAT(ItemsOf("Inspector"), IsEmpty());
    EXPECT_FALSE(IsWindowVisible(hField));
    // The field is hidden while it has the focus; the focus must go back to the frame, or keys
    // would go to an invisible window.
    EXPECT_EQ(GetFocus(), frame->m_hWnd);

    SwitchTo(MODE_DRAWING);
    user.Click(ButtonOf(CMD_UNDO));
    EXPECT_THAT(frame->commands, ElementsAre(CMD_BOLD, CMD_UNDO));
}

TEST_F(InspectorBar, FloatingItFitsAndNamesItsMode)
{
    Launch();
    WTavikToolBar::FloatToolBar("Inspector", {400, 300}, -1);
    const CFrameWnd* pFloating = Bar("Inspector").GetDockingFrame();
    const int nDrawingWidth = WindowRect(pFloating).Width();
    EXPECT_EQ(TextOf(pFloating), "Inspector: Drawing");

    SwitchTo(MODE_TEXT);
    EXPECT_EQ(TextOf(pFloating), "Inspector: Text");
    // The text mode has a button and a field against a single button, so the floating frame must
    // grow.
    EXPECT_GT(WindowRect(pFloating).Width(), nDrawingWidth);
}

TEST_F(InspectorBar, CustomisedModesSurviveAskingForOneWithoutItemsAndARestart)
{
    // The sections are now Undo, then Bold and Search, then an empty one, then Print. With three
    // modes the fourth section belongs to none, so Print is not found on the bar.
    bars[1].items.insert(bars[1].items.end(), {TB_NEXT_MODE, TB_NEXT_MODE, CMD_PRINT});
    Launch();
    WTavikToolBar::AddItemToToolBar("Inspector", CMD_CUT, 0, 0);
    // Asking for an unknown mode must not add a section or disturb the others, which the restart
    // then checks.
    EXPECT_THAT(ItemsOf("Inspector", 0x7FFF), IsEmpty());

    Restart();
    EXPECT_THAT(ItemsOf("Inspector", MODE_DRAWING), ElementsAre(CMD_CUT, CMD_UNDO));
    EXPECT_THAT(ItemsOf("Inspector", MODE_TEXT), ElementsAre(CMD_BOLD, CMD_SEARCH));
    int nMode = 0;
    EXPECT_EQ(WTavikToolBar::ToolBarFromItem(CMD_PRINT, nMode), -1) << "a section beyond the last mode";
    EXPECT_EQ(WTavikToolBar::ToolBarFromItem(CMD_BOLD, nMode), BAR_FORMAT);
    EXPECT_EQ(nMode, MODE_TEXT);
}

TEST_F(InspectorBar, AnItemIsRemovedFromEveryMode)
{
    // Undo now stands in both the drawing and the text section, and one call must take it out of
    // both.
    bars[1].items.push_back(CMD_UNDO);
    Launch();
    WTavikToolBar::RemoveItemFromAllToolbarsOnAllManagers(CMD_UNDO, 0);

    EXPECT_THAT(ItemsOf("Inspector", MODE_DRAWING), IsEmpty());
    EXPECT_THAT(ItemsOf("Inspector", MODE_TEXT), ElementsAre(CMD_BOLD, CMD_SEARCH));
}
