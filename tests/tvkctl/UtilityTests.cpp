/*
 * Checks library helpers that work without a host window: menus held in memory, paths, workspace
 * settings, sound events, environment answers and small geometry. The tests share no fixture. The
 * sound observer and the platform override outlive a call, so the tests that set them also take
 * them back.
 */
#include "ServiceTestIds.h"

#include <rig/UiTest.h>
#include <tvkctl/tvkctl.h>
#include <tvkfwk/scopes/Handles.h>

using testing::ElementsAre;

TEST(MemMenu, KeepsAResourcesItemsThroughASystemMenuAndBack)
{
    const WMemMenuPtr pLoaded(mmLoadMenu(IDR_SERVICE_MENU));
    const UniqueMenu pSystemMenu(mmHMemMenu2HMenu(pLoaded.get()));
    EXPECT_THAT(EntriesOf(GetSubMenu(pSystemMenu.get(), 0)), ElementsAre("Open", "-", "Recent"));

    const WMemMenuPtr pMenu(mmHMenu2HMemMenu(pSystemMenu.get()));
    // Borrowed from pMenu, which owns its submenus, so it gets no owning pointer of its own.
    const HMEMMENU hFile = mmGetSubMenu(pMenu.get(), 0);
    ASSERT_EQ(mmGetMenuItemCount(hFile), 3);
    // A separator has the ID 0 and an entry that opens a submenu has -1, as with GetMenuItemID for
    // system menus.
    EXPECT_THAT((std::array{mmGetMenuItemID(hFile, 0), mmGetMenuItemID(hFile, 1), mmGetMenuItemID(hFile, 2)}),
                ElementsAre(10, 0, UINT(-1)));
    // Asked of the top menu, so the search by command must descend into submenus. The stored text
    // keeps the ampersand and shortcut that EntriesOf leaves out.
    EXPECT_EQ(mmGetMenuString(pMenu.get(), 10, MF_BYCOMMAND), "&Open\tCtrl+O");
    EXPECT_EQ(mmLoadMenu(999), nullptr);
}

TEST(MemMenu, InsertsByPositionOrCommandAndOwnsItsSubmenus)
{
    EXPECT_TRUE(LeakCheck::Around([] {
        const WMemMenuPtr pMenu(mmCreatePopupMenu());
        const HMEMMENU hPopup = mmCreatePopupMenu();
        mmAppendMenu(pMenu.get(), MF_POPUP, reinterpret_cast<UINT_PTR>(hPopup), "Popup");
        // Position 99 is past the end and appends; 0 then puts "First" in front. Command 3 is
        // found inside the popup, so "Second" lands before "Third", whereas command 4 exists
        // nowhere and the insertion fails.
        mmInsertMenu(hPopup, 99, MF_BYPOSITION, 3, "Third");
        mmInsertMenu(hPopup, 0, MF_BYPOSITION, 1, "First");
        mmInsertMenu(pMenu.get(), 3, MF_BYCOMMAND, 2, "Second");
        EXPECT_FALSE(mmInsertMenu(pMenu.get(), 4, MF_BYCOMMAND, 5, "Lost"));

        const UniqueMenu pSystemMenu(mmHMemMenu2HMenu(pMenu.get()));
        EXPECT_THAT(EntriesOf(GetSubMenu(pSystemMenu.get(), 0)), ElementsAre("First", "Second", "Third"));
    }));
}

TEST(Paths, AreSplit)
{
    // Each row holds a path, then its drive, folder, name and extension. Only the last dot after
    // the last separator starts an extension, and a network path has no drive.
    const char* const cases[][5] = {
        {"C:\\a.b\\c.tar.gz", "C:", "\\a.b\\", "c.tar", ".gz"},
        {"\\\\host\\share/x.y/name", "", "\\\\host\\share/x.y/", "name", ""},
        {"D:file", "D:", "", "file", ""},
        {"", "", "", "", ""},
    };
    for (const auto& c : cases)
    {
        const auto [strDrive, strFolder, strName, strExtension] = UTLSplitPath(c[0]);
        EXPECT_THAT((std::array{strDrive, strFolder, strName, strExtension}), ElementsAre(c[1], c[2], c[3], c[4]));
    }
}

TEST(Paths, AreMadeAbsolute)
{
    // Each row holds a base, a path and the result. The base counts as a folder even without a
    // closing backslash: from C:\a\b, ".." leads to C:\a.
    const char* const cases[][3] = {
        {"C:\\a\\b", "..\\c\\d.exe", "C:\\a\\c\\d.exe"},
        {"C:\\a\\", "d.exe", "C:\\a\\d.exe"},
        {"C:\\a", "D:\\d.exe", "D:\\d.exe"},
        {"C:\\a", "\\\\host\\d.exe", "\\\\host\\d.exe"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IOUCreateAbsPathFromRelPath(c[0], c[1]), c[2]);
}

TEST(Workspaces, KeepTheirFilesAndValuesApart)
{
    const TempFolder folder;
    WWorkspaceManager manager(folder.Path("deep\\root").c_str(), "Draft");
    EXPECT_EQ(manager.MakeProfilePath("bars.cfg"), folder.Path("deep\\root\\Draft\\bars.cfg").c_str());

    const CString strLong('x', 700);
    ASSERT_TRUE(manager.SetProfileString("Bar", "-12", {"Docked", "Rows"}));
    manager.SetProfileString("Bar", strLong, {"Title"});
    long lRows = 0;
    CString strTitle;
    EXPECT_TRUE(manager.GetProfileLong("Bar", 5, lRows, {"Docked", "Rows"}) && lRows == -12);
    EXPECT_TRUE(manager.GetProfileString("Bar", "", strTitle, {"Title"}) && strTitle == strLong);
    // Text that is no number counts as a failure, and the default is still stored in lRows.
    EXPECT_TRUE(!manager.GetProfileLong("Bar", 5, lRows, {"Title"}) && lRows == 5);

    for (const char* pszBadName : {"", "..", "a\\b", "C:"})
        EXPECT_FALSE(manager.SetCurrentWorkspace(pszBadName)) << pszBadName;
    ASSERT_TRUE(manager.SetCurrentWorkspace("Final"));
    // The default is 6 this time because lRows already holds 5, so a value left untouched would be
    // noticed.
    EXPECT_TRUE(!manager.GetProfileLong("Bar", 6, lRows, {"Docked", "Rows"}) && lRows == 6);
}

TEST(Sounds, AnEventIsListedForTheUserAndSilentUntilASoundIsChosen)
{
    ASSERT_TRUE(PLXUIRegisterSoundEvent("TestDock", IDS_SERVICE_SOUND));
    char szLabel[64] = "";
    DWORD cbLabel = sizeof szLabel;
    RegGetValue(HKEY_CURRENT_USER, "AppEvents\\EventLabels\\TestDock", nullptr, RRF_RT_REG_SZ, nullptr, szLabel,
                &cbLabel);
    EXPECT_STREQ(szLabel, "Toolbar docked");

    std::vector<std::string> heard;
    PLXUISetSoundObserver([&](const char* pszEvent) { heard.push_back(pszEvent); });
    EXPECT_FALSE(PLXUIPlaySound("TestDock"));
    // The observer refers to the local list, so it must be removed before the test ends.
    PLXUISetSoundObserver({});
    EXPECT_THAT(heard, ElementsAre("TestDock"));
}

TEST(Environment, AnAnswerCanBeFixedAndGivenBack)
{
    OverrideEnvironmentTest(WEnvironmentTest::PlatformNT, false);
    EXPECT_FALSE(UTLIsPlatformNT());
    // Fixing one answer must leave the others alone.
    EXPECT_TRUE(UTLIsUIShell());
    OverrideEnvironmentTest(WEnvironmentTest::PlatformNT, std::nullopt);
    EXPECT_TRUE(UTLIsPlatformNT());
}

TEST(Environment, RectanglesMoveTheShortestWayInside)
{
    const CRect bounds(0, 0, 100, 100);
    // The second rectangle moves 5 left and 5 down. The third is 200 wide and cannot fit, so it
    // keeps its size and starts at the left edge.
    const std::pair<CRect, CRect> cases[] = {
        {{10, 10, 20, 20}, {10, 10, 20, 20}},
        {{95, -5, 105, 5}, {90, 0, 100, 10}},
        {{30, 30, 230, 40}, {0, 30, 200, 40}},
    };
    for (const auto& [rect, expected] : cases)
        EXPECT_EQ(MoveRectInside(rect, bounds), expected);
}

TEST(Environment, DialogUnitsSurviveTheWayToPixelsAndBack)
{
    for (const double dFactor : {GetHorzPixelsPerDlgUnit(), GetVertPixelsPerDlgUnit()})
    {
        // Whole pixels lose fractions: at 1.5 pixels per unit, 3 units are 4.5 pixels, and if 4
        // are kept, dividing gives 2.67, which must round up to 3.
        for (int nUnits = 0; nUnits < 300; ++nUnits)
            ASSERT_EQ(Divide(Multiply(nUnits, dFactor), dFactor), nUnits);
    }
}
