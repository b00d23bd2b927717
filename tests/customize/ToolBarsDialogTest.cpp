/*
 * Drives the "Toolbars" dialog, which is opened from the context menu of a bar, and compares its
 * list with the real bars. Ticks, names, deletions, new bars and the button size stay in the
 * dialog until OK or Customize applies them, while Reset acts at once. Open stores the dialog and
 * list handles that Press and the tests use, so a dialog that is opened again needs a new call to
 * Open. The expanded state is read when the dialog opens, from the library's profile or from the
 * workspace if a manager is set, so tests prepare it beforehand.
 */
#include "BarListTest.h"

#include <tvkctl/drawing/Selection.h>
#include <tvkctl/files/WorkspaceManager.h>
#include <tvkui/core/Profile.h>
#include <tvkui/core/UiData.h>

using testing::ElementsAre;

namespace
{
class ToolBarsDialog : public BarListTest
{
protected:
    void TearDown() override
    {
        // Closes a dialog that a test left open, before the base fixture shuts the host down.
        // Cancel is used so that nothing pending is applied on the way out.
        if (const HWND hDialog = FindWindowTitled("Toolbars"))
            user.Click(CentreOf(ControlOf(hDialog, IDCANCEL)));
        BarListTest::TearDown();
    }

    /// Opens the dialog from the bars' context menu.
    HWND Open()
    {
        // The menu is reached through the gripper of "Format", so that bar has to be visible
        // whenever a test opens the dialog.
        user.RightClick(GripperOf("Format")).Click(MenuEntry("Toolbars..."));
        EXPECT_TRUE(WaitUntil([] { return FindWindowTitled("Toolbars") != nullptr; }));
        dialog = FindWindowTitled("Toolbars");
        list = List(dialog);
        return dialog;
    }

    void OpenExpanded()
    {
        // Must be written before Open. In the collapsed dialog the option controls are cut off and
        // disabled, so tests that click them need this.
        TVKUIWriteProfileInt("TAVIK TOOLBARS", "EXPAND LIST DIALOG", 1);
        Open();
    }

    void Press(UINT nID) { user.Click(CentreOf(ControlOf(dialog, nID))); }

    HWND dialog = nullptr;
    HWND list = nullptr;
    std::unique_ptr<WWorkspaceManager> workspace; ///< Outlives the host's shut-down.
};
} // namespace

TEST_F(ToolBarsDialog, OpensCollapsedUntilTheUserExpandsItAndRemembersThat)
{
    Launch();
    Open();
    const HWND hCaptions = ControlOf(dialog, IDC_TOOLBAR_CAPTIONS);
    EXPECT_EQ(TextOf(ControlOf(dialog, IDC_TOOLBAR_EXPAND)), "O&ptions >>");
    EXPECT_FALSE(IsWindowEnabled(hCaptions));
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, IDC_TOOLBAR_TEXT_ONLY))) << "cut off, so out of the tab order";
    // The size is taken before expanding. OK, Cancel and Help must lie inside it, while the
    // captions box starts at its right edge or beyond, with 2 pixels allowed for the border.
    const CRect collapsed = WindowRect(dialog);
    for (const UINT nID : {IDOK, IDCANCEL, IDHELP})
        EXPECT_TRUE(collapsed.PtInRect(CentreOf(ControlOf(dialog, nID)))) << nID;
    EXPECT_GE(WindowRect(hCaptions).left, collapsed.right - 2);

    Press(IDC_TOOLBAR_EXPAND);
    EXPECT_EQ(TextOf(ControlOf(dialog, IDC_TOOLBAR_EXPAND)), "O&ptions <<");
    EXPECT_TRUE(IsWindowEnabled(hCaptions));
    EXPECT_TRUE(IsWindowEnabled(ControlOf(dialog, IDC_TOOLBAR_TEXT_ONLY)));
    EXPECT_TRUE(WindowRect(dialog).PtInRect(CentreOf(hCaptions)));
    // The expanded state is kept even though the dialog is left with Cancel.
    Press(IDCANCEL);

    Open();
    EXPECT_EQ(TextOf(ControlOf(dialog, IDC_TOOLBAR_EXPAND)), "O&ptions <<");
    // The default is 0, so a result of 1 proves that the value was written.
    EXPECT_EQ(TVKUIGetProfileInt("TAVIK TOOLBARS", "EXPAND LIST DIALOG", 0), 1);
}

TEST_F(ToolBarsDialog, TheSelectedBarStaysMarkedWhileAnotherControlHasTheFocus)
{
    Launch();
    Open();
    SelectItem(list, "Format");
    user.Key(VK_TAB);
    // Without this the test could pass on the colour of a focused selection.
    ASSERT_NE(::GetFocus(), list);
    CRect label;
    ListView_GetItemRect(list, ItemNamed(list, "Format"), &label, LVIR_LABEL);
    // The label rectangle is in the list's client coordinates and has to be moved to the screen.
    // One pixel in from its corner is background and not text: a label at (20, 18) is probed at
    // (21, 19).
    const CPoint background = ClientOnScreen(list, label).TopLeft() + CSize(1, 1);
    // Painting follows the change of focus with a delay, so the pixel is polled.
    EXPECT_TRUE(WaitUntil([&] { return ScreenPixel(background) == UnfocusedSelectionColour(); }))
        << std::hex << ScreenPixel(background);
}

TEST_F(ToolBarsDialog, WithAWorkspaceManagerTheExpandedStateIsKeptInTheWorkspace)
{
    Launch();
    // Says "expanded" on purpose. The dialog must still open collapsed, which shows that the
    // workspace is asked instead.
    TVKUIWriteProfileInt("TAVIK TOOLBARS", "EXPAND LIST DIALOG", 1);
    ASSERT_TRUE(CreateDirectoryA(folder.Path("Default").c_str(), nullptr));
    workspace = std::make_unique<WWorkspaceManager>((folder.Path() + "\\").c_str());
    // The manager is passed as a raw pointer and stays owned by the fixture. It has to be set
    // before Open, where the dialog reads its state.
    GetTvkUiData()->SetWSManager(workspace.get());

    Open();
    EXPECT_EQ(TextOf(ControlOf(dialog, IDC_TOOLBAR_EXPAND)), "O&ptions >>") << "the library's own file is not read";
    Press(IDC_TOOLBAR_EXPAND);
    Press(IDCANCEL);
    // Reads the workspace's file directly, past the library. The default of -1 tells a missing
    // entry from a stored 0.
    EXPECT_EQ(GetPrivateProfileIntA("TAVIK TOOLBARS", "EXPAND LIST DIALOG", -1,
                                    folder.Path("Default\\Workspace.ini").c_str()),
              1);
    Open();
    EXPECT_EQ(TextOf(ControlOf(dialog, IDC_TOOLBAR_EXPAND)), "O&ptions <<");
}

TEST_F(ToolBarsDialog, CancelDropsEverythingButAReset)
{
    Launch();
    MakeUserBar("Mine");
    // Gives Reset something to restore: the cut button is gone from "Standard" until the reset
    // brings it back.
    ASSERT_TRUE(WTavikToolBar::RemoveItemFromToolbar(BAR_STANDARD, CMD_CUT, 0));
    OpenExpanded();
    EXPECT_THAT(Names(list), ElementsAre("Standard", "Format", "Mine"));

    user.Click(TickOf(list, "Format"));
    EXPECT_FALSE(IsTicked(list, "Format"));
    // The tick has changed in the list, but the bar itself is untouched before OK.
    EXPECT_TRUE(Bar("Format").IsWindowVisible());

    user.Click(LabelOf(list, "Mine")).Key(VK_DELETE);
    Press(IDC_TOOLBAR_NEW);
    user.Type("Extra").Key(VK_RETURN);
    // "Mine" has left the list and "Extra" has joined it, yet neither change has reached the real
    // bars, as the check after Cancel shows.
    EXPECT_THAT(Names(list), ElementsAre("Standard", "Format", "Extra"));

    user.Click(LabelOf(list, "Standard"));
    // A built-in bar cannot be deleted, so the same button resets it instead.
    EXPECT_EQ(TextOf(ControlOf(dialog, IDC_TOOLBAR_DELETE)), "R&eset");
    // Reset asks first, and the answer must be in place before the click. Its question is the
    // first box shown, which is why the last check looks at the front.
    boxes.Expect(IDYES);
    Press(IDC_TOOLBAR_DELETE);
    EXPECT_THAT(ItemsOf("Standard"), testing::Contains(CMD_CUT));

    Press(IDCANCEL);
    EXPECT_TRUE(Bar("Format").IsWindowVisible());
    // "Mine" was never really deleted and "Extra" never made. The cut button stays, because the
    // reset does not wait for OK.
    EXPECT_THAT(BarNames(), ElementsAre("Standard", "Format", "Mine"));
    EXPECT_THAT(ItemsOf("Standard"), testing::Contains(CMD_CUT));
    EXPECT_THAT(boxes.Shown().front().text, testing::HasSubstr("'Standard'"));
}

TEST_F(ToolBarsDialog, OkAppliesTicksNamesNewBarsAndTheButtonSize)
{
    Launch();
    MakeUserBar("Mine");
    OpenExpanded();

    user.Click(TickOf(list, "Format"));
    SelectItem(list, "Mine");
    user.Key(VK_F2).Type("Ours").Key(VK_RETURN);
    Press(IDC_TOOLBAR_NEW);
    user.Type("Extra").Key(VK_RETURN);
    // Space toggles the tick of the selected item, so "Extra" has to be selected first.
    SelectItem(list, "Extra");
    user.Key(VK_SPACE); // made hidden
    user.Click(CentreOf(ControlOf(dialog, IDC_TOOLBAR_BUTTON_SIZE))).Key(VK_END);
    EXPECT_EQ(CellOf("Standard"), CSize(24, 22)) << "nothing changes before OK";

    Press(IDOK);
    EXPECT_FALSE(Bar("Format").IsWindowVisible());
    EXPECT_THAT(BarNames(), ElementsAre("Standard", "Format", "Ours", "Extra"));
    // A new bar whose tick was removed is still created, floating but hidden.
    EXPECT_FALSE(Bar("Extra").IsWindowVisible());
    EXPECT_TRUE(Bar("Extra").IsFloating());
    // The cells grow from 24 by 22 to 40 by 38 on the built-in bar, the renamed one and the new
    // one, even though that one is hidden.
    for (const char* pszBar : {"Standard", "Ours", "Extra"})
        EXPECT_EQ(CellOf(pszBar), CSize(40, 38)) << pszBar;
    EXPECT_TRUE(WTavikToolBar::GetSystemStyle(frame) & BARSTYLE_HUGE_BUTTONS);
    EXPECT_EQ(TextOf(Bar("Ours").GetDockingFrame()), "Ours");
}

TEST_F(ToolBarsDialog, RefusedNamesReopenTheEdit)
{
    Launch();
    MakeUserBar("Mine");
    MakeUserBar("Gone");
    OpenExpanded();
    // Deleted in the list, while the real bar lives on until OK. Its name therefore still counts
    // as taken, which the second refusal relies on.
    user.Click(LabelOf(list, "Gone")).Key(VK_DELETE);

    const struct
    {
        const char* pszTyped;
        // Two kinds of refusal: a name of blanks counts as empty, and a name in use is rejected.
        // The message is matched as a part of the box's text.
        const char* pszMessage;
    } refusals[] = {{"   ", "Please give the toolbar a name."}, {"Gone", "There is a toolbar named 'Gone' already"}};
    for (const auto& refusal : refusals)
    {
        boxes.Expect();
        SelectItem(list, "Mine");
        user.Key(VK_F2).Type(refusal.pszTyped).Key(VK_RETURN);
        ASSERT_TRUE(WaitUntil([&] { return EditOf(list) != nullptr; })) << refusal.pszTyped;
        EXPECT_THAT(boxes.Shown().back().text, testing::HasSubstr(refusal.pszMessage));
        // Escape leaves the reopened edit and keeps "Mine" as the name, so the next pass finds the
        // item again.
        user.Key(VK_ESCAPE);
        EXPECT_TRUE(WaitUntil([&] { return EditOf(list) == nullptr; }));
    }

    // The name of a built-in bar is fixed: F2 brings up a message and no edit opens at all.
    boxes.Expect();
    SelectItem(list, "Standard");
    user.Key(VK_F2);
    EXPECT_THAT(boxes.Shown().back().text, testing::HasSubstr("cannot be changed"));
    EXPECT_EQ(EditOf(list), nullptr);
}

TEST_F(ToolBarsDialog, TheContextMenuFollowsTheDeleteButton)
{
    Launch();
    MakeUserBar("Mine");
    OpenExpanded();

    user.RightClick(LabelOf(list, "Mine"));
    // The menu mirrors the button: "Delete" for a user's bar, together with "Rename", and "Reset"
    // alone for a built-in one.
    EXPECT_THAT(EntriesOf(OpenMenu()), ElementsAre("Rename", "Delete"));
    // Escape goes to the open menu and closes that alone. The dialog stays up for the steps that
    // follow.
    user.Key(VK_ESCAPE);
    EXPECT_TRUE(IsWindowEnabled(ControlOf(dialog, IDC_TOOLBAR_DELETE)));
    user.RightClick(LabelOf(list, "Standard"));
    EXPECT_THAT(EntriesOf(OpenMenu()), ElementsAre("Reset"));
    user.Key(VK_ESCAPE);

    user.RightClick(LabelOf(list, "Mine")).Click(MenuEntry("Delete"));
    EXPECT_THAT(Names(list), ElementsAre("Standard", "Format"));
}

TEST_F(ToolBarsDialog, WithoutTheCustomizeCommandBarsCannotBeMadeOrDeleted)
{
    Launch();
    MakeUserBar("Mine");
    // Set before the dialog opens. New, Delete and Customize all hang on this one command.
    frame->disabled.insert(ID_TAVIK_CUSTOMIZE);
    OpenExpanded();
    for (const int nID : {IDC_TOOLBAR_NEW, IDC_TOOLBAR_DELETE, ID_TAVIK_CUSTOMIZE})
        EXPECT_FALSE(IsWindowEnabled(ControlOf(dialog, nID))) << nID;
    // The Delete key must be refused as well as the button, otherwise the keyboard would get round
    // the disabled command.
    user.Click(LabelOf(list, "Mine")).Key(VK_DELETE);
    EXPECT_THAT(Names(list), ElementsAre("Standard", "Format", "Mine"));
}

TEST_F(ToolBarsDialog, CustomizeAppliesTheChangesAndAsksTheFrameToCustomize)
{
    Launch();
    OpenExpanded();
    user.Click(TickOf(list, "Format"));
    Press(ID_TAVIK_CUSTOMIZE);
    EXPECT_FALSE(Bar("Format").IsWindowVisible());
    // The command reaches the frame some time after the click, so it is waited for. It must then
    // have arrived exactly once.
    EXPECT_TRUE(WaitUntil([&] { return !frame->commands.empty(); }));
    EXPECT_THAT(frame->commands, ElementsAre(ID_TAVIK_CUSTOMIZE));
}

TEST_F(ToolBarsDialog, HidesWhatCannotBeUsedWhenTheFrameMayNotBeCustomized)
{
    // Has to be set before Launch. Here the three buttons are hidden, whereas a disabled command
    // leaves them visible and greyed.
    customizable = false;
    Launch();
    OpenExpanded();
    for (const int nID : {IDC_TOOLBAR_NEW, IDC_TOOLBAR_DELETE, ID_TAVIK_CUSTOMIZE})
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, nID))) << nID;
}
