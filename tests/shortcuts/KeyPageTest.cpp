/*
 * Operates the shortcut key page in a property sheet as a user would, by clicks and key strokes,
 * and checks both what its controls show and which keys the commands end up with. A test registers
 * the tables, opens the sheet, chooses a command and types into the key field, in that order,
 * since the strokes go to whatever has the focus. The sheet runs in a modal loop while the test
 * goes on, so a test that closes it waits for its window to disappear before it relies on the
 * result. The tests at the end build their own page and sheet, because they need another page
 * class, constructor or library setup.
 */
#include "ShortcutTest.h"

#include <tvkctl/files/WorkspaceManager.h>
#include <tvkfwk/dialogs/PropertySheet.h>
#include <tvkui/customize.h>
#include <tvkui/customize/KeyPageIds.h>

namespace
{

class KeyPage : public ShortcutTest
{
protected:
    void TearDown() override
    {
        // Escape in the key field would be a stroke.
        if (sheet.m_hWnd)
            user.Click(CentreOf(ControlOf(sheet, "Cancel")));
        ShortcutTest::TearDown();
    }

    /// Opens the sheet with the page.
    void Open()
    {
        ShowWindow();
        sheet.AddPage(&page);
        Start([&] { sheet.DoModal(); });
        // The page's window is created only once the sheet runs, so controls cannot be looked up
        // earlier. A failure here leaves only Open, not the test.
        ASSERT_TRUE(WaitUntil([&] { return page.m_hWnd && page.IsWindowVisible(); }));
        Settle();
    }

    // Looks through the commands below each category and clicks the first whose text matches. The
    // label is scrolled into view and the window left to settle before its rectangle is taken, as
    // scrolling would move it.
    void Choose(const char* lpszCommand)
    {
        auto& tree = static_cast<CTreeCtrl&>(*page.GetDlgItem(IDC_SCK_COMMAND_TREE));
        for (HTREEITEM hCategory = tree.GetRootItem(); hCategory; hCategory = tree.GetNextSiblingItem(hCategory))
        {
            for (HTREEITEM hItem = tree.GetChildItem(hCategory); hItem; hItem = tree.GetNextSiblingItem(hItem))
            {
                if (tree.GetItemText(hItem) == lpszCommand)
                {
                    tree.EnsureVisible(hItem);
                    Settle();
                    CRect rect;
                    tree.GetItemRect(hItem, &rect, TRUE);
                    user.Click(CentreOf(ClientOnScreen(tree, rect)));
                    // Leaves both loops, so that FAIL below is reached only when no command
                    // matched.
                    return;
                }
            }
        }
        FAIL() << "no command " << lpszCommand;
    }

    CString SelectedCommand() const
    {
        CString strCategory, strName;
        page.GetSelectedCommandID(strCategory, strName);
        return strName;
    }

    void FocusKeyField() { user.Click(CentreOf(Control(IDC_SCK_KEY_FIELD))); }
    HWND Control(UINT nID) const { return ControlOf(page, nID); }
    // Gives the text as the control holds it, including the ampersand of a mnemonic, which one
    // test relies on.
    std::string Text(UINT nID) const
    {
        char szText[256] = {};
        ::GetWindowText(Control(nID), szText, sizeof szText);
        return szText;
    }
    bool IsEnabled(UINT nID) const { return ::IsWindowEnabled(Control(nID)); }
    void Press(UINT nID) { user.Click(CentreOf(Control(nID))); }
    // Does not wait for the sheet to close; the caller has to.
    void ConfirmSheet() { user.Click(CentreOf(ControlOf(sheet, "OK"))); }

    std::vector<std::string> KeyList() const
    {
        std::vector<std::string> lines;
        const HWND hList = Control(IDC_SCK_KEY_LIST);
        // On an error the count is -1, so the loop does not run and the list comes back empty.
        for (int i = 0; i < ::SendMessage(hList, LB_GETCOUNT, 0, 0); ++i)
        {
            char szLine[64] = {};
            ::SendMessage(hList, LB_GETTEXT, i, reinterpret_cast<LPARAM>(szLine));
            lines.push_back(szLine);
        }
        return lines;
    }

    CPropertySheet sheet{"Customize"};
    WShortcutKeyPage page;
};

TEST_F(KeyPage, TypedStrokesShowWithTheirConflict)
{
    ASSERT_TRUE(Register());
    Open();
    Choose("Copy");
    FocusKeyField();

    // Ctrl+K alone begins several shortcuts, such as Ctrl+K,C and Ctrl+K,U, so no single command
    // can be named as the conflict.
    user.Keys({VK_CONTROL, 'K'});
    EXPECT_EQ(Text(IDC_SCK_KEY_FIELD), "Ctrl+K");
    EXPECT_EQ(Text(IDC_SCK_CONFLICT), "Conflicts with multiple shortcuts.");
    EXPECT_FALSE(IsEnabled(IDC_SCK_ASSIGN));

    user.Key('C');
    EXPECT_EQ(Text(IDC_SCK_KEY_FIELD), "Ctrl+K,C");
    EXPECT_EQ(Text(IDC_SCK_CONFLICT), "Edit : Comment");
    EXPECT_FALSE(IsEnabled(IDC_SCK_ASSIGN)) << "taken, and taking it over is not ticked";

    user.Key(VK_BACK);
    EXPECT_EQ(Text(IDC_SCK_KEY_FIELD), "Ctrl+K");
    // Backspace removes one whole stroke. This second one empties the field, so Ctrl+F7 starts a
    // new sequence instead of following Ctrl+K.
    user.Key(VK_BACK).Keys({VK_CONTROL, VK_F7});
    EXPECT_EQ(Text(IDC_SCK_KEY_FIELD), "Ctrl+F7");
    EXPECT_EQ(Text(IDC_SCK_CONFLICT), "");
    EXPECT_TRUE(IsEnabled(IDC_SCK_ASSIGN));
}

TEST_F(KeyPage, AnAssignedTwoStrokeShortcutRunsAndIsKeptAfterARestart)
{
    ASSERT_TRUE(Register());
    Open();
    Choose("Save");
    FocusKeyField();
    user.Keys({VK_CONTROL, 'Q'}).Key('W');
    Press(IDC_SCK_ASSIGN);
    // Assigning empties the field, ready for the next shortcut.
    EXPECT_EQ(Text(IDC_SCK_KEY_FIELD), "");
    EXPECT_THAT(KeyList(), testing::ElementsAre("Ctrl+Q,W", "Ctrl+S"));
    ConfirmSheet();
    ASSERT_TRUE(WaitUntil([&] { return !sheet.m_hWnd; }));

    // The strokes must reach the main window, whose message handling translates them, now that the
    // sheet is gone.
    window.SetFocus();
    user.Keys({VK_CONTROL, 'Q'}).Key('W');
    EXPECT_THAT(window.commands, testing::ElementsAre(CMD_SAVE));

    StartLibrary();
    ASSERT_TRUE(Register());
    // Looks for a part only, as Ctrl+S still belongs to the command as well.
    EXPECT_THAT(KeysOf(CMD_SAVE), testing::HasSubstr("Ctrl+Q,W"));
}

TEST_F(KeyPage, TakingKeysFromAnotherCommandCanShowThatCommand)
{
    ASSERT_TRUE(Register());
    Open();
    Choose("Copy");
    FocusKeyField();
    user.Keys({VK_CONTROL, 'S'});
    EXPECT_EQ(Text(IDC_SCK_CONFLICT), "File : Save");
    // Ctrl+S belongs to Save, so Assign becomes available only once taking over is ticked.
    Press(IDC_SCK_TAKE_OVER);
    Press(IDC_SCK_SHOW_LOSER);
    ASSERT_TRUE(IsEnabled(IDC_SCK_ASSIGN));
    Press(IDC_SCK_ASSIGN);

    EXPECT_EQ(KeysOf(CMD_COPY), "Ctrl+S");
    EXPECT_EQ(KeysOf(CMD_SAVE), "");
    // The page has moved on from Copy to Save, the command that lost its keys, and the list is
    // empty because Ctrl+S was its only shortcut.
    EXPECT_EQ(SelectedCommand(), "Save");
    EXPECT_TRUE(KeyList().empty());
}

TEST_F(KeyPage, RemovingAShortcutWithTheDeleteKey)
{
    ASSERT_TRUE(Register());
    Open();
    Choose("Save");
    const HWND hList = Control(IDC_SCK_KEY_LIST);
    CRect rect;
    ::SendMessage(hList, LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&rect));
    // The click selects the shortcut and also gives the list the focus, without which the Delete
    // key would go elsewhere.
    user.Click(CentreOf(ClientOnScreen(hList, rect)));
    EXPECT_TRUE(IsEnabled(IDC_SCK_DELETE));
    user.Key(VK_DELETE);
    EXPECT_TRUE(KeyList().empty());
    EXPECT_EQ(KeysOf(CMD_SAVE), "");
}

TEST_F(KeyPage, AltWithAMnemonicLetterBecomesAStrokeInTheKeyField)
{
    ASSERT_TRUE(Register());
    Open();
    Choose("Copy");
    FocusKeyField();
    // While the key field has the focus, the button's text carries no mnemonic. Otherwise the
    // dialog would take Alt+A as a press of Assign and the field would not get the stroke.
    EXPECT_EQ(Text(IDC_SCK_ASSIGN), "Assign");

    user.Keys({VK_MENU, 'A'});
    EXPECT_EQ(Text(IDC_SCK_KEY_FIELD), "Alt+A");
    EXPECT_EQ(KeysOf(CMD_COPY), "") << "the Assign button was not pressed";

    // Backspace empties the field first, so that Tab would be the first stroke. It moves the focus
    // on instead, and the button gets its mnemonic back.
    user.Key(VK_BACK).Key(VK_TAB);
    EXPECT_EQ(Text(IDC_SCK_KEY_FIELD), "") << "Tab cannot begin a shortcut";
    EXPECT_NE(::GetFocus(), Control(IDC_SCK_KEY_FIELD));
    EXPECT_EQ(Text(IDC_SCK_ASSIGN), "&Assign");
}

TEST_F(KeyPage, CancelPutsBackTheShortcutsAsTheyWere)
{
    ASSERT_TRUE(Register());
    Open();
    Choose("Copy");
    FocusKeyField();
    user.Key(VK_F8);
    Press(IDC_SCK_ASSIGN);
    // An assignment takes effect at once, before the sheet is confirmed, so Cancel has something
    // to undo.
    ASSERT_EQ(KeysOf(CMD_COPY), "F8");
    user.Click(CentreOf(ControlOf(sheet, "Cancel")));
    ASSERT_TRUE(WaitUntil([&] { return !sheet.m_hWnd; }));
    EXPECT_EQ(KeysOf(CMD_COPY), "");
    // Undoing must not leave a default file behind where there was none.
    EXPECT_THAT(folder.Files(), testing::Not(testing::Contains(DEFAULT_FILE)));
}

TEST_F(KeyPage, TheTableChoiceEditsAnotherTableAndIsHiddenWithOne)
{
    ASSERT_TRUE(Register());
    Open();
    ASSERT_TRUE(::IsWindowVisible(Control(IDC_SCK_TABLE)));
    Choose("Copy");
    // The click opens the list, Down moves from the main table to the next one and Return accepts
    // it.
    user.Click(CentreOf(Control(IDC_SCK_TABLE))).Key(VK_DOWN).Key(VK_RETURN);
    EXPECT_EQ(page.GetTableID(), UINT(TABLE_TEXT));
    EXPECT_THAT(KeyList(), testing::ElementsAre("Y,Y"));
    // The table being edited and the table used for translation are separate; choosing one on the
    // page must not switch the other.
    EXPECT_EQ(Keys().GetCurrentTable(), UINT(TABLE_MAIN)) << "the keys still translate as before";
}

TEST_F(KeyPage, WithOneTableThereIsNoTableChoice)
{
    ASSERT_TRUE(Register(TABLE_MAIN, {}));
    Open();
    // The choice and its label exist but are hidden, so their rectangles can still be read. The
    // tree is made to reach down to the lower edge of the hidden choice.
    EXPECT_FALSE(page.GetDlgItem(IDC_SCK_TABLE)->IsWindowVisible());
    EXPECT_FALSE(page.GetDlgItem(IDC_SCK_TABLE_LABEL)->IsWindowVisible());
    EXPECT_EQ(WindowRect(page.GetDlgItem(IDC_SCK_COMMAND_TREE)).bottom,
              WindowRect(page.GetDlgItem(IDC_SCK_TABLE)).bottom)
        << "the tree takes the room";
}

TEST_F(KeyPage, WithoutShortcutKeysThePageOpensDisabled)
{
    // No table is registered here. The commands can still be chosen, but everything that would
    // edit or load keys is disabled.
    Open();
    Choose("Copy");
    EXPECT_FALSE(IsEnabled(IDC_SCK_KEY_FIELD));
    EXPECT_FALSE(IsEnabled(IDC_SCK_ASSIGN));
    EXPECT_FALSE(IsEnabled(IDC_SCK_LOAD));
    EXPECT_TRUE(KeyList().empty());
}

} // namespace

namespace
{

TEST_F(ShortcutTest, WithAWorkspaceManagerThePageHasNoFileButtons)
{
    WWorkspaceManager workspaces(folder.Path().c_str());
    StartLibrary(&workspaces);
    ASSERT_TRUE(Register());
    ShowWindow();
    WShortcutKeyPage page;
    CPropertySheet sheet("Customize");
    sheet.AddPage(&page);
    Start([&] { sheet.DoModal(); });
    ASSERT_TRUE(WaitUntil([&] { return page.m_hWnd && page.IsWindowVisible(); }));
    // The button is absent from the page, not merely hidden, so the lookup finds nothing.
    EXPECT_FALSE(page.GetDlgItem(IDC_SCK_LOAD));
    EXPECT_TRUE(page.GetDlgItem(IDC_SCK_TABLE)->IsWindowVisible());
    user.Click(CentreOf(ControlOf(sheet, "Cancel")));
    // The running lambda refers to the local sheet and page, so the sheet has to be closed before
    // they go out of scope.
    ASSERT_TRUE(WaitUntil([&] { return !sheet.m_hWnd; }));
}

TEST_F(ShortcutTest, AHostCanStartANewGroupOfTheTableChoiceAfterATable)
{
    class GroupingPage : public WShortcutKeyPage
    {
    protected:
        // Asked for a table, it answers TRUE for the main one alone, so a new group starts after
        // "Main".
        BOOL AddSeparatorToTableCombo(UINT nTableID) override { return nTableID == TABLE_MAIN; }
    };
    ASSERT_TRUE(Register());
    ShowWindow();
    GroupingPage page;
    CPropertySheet sheet("Customize");
    sheet.AddPage(&page);
    Start([&] { sheet.DoModal(); });
    ASSERT_TRUE(WaitUntil([&] { return page.m_hWnd && page.IsWindowVisible(); }));

    const HWND hChoice = ControlOf(page, IDC_SCK_TABLE);
    using Entry = std::pair<std::string, LRESULT>;
    // The separator is no entry of its own: the list still has just the two tables.
    EXPECT_THAT(ComboEntries(hChoice), testing::ElementsAre(Entry{"Main", 0}, Entry{"Text", 1}));

    user.Click(CentreOf(ControlOf(sheet, "Cancel")));
    ASSERT_TRUE(WaitUntil([&] { return !sheet.m_hWnd; }));
}

TEST_F(ShortcutTest, APageMadeForACommandOpensOnIt)
{
    ASSERT_TRUE(Register());
    ShowWindow();
    // Reads the selection before anything is clicked in the tree, so it can come only from how the
    // page was constructed. The checks are EXPECT and not ASSERT because the lambda returns a
    // value, and ASSERT needs a function returning void.
    const auto selectedOnOpening = [&](WShortcutKeyPage& page) {
        CPropertySheet sheet("Customize");
        sheet.AddPage(&page);
        Start([&] { sheet.DoModal(); });
        EXPECT_TRUE(WaitUntil([&] { return page.m_hWnd && page.IsWindowVisible(); }));
        CString strCategory, strName;
        page.GetSelectedCommandID(strCategory, strName);
        user.Click(CentreOf(ControlOf(sheet, "Cancel")));
        EXPECT_TRUE(WaitUntil([&] { return !sheet.m_hWnd; }));
        return std::string(strName.GetString());
    };

    WShortcutKeyPage byID(CMD_COMMENT);
    EXPECT_EQ(selectedOnOpening(byID), "Comment");
    WShortcutKeyPage byText(nullptr, "Uncomment");
    EXPECT_EQ(selectedOnOpening(byText), "Uncomment");
}

} // namespace
