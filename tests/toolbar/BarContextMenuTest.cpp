/*
 * Checks the menu that a right click on a bar or on the empty dock area opens. Each test launches
 * the application, opens the menu with the simulated mouse and compares its entries, or what the
 * frame has recorded after a choice. Bars are added before Launch, handlers are set on the frame
 * after it.
 */
#include "host/HostTest.h"

using testing::Contains;
using testing::ElementsAre;

namespace
{
class BarContextMenu : public HostTest
{
protected:
    // Lies 20 pixels in from the right edge, level with the gripper of "Standard", so that the
    // click lands beside the bars.
    CPoint EmptyDockArea() const { return {ClientOnScreen(frame).right - 20, GripperOf("Standard").y}; }
};
} // namespace

TEST_F(BarContextMenu, ListsTheBarsAndShowsOrHidesTheOneChosen)
{
    bars.push_back({"Cut & Paste", BAR_FIRST_FREE, {CMD_CUT}, BARSTATE_TOP});
    // BARSTYLE_NO_USER_SHOW keeps this bar out of the list expected below.
    bars.push_back({"Secret", BAR_FIRST_FREE + 1, {CMD_CUT}, BARSTYLE_NO_USER_SHOW});
    Launch();

    user.RightClick(ButtonOf(CMD_NEW));
    EXPECT_THAT(EntriesOf(OpenMenu()),
                ElementsAre("Toolbars...", "Customize...", "-", "Standard", "Format", "Cut & Paste"));
    user.Click(MenuEntry("Format"));
    EXPECT_FALSE(Bar("Format").IsWindowVisible());
    EXPECT_EQ(GetFocus(), frame->m_hWnd);

    user.RightClick(EmptyDockArea()).Click(MenuEntry("Cut & Paste"));
    EXPECT_TRUE(Bar("Cut & Paste").IsWindowVisible());

    WTavikToolBar::DisableDocking(TRUE);
    user.RightClick(ButtonOf(CMD_NEW));
    EXPECT_EQ(OpenMenu(), nullptr);
}

TEST_F(BarContextMenu, TheHostAddsEntriesAndHearsWhichWasChosen)
{
    Launch();
    std::vector<UINT> barIDs;
    frame->onNotify = [&](OwnerNotification code, void* pRecord) {
        if (code == TAVIKN_CONTEXT_MENU)
            AppendMenu(static_cast<TContextMenuNotification*>(pRecord)->hMenu, MF_STRING, CMD_PRINT, "Lock");
        // The cast comes before the code is known, so pChosen may be read only once the code has
        // matched; the order of the && matters.
        const auto* pChosen = static_cast<TContextCommandNotification*>(pRecord);
        if (code == TAVIKN_CONTEXT_COMMAND && pChosen->nCommand == CMD_PRINT)
            barIDs.push_back(pChosen->nBarID);
        return std::nullopt;
    };

    user.RightClick(GripperOf("Format"));
    EXPECT_THAT(EntriesOf(OpenMenu()),
                ElementsAre("Toolbars...", "Customize...", "-", "Lock", "-", "Standard", "Format"));
    user.Click(MenuEntry("Lock")).RightClick(EmptyDockArea()).Click(MenuEntry("Lock"));
    EXPECT_THAT(barIDs, ElementsAre(BAR_FORMAT, TB_NO_BAR));
}

TEST_F(BarContextMenu, CustomizeIsPostedUnlessTheHostTakesTheNotification)
{
    Launch();
    user.RightClick(GripperOf("Format")).Click(MenuEntry("Customize..."));
    EXPECT_THAT(frame->commands, ElementsAre(ID_TAVIK_CUSTOMIZE));

    frame->onNotify = [](OwnerNotification, void*) { return TRUE; };
    user.RightClick(GripperOf("Format")).Click(MenuEntry("Customize..."));
    user.RightClick(GripperOf("Format")).Click(MenuEntry("Toolbars..."));
    // Still the one entry from the first choice: a handler that answers TRUE keeps the command
    // from being posted.
    EXPECT_THAT(frame->commands, ElementsAre(ID_TAVIK_CUSTOMIZE));
    EXPECT_THAT(frame->notifications, Contains(TAVIKN_LIST_TOOLBARS));
}

TEST_F(BarContextMenu, ALongListIsCutAtFifteenAndSaysSo)
{
    customizable = false;
    // Bars 3 to 16 and the two standard ones make 16, one too many. The fifteen listed are
    // "Standard", "Format" and "Bar 3" to "Bar 15".
    for (UINT i = 3; i <= 16; ++i)
        bars.push_back({"Bar " + std::to_string(i), BAR_FIRST_FREE + i, {CMD_CUT}, BARSTATE_TOP});
    Launch();

    user.RightClick(GripperOf("Format"));
    const std::vector<std::string> entries = EntriesOf(OpenMenu());
    // Closes the menu before the ASSERT, which would leave the test with the menu still open.
    user.Key(VK_ESCAPE);
    ASSERT_EQ(entries.size(), 17u);
    EXPECT_EQ(entries.front(), "More Toolbars...");
    EXPECT_EQ(entries.back(), "Bar 15");
}
