/*
 * Tests commands that exist only at run time, here a category of macros, on the menu page and the
 * shortcut key page. The static list of names is the single store: the category lists its commands
 * from it, and a deletion takes them out of it. The fixture refills the list, registers the
 * category with the host and puts one macro into the Edit menu. The tests then add or delete
 * macros and compare the list, the trees and the host's menu.
 */
#include "MenuPageTest.h"

#include <tvkui/customize/KeyPageIds.h>

namespace
{

constexpr UINT FIRST_DYNAMIC = 0x9000;
constexpr UINT LAST_DYNAMIC = 0x9010;

/// The user's macros, which he may make and delete.
class Macros : public WCategory
{
    DECLARE_DYNCREATE(Macros)

public:
    // Static because the host is given the runtime class and not an object, so the tests hold no
    // instance to ask.
    static inline std::vector<std::string> names;

    const char* GetName() override { return "Macros"; }
    int GetCmdCount() override { return static_cast<int>(names.size()); }
    // A null POSITION means the end, so positions are indices plus one and index 0 travels as 1.
    POSITION GetFirstCmd() override { return names.empty() ? nullptr : reinterpret_cast<POSITION>(1); }
    const char* GetNextCmd(POSITION& pos) override
    {
        // With two names, position 1 gives index 0 and moves on to 2; position 2 gives index 1 and
        // sets null, which ends the walk. A null position would wrap to the largest index, and
        // at() would throw.
        const auto nIndex = reinterpret_cast<size_t>(pos) - 1;
        pos = nIndex + 1 < names.size() ? reinterpret_cast<POSITION>(nIndex + 2) : nullptr;
        return names.at(nIndex).c_str();
    }
    DWORD GetStyles() override { return 0xF; }
    BOOL OnCommandDelete(const char* lpszCommand) override
    {
        // Removes every equal name. The result is TRUE even if there was none.
        std::erase(names, std::string(lpszCommand));
        return TRUE;
    }
};
IMPLEMENT_DYNCREATE(Macros, WCategory)

/// A command of any category of a tree, by its text.
bool HasCommand(HWND hTree, const char* lpszText)
{
    // Goes exactly two levels deep: the roots are categories, whose own names are not compared,
    // and their children are the commands.
    for (HTREEITEM hItem = TreeView_GetRoot(hTree); hItem; hItem = TreeView_GetNextSibling(hTree, hItem))
    {
        for (HTREEITEM hChild = TreeView_GetChild(hTree, hItem); hChild;
             hChild = TreeView_GetNextSibling(hTree, hChild))
        {
            // Holds 63 characters and the terminator, so a longer entry is cut and cannot match
            // its full text.
            char szText[64] = {};
            TVITEM item{.mask = TVIF_TEXT, .hItem = hChild, .pszText = szText, .cchTextMax = sizeof szText};
            if (TreeView_GetItem(hTree, &item) && std::string(szText) == lpszText)
                return true;
        }
    }
    return false;
}

std::string WindowText(HWND hWnd)
{
    char szText[128] = {};
    ::GetWindowText(hWnd, szText, sizeof szText);
    return szText;
}

class DynamicCommands : public MenuPageTest
{
protected:
    DynamicCommands()
    {
        // The static list outlives each test, so what an earlier one deleted has to be put back.
        Macros::names = {"Tidy", "Cut & Dry"};
        Host().RegisterDynamicCmds(FIRST_DYNAMIC, LAST_DYNAMIC);
        Host().AddDynamicCmdCategory(RUNTIME_CLASS(Macros));
        Host().AddTavikMenuItem("Edit", "Macros", "Tidy");
    }
};

TEST_F(DynamicCommands, AreAddedByTheirRealCategoryAndName)
{
    Open();
    EXPECT_EQ(Tree(), "File( New - Save ) Edit( Copy Locked Tidy )");
    Choose(MenuTree(), {"Edit", "Copy"});
    // The tree shows the name without its ampersand, which leaves two spaces. The record below
    // must still hold the real name.
    Choose(CommandTree(), {"Macros", "Cut  Dry"});
    Press(IDC_MENU_ADD);
    const MenuItemData* pRecord = MenuTree().GetRecord(MenuTree().GetSelectedItem());
    ASSERT_TRUE(pRecord);
    // All dynamic commands share this ID in the records; category and name tell them apart.
    EXPECT_EQ(pRecord->id, kDynamicCommandID);
    EXPECT_EQ(pRecord->category, "Macros");
    EXPECT_EQ(pRecord->name, "Cut & Dry");

    Confirm();
    const UINT nID = TVKUIGetIDManager()->GetAllocatedID("Macros", "Cut & Dry");
    ASSERT_NE(nID, 0u);
    // GetMenuState gives -1 when the menu has no item with the ID.
    EXPECT_NE(::GetMenuState(Host().GetMainMenu(), nID, MF_BYCOMMAND), UINT(-1)) << MainMenu();
}

TEST_F(DynamicCommands, ADeletedCommandLeavesTheMenuTreeToo)
{
    Open();
    Choose(CommandTree(), {"Macros", "Tidy"});
    user.Key(VK_DELETE);
    EXPECT_EQ(Tree(), "File( New - Save ) Edit( Copy Locked )");
    EXPECT_TRUE(WMenuPage::HasDynamicMenusChanged());
}

TEST_F(DynamicCommands, TheCategoryButtonNamesTheCategoryAndItsMenuActsOnTheSelectedCommand)
{
    Open();
    const HWND hButton = ControlOf(page, IDC_MENU_CATEGORY_BUTTON);
    // With a dynamic category registered, the button stands in place of the plain label.
    EXPECT_TRUE(::IsWindowVisible(hButton));
    EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(page.m_hWnd, IDC_MENU_CATEGORY_LABEL)));
    Choose(CommandTree(), {"File", "Open"});
    // File is not a dynamic category, so the button names none and its text starts with the space.
    EXPECT_EQ(WindowText(hButton), " &Commands");

    Choose(CommandTree(), {"Macros", "Tidy"});
    EXPECT_EQ(WindowText(hButton), "Macros &Commands");
    user.Click(CentreOf(hButton));
    ASSERT_THAT(EntriesOf(OpenMenu()), testing::ElementsAre("New Macros Command...", "-", "Delete", "Properties..."));
    user.Click(MenuEntry("Delete"));
    ASSERT_TRUE(WaitUntil([&] { return Macros::names.size() == 1; }));
    EXPECT_EQ(Macros::names.front(), "Cut & Dry");
    EXPECT_EQ(Tree(), "File( New - Save ) Edit( Copy Locked )");
}

TEST_F(DynamicCommands, APageShownAgainListsTheCommandsAsAnotherPageLeftThem)
{
    WShortcutKeyPage keys;
    morePages.push_back(&keys);
    Open();
    const auto showsTidy = [&] { return HasCommand(ControlOf(keys, IDC_SCK_COMMAND_TREE), "Tidy"); };
    user.Keys({VK_CONTROL, VK_TAB});
    ASSERT_TRUE(WaitUntil([&] { return keys.m_hWnd && keys.IsWindowVisible(); }));
    // Shows that the page was filled with the macro, so that its absence at the end means a
    // refill.
    ASSERT_TRUE(showsTidy());
    user.Keys({VK_CONTROL, VK_SHIFT, VK_TAB});
    ASSERT_TRUE(WaitUntil([&] { return page.IsWindowVisible(); }));

    // Changes are told apart by the second they were made in.
    const CTime filled = CTime::GetCurrentTime();
    // CTime counts whole seconds, so this waits for the next one. Otherwise the deletion could
    // fall into the same second as the filling and go unnoticed.
    ASSERT_TRUE(WaitUntil([&] { return CTime::GetCurrentTime() > filled; }));
    Choose(CommandTree(), {"Macros", "Tidy"});
    user.Key(VK_DELETE);
    user.Keys({VK_CONTROL, VK_TAB});
    ASSERT_TRUE(WaitUntil([&] { return keys.IsWindowVisible(); }));
    EXPECT_FALSE(showsTidy());
}

} // namespace
