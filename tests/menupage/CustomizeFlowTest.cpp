/*
 * Runs whole customisation sessions over two pages of one sheet, the menu page and the shortcut
 * key page, and checks the host's menu and shortcuts afterwards. A test opens the sheet, edits the
 * menu, switches with ShowKeyPage and assigns a key there. Confirming must carry both kinds of
 * change to the host and through a restart, while Cancel must drop both.
 */
#include "MenuPageTest.h"

#include <tvkui/customize/KeyPageIds.h>

namespace
{

class CustomizeFlow : public MenuPageTest
{
protected:
    // The list keeps a pointer to the member, which lives as long as the fixture. It has to be
    // there before Open shows the sheet.
    CustomizeFlow() { morePages.push_back(&keys); }

    void ShowKeyPage()
    {
        sheet.SetActivePage(&keys);
        // A property page has no window until it is first shown, so the handle is tested before
        // the visibility.
        ASSERT_TRUE(WaitUntil([&] { return keys.m_hWnd && keys.IsWindowVisible(); }));
    }

    void ChooseKeyCommand(std::initializer_list<const char*> path)
    {
        // Casting to a reference throws if the control is not a tree, which ends the test here.
        auto& tree = dynamic_cast<CTreeCtrl&>(*keys.GetDlgItem(IDC_SCK_COMMAND_TREE));
        Choose(tree, path);
    }

    void PressOnKeyPage(UINT nID) { user.Click(CentreOf(ControlOf(keys, nID))); }

    /// The text of a main-menu item, shortcut and all.
    std::string ItemText(UINT nID) const
    {
        char szText[128] = {};
        ::GetMenuString(Host().GetMainMenu(), nID, szText, sizeof szText, MF_BYCOMMAND);
        return szText;
    }

    WShortcutKeyPage keys;
};

TEST_F(CustomizeFlow, ANewPopupWithADraggedCommandAndItsTwoStrokeShortcutLastAfterARestart)
{
    Open();
    Choose(MenuTree(), {"Edit"});
    Press(IDC_MENU_ADD_MENU);
    ASSERT_TRUE(WaitUntil([&] { return MenuTree().GetEditControl() != nullptr; }));
    user.Type("Tools").Key(VK_RETURN);
    // The new popup holds only its empty marker, so that label is the drop target.
    const CRect rcTools = LabelOf(MenuTree(), Find(MenuTree(), {"Tools", "(Empty)"}));
    const CRect rcOpen = LabelOf(CommandTree(), Find(CommandTree(), {"File", "Open"}));
    user.Drag(CentreOf(rcOpen), CentreOf(rcTools));
    ASSERT_TRUE(WaitUntil([&] { return Tree() == "File( New - Save ) Edit( Copy Locked ) Tools( ~ Open )"; }))
        << Tree();

    ShowKeyPage();
    ChooseKeyCommand({"File", "Open"});
    user.Click(CentreOf(ControlOf(keys, IDC_SCK_KEY_FIELD)));
    // Both strokes form one shortcut, with Ctrl held for the first only.
    user.Keys({VK_CONTROL, 'Q'}).Key('W');
    PressOnKeyPage(IDC_SCK_ASSIGN);
    Confirm();

    EXPECT_EQ(MainMenu(), "File( New - Save ) Edit( Copy Locked ) Tools( Open )");
    EXPECT_EQ(ItemText(CMD_OPEN), "&Open\tCtrl+Q,W");
    // The shortcut is typed to the host, so the focus must be on its window.
    window.SetFocus();
    user.Keys({VK_CONTROL, 'Q'}).Key('W');
    EXPECT_THAT(window.commands, testing::Contains(CMD_OPEN));

    Restart();
    EXPECT_EQ(MainMenu(), "File( New - Save ) Edit( Copy Locked ) Tools( Open )");
    EXPECT_EQ(ItemText(CMD_OPEN), "&Open\tCtrl+Q,W");
}

TEST_F(CustomizeFlow, CancelLeavesTheMenuAndTheShortcutsAsTheyWere)
{
    Open();
    Choose(MenuTree(), {"File", "Save"});
    user.Key(VK_DELETE);
    ShowKeyPage();
    ChooseKeyCommand({"File", "Save"});
    user.Click(CentreOf(ControlOf(keys, IDC_SCK_KEY_FIELD)));
    user.Key(VK_F9);
    PressOnKeyPage(IDC_SCK_ASSIGN);
    user.Click(CentreOf(ControlOf(sheet, "Cancel")));
    ASSERT_TRUE(WaitUntil([&] { return !sheet.m_hWnd; }));

    EXPECT_EQ(MainMenu(), "File( New - Save ) Edit( Copy Locked )");
    // F9 was assigned on the page only, so the host still shows the old key.
    EXPECT_EQ(ItemText(CMD_SAVE), "&Save\tCtrl+S");
    CString strKeys;
    Host().GetShortCutKeyStrings(CMD_SAVE, strKeys);
    EXPECT_EQ(strKeys, "Ctrl+S");
}

} // namespace
