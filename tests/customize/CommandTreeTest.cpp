#include "host/HostTest.h"

#include <tvkctl/menus/MemMenu.h>
#include <tvkui/core/Category.h>
#include <tvkui/core/IDManager.h>
#include <tvkui/core/UiData.h>
#include <tvkui/customize.h>

#include <algorithm>

using testing::ElementsAre;

namespace
{
/// A category of the user's macros, which he may make, rename, delete and look into as its styles allow.
class MacroCategory : public WCategory
{
    DECLARE_DYNCREATE(MacroCategory)

public:
    static inline std::string name = "Macros";
    static inline std::vector<std::string> names;
    static inline DWORD styles = 0xF;
    static inline std::vector<std::string> log;

    const char* GetName() override { return name.c_str(); }
    int GetCmdCount() override { return static_cast<int>(names.size()); }
    POSITION GetFirstCmd() override { return names.empty() ? nullptr : reinterpret_cast<POSITION>(1); }
    const char* GetNextCmd(POSITION& pos) override
    {
        const auto nIndex = reinterpret_cast<size_t>(pos) - 1;
        pos = nIndex + 1 < names.size() ? reinterpret_cast<POSITION>(nIndex + 2) : nullptr;
        return names.at(nIndex).c_str();
    }
    DWORD GetStyles() override { return styles; }
    BOOL IsPreSorted() override { return FALSE; }
    const char* OnCommandCreate() override
    {
        names.push_back("Macro " + std::to_string(names.size() + 1));
        return names.back().c_str();
    }
    BOOL OnCommandRename(const char* lpszOld, const char* lpszNew) override
    {
        log.push_back(std::string("rename ") + lpszOld + " " + lpszNew);
        std::ranges::replace(names, std::string(lpszOld), std::string(lpszNew));
        return TRUE;
    }
    BOOL OnCommandDelete(const char* lpszCommand) override
    {
        log.push_back(std::string("delete ") + lpszCommand);
        std::erase(names, std::string(lpszCommand));
        return TRUE;
    }
    void OnCommandProperties(const char* lpszCommand) override
    {
        log.push_back(std::string("properties ") + lpszCommand);
    }
};
IMPLEMENT_DYNCREATE(MacroCategory, WCategory)

constexpr UINT TREE_ID = 1002;

class CommandTree : public HostTest
{
protected:
    CommandTree()
    {
        MacroCategory::name = "Macros";
        MacroCategory::names = {"Tidy", "Cut & Dry"};
        MacroCategory::styles = 0xF;
        MacroCategory::log.clear();
    }

    void TearDown() override
    {
        if (host.m_hWnd)
            host.DestroyWindow();
        HostTest::TearDown();
    }

    /// The master menu gains a pop-up with flag letters beside the test host's own.
    void Register(WCustomizeMgr& manager) override
    {
        manager.RegisterDynamicCmds(CMD_FIRST_FREE, CMD_FIRST_FREE + 20);
        manager.AddDynamicCmdCategory(RUNTIME_CLASS(MacroCategory));
        const HMEMMENU hMaster = manager.GetMasterMemMenu();
        const HMEMMENU hTools = mmCreatePopupMenu();
        mmAppendMenu(hTools, MF_STRING, CMD_FIND, "&Find\tT");
        mmAppendMenu(hTools, MF_STRING, CMD_SEARCH, "&Search Menu\tM");
        mmAppendMenu(hTools, MF_STRING, CMD_UNDERLINE, (std::string(120, 'u') + "\tM").c_str());
        mmAppendMenu(hTools, MF_SEPARATOR, 0, nullptr);
        const HMEMMENU hMenuOnly = mmCreatePopupMenu();
        const HMEMMENU hNested = mmCreatePopupMenu();
        mmAppendMenu(hNested, MF_STRING, CMD_BOLD, "&Bold\tT");
        mmAppendMenu(hMenuOnly, MF_POPUP, reinterpret_cast<UINT_PTR>(hNested), "&Nested\tT");
        mmAppendMenu(hMenuOnly, MF_STRING, CMD_ITALIC, "&Italic\tM");
        mmAppendMenu(hTools, MF_POPUP, reinterpret_cast<UINT_PTR>(hMenuOnly), "&Styles\tM");
        mmAppendMenu(hMaster, MF_POPUP, reinterpret_cast<UINT_PTR>(hTools), "&Tools\tTM");
    }

    /// Makes the tree in a window of its own, as a page would hold it.
    template <class Tree>
    Tree& Make(Tree& tree, CRect rect = {10, 10, 300, 500})
    {
        if (!host.m_hWnd)
        {
            host.CreateEx(0, AfxRegisterWndClass(0, nullptr, GetSysColorBrush(COLOR_BTNFACE)), "", WS_POPUP,
                          CRect(150, 50, 570, 640), frame, 0);
            Show(host);
        }
        EXPECT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES |
                                    TVS_LINESATROOT | TVS_EDITLABELS | TVS_SHOWSELALWAYS,
                                rect, &host, TREE_ID));
        tree.FillTree(0U);
        Settle();
        return tree;
    }

    /// The tree as lines, two blanks deeper for each level.
    static std::vector<std::string> Lines(const WTreeCtrl& tree)
    {
        std::vector<std::string> lines;
        for (HTREEITEM hItem = tree.GetRootItem(); hItem; hItem = tree.GetNextTreeItem(hItem))
        {
            std::string indent;
            for (HTREEITEM hUp = tree.GetParentItem(hItem); hUp; hUp = tree.GetParentItem(hUp))
                indent += "  ";
            CString strText;
            tree.GetTreeItemText(hItem, strText);
            lines.push_back(indent + strText.GetString());
        }
        return lines;
    }

    static std::string Caret(const WTreeCtrl& tree)
    {
        CString strText;
        tree.GetTreeItemText(tree.GetSelectedItem(), strText);
        return strText.GetString();
    }

    static CPoint PointOf(WTreeCtrl& tree, const char* pszText)
    {
        const HTREEITEM hItem = tree.FindItemByText(pszText);
        if (!hItem)
            throw std::runtime_error(std::string("the tree has no item ") + pszText);
        tree.EnsureVisible(hItem);
        CRect rect;
        tree.GetItemRect(hItem, &rect, TRUE);
        return ClientOnScreen(tree, rect).CenterPoint();
    }

    void Expand(WTreeCtrl& tree, const char* pszCategory)
    {
        tree.Expand(tree.FindItemByText(pszCategory), TVE_EXPAND);
        Settle();
    }

    CWnd host;
    WToolBarCommand toolTree;
    WMenuCommand menuTree;
};
} // namespace

TEST_F(CommandTree, EachTreeKeepsTheCommandsThatMayGoWhereItServes)
{
    Launch();
    Make(toolTree, {10, 10, 200, 580});
    Make(menuTree, {210, 10, 400, 580});
    EXPECT_THAT(Lines(toolTree),
                ElementsAre("File", "  New", "  Open", "  Save", "  Print", "Edit", "  Undo", "  Cut", "  Copy",
                            "  Paste", "Tools", "  Find", "Macros", "  Cut & Dry", "  Tidy"));
    EXPECT_THAT(Lines(menuTree),
                ElementsAre("File", "  New", "  Open", "  Save", "  Print", "Edit", "  Undo", "  Cut", "  Copy",
                            "  Paste", "Tools", "  Search Menu", "  " + std::string(120, 'u'), "  Styles", "    Italic",
                            "Macros", "  Cut & Dry", "  Tidy"));
    EXPECT_EQ(menuTree.GetEntryName(menuTree.FindItemByText("Cut")), "Cu&t")
        << "an entry made from it keeps the mnemonic";
    EXPECT_EQ(Caret(toolTree), "File");
}

TEST_F(CommandTree, FillingSelectsTheCommandAskedForOrElseTheFirstItem)
{
    Launch();
    Make(toolTree);
    toolTree.FillTree(CMD_PASTE);
    EXPECT_EQ(Caret(toolTree), "Paste");
    toolTree.FillTree(0U);
    EXPECT_EQ(Caret(toolTree), "File");
    toolTree.FillTree("Macros", "Tidy");
    EXPECT_EQ(Caret(toolTree), "Tidy");
    EXPECT_EQ(toolTree.GetItemData(toolTree.GetSelectedItem()), DWORD_PTR{0xFFFFFFFF});
}

TEST_F(CommandTree, TheContextMenuCreatesAndDeletesCustomCommands)
{
    Launch();
    Make(menuTree);
    const CTime before = WCommand::GetUpdateTime();
    Expand(menuTree, "Macros");

    user.RightClick(PointOf(menuTree, "Tidy"));
    EXPECT_THAT(EntriesOf(OpenMenu()),
                ElementsAre("Copy", "-", "New Macros Command...", "-", "Delete", "Properties...", "-", "What's This?"));
    user.Click(MenuEntry("New Macros Command..."));
    EXPECT_THAT(Lines(menuTree), testing::IsSupersetOf({"Macros", "  Cut & Dry", "  Macro 3", "  Tidy"}));
    EXPECT_EQ(Caret(menuTree), "Macro 3");
    EXPECT_GE(WCommand::GetUpdateTime(), before);
    EXPECT_EQ(menuTree.GetLocalTime(), WCommand::GetUpdateTime());

    user.RightClick(PointOf(menuTree, "Tidy")).Click(MenuEntry("Properties..."));
    user.Click(PointOf(menuTree, "Cut & Dry")).Key(VK_DELETE);
    EXPECT_THAT(MacroCategory::log, ElementsAre("properties Tidy", "delete Cut & Dry"));
    EXPECT_EQ(menuTree.FindItemByText("Cut & Dry"), nullptr);

    user.RightClick(PointOf(menuTree, "File"));
    EXPECT_THAT(EntriesOf(OpenMenu()), ElementsAre("New Macros Command...", "-", "What's This?"));
    user.Key(VK_ESCAPE);
}

TEST_F(CommandTree, ACategoryWithoutCommandsShowsOnlyWhenItMakesThem)
{
    const struct
    {
        DWORD styles;
        bool bShown;
    } cases[] = {{0x1, true}, {0x4, false}};
    MacroCategory::names.clear();
    Launch();
    Make(toolTree);
    for (const auto& each : cases)
    {
        MacroCategory::styles = each.styles;
        toolTree.FillTree(0U);
        EXPECT_EQ(toolTree.FindItemByText("Macros") != nullptr, each.bShown) << each.styles;
    }

    MacroCategory::names = {"Tidy"};
    toolTree.FillTree(0U);
    Expand(toolTree, "Macros");
    user.Click(PointOf(toolTree, "Tidy")).Key(VK_DELETE);
    EXPECT_EQ(toolTree.FindItemByText("Macros"), nullptr) << "its last command went";
}

TEST_F(CommandTree, ACustomCategoryKeepsItsRealNameAndSoItsCommands)
{
    // The toolbar tree takes the mnemonics out of the master menu's categories, but it finds a custom category again
    // by the text of its item.
    MacroCategory::name = "&Macros";
    Launch();
    Make(toolTree);
    toolTree.FillTree("&Macros", "Tidy");
    EXPECT_EQ(Caret(toolTree), "Tidy");
    EXPECT_THAT(Lines(toolTree), testing::IsSupersetOf({"&Macros", "  Cut & Dry", "  Tidy"}));
    EXPECT_EQ(std::ranges::count(Lines(toolTree), std::string("&Macros")), 1) << "filled once";
    EXPECT_EQ(toolTree.FindItemByText("Tools") != nullptr, true) << "the master menu's categories stay";

    user.RightClick(PointOf(toolTree, "Tidy")).Click(MenuEntry("New Macros Command..."));
    EXPECT_EQ(Caret(toolTree), "Macro 3");
    user.Key(VK_DELETE);
    EXPECT_THAT(MacroCategory::log, ElementsAre("delete Macro 3"));
    EXPECT_EQ(toolTree.FindItemByText("Macro 3"), nullptr);
}

TEST_F(CommandTree, RenamingAskedForANameUntilItGetsOne)
{
    Launch();
    Make(toolTree);
    Expand(toolTree, "Macros");
    user.Click(PointOf(toolTree, "Tidy"));
    user.Key(VK_F2);
    ASSERT_TRUE(WaitUntil([&] { return toolTree.GetEditControl() != nullptr; }));
    boxes.Expect();
    user.Type("   ").Key(VK_RETURN);
    ASSERT_TRUE(WaitUntil([&] { return toolTree.GetEditControl() != nullptr; }));
    EXPECT_EQ(boxes.Shown().back().text, "Please give the command a name.");
    EXPECT_EQ(TextOf(*toolTree.GetEditControl()), "Tidy");

    user.Type("Arrange").Key(VK_RETURN);
    EXPECT_THAT(MacroCategory::log, ElementsAre("rename Tidy Arrange"));
    EXPECT_THAT(Lines(toolTree), testing::IsSupersetOf({"Macros", "  Arrange", "  Cut & Dry"}));

    user.Click(PointOf(toolTree, "Paste")).Key(VK_F2);
    Settle();
    EXPECT_EQ(toolTree.GetEditControl(), nullptr) << "a command of the master menu keeps its name";
}

TEST_F(CommandTree, AStaleMenuDoesNothing)
{
    Launch();
    Make(toolTree);
    Expand(toolTree, "Macros");
    toolTree.SelectItem(toolTree.FindItemByText("Tidy"));
    CMenu menu;
    toolTree.GenerateContextMenu(menu, nullptr);
    toolTree.FillTree(0U);
    toolTree.SendMessage(WM_COMMAND, ID_COMMAND_DELETE);
    toolTree.SendMessage(WM_COMMAND, ID_COMMAND_PROPERTIES);
    EXPECT_TRUE(MacroCategory::log.empty());
}

TEST_F(CommandTree, TheLinkedCommandIsSelectedOnTheNextPage)
{
    Launch();
    Make(toolTree, {10, 10, 200, 580});
    Make(menuTree, {210, 10, 400, 580});
    toolTree.SelectItem(toolTree.FindItemByText("Copy"));
    toolTree.UpdateAllSelections(toolTree.GetSelectedItem());
    menuTree.SetLinkedSelection();
    EXPECT_EQ(Caret(menuTree), "Copy");

    Expand(menuTree, "Macros");
    menuTree.SelectItem(menuTree.FindItemByText("Tidy"));
    menuTree.UpdateAllSelections(menuTree.GetSelectedItem());
    toolTree.SetLinkedSelection();
    EXPECT_EQ(Caret(toolTree), "Tidy");
}

TEST_F(CommandTree, HelpComesFromTheCategoryOrTheCommandString)
{
    Launch();
    Make(toolTree);
    CString strHelp;
    EXPECT_TRUE(toolTree.GetHelpText(strHelp, toolTree.FindItemByText("Open")));
    EXPECT_EQ(strHelp, "Opens a document");
    EXPECT_TRUE(toolTree.GetHelpText(strHelp, toolTree.FindItemByText("File")));
    EXPECT_EQ(strHelp, "");
}
