#include "CoreTest.h"
#include "MenuNotation.h"

namespace
{
class Menus : public CoreTest
{
protected:
    Menus()
    {
        manager.RegisterMenus(IDR_MAIN_MENU, IDR_CONTEXT_MENUS);
        manager.LoadMainMenu(IDR_MAIN_MENU);
    }

    void Load(const Bytes& body)
    {
        folder.Write("abcmenu.cfg", Header(kMenuFile).Append(body));
        ASSERT_TRUE(LoadTavikMenusFromFile(0, TRUE));
    }

    std::string MainMenu() const { return Describe(manager.GetMainMenu()); }
};
} // namespace

TEST_F(Menus, ShowTheFirstShortcutWhileTheSwitchIsOn)
{
    ASSERT_TRUE(manager.RegisterShortcutKeys(0, IDR_KEY_TABLE, static_cast<const UINT*>(nullptr), 0));
    Load(MenuFileBody("File( Zoom( A ) B ) | Page( A )"));
    EXPECT_EQ(MainMenu(), "File( Zoom( A\tCtrl+P ) B )");

    CheckMenuItem(manager.GetMainMenu(), ID_A, MF_CHECKED);
    ShowTavikMenuShortcuts(FALSE);
    EXPECT_EQ(MainMenu(), "File( Zoom( A ) B )");
    EXPECT_EQ(GetMenuState(manager.GetMainMenu(), ID_A, MF_BYCOMMAND), UINT{MF_CHECKED});
    EXPECT_EQ(Describe(*manager.GetContextMenu(0)), "A");
    manager.ReleaseContextMenu();

    ShowTavikMenuShortcuts(TRUE);
    EXPECT_EQ(MainMenu(), "File( Zoom( A\tCtrl+P ) B )");
    EXPECT_EQ(Describe(*manager.GetContextMenu(0)), "A\tCtrl+P");
}

TEST_F(Menus, AContextMenuIsLentAsACopy)
{
    Load(MenuFileBody("File( A ) | Page( A ) Note( B - Zoom( E ) )"));
    EXPECT_TRUE(LeakCheck::Around([&] {
        CMenu& menu = *manager.GetContextMenu(1);
        EXPECT_EQ(Describe(menu), "B - Zoom( E )");
        menu.DeleteMenu(ID_B, MF_BYCOMMAND);
        manager.ReleaseContextMenu();
        EXPECT_EQ(menu.GetMenuItemCount(), 0);
    }));
}

TEST_F(Menus, DynamicCommandsAreAddedByNameAndRemovedEverywhere)
{
    manager.LoadEmbeddingMenu(IDR_OTHER_MENU);
    Load(MenuFileBody("&File( A Zoom( @Tidy ) ) &Help( B ) &Window( W ) | Page( C )"));
    EXPECT_TRUE(manager.AddTavikMenuItem("File", "Scripts", "Tidy"));
    EXPECT_TRUE(manager.AddTavikMenuItem("Mine", "Scripts", "Other"));
    EXPECT_TRUE(manager.AddTavikMenuItem("Page", "Scripts", "Tidy", TRUE));
    EXPECT_FALSE(manager.AddTavikMenuItem("Mine", "Scripts", "Tidy", TRUE));
    const std::string before = "&File( A Zoom( @Tidy ) @Tidy ) Mine( @Other ) &Help( B ) &Window( W )";
    EXPECT_EQ(MainMenu(), before);

    boxes.Expect(IDNO).Expect(IDYES);
    Scripts().RemoveCommandFromUI("Tidy", TRUE);
    EXPECT_EQ(MainMenu(), before);
    Scripts().RemoveCommandFromUI("Tidy", TRUE);
    EXPECT_EQ(MainMenu(), "&File( A Zoom( ) ) Mine( @Other ) &Help( B ) &Window( W )");
    EXPECT_EQ(Describe(*manager.GetMainContextMenu()), "Page( C )");
    EXPECT_EQ(GetMenuState(manager.GetEmbeddingMenu(), ID_FIRST_DYNAMIC, MF_BYCOMMAND), UINT_MAX);
    EXPECT_FALSE(IDs().IsAllocatedID(ID_FIRST_DYNAMIC));
}

TEST_F(Menus, EmbeddingAndInPlaceMenusFollowTheMainMenu)
{
    manager.LoadEmbeddingMenu(IDR_OTHER_MENU);
    manager.LoadIPServerMenu(IDR_OTHER_MENU);
    manager.LoadIPMenu(IDR_OTHER_MENU);

    Load(MenuFileBody("&File( A ) Edit( Zoom( C ) ) &Window( W ) Help( D )"));
    EXPECT_EQ(Describe(manager.GetIPMenu()), "&File( A ) - - &Window( W )");
    EXPECT_EQ(Describe(manager.GetIPServerMenu()), "Edit( Zoom( C ) ) - - Help( D )");
    EXPECT_EQ(Describe(GetSubMenu(manager.GetEmbeddingMenu(), 0)), "A - &Update=57610 Save Copy &As...=57611");

    ReplaceCommandInMenu(kReplaceInPopups, manager.GetMainMenu(), ID_C, ID_FILE_SAVE, "Save");
    ReconstructOLEMenus();
    EXPECT_EQ(Describe(manager.GetEmbeddingMenu()),
              "&File( A - Save Copy &As...=57611 ) Edit( Zoom( &Update=57610 ) ) &Window( W ) Help( D )");

    Load(MenuFileBody("Mine( A )"));
    EXPECT_EQ(Describe(manager.GetIPMenu()), "&File( &Open=200 - Recent File=57616 ) - -");
}

TEST_F(Menus, ATreeTurnsIntoMenuItems)
{
    CTreeCtrl tree;
    ASSERT_TRUE(tree.CreateEx(0, WC_TREEVIEW, "", WS_POPUP, CRect(0, 0, 100, 100), nullptr, 0));
    MenuItemData command{ID_A}, script{kDynamicCommandID, "Tidy", "Scripts"}, placeHolder{ID_FILE_MRU_FIRST};
    const auto add = [&](HTREEITEM hParent, const char* lpszText, MenuItemData* pData = nullptr) {
        const HTREEITEM hItem = tree.InsertItem(lpszText, hParent);
        tree.SetItemData(hItem, reinterpret_cast<DWORD_PTR>(pData));
        return hItem;
    };
    const HTREEITEM hFile = add(TVI_ROOT, "&File");
    add(hFile, "A", &command);
    add(hFile, "--- Separator ---");
    add(hFile, "Renamed", &script);
    add(hFile, "<< Recent File >>", &placeHolder);
    add(add(hFile, "Bare"), "(Empty)");

    EmptyMenu(manager.GetMainMenu());
    BuildMenuFromTree(tree, hFile, manager.GetMainMenu(), TRUE);
    EXPECT_EQ(MainMenu(), "&File( A - @Tidy Recent File=57616 Bare( ) )");
    tree.DestroyWindow();
}

TEST_F(Menus, APlaceHolderStandsForTheIdsBehindIt)
{
    manager.AddMenuPlaceHolder(700, 702);
    const struct
    {
        int nID;
        bool bPlaceHolder;
        bool bInRange;
    } cases[] = {
        {ID_FILE_MRU_FIRST, true, false},
        {ID_FILE_MRU_FIRST + 1, false, true},
        {ID_FILE_MRU_LAST, false, true},
        {ID_FILE_MRU_LAST + 1, false, false},
        {ID_OLE_VERB_FIRST, true, false},
        {ID_OLE_VERB_LAST, false, true},
        {700, true, false},
        {702, false, true},
        {703, false, false},
        {0xFEFF, false, false},
        {0xFF00, false, true},
        {0xFFFF, false, true},
        {-1, false, false},
    };
    for (const auto& [nID, bPlaceHolder, bInRange] : cases)
    {
        EXPECT_EQ(manager.IsMenuPlaceHolder(nID), bPlaceHolder) << nID;
        EXPECT_EQ(manager.IsInPlaceHolderRange(nID), bInRange) << nID;
    }

    CString strText = "kept";
    manager.GetPlaceHolderString(-1, strText);
    EXPECT_EQ(strText, "kept");
    manager.GetPlaceHolderString(ID_FILE_MRU_FIRST, strText);
    EXPECT_EQ(strText, "Recent File");
}
