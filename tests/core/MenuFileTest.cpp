/*
 * Tests how menus are written to a configuration file, read back and merged with newer defaults. A
 * test gives a file body and the expected menus as words; Load writes the body behind a header
 * with the chosen stored version, loads it, and returns the manager's menus as words to compare.
 * Tests that need upgrades call RegisterDefaults before the loads that depend on it.
 */
#include "CoreTest.h"
#include "MenuNotation.h"

#include <tvkfwk/files/Archive.h>

namespace
{
constexpr char kFile[] = "abcmenu.cfg";
constexpr char kResourceMenus[] = "File( A - B ) Edit( C Zoom( E ) ) Window( W ) | Page( C )";
constexpr char kNewDefault[] = "File( A - b ) Edit( C Zoom( E F O ) D N ) Window( W ) | Page( C D N )";
// B becomes b, X becomes x, and H and Y have no successor.
constexpr CmdUpgradeMapEntry kUpgrades[] = {{'B', 'b', 0}, {'H', 0, 0}, {'X', 'x', 0}, {'Y', 0, 0}};

class MenuFile : public CoreTest
{
protected:
    MenuFile()
    {
        manager.RegisterMenus(IDR_MAIN_MENU, IDR_CONTEXT_MENUS);
        manager.LoadMainMenu(IDR_MAIN_MENU);
    }

    void RegisterDefaults()
    {
        manager.AddVersionInformation(6, 0, IDR_OLD_MENUS, 0, 0);
        manager.AddVersionInformation(7, 0, IDR_NEW_MENUS, 0, 0, kUpgrades, std::size(kUpgrades));
    }

    std::string Menus() { return Describe(manager.GetMainMenu()) + " | " + Describe(*manager.GetMainContextMenu()); }

    std::string Load(const Bytes& body, int nStoredVersion = 402)
    {
        folder.Write(kFile, Header(kMenuFile, nStoredVersion).Append(body));
        // Loading succeeds even for a damaged body, because a default takes its place.
        EXPECT_TRUE(LoadTavikMenusFromFile(0, TRUE));
        return Menus();
    }
};
} // namespace

TEST_F(MenuFile, HasTheseBytesAndReadsBack)
{
    const std::string longText(300, 'x');
    const HMENU hMainMenu = manager.GetMainMenu();
    EmptyMenu(hMainMenu);
    manager.AddTavikMenuItem("&File", "Scripts", "Tidy");
    const HMENU hFile = GetSubMenu(hMainMenu, 0);
    AppendMenu(hFile, MF_STRING, ID_A, (longText + "\tCtrl+O").c_str());
    AppendMenu(hFile, MF_SEPARATOR, 0, nullptr);
    AppendMenu(hFile, MF_STRING, ID_FILE_MRU_FIRST, "&1 first.page");
    AppendMenu(hFile, MF_STRING, ID_FILE_MRU_FIRST + 1, "&2 second.page");
    AppendMenu(hFile, MF_POPUP, reinterpret_cast<UINT_PTR>(CreatePopupMenu()), "Bare");
    AppendMenu(hFile, MF_SEPARATOR, 0, nullptr);
    AppendMenu(hFile, MF_STRING, AFX_IDM_FIRST_MDICHILD, "&1 Page");

    ASSERT_TRUE(SaveTavikMenus());
    Bytes expected = Bytes().Text("App").Text("2").Text("Menu Configuration File").U32(0x0BBCA402).U16(402);
    expected.U16(0x0B).Text("&File").U32(0);
    expected.U16(0x0B).Text("Tidy").U32(0xFFFFFFFF).Text("Tidy").Text("Scripts");
    // A length above 254 does not fit the one-byte form, so 0xFF comes first and then 300 as two
    // bytes. The tab and the key name after it are not stored.
    expected.U16(0x0B).U8(0xFF).U16(300).Raw(longText).U32(ID_A);
    expected.U16(0x0B).Text("--- Separator ---").U32(0);
    // The two recent files collapse into one entry with the first recent-file ID. The separator
    // and the page at the end of the popup are not stored.
    expected.U16(0x0B).Text("Recent File").U32(0xE110);
    // An empty popup is stored with one "(Empty)" item and comes back as "Bare( )". The two 0x0D
    // marks close Bare and File.
    expected.U16(0x0B).Text("Bare").U32(0).U16(0x0B).Text("(Empty)").U32(0).U16(0x0D).U16(0x0D);
    expected.U16(0x0F).U16(0x0B).Text("Page").U32(0).U16(0x0B).Text("C").U32(ID_C).U16(0x0D).U16(0x0D);
    EXPECT_EQ(folder.Read(kFile), expected);
    EXPECT_FALSE(IDs().IsAllocatedID(ID_FIRST_DYNAMIC)) << "saving gives up the menu's references";

    ASSERT_TRUE(LoadTavikMenusFromFile(0, TRUE));
    EXPECT_EQ(Menus(), "&File( @Tidy " + longText + "=A - Recent File=57616 Bare( ) ) | Page( C )");
    EXPECT_EQ(manager.GetMainMenu(), hMainMenu);
}

TEST_F(MenuFile, EachSourceStandsInForTheOneBefore)
{
    ASSERT_TRUE(LoadTavikMenusFromFile(0, TRUE));
    EXPECT_EQ(Menus(), kResourceMenus);
    // The body's final end mark closes Page, and nothing is left to end the bar, so the file
    // counts as damaged and the resource menus are used.
    EXPECT_EQ(Load(MenuFileBody("Mine( A ) | Page(")), kResourceMenus);

    RegisterDefaults();
    EXPECT_EQ(Load(MenuFileBody("Mine( B ) | Page( A )")), "Mine( B ) | Page( A )");
    ASSERT_TRUE(LoadTavikMenusFromFile(0, FALSE));
    EXPECT_EQ(Menus(), kNewDefault);

    // The user's main menu is kept without a merge, yet the command map still applies: B and X get
    // new IDs, Y is dropped and Z is untouched. The missing context menus come from the new
    // default.
    EXPECT_EQ(Load(MenuFileBody("Mine( B X Y Z )"), 100), "Mine( B=b X=x Z ) | Page( C D N )") << "no default that old";
    boxes.Expect();
    EXPECT_EQ(Load(MenuFileBody("Mine( A )"), 401), kNewDefault);
}

TEST_F(MenuFile, ADamagedFileGivesWayToTheDefaultAndLeavesNothingBehind)
{
    RegisterDefaults();
    std::string deep;
    for (int i = 0; i < 20000; ++i)
        deep = "P( " + deep + ") ";
    std::vector<Bytes> bodies = {MenuFileBody(deep), Bytes().U16(0).U16(0),
                                 Bytes().U16(0x0B).Text("(Empty)").U32(0).U16(0x0D)};
    const Bytes whole = MenuFileBody("Mine( @Tidy ) | Page( A )");
    // Each shorter prefix of a good file is tried, down to no bytes at all. Some end after @Tidy
    // has been read, so an ID taken for it must be given back.
    for (size_t nLength = 0; nLength < whole.Size(); ++nLength)
        bodies.push_back(whole.CutTo(nLength));

    EXPECT_TRUE(LeakCheck::Around([&] {
        for (const int nStoredVersion : {402, 300})
            for (const Bytes& body : bodies)
                ASSERT_EQ(Load(body, nStoredVersion), kNewDefault) << body.Size() << " bytes";
    }));
    EXPECT_FALSE(IDs().IsAllocatedID(ID_FIRST_DYNAMIC));
}

TEST_F(MenuFile, ADynamicCommandWithoutAnIdIsLeftOutAndTheRestKeepTheirPlaces)
{
    // The range holds three IDs. @a, @b and @c use them up, @d gets none and drops out of Zoom,
    // and the second @a shares the ID of the first.
    const Bytes body = MenuFileBody("File( @a @b @c Zoom( @d A ) @a B )");
    EXPECT_EQ(Load(body), "File( @a @b @c Zoom( A ) @a B ) | Page( C )");

    GetTvkUiData()->Forget(&IDs());
    EXPECT_EQ(Load(body), "File( Zoom( A ) B ) | Page( C )");
}

TEST_F(MenuFile, AnUpgradeKeepsTheUsersChangesAndBringsInTheNewCommands)
{
    RegisterDefaults();
    // Each case is a user's menu stored as version 300. The first is the old default unchanged,
    // and it yields the new one. In the others, removed commands stay away, and added ones follow
    // a separator at the end of a popup that the new default still has. Added X becomes x, Y
    // disappears, and N appears once because the new default brings it.
    const struct
    {
        const char* lpszChange;
        const char* lpszUser;
        const char* lpszResult;
    } cases[] = {
        {"none", "File( A - B ) Edit( C Zoom( E F ) D ) Gone( H ) Window( W ) | Page( C D )", kNewDefault},
        {"commands added: plain, renumbered, abolished, dynamic, and one that the new default has too",
         "File( Z A - B X Y @Tidy ) Edit( N C Zoom( E F ) D ) Gone( H ) Window( W ) | Page( Z C D )",
         "File( A - b - Z X=x @Tidy ) Edit( C Zoom( E F O ) D N ) Window( W ) | Page( C D N - Z )"},
        {"commands removed, one of them since renumbered",
         "File( A ) Edit( Zoom( E F ) D ) Gone( H ) Window( W ) | Page( D )",
         "File( A ) Edit( Zoom( E F O ) D N ) Window( W ) | Page( D N )"},
        {"second copies of commands added",
         "File( A - B - A ) Edit( C Zoom( E F E ) D ) Gone( H ) Window( W ) | Page( C D C )",
         "File( A - b - A ) Edit( C Zoom( E F O - E ) D N ) Window( W ) | Page( C D N - C )"},
        {"a sub-popup changed", "File( A - B ) Edit( C &Zoom( F Z ) D ) Gone( H ) Window( W ) | Page( C D )",
         "File( A - b ) Edit( C Zoom( F O - Z ) D N ) Window( W ) | Page( C D N )"},
        {"a sub-popup removed and another made",
         "File( A - B ) Edit( C D Sort( Z - A ) ) Gone( H ) Window( W ) | Page( C D )",
         "File( A - b ) Edit( C D N - Sort( Z - A ) ) Window( W ) | Page( C D N )"},
        {"a command moved into a sub-popup",
         "File( A - B ) Edit( C Zoom( E F D ) ) Gone( H ) Window( W ) | Page( C D )",
         "File( A - b ) Edit( C Zoom( E F O - D ) N ) Window( W ) | Page( C D N )"},
        {"additions to the bar itself, and to a popup that the new default has dropped",
         "Mine( Z ) File( A - B ) Q Edit( C Zoom( E F ) D ) Gone( H - Z ) Window( W ) | Page( C D )",
         "File( A - b ) Edit( C Zoom( E F O ) D N ) Mine( Z ) Q Gone( Z ) Window( W ) | Page( C D N )"},
    };
    for (const auto& [lpszChange, lpszUser, lpszResult] : cases)
        EXPECT_EQ(Load(MenuFileBody(lpszUser), 300), lpszResult) << lpszChange;

    EXPECT_TRUE(IDs().DeAllocateID(ID_FIRST_DYNAMIC));
    EXPECT_FALSE(IDs().IsAllocatedID(ID_FIRST_DYNAMIC)) << "the merge took one reference, for the one item";
}

TEST_F(MenuFile, ADefaultCanBeReadBarByBar)
{
    const ConfigReader source = ConfigReader::OpenResource(kMenuFile, IDR_NEW_MENUS);
    HMENU hMenu = nullptr;
    BOOL bMore = FALSE;
    ReadMenu(source.Archive(), &hMenu, &bMore);
    // bMore says that context menus follow the main bar. They must be read next, because both
    // readers continue from the archive's current place.
    ASSERT_TRUE(bMore);
    ReadContextMenu(&source.Archive());
    manager.SetMainMenu(hMenu);
    EXPECT_EQ(Menus(), kNewDefault);
    // Both bars have been consumed, so a further read finds no data and throws.
    EXPECT_THROW(ReadMenu(source.Archive(), &hMenu), CArchiveException);
}

TEST_F(MenuFile, IsNotOverwrittenOnceTheMenuHasGoneWithItsFrame)
{
    ASSERT_TRUE(SaveTavikMenus());
    const Bytes before = folder.Read(kFile);
    DestroyMenu(manager.GetMainMenu());
    // The menu handle is dead by now, so saving must refuse and leave the earlier bytes in place.
    EXPECT_FALSE(SaveTavikMenus());
    EXPECT_EQ(folder.Read(kFile), before);
}
