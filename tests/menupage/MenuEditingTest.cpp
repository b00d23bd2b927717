/*
 * Drives the menu page as a user would, with buttons, keys, dragging and label editing, and
 * compares the menus as text. Tree() describes the page's working copy, while MainMenu() and
 * ContextMenu() describe the host's menus, which change only when the edits are confirmed or kept
 * on switching menus. In these texts brackets enclose a popup's entries, - is a separator and ~ is
 * the marker in an empty popup. A message box has to be announced with boxes.Expect before the
 * step that raises it.
 */
#include "MenuPageTest.h"

#include <tvkctl/menus/MemMenu.h>
#include <tvkfwk/menus/Menu.h>

namespace
{

class MenuEditing : public MenuPageTest
{
protected:
    // The marker's label as the tree shows it; the descriptions write it as ~.
    static constexpr char EMPTY[] = "(Empty)";
    void Keys(std::initializer_list<UINT> keys) { user.Keys(keys); }
    std::string ContextMenu(int nIndex) const
    {
        return Describe(::GetSubMenu(Host().GetMainContextMenu()->m_hMenu, nIndex));
    }
    // Picks from the dropped list with the keyboard, so that the page is notified as for a real
    // user. Setting the selection by message would send no notification.
    void ChooseMenu(int nIndex)
    {
        const HWND hChoice = ControlOf(page, IDC_MENU_CHOICE);
        user.Click(CentreOf(hChoice));
        // At most one of the two loops sends keys. From 0 to 1 this one sends a single Down; the
        // next reads the selection again, finds 1 and stops at once.
        for (int i = static_cast<int>(::SendMessage(hChoice, CB_GETCURSEL, 0, 0)); i < nIndex; ++i)
            user.Key(VK_DOWN);
        for (int i = static_cast<int>(::SendMessage(hChoice, CB_GETCURSEL, 0, 0)); i > nIndex; --i)
            user.Key(VK_UP);
        user.Key(VK_RETURN);
    }
    // Null while no label is being edited, so the tests wait on it before they type a name.
    HWND LabelEditor() const { return reinterpret_cast<HWND>(MenuTree().SendMessage(TVM_GETEDITCONTROL)); }
};

TEST_F(MenuEditing, TheTreeShowsTheMainMenuAndOKPutsTheEditsIntoIt)
{
    // Without a document the frame shows a smaller menu; the page edits the whole one.
    CMenu shown;
    // The window only borrows this menu. It is taken off again at the end of the test, before the
    // local object destroys it.
    shown.LoadMenu(IDR_OTHER_MENU);
    ::SetMenu(window.m_hWnd, shown.m_hMenu);
    Open();
    EXPECT_EQ(Tree(), "File( New - Save ) Edit( Copy Locked )");

    Choose(MenuTree(), {"File", "Save"});
    Choose(CommandTree(), {"Edit", "Paste"});
    Press(IDC_MENU_ADD);
    Choose(CommandTree(), {"File", "Recent File"});
    Press(IDC_MENU_ADD);
    // A new entry goes in after the selected one and becomes the selection itself, which is why
    // Recent File follows Paste and not Save.
    EXPECT_EQ(Tree(), "File( New - Save Paste << Recent File >> ) Edit( Copy Locked )");

    Choose(MenuTree(), {"Edit"});
    Press(IDC_MENU_ADD_MENU);
    ASSERT_TRUE(WaitUntil([&] { return LabelEditor() != nullptr; }));
    user.Type("Tools").Key(VK_RETURN);
    // With a top-level popup selected, the new menu goes beside it and not into it.
    EXPECT_EQ(Tree(), "File( New - Save Paste << Recent File >> ) Edit( Copy Locked ) Tools( ~ )");

    Confirm();
    // The marker and the placeholder's brackets belong to the tree only: the real Tools popup is
    // empty, and Recent File is an ordinary entry.
    EXPECT_EQ(MainMenu(), "File( New - Save Paste Recent File ) Edit( Copy Locked ) Tools(  )");
    ::SetMenu(window.m_hWnd, nullptr);
}

TEST_F(MenuEditing, MovingUpAndDownTakesAnEntryWithItsBranchAmongItsSiblings)
{
    Open();
    Choose(MenuTree(), {"File", "Save"});
    Press(IDC_MENU_MOVE_UP);
    // Save starts as the third entry, so two moves take it past the separator and New to the top,
    // where the button goes grey.
    Press(IDC_MENU_MOVE_UP);
    EXPECT_EQ(Tree(), "File( Save New - ) Edit( Copy Locked )");
    EXPECT_FALSE(IsEnabled(IDC_MENU_MOVE_UP));

    Choose(MenuTree(), {"File"});
    Press(IDC_MENU_MOVE_DOWN);
    EXPECT_EQ(Tree(), "Edit( Copy Locked ) File( Save New - )");
    EXPECT_FALSE(IsEnabled(IDC_MENU_MOVE_DOWN));
    EXPECT_TRUE(IsEnabled(IDC_MENU_MOVE_UP));

    Confirm();
    EXPECT_EQ(MainMenu(), "Edit( Copy Locked ) File( Save New - )");
}

TEST_F(MenuEditing, RemovingTheLastEntryOfAPopupLeavesTheMarkerAndTheLastTopEntryStays)
{
    Open();
    Choose(MenuTree(), {"Edit", "Copy"});
    Press(IDC_MENU_REMOVE);
    Choose(MenuTree(), {"Edit", "Locked"});
    user.Key(VK_DELETE);
    EXPECT_EQ(Tree(), "File( New - Save ) Edit( ~ )");

    Choose(MenuTree(), {"Edit"});
    // Removing a popup raises a question even when only the marker is left in it.
    boxes.Expect(IDOK);
    Press(IDC_MENU_REMOVE);
    EXPECT_EQ(Tree(), "File( New - Save )");
    EXPECT_FALSE(IsEnabled(IDC_MENU_REMOVE));
    // The key does not go through the greyed button, so it has to be refused separately.
    user.Key(VK_DELETE);
    EXPECT_EQ(Tree(), "File( New - Save )");
}

TEST_F(MenuEditing, CutAndPasteMoveAWholeBranchAndPastingOnTheCutEntryPutsItBack)
{
    Open();
    Choose(MenuTree(), {"Edit"});
    Keys({VK_CONTROL, 'X'});
    // Cutting leaves the entry in the tree until it is pasted. Pasting it on itself just calls off
    // the cut and empties the clipboard.
    Keys({VK_CONTROL, 'V'});
    EXPECT_EQ(Tree(), "File( New - Save ) Edit( Copy Locked )");
    EXPECT_EQ(page.GetClipboardItem(), nullptr);

    Keys({VK_CONTROL, 'X'});
    Choose(MenuTree(), {"File", "Save"});
    Keys({VK_CONTROL, 'V'});
    // Pasted on another entry, the branch goes in after it with everything it holds.
    EXPECT_EQ(Tree(), "File( New - Save Edit( Copy Locked ) )");

    Choose(MenuTree(), {"File", "Edit", "Copy"});
    Keys({VK_CONTROL, 'C'});
    Choose(MenuTree(), {"File", "New"});
    Keys({VK_CONTROL, 'V'});
    EXPECT_EQ(Tree(), "File( New Copy - Save Edit( Copy Locked ) )");
    Confirm();
    EXPECT_EQ(MainMenu(), "File( New Copy - Save Edit( Copy Locked ) )");
}

TEST_F(MenuEditing, ABranchCannotGoIntoItself)
{
    Open();
    Choose(MenuTree(), {"Edit"});
    Keys({VK_CONTROL, 'C'});
    Choose(MenuTree(), {"Edit", "Copy"});
    // The target is a child of the copied popup, so this paste would put the branch inside itself.
    // The tree must stay as it is.
    Keys({VK_CONTROL, 'V'});
    EXPECT_EQ(Tree(), "File( New - Save ) Edit( Copy Locked )");
}

TEST_F(MenuEditing, AnEntryThatIsDeletedLeavesTheClipboard)
{
    Open();
    Choose(MenuTree(), {"File", "New"});
    Keys({VK_CONTROL, 'C'});
    user.Key(VK_DELETE);
    // The clipboard refers to the entry in the tree, so deleting the entry has to clear it. The
    // paste below then has nothing to insert.
    EXPECT_EQ(page.GetClipboardItem(), nullptr);
    Choose(MenuTree(), {"File", "Save"});
    Keys({VK_CONTROL, 'V'});
    EXPECT_EQ(Tree(), "File( - Save ) Edit( Copy Locked )");
}

TEST_F(MenuEditing, DraggingAnEntryMovesItAndADropOnNothingLeavesIt)
{
    Open();
    // Showing an entry opens its pop-up, which moves those below.
    const CRect rcNew = LabelOf(MenuTree(), Find(MenuTree(), {"File", "New"}));
    // Measured second, because opening Edit moves only what lies below it and the rectangle of New
    // stays true.
    const CRect rcCopy = LabelOf(MenuTree(), Find(MenuTree(), {"Edit", "Copy"}));
    user.Drag(CentreOf(rcCopy), CentreOf(rcNew));
    ASSERT_TRUE(WaitUntil([&] { return Tree() == "File( New Copy - Save ) Edit( Locked )"; })) << Tree();

    const CRect rcSave = LabelOf(MenuTree(), Find(MenuTree(), {"File", "Save"}));
    const CRect rcTree = ClientOnScreen(MenuTree());
    // The point is inside the tree but below its last entry, so it hits no target. Only a drop
    // outside the tree throws an entry away.
    user.Drag(CentreOf(rcSave), CPoint(rcSave.left, rcTree.bottom - 4));
    // No change is expected, so there is no condition to wait for; a wrong move gets time to show.
    Settle();
    EXPECT_EQ(Tree(), "File( New Copy - Save ) Edit( Locked )");
}

TEST_F(MenuEditing, AnEntryDroppedOutsideAnyTargetIsThrownAway)
{
    Open();
    const CRect rcNew = LabelOf(MenuTree(), Find(MenuTree(), {"File", "New"}));
    const CRect rcSheet = WindowRect(sheet);
    // Forty pixels to the right of the sheet, the point is over neither tree.
    user.Drag(CentreOf(rcNew), CPoint(rcSheet.right + 40, rcSheet.top + 40));
    EXPECT_TRUE(WaitUntil([&] { return Tree() == "File( - Save ) Edit( Copy Locked )"; })) << Tree();

    Choose(MenuTree(), {"Edit"});
    // Dragging a popup out raises the same kind of question as removing it, and Cancel must keep
    // the branch.
    boxes.Expect(IDCANCEL);
    user.Drag(CentreOf(LabelOf(MenuTree(), Find(MenuTree(), {"Edit"}))), CPoint(rcSheet.right + 40, rcSheet.top + 40));
    ASSERT_TRUE(WaitUntil([&] { return boxes.Shown().size() == 1; }));
    EXPECT_EQ(Tree(), "File( - Save ) Edit( Copy Locked )") << "a pop-up goes only when the user agrees";
}

TEST_F(MenuEditing, ACommandDraggedFromTheCommandTreeIsCopiedIntoTheMenu)
{
    Open();
    const CRect rcCopy = LabelOf(MenuTree(), Find(MenuTree(), {"Edit", "Copy"}));
    const CRect rcSave = LabelOf(CommandTree(), Find(CommandTree(), {"File", "Save"}));
    EXPECT_EQ(std::string(CommandTree().GetItemText(Find(CommandTree(), {"File", "Save"}))), "Save")
        << "shown as it reads";
    user.Drag(CentreOf(rcSave), CentreOf(rcCopy));
    ASSERT_TRUE(WaitUntil([&] { return Tree() == "File( New - Save ) Edit( Copy Save Locked )"; })) << Tree();
    EXPECT_TRUE(Find(CommandTree(), {"File", "Save"})) << "the command stays on offer";

    Choose(CommandTree(), {"Edit", "Paste"});
    // The clipboard is shared by both trees: a command copied here can be pasted into the menu.
    Keys({VK_CONTROL, 'C'});
    Choose(MenuTree(), {"File", "New"});
    Keys({VK_CONTROL, 'V'});
    Confirm();
    EXPECT_EQ(MainMenu(), "File( New Paste - Save ) Edit( Copy Save Locked )");
    // The entries take the master menu's names, mnemonics and all.
    const HMENU hMain = Host().GetMainMenu();
    // The text after the tab is the shortcut and is cut off before comparing. Position 1 is the
    // entry that was pasted into File, and below it the one dropped into Edit.
    EXPECT_EQ(std::string(GetMenuItemText(::GetSubMenu(hMain, 0), 1).SpanExcluding("\t")), "&Paste");
    EXPECT_EQ(std::string(GetMenuItemText(::GetSubMenu(hMain, 1), 1).SpanExcluding("\t")), "&Save");
}

TEST_F(MenuEditing, SwitchingMenusAsksWhetherToKeepTheChanges)
{
    Open();
    Choose(MenuTree(), {"File", "New"});
    Press(IDC_MENU_SEPARATOR);
    // No discards the separator just added, so the host's menu stays as it was.
    boxes.Expect(IDNO);
    ChooseMenu(1);
    // A context menu has no bar above it, so its entries stand at the top of the tree.
    EXPECT_EQ(Tree(), "Paste");
    EXPECT_EQ(MainMenu(), "File( New - Save ) Edit( Copy Locked )");

    Choose(MenuTree(), {"Paste"});
    EXPECT_TRUE(IsEnabled(IDC_MENU_SEPARATOR)) << "a context menu may have separators at the top";
    Press(IDC_MENU_SEPARATOR);
    boxes.Expect(IDYES);
    ChooseMenu(0);
    // Yes writes the edited menu to the host at once, without the sheet being confirmed.
    EXPECT_EQ(ContextMenu(0), "Paste -");
    EXPECT_EQ(Tree(), "File( New - Save ) Edit( Copy Locked )");
    Choose(MenuTree(), {"File"});
    EXPECT_FALSE(IsEnabled(IDC_MENU_SEPARATOR)) << "the menu bar has no separators";
}

TEST_F(MenuEditing, TheMenuChoiceStartsAGroupAfterEachContextMenuTheHostNames)
{
    // Holds the index of the context menu that ends a group. Page has index 0, so the next one,
    // Text, is in group 1.
    const UINT groupEnds[] = {0};
    WMenuPage grouped(groupEnds, 1);
    CPropertySheet groupedSheet("Customize");
    groupedSheet.AddPage(&grouped);
    Show(window);
    // DoModal returns only when the sheet closes, so it runs through Start while the test waits
    // for the page to appear.
    Start([&] { groupedSheet.DoModal(); });
    ASSERT_TRUE(WaitUntil([&] { return grouped.m_hWnd && grouped.IsWindowVisible(); }));

    const HWND hChoice = ControlOf(grouped, IDC_MENU_CHOICE);
    using Entry = std::pair<std::string, LRESULT>;
    EXPECT_THAT(ComboEntries(hChoice), testing::ElementsAre(Entry{"Main Menu", 0}, Entry{"Page", 0}, Entry{"Text", 1}));

    user.Key(VK_ESCAPE);
    // The sheet and its page are local and used by reference, so the test must not end before the
    // window is gone.
    EXPECT_TRUE(WaitUntil([&] { return !groupedSheet.m_hWnd; }));
}

TEST_F(MenuEditing, ResetAllOfAContextMenuThatTheStoredDefaultLacksTakesTheHostsOwn)
{
    ASSERT_TRUE(Host().AddVersionInformation(7, 0, IDR_STORED_MENUS, 0, 0));
    WMenuPage stored;
    CPropertySheet storedSheet("Customize");
    storedSheet.AddPage(&stored);
    Show(window);
    Start([&] { storedSheet.DoModal(); });
    ASSERT_TRUE(WaitUntil([&] { return stored.m_hWnd && stored.IsWindowVisible(); }));

    // One step down from the main menu is the first context menu.
    user.Click(CentreOf(ControlOf(stored, IDC_MENU_CHOICE))).Key(VK_DOWN).Key(VK_RETURN);
    ASSERT_EQ(Describe(stored.GetMenuTree()), "Paste");
    user.Click(CentreOf(ControlOf(stored, IDC_MENU_SEPARATOR)));
    ASSERT_EQ(Describe(stored.GetMenuTree()), "Paste -");
    boxes.Expect(IDYES);
    user.Click(CentreOf(ControlOf(stored, IDC_MENU_RESET_ALL)));
    // The host's own menu comes back without the added separator, and the tree is not left empty.
    EXPECT_EQ(Describe(stored.GetMenuTree()), "Paste");

    user.Key(VK_ESCAPE);
    EXPECT_TRUE(WaitUntil([&] { return !storedSheet.m_hWnd; }));
}

TEST_F(MenuEditing, ANewMenuIsNamedAndANameCannotBeEmpty)
{
    Open();
    Choose(MenuTree(), {"Edit"});
    Press(IDC_MENU_ADD_MENU);
    ASSERT_TRUE(WaitUntil([&] { return LabelEditor() != nullptr; }));
    user.Key(VK_ESCAPE);
    // Escape ends the naming but keeps the new menu under its default name.
    EXPECT_EQ(Tree(), "File( New - Save ) Edit( Copy Locked ) New Menu( ~ )");

    user.Key(VK_F2);
    ASSERT_TRUE(WaitUntil([&] { return LabelEditor() != nullptr; }));
    boxes.Expect();
    // F2 opens the editor with the whole name selected, so Delete clears it. Blanks alone count as
    // no name.
    user.Key(VK_DELETE).Type("  ").Key(VK_RETURN);
    ASSERT_TRUE(WaitUntil([&] { return LabelEditor() != nullptr; })) << "the editor comes back";
    EXPECT_EQ(boxes.Shown().at(0).text, "Please give the menu a name.");
    user.Type("Tools").Key(VK_RETURN);
    EXPECT_EQ(Tree(), "File( New - Save ) Edit( Copy Locked ) Tools( ~ )");
}

TEST_F(MenuEditing, SeparatorsPlaceHoldersAndReadOnlyCommandsKeepTheirTexts)
{
    Open();
    for (const auto& path : {std::initializer_list<const char*>{"Edit", "Locked"}, {"File", "--- Separator ---"}})
    {
        Choose(MenuTree(), path);
        user.Key(VK_F2);
        // The editor must not appear, so there is nothing to wait for but time.
        Settle();
        EXPECT_EQ(LabelEditor(), nullptr) << *path.begin();
    }
}

TEST_F(MenuEditing, APopupThatHoldsOnlyEntriesMadeAtRunTimeGetsTheEmptyMarker)
{
    Open();
    CMenu bar, windows;
    bar.CreateMenu();
    windows.CreatePopupMenu();
    windows.AppendMenu(MF_STRING, 0xFF00, "&1 Page 1");
    // Detach hands the popup to the bar, which destroys it along with itself. Without it both
    // objects would destroy the same menu.
    bar.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(windows.Detach()), "&Windows");
    const WMemMenuPtr copy(mmHMenu2HMemMenu(bar.m_hMenu));
    // The page's own menu is cleared first, so that the description shows only what is filled in
    // here.
    MenuTree().DeleteMenuTree();
    MenuTree().FillFromMenu(copy.get(), nullptr, FALSE);
    EXPECT_EQ(Tree(), "Windows( ~ )") << "the marker is where entries go into the popup";
}

TEST_F(MenuEditing, TheContextMenuOffersWhatTheEntryAllows)
{
    Open();
    const auto menuAt = [&](std::initializer_list<const char*> path) {
        user.RightClick(CentreOf(LabelOf(MenuTree(), Find(MenuTree(), path))));
        HWND hPopup = nullptr;
        // "#32768" is the window class of popup menus. The lambda stores the handle it finds, and
        // the message below asks that window for its menu.
        EXPECT_TRUE(WaitUntil([&] { return (hPopup = ::FindWindow("#32768", nullptr)) && ::IsWindowVisible(hPopup); }));
        const std::string words = Describe(reinterpret_cast<HMENU>(::SendMessage(hPopup, MN_GETHMENU, 0, 0)));
        // The menu has to be gone before the next call, which would otherwise find the old window.
        user.Key(VK_ESCAPE);
        Settle();
        return words;
    };
    EXPECT_EQ(menuAt({"Edit", "Copy"}), "Cut Copy Rename Delete - What's This?");
    EXPECT_EQ(menuAt({"File", "--- Separator ---"}), "Cut Copy Delete - What's This?");

    Choose(MenuTree(), {"Edit", "Copy"});
    Keys({VK_CONTROL, 'X'});
    Choose(MenuTree(), {"Edit", "Locked"});
    user.Key(VK_DELETE);
    // Paste is offered only while the clipboard holds something. The cut entry is still in the
    // tree, so it can even be pasted on itself.
    EXPECT_EQ(menuAt({"Edit", "Copy"}), "Paste - Cut Copy Rename Delete - What's This?");
    // Copy is the last entry in Edit, so removing it brings back the marker, which can be neither
    // cut, renamed nor deleted.
    Press(IDC_MENU_REMOVE);
    EXPECT_EQ(menuAt({"Edit", EMPTY}), "What's This?") << "the cut entry went, and the clipboard with it";
}

TEST_F(MenuEditing, ResetAllPutsBackTheMenuAsDelivered)
{
    Open();
    Choose(MenuTree(), {"Edit", "Copy"});
    user.Key(VK_DELETE);
    boxes.Expect(IDYES);
    Press(IDC_MENU_RESET_ALL);
    EXPECT_EQ(Tree(), "File( New - Save ) Edit( Copy Locked )");
    // With the menu as delivered there is nothing left to reset, so the button goes grey.
    EXPECT_FALSE(IsEnabled(IDC_MENU_RESET_ALL));
}

} // namespace
