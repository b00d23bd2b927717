// The launcher, the table button, the drop-down window button and the colour swatch.

#include "ButtonsTest.h"

#include <tvkctl/files/Profile.h>

#include <fstream>

using testing::ElementsAre;
using testing::IsEmpty;

namespace
{
// True for a folder as well as for a file, since either has attributes.
bool Exists(const std::string& path)
{
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// The probe is expected beside the test program: "C:\out\tests.exe" gives
// "C:\out\launch_probe.exe". The + 1 keeps the backslash.
std::string ProbeProgram()
{
    char szPath[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, szPath, MAX_PATH);
    std::string path(szPath);
    return path.substr(0, path.find_last_of('\\') + 1) + "launch_probe.exe";
}

class Launcher : public ButtonsTest
{
protected:
    void SetUp() override { INISetCommonIniFile(folder.Path("Common.ini").c_str()); }
    void TearDown() override
    {
        // The base class is taken down first, while the launcher's file is still set.
        ButtonsTest::TearDown();
        INISetCommonIniFile("");
    }

    // Another section comes first, so the launcher has to find [Applications] and not just read
    // from the top. The stream closes on return, so the lines are on disk before a test launches
    // its host.
    void WritePrograms(const std::vector<std::string>& lines) const
    {
        std::ofstream file(folder.Path("Common.ini"));
        file << "[Other]\nA=b\n[Applications]\n";
        for (const std::string& line : lines)
            file << line << "\n";
    }
    void CopyProbeTo(const std::string& path) const
    {
        // Makes one level of folder only. The result is not looked at, because the folder may
        // exist already, as it does for a path directly in the test's folder.
        CreateDirectoryA(path.substr(0, path.find_last_of('\\')).c_str(), nullptr);
        ASSERT_TRUE(CopyFileA(ProbeProgram().c_str(), path.c_str(), FALSE)) << path;
    }
};

class TableButtons : public ButtonsTest
{
protected:
    static TableButton& Table() { return ItemAs<TableButton>(CMD_TABLE); }
    // The popup must exist when this is called. The grid grows under the mouse, so a test that
    // needs its first size has to keep a copy.
    static CRect Grid()
    {
        WColWnd& popup = *Table().GetPopup();
        return ClientOnScreen(popup, popup.GetGridArea());
    }
    // The popup may be null while nothing is dropped down, so that is asked first.
    static bool IsOpen() { return Table().GetPopup() && Table().GetPopup()->IsWindowVisible(); }
};

class Swatch : public ButtonsTest
{
};

class DropWindow : public ButtonsTest
{
protected:
    static WTBIDropDownWndButton& Palette() { return ItemAs<WTBIDropDownWndButton>(CMD_DROP_WINDOW); }
};
} // namespace

TEST_F(Launcher, ListsTwentyProgramsAtMostAndPassesOverCommentsAndLinesWithoutAName)
{
    CopyProbeTo(folder.Path("Tools\\probe.exe"));
    std::vector<std::string> lines{";Commented=Tools\\probe.exe", "Tools\\probe.exe", "Missing=Tools\\none.exe"};
    // These 21 programs exist and pass the limit by themselves, so the 20 entries counted below
    // show that the list is cut off.
    for (int i = 1; i <= 21; ++i)
        lines.push_back("Program " + std::to_string(i) + "=Tools\\probe.exe");
    WritePrograms(lines);
    LaunchWith({CMD_LAUNCHER});

    user.Click(ButtonOf(CMD_LAUNCHER));
    ASSERT_TRUE(WaitUntil([] { return OpenMenu() != nullptr; }));
    EXPECT_EQ(GetMenuItemCount(OpenMenu()), 20);
    CRect first;
    ASSERT_TRUE(GetMenuItemRect(nullptr, OpenMenu(), 0, &first));
    // An entry is a quarter higher than a small icon: 16 pixels give 20.
    EXPECT_EQ(first.Height(), MulDiv(GetSystemMetrics(SM_CYSMICON), 5, 4));
    user.Key(VK_ESCAPE);
    EXPECT_TRUE(WaitUntil([] { return OpenMenu() == nullptr; }));
}

TEST_F(Launcher, StartsTheChosenProgramEvenInAFolderWithABlankInItsName)
{
    CopyProbeTo(folder.Path("My Tools\\probe.exe"));
    // A decoy. Given a command line without quotes, Windows tries the part before the blank first,
    // so "My Tools\probe.exe" could start "My.exe".
    CopyProbeTo(folder.Path("My.exe"));
    WritePrograms({"Probe=My Tools\\probe.exe"});
    LaunchWith({CMD_LAUNCHER});

    user.Click(ButtonOf(CMD_LAUNCHER));
    ASSERT_TRUE(WaitUntil([] { return OpenMenu() != nullptr; }));
    CRect entry;
    ASSERT_TRUE(GetMenuItemRect(nullptr, OpenMenu(), 0, &entry));
    user.Click(CentreOf(entry));

    // The probe writes its mark next to itself, so the mark's path tells which copy ran.
    EXPECT_TRUE(WaitUntil([&] { return Exists(folder.Path("My Tools\\probe.exe.ran")); }));
    EXPECT_FALSE(Exists(folder.Path("My.exe.ran")));
    EXPECT_THAT(frame->commands, IsEmpty());
}

TEST_F(TableButtons, DraggingOutAGridChoosesItsRowsAndColumns)
{
    LaunchWith({CMD_TABLE});
    CString strText;
    // No rows and no columns is what a release outside the grid would choose, hence the word for
    // it.
    Table().GetDisplayString(strText, 0, 0);
    EXPECT_STREQ(strText.GetString(), "Cancel");
    Table().GetDisplayString(strText, 2, 3);
    EXPECT_STREQ(strText.GetString(), "(2 x 3) cells");

    user.Press(ButtonOf(CMD_TABLE));
    ASSERT_TRUE(WaitUntil(IsOpen));
    EXPECT_TRUE(Table().GetTopAligned() && Table().GetLeftAligned());
    EXPECT_EQ(WindowRect(Table().GetPopup()).TopLeft(), CPoint(RectOf(CMD_TABLE).left, RectOf(CMD_TABLE).bottom));
    // Cells are 25 pixels wide and high. The point (60, 35) lies in column 60 / 25 + 1 = 3 and row
    // 35 / 25 + 1 = 2, and the result holds the rows in its low word and the columns in its high
    // word.
    user.MoveTo(Grid().TopLeft() + CSize(2 * 25 + 10, 1 * 25 + 10)).Release();

    EXPECT_THAT(TableButton::results, ElementsAre(MAKELONG(2, 3)));
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(TableButtons, AReleaseOnTheButtonKeepsTheGridOpenAndAKeyClosesIt)
{
    LaunchWith({CMD_TABLE});
    user.Click(ButtonOf(CMD_TABLE));
    // The release came on the button itself, so it chose nothing and the grid waits for a click.
    ASSERT_TRUE(IsOpen());
    user.Key(VK_ESCAPE);
    EXPECT_TRUE(WaitUntil([] { return !IsOpen(); }));

    // A click after a release on the button chooses.
    user.Click(ButtonOf(CMD_TABLE)).Click(Grid().TopLeft() + CSize(5, 5));
    // One result in all: the grid that Escape closed left none.
    EXPECT_THAT(TableButton::results, ElementsAre(MAKELONG(1, 1)));
    EXPECT_TRUE(frame->commands.empty());
}

TEST_F(TableButtons, PassingItsEdgeAddsWholeRowsAndColumnsButNeverMoreThanTheMaximum)
{
    LaunchWith({CMD_TABLE});
    // The columns come first: 7 columns and 6 rows, as the result at the end shows.
    Table().SetRowColMax(7, 6);
    user.Press(ButtonOf(CMD_TABLE));
    ASSERT_TRUE(WaitUntil(IsOpen));
    const CRect start = Grid();
    // Ten pixels past the edge are less than a cell, but the grid grows by a whole one each way.
    user.MoveTo(start.BottomRight() + CSize(10, 10));
    EXPECT_EQ(Grid().Width(), start.Width() + 25);
    EXPECT_EQ(Grid().Height(), start.Height() + 25);

    // 400 pixels would make room for 16 more cells. The grid stops at two columns and one row over
    // its first size, which was therefore 5 by 5.
    user.MoveTo(start.BottomRight() + CSize(400, 400));
    EXPECT_EQ(Grid().Width(), start.Width() + 2 * 25);
    EXPECT_EQ(Grid().Height(), start.Height() + 25);
    user.Release();
    EXPECT_THAT(TableButton::results, ElementsAre(MAKELONG(6, 7)));
}

TEST_F(TableButtons, NearTheScreensCornerItGrowsUpwardsAndLeftwards)
{
    LaunchWith({CMD_NEW, CMD_TABLE});
    const CSize screen(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    // Leaves 120 pixels to the right and 80 below, too few for the grid to open in its usual
    // direction.
    WTavikToolBar::FloatToolBar("Buttons", {screen.cx - 120, screen.cy - 80}, TB_UNBOUNDED);
    Settle();
    user.Press(ButtonOf(CMD_TABLE));
    ASSERT_TRUE(WaitUntil(IsOpen));
    EXPECT_FALSE(Table().GetTopAligned() || Table().GetLeftAligned());
    // Nothing is selected while the mouse is still on the button.
    EXPECT_EQ(Table().CellsAt(Table().GetPopup()->GetLastPoint()), CSize(0, 0));
    const CRect popup = WindowRect(Table().GetPopup());
    // The popup now stands on the button, with its bottom right corner on the button's top right
    // corner.
    EXPECT_EQ(CPoint(popup.right, popup.bottom), CPoint(RectOf(CMD_TABLE).right, RectOf(CMD_TABLE).top));

    const CRect start = Grid();
    user.MoveTo(CPoint(start.left - 10, start.top - 10));
    EXPECT_EQ(Grid().Width(), start.Width() + 25);
    EXPECT_EQ(Grid().Height(), start.Height() + 25);
    // The corner at the button stays fixed while the grid grows away from it.
    EXPECT_EQ(Grid().BottomRight(), start.BottomRight());
    // Cells are counted from the bottom right corner here: 30 pixels to the left is the second
    // column and 5 pixels up the first row.
    user.MoveTo(start.BottomRight() - CSize(30, 5)).Release();
    EXPECT_THAT(TableButton::results, ElementsAre(MAKELONG(1, 2)));
}

TEST_F(TableButtons, ALostCaptureClosesTheGridAndLetsTheButtonUp)
{
    LaunchWith({CMD_TABLE});
    const Picture up = Picture::OfScreen(RectOf(CMD_TABLE));
    user.Press(ButtonOf(CMD_TABLE));
    ASSERT_TRUE(WaitUntil(IsOpen));
    // Windows keeps the capture per thread, so this works because the test runs on the thread of
    // the button's window.
    ReleaseCapture();
    Settle();
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(Table().IsTracking());
    // The mouse has to leave the button before the pictures are compared, or it could still be
    // drawn as hovered.
    user.Release().MoveTo(CentreOf(frame));
    EXPECT_TRUE(WaitUntil([&] { return Picture::OfScreen(RectOf(CMD_TABLE)) == up; }));

    // A second press shows that the lost capture left nothing behind that would keep the grid from
    // opening.
    user.Press(ButtonOf(CMD_TABLE));
    EXPECT_TRUE(WaitUntil(IsOpen));
    user.Key(VK_ESCAPE).Release();
}

TEST_F(DropWindow, TheButtonStaysPushedWhileItsWindowIsDownAndTheWindowSendsItsChoice)
{
    LaunchWith({CMD_DROP_WINDOW, CMD_NEW});
    // The mouse is taken off the button before each picture, so that they differ by the pushed
    // look and not by hovering.
    user.MoveTo(CentreOf(frame));
    const Picture up = Picture::OfScreen(RectOf(CMD_DROP_WINDOW));

    user.Click(ButtonOf(CMD_DROP_WINDOW)).MoveTo(CentreOf(frame));
    ASSERT_TRUE(WaitUntil([] { return Palette().IsWindowDroppedDown(); }));
    WDropDownWnd& window = *Palette().GetDropDown();
    EXPECT_EQ(WindowRect(window).TopLeft(), CPoint(RectOf(CMD_DROP_WINDOW).left, RectOf(CMD_DROP_WINDOW).bottom));
    Settle();
    EXPECT_NE(Picture::OfScreen(RectOf(CMD_DROP_WINDOW)), up);

    // Any point will do, since the window sends its command on a button-up wherever it falls.
    user.Click(CentreOf(window));
    EXPECT_TRUE(WaitUntil([&] { return !frame->commands.empty(); }));
    EXPECT_THAT(frame->commands, ElementsAre(CMD_PICKED));
    EXPECT_FALSE(Palette().IsWindowDroppedDown());
    user.MoveTo(CentreOf(frame));
    EXPECT_TRUE(WaitUntil([&] { return Picture::OfScreen(RectOf(CMD_DROP_WINDOW)) == up; }));
}

TEST_F(DropWindow, EscapeOrAClickOnItsButtonClosesTheWindow)
{
    LaunchWith({CMD_DROP_WINDOW});
    user.Click(ButtonOf(CMD_DROP_WINDOW));
    ASSERT_TRUE(WaitUntil([] { return Palette().IsWindowDroppedDown(); }));
    user.Key(VK_ESCAPE);
    EXPECT_TRUE(WaitUntil([] { return !Palette().IsWindowDroppedDown(); }));

    user.Click(ButtonOf(CMD_DROP_WINDOW));
    ASSERT_TRUE(WaitUntil([] { return Palette().IsWindowDroppedDown(); }));
    user.Click(ButtonOf(CMD_DROP_WINDOW));
    // The press that closes the window could also open it again, so the test looks only when all
    // messages are done.
    Settle();
    EXPECT_FALSE(Palette().IsWindowDroppedDown());
    EXPECT_FALSE(Palette().IsDroppedDown());
    EXPECT_THAT(frame->commands, IsEmpty());
}

TEST_F(DropWindow, TheWindowGoesWithItsButton)
{
    LaunchWith({CMD_DROP_WINDOW, CMD_NEW});
    user.Click(ButtonOf(CMD_DROP_WINDOW));
    ASSERT_TRUE(WaitUntil([] { return Palette().IsWindowDroppedDown(); }));
    // The handle is read beforehand, as the button can no longer be asked for its window once it
    // is removed.
    const HWND hWindow = Palette().GetDropDown()->m_hWnd;

    Bar("Buttons").RemoveItem(&Palette(), 0);
    Settle();
    EXPECT_FALSE(IsWindow(hWindow));
}

TEST_F(Swatch, KeepsRoomAfterItsTextAndNeverStaysDisabled)
{
    LaunchWith({CMD_SWATCH, CMD_NEW});
    auto& swatch = ItemAs<ColourSwatch>(CMD_SWATCH);
    EXPECT_EQ(RectOf(CMD_SWATCH).Width(), swatch.GetTextWidth() + WTBIColorSwatch::SWATCH_WIDTH);
    const CRect text(RectOf(CMD_SWATCH).TopLeft(), CSize(swatch.GetTextWidth() + 4, RectOf(CMD_SWATCH).Height()));
    // The text part ends 4 pixels after the text and this part begins 2 pixels later: a text 40
    // wide gives 0 to 44 and then 46 to the right edge. No pixel in the text colour may lie in it.
    const CRect room(text.right + 2, text.top, RectOf(CMD_SWATCH).right, text.bottom);
    EXPECT_GT(Picture::OfScreen(text).Count(GetSysColor(COLOR_BTNTEXT)), 0);
    EXPECT_EQ(Picture::OfScreen(room).Count(GetSysColor(COLOR_BTNTEXT)), 0);

    // CMD_NEW is the counterpart: it shows that the update really disables what the frame names,
    // while the swatch comes back enabled although it was also disabled directly.
    frame->disabled = {CMD_SWATCH, CMD_NEW};
    swatch.EnableItem(FALSE);
    WTavikToolBar::ForceUpdate();
    Settle();
    EXPECT_TRUE(swatch.IsItemEnabled());
    EXPECT_FALSE(Item(CMD_NEW).IsItemEnabled());
}
