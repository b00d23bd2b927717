/*
 * Calls the static functions of WTavikToolBar that a host uses to find, create, change, show and
 * delete bars, and compares their results with the bars on the screen. Most tests set up bars,
 * launch, make the calls and then read the state back through BarNames, ItemsOf or the windows
 * themselves. Refused calls are checked for their return value and for what they leave in their
 * output parameters. Where a change has to last, Restart comes between making it and looking at
 * it.
 */
#include "host/HostTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace
{
// As a position for AddItemToToolBar it lies beyond the last item, so the new item is appended.
constexpr UINT AT_THE_END = 0xFFFFFFFF;

/// Stands for the dynamic command "Tidy", as a macro button does.
class TidyButton : public WTavikToolBarButton
{
public:
    // Its address goes into itemTable, from where the toolbar code makes the button for
    // TB_MACRO_BUTTON_ID.
    static WTavikToolBarItem* ConstructItem() { return new TidyButton; }

    BOOL CompareItemData(DWORD_PTR dwData) override
    {
        // The item data is a pointer to the command's record in integer form. Just the command
        // name is compared, not the second string.
        return reinterpret_cast<const DYNAMIC_COMMAND_INFO*>(dwData)->strCommand == "Tidy";
    }
};

class BarInterface : public HostTest
{
protected:
    static BOOL Create(const char* pszName, UINT nID, UINT nPosition)
    {
        // An empty rectangle: it gives the corner at which a floating bar appears, and no size.
        CRect rect(400, 300, 400, 300);
        return WTavikToolBar::CreateNewToolBar(pszName, nID, rect, nPosition);
    }
};
} // namespace

TEST_F(BarInterface, BarsAreFoundByIdNameAndIndex)
{
    Launch();
    CString strName;
    UINT nID = 0;

    EXPECT_EQ(WTavikToolBar::FindToolbar(BAR_FORMAT, &Bar("Standard")), &Bar("Format"));
    EXPECT_TRUE(WTavikToolBar::GetToolBarNameFromIndex(1, strName));
    EXPECT_TRUE(WTavikToolBar::GetToolBarIdFromName(strName, nID));
    EXPECT_EQ(nID, BAR_FORMAT);

    // There are two bars, with indexes 0 and 1, so 2 is the first index past the end.
    EXPECT_FALSE(WTavikToolBar::GetToolBarNameFromIndex(2, strName));
    EXPECT_FALSE(WTavikToolBar::GetToolBarNameFromId(77, strName));
    // strName held "Format" before, so a failed search clears its output instead of leaving the
    // old name there.
    EXPECT_TRUE(strName.IsEmpty());
    // Names are compared with regard to case, and the ID that was found earlier is overwritten
    // with TB_NO_BAR.
    EXPECT_FALSE(WTavikToolBar::GetToolBarIdFromName("format", nID));
    EXPECT_EQ(nID, TB_NO_BAR);
    EXPECT_FALSE(WTavikToolBar::AddItemToToolBar(nullptr, CMD_NEW, 0, 0));
    EXPECT_FALSE(WTavikToolBar::DockToolBar("None", DOCKPOS_LEFT, -1, -1));
}

TEST_F(BarInterface, TheUsersOwnBarIsMadeRenamedAndDeleted)
{
    Launch();
    // An empty name asks for a generated one, and the ID 0 for a free one.
    ASSERT_TRUE(Create("", 0, DOCKPOS_FLOATING));
    ASSERT_TRUE(Create("", 0, DOCKPOS_RIGHT));
    EXPECT_THAT(BarNames(), ElementsAre("Standard", "Format", "Toolbar 1", "Toolbar 2"));
    EXPECT_EQ(WindowRect(FindWindowTitled("Toolbar 1")).TopLeft(), CPoint(400, 300));
    EXPECT_EQ(Bar("Toolbar 2").GetDockPosition(), DOCKPOS_RIGHT);

    EXPECT_TRUE(WTavikToolBar::RenameToolBar("Toolbar 1", "Mine"));
    EXPECT_NE(FindWindowTitled("Mine"), nullptr);
    // "Mine" has never been docked, so it goes to the top; the second double click makes it float
    // again before the width is measured.
    user.DoubleClick(GripperOf("Mine"));
    EXPECT_EQ(Bar("Mine").GetDockPosition(), DOCKPOS_TOP);
    user.DoubleClick(GripperOf("Mine"));

    // Taken while "Toolbar 2" still occupies the right side; deleting that bar has to give the
    // pane its width back.
    const int nNarrowed = WindowRect(ControlOf(frame, AFX_IDW_PANE_FIRST)).Width();
    EXPECT_TRUE(WTavikToolBar::DeleteToolBar("Mine"));
    EXPECT_TRUE(WTavikToolBar::DeleteToolBar("Toolbar 2"));
    Settle();
    EXPECT_THAT(BarNames(), ElementsAre("Standard", "Format"));
    EXPECT_EQ(FindWindowTitled("Mine"), nullptr);
    EXPECT_GT(WindowRect(ControlOf(frame, AFX_IDW_PANE_FIRST)).Width(), nNarrowed);
}

TEST_F(BarInterface, WhatIsRefusedChangesNothing)
{
    bars[1].nFlags |= BARSTYLE_READ_ONLY;
    Launch();
    ASSERT_TRUE(Create("Mine", 0, DOCKPOS_TOP));

    // The name is taken here and the ID in the next call; in the third, DOCKPOS_CURRENT is no
    // place for a bar that does not exist yet.
    EXPECT_FALSE(Create("Format", 0, DOCKPOS_TOP));
    EXPECT_FALSE(Create("Other", BAR_FORMAT, DOCKPOS_TOP));
    EXPECT_FALSE(Create("Other", 0, DOCKPOS_CURRENT));
    // "Standard" is not a bar the user made, so it can be neither renamed nor deleted, whereas
    // "Mine" fails because the new name is already in use.
    EXPECT_FALSE(WTavikToolBar::RenameToolBar("Standard", "Other"));
    EXPECT_FALSE(WTavikToolBar::RenameToolBar("Mine", "Mine"));
    EXPECT_FALSE(WTavikToolBar::DeleteToolBar("Standard"));
    // These three fail because "Format" was made read-only above.
    EXPECT_FALSE(WTavikToolBar::RemoveAllItemsFromToolBar("Format"));
    EXPECT_FALSE(WTavikToolBar::RemoveItemFromToolbar("Format", CMD_BOLD, 0));
    EXPECT_FALSE(WTavikToolBar::AddItemToToolBar("Format", CMD_LAST, 0, 0));

    EXPECT_THAT(BarNames(), ElementsAre("Standard", "Format", "Mine"));
    EXPECT_THAT(ItemsOf("Format"), ElementsAre(CMD_BOLD, CMD_ITALIC, CMD_UNDERLINE));
}

TEST_F(BarInterface, ItemsAreToldApartByTheirDataAndLeaveNoStraySpacers)
{
    modes.clear();
    bars[1].items = {CMD_UNDO, CMD_UNDO, TB_SPACER_ID, CMD_BOLD, TB_SPACER_ID, CMD_UNDO, TB_SPACER_ID, CMD_ITALIC};
    Launch();
    // Its lower 32 bits are zero. If the data were cut to 32 bits anywhere, this item would look
    // like the others with data 0 and be removed with them.
    const DWORD_PTR dwPointerSized = 0x1'0000'0000;
    ASSERT_TRUE(WTavikToolBar::AddItemToToolBar("Format", CMD_UNDO, dwPointerSized, AT_THE_END));

    // Removes the three Undo items with data 0. That would leave a spacer at the front and two in
    // a row before Italic; the leading one goes and the pair becomes one.
    EXPECT_TRUE(WTavikToolBar::RemoveItemFromToolbar("Format", CMD_UNDO, 0));
    EXPECT_THAT(ItemsOf("Format"), ElementsAre(CMD_BOLD, TB_SPACER_ID, CMD_ITALIC, CMD_UNDO));
    // Three buttons of 24, one spacer of 6 and 16 for gripper and margins: 72 + 6 + 16 = 94.
    EXPECT_EQ(WindowRect(Bar("Format")).Width(), 94);

    UINT nID = 0;
    DWORD_PTR dwData = 0;
    EXPECT_TRUE(WTavikToolBar::GetToolBarItemFromIndex("Format", 3, nID, dwData));
    EXPECT_EQ(dwData, dwPointerSized);
    EXPECT_FALSE(WTavikToolBar::GetToolBarItemFromIndex("Format", 4, nID, dwData));
    // Both outputs are zero after the failure, although they held an item's values before the
    // call.
    EXPECT_EQ(nID + dwData, 0u);
}

TEST_F(BarInterface, ADeletedDynamicCommandTakesItsButtonsWithIt)
{
    itemTable.push_back({TB_MACRO_BUTTON_ID, 0, &TidyButton::ConstructItem});
    bars[1].items = {CMD_BOLD, TB_MACRO_BUTTON_ID};
    Launch();

    // The category matches but the name does not, so the button has to stay.
    customizeMgr->RemoveDynamicCommandFromUI({"Other", "Scripts"});
    EXPECT_THAT(ItemsOf("Format"), ElementsAre(CMD_BOLD, TB_MACRO_BUTTON_ID));
    customizeMgr->RemoveDynamicCommandFromUI({"Tidy", "Scripts"});
    EXPECT_THAT(ItemsOf("Format"), ElementsAre(CMD_BOLD));
}

TEST_F(BarInterface, ResettingAndEmptyingReachABarThatWasNeverShown)
{
    // Without BARSTATE_VISIBLE both bars stay hidden in each run, so the calls below have to work
    // on bars that have not been on the screen.
    bars[0].nFlags = bars[1].nFlags = BARSTATE_TOP;
    Launch();
    WTavikToolBar::AddItemToToolBar("Format", CMD_UNDO, 0, 0);
    Restart();

    EXPECT_TRUE(WTavikToolBar::ResetToolBar("Format"));
    EXPECT_TRUE(WTavikToolBar::RemoveAllItemsFromToolBar("Standard"));
    // Another start shows that the reset and the emptying were stored, not just applied to the
    // running bars.
    Restart();
    EXPECT_THAT(ItemsOf("Format"), ElementsAre(CMD_BOLD, CMD_ITALIC, CMD_UNDERLINE));
    EXPECT_THAT(ItemsOf("Standard"), IsEmpty());
}

TEST_F(BarInterface, ACommandIsFoundOnAVisibleBarByPreference)
{
    // Puts the command on both bars, so that the search has a choice.
    bars[1].items.push_back(CMD_NEW);
    Launch();
    std::vector<std::pair<UINT, BOOL>> shown;
    frame->onNotify = [&](OwnerNotification code, void* pRecord) {
        if (const auto* pShown = static_cast<TBarShownNotification*>(pRecord); code == TAVIKN_BAR_SHOWN)
            shown.emplace_back(pShown->nBarID, pShown->bShown);
        return std::nullopt;
    };
    // The lists end with 0. No bar has the ID 77, and it is passed over without stopping the rest.
    const UINT show[] = {77, BAR_FORMAT, 0};
    const UINT hide[] = {BAR_STANDARD, 0};
    WTavikToolBar::ShowTavikToolBars(show, hide);
    // "Format" is reported as shown although it was visible already.
    EXPECT_THAT(shown, ElementsAre(testing::Pair(BAR_FORMAT, TRUE), testing::Pair(BAR_STANDARD, FALSE)));

    int nMode = 0;
    // "Standard" comes first but is hidden now, so "Format" wins. Open is on "Standard" alone and
    // is found there all the same.
    EXPECT_EQ(WTavikToolBar::ToolBarFromItem(CMD_NEW, nMode), BAR_FORMAT);
    EXPECT_EQ(WTavikToolBar::ToolBarFromItem(CMD_OPEN, nMode), BAR_STANDARD);
    EXPECT_EQ(nMode, -1);
    CRect rect;
    // A hidden bar has no rectangle to offer for its items.
    EXPECT_FALSE(WTavikToolBar::GetItemRect(CMD_OPEN, rect));
    EXPECT_TRUE(WTavikToolBar::GetItemRect(CMD_NEW, rect));
    EXPECT_EQ(rect, RectOf(CMD_NEW, "Format"));
}

TEST_F(BarInterface, TheCategoryOffersEachBarAsACommand)
{
    Launch();
    WTavikToolBarCategory category;
    std::vector<std::string> commands;
    // GetNextCmd moves pos on and sets it to null after the last command, which ends the loop.
    for (POSITION pos = category.GetFirstCmd(); pos;)
        commands.push_back(category.GetNextCmd(pos));
    EXPECT_EQ(commands, BarNames());
    EXPECT_STREQ(category.GetHelpText("Format"), "Shows or Hides the 'Format'");

    VTBCmdUI cmdUI;
    // The update needs some button to set the check mark on; any one will do, and it need not
    // belong to "Format".
    auto& button = static_cast<WTavikToolBarButton&>(Item(CMD_NEW));
    cmdUI.m_pItem = &button;
    // "Format" starts visible, so the first Invoke hides it (0) and the second shows it again (1).
    for (const int nShown : {0, 1})
    {
        category.Invoke("Format");
        category.OnUpdateUI(&cmdUI, "Format");
        EXPECT_EQ(Bar("Format").IsWindowVisible(), nShown);
        EXPECT_EQ(button.GetCheckState(), nShown);
    }
}

TEST_F(BarInterface, ALifeOfUseLeavesNothingBehind)
{
    bars[1].items.push_back(CMD_SEARCH);
    // The whole life from Launch to Quit lies inside the measured block, so whatever the start
    // allocates must be given back by the end.
    EXPECT_TRUE(LeakCheck::Around([&] {
        Launch();
        Create("Mine", 0, DOCKPOS_FLOATING);
        WTavikToolBar::AddItemToToolBar("Mine", CMD_SEARCH, 0, 0);
        WTavikToolBar::SetSystemStyle(BARSTYLE_DIM | BARSTYLE_LARGE_BUTTONS | BARSTYLE_TEXT_BELOW);
        user.Click(ButtonOf(CMD_NEW)).MoveTo({10, 10});
        Quit(false);
    }));
    EXPECT_FALSE(WTavikToolBar::IsTavikToolBarsLoaded());
}
