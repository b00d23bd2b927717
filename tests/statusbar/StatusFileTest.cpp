/*
 * Writes status bar files byte by byte, or lets the host save its own, and checks what the bar
 * looks like after loading them. Header, Record and ItemBytes build the parts of a file, so a case
 * can vary the version, the groups or the damage. The stored version decides how the body is read:
 * 12 and 20 as legacy layouts, 300 merged with the defaults and 402 as it stands. A file that
 * cannot be used leaves the bar with the host's own items.
 */
#include "StatusBarHost.h"

#include <tvkfwk/files/File.h>
#include <tvkfwk/files/MemFile.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace
{
constexpr char STATUS_FILE[] = "testsbar.cfg";
constexpr UINT GAP = TB_SPACER_ID;

// Each value becomes one 32-bit word, whatever its size.
Bytes Words(std::initializer_list<int> values)
{
    Bytes bytes;
    for (const int nValue : values)
        bytes.U32(static_cast<std::uint32_t>(nValue));
    return bytes;
}

// The stored version comes last and is 16 bits wide, unlike the 32-bit words of the bodies.
Bytes Header(int nStoredVersion)
{
    return Bytes()
        .Text("TestHost")
        .Text("1.0")
        .Text("Statusbar Configuration File")
        .U32(0x37C69867)
        .U16(static_cast<std::uint16_t>(nStoredVersion));
}

/// An item with the record that all items share.
Bytes ItemBytes(UINT nID)
{
    // Ten words, the command first. The reader relies on this length to find the next item.
    return Words({static_cast<int>(nID), 0, 0, 0, 100, 16, 0, 0, 16, 100});
}

/// A current body: the bar's record, then its groups.
Bytes Record(int nFlags, int nPosition, const std::vector<std::pair<int, std::vector<UINT>>>& groups)
{
    Bytes bytes = Words({0xE801}).Text("Status Bar").Append(Words({nFlags, 1, 16, 16, 0, nPosition, 0}));
    // The last of these eight words is the number of groups. Each group then gives its own number
    // and item count before its items, so groups can be left out.
    bytes.Append(Words({0, 0, 0, 0, 0, 0, 0, static_cast<int>(groups.size())}));
    for (const auto& [nGroup, items] : groups)
    {
        bytes.Append(Words({nGroup, static_cast<int>(items.size())}));
        for (const UINT nID : items)
            bytes.Append(ItemBytes(nID));
    }
    return bytes;
}

class StatusFile : public StatusBarHost
{
protected:
    std::vector<std::vector<UINT>> Groups() const { return {GroupOf(1), GroupOf(2), GroupOf(3), GroupOf(4)}; }
};
} // namespace

TEST_F(StatusFile, TheHeightPlaceAndItemsThatTheUserChoseStayOverThreeRestarts)
{
    Launch();
    user.Press(SizingEdge()).MoveBy(0, -WindowRect(Status()).Height()).Release();
    ASSERT_TRUE(Status().HasTwoLines());
    user.Press(CentreOf(StatusRectOf(CMD_CAPS)) - CSize(20, 0)).MoveTo(CentreOf(frame) - CSize(0, 80)).Release();
    ASSERT_FALSE(Status().IsPositionedBottom());

    // Customise mode is on only for the item edits; the drags of the whole bar above need it off.
    WTavikToolBar::SetCustomizeMode(TRUE);
    user.Drag(CentreOf(StatusRectOf(CMD_NUM)), CentreOf(StatusRectOf(CMD_PANEL)) - CSize(4, 0));
    user.Click(CentreOf(StatusRectOf(CMD_CAPS)));
    const CRect caps = StatusRectOf(CMD_CAPS);
    // The edge lands where the pointer is let go: with caps.left at 500, the press is at 501 and
    // the new edge at 471.
    user.Press({caps.left + 1, caps.CenterPoint().y}).MoveBy(-30, 0).Release();
    WTavikToolBar::SetCustomizeMode(FALSE);
    ASSERT_THAT(GroupOf(2), ElementsAre(CMD_NUM, GAP, CMD_PANEL, CMD_WIDE));
    ASSERT_EQ(StatusRectOf(CMD_CAPS).left, caps.left + 1 - 30);

    const int nHeight = WindowRect(Status()).Height();
    const auto groups = Groups();
    const int nCapsWidth = StatusRectOf(CMD_CAPS).Width();
    // Every round is compared with the values from before the first restart, so a small change
    // that adds up from one restart to the next is noticed.
    for (int nRestart = 1; nRestart <= 3; ++nRestart)
    {
        SCOPED_TRACE(nRestart);
        Restart();
        EXPECT_TRUE(Status().HasTwoLines());
        EXPECT_FALSE(Status().IsPositionedBottom());
        EXPECT_EQ(WindowRect(Status()).Height(), nHeight);
        EXPECT_EQ(WindowRect(Status()).top, ClientOnScreen(frame).top);
        EXPECT_EQ(Groups(), groups);
        EXPECT_EQ(StatusRectOf(CMD_CAPS).Width(), nCapsWidth);
    }
}

TEST_F(StatusFile, AHiddenBarStaysHidden)
{
    Launch();
    Status().ShowWindow(SW_HIDE);
    Restart();
    EXPECT_FALSE(Status().IsWindowVisible());
}

TEST_F(StatusFile, ALegacyFilePutsItsItemsOnTheLeftOfEachLine)
{
    for (const int nVersion : {1, 2})
    {
        SCOPED_TRACE(nVersion);
        // The two layouts differ in length too: the one stored as 12 has five more words before
        // the items.
        const int nStored = nVersion == 1 ? 12 : 20;
        Bytes body = Words({0, 0, WTavikStatusBar::SB_AT_TOP, 0, WTavikStatusBar::SB_TWO_LINES});
        if (nVersion == 1)
            body.Append(Words({7, 7, 7, 7, 7}));
        // The unknown command has no record in these files; the line mark moves the rest to the second line.
        body.Append(Words({0, 0, 0, 0, 4})).Append(ItemBytes(CMD_CAPS)).U32(0x8FF0).U32(2).Append(ItemBytes(CMD_DATE));
        folder.Write(STATUS_FILE, Header(nStored).Append(body));

        Launch();
        // The count of 4 covers Caps Lock, the unknown command, the line mark and the date. Caps
        // Lock lands in group 2 and the date, after the mark, in group 4; the right groups stay
        // empty.
        EXPECT_EQ(Groups(), (std::vector<std::vector<UINT>>{{}, {CMD_CAPS}, {}, {CMD_DATE}}));
        EXPECT_TRUE(Status().HasTwoLines());
        EXPECT_FALSE(Status().IsPositionedBottom());
        Quit(false);
    }
}

TEST_F(StatusFile, AnOlderFileIsMergedWithTheDefaultsItWasMadeFrom)
{
    withDefaults = true;
    // The old default had the panel and the wide panel on the left; the user took the panel off and added Num Lock, and
    // put the bar at the top on two lines.
    folder.Write(STATUS_FILE,
                 Header(300).Append(Record(0x20, 3, {{1, {CMD_CAPS}}, {2, {CMD_WIDE, CMD_NUM}}, {3, {}}, {4, {}}})));
    Launch();
    EXPECT_THAT(GroupOf(1), ElementsAre(CMD_CAPS));
    // The new default dropped the wide panel and added the date.
    EXPECT_THAT(GroupOf(2), ElementsAre(CMD_DATE, GAP, CMD_NUM));
    // The place and the number of lines are those in the user's file.
    EXPECT_FALSE(Status().IsPositionedBottom());
    EXPECT_TRUE(Status().HasTwoLines());
}

TEST_F(StatusFile, AnOlderFileIsRefusedWithOneMessageWhileNoCustomiseManagerCanMapItsCommands)
{
    withoutCustomizeMgr = true;
    folder.Write(STATUS_FILE, Header(300).Append(Record(0x20, 3, {{1, {CMD_CAPS}}, {2, {CMD_NUM}}})));
    // Must come before Launch, since the message appears while the bar loads.
    boxes.Expect();
    Launch();
    EXPECT_THAT(boxes.Shown().at(0).text, testing::HasSubstr("not supported"));
    // Nothing of the refused file is used: the items are the host's own, and the bar stays at the
    // bottom.
    EXPECT_EQ(Groups(), (std::vector<std::vector<UINT>>{
                            {CMD_TIME, CMD_NUM, CMD_CAPS}, {CMD_PANEL, CMD_WIDE}, {CMD_DATE}, {CMD_SCROLL}}));
    EXPECT_TRUE(Status().IsPositionedBottom());
}

TEST_F(StatusFile, ACurrentFileIsReadAsItIsAndWithoutAFileTheDefaultIsUsed)
{
    withDefaults = true;
    Launch();
    EXPECT_EQ(Groups(), (std::vector<std::vector<UINT>>{{CMD_CAPS}, {CMD_PANEL, CMD_DATE}, {}, {}}));
    Quit(false);

    folder.Write(STATUS_FILE, Header(402).Append(Record(0x10, 2, {{1, {CMD_NUM}}, {2, {CMD_WIDE}}})));
    Launch();
    // Merging would have dropped the wide panel, which the new default lacks; a file of the
    // current version keeps it.
    EXPECT_EQ(Groups(), (std::vector<std::vector<UINT>>{{CMD_NUM}, {CMD_WIDE}, {}, {}}));
}

TEST_F(StatusFile, ADamagedFileGivesWayToTheNextSource)
{
    // In turn: a group number outside 1 to 4, a file cut off early, and a huge group count with no
    // groups after it.
    const Bytes cases[] = {
        Header(402).Append(Record(0x10, 2, {{9, {CMD_NUM}}})),
        Header(402).Append(Record(0x10, 2, {{1, {CMD_NUM}}})).CutTo(60),
        Header(402)
            .Append(Words({0xE801}))
            .Text("Status Bar")
            .Append(Words({0x10, 1, 16, 16, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0x7FFFFFF0})),
    };
    for (const Bytes& file : cases)
    {
        folder.Write(STATUS_FILE, file);
        Launch();
        EXPECT_EQ(Groups(), (std::vector<std::vector<UINT>>{
                                {CMD_TIME, CMD_NUM, CMD_CAPS}, {CMD_PANEL, CMD_WIDE}, {CMD_DATE}, {CMD_SCROLL}}));
        Quit(false);
    }
}

TEST_F(StatusFile, AnUnknownItemEndsTheItemsButKeepsThoseReadBeforeIt)
{
    folder.Write(STATUS_FILE,
                 Header(402).Append(Record(0x10, 2, {{1, {CMD_NUM, 0x8FF0, CMD_CAPS}}, {2, {CMD_PANEL}}})));
    Launch();
    // An unknown command has no known record length here, so reading stops: Caps Lock and the
    // whole of group 2 are lost, yet Num Lock stays and no default is used.
    EXPECT_EQ(Groups(), (std::vector<std::vector<UINT>>{{CMD_NUM}, {}, {}, {}}));
}

TEST_F(StatusFile, ACallersFileGetsTheHeaderAndTheRecordAndStaysOpen)
{
    CMemFile file;
    Launch();
    // Set only after Launch, so the first load does not read the empty file but Quit saves into
    // it.
    statusFile = &file;
    Status().RemoveItemFromStatusBar(CMD_NUM, 0);
    Quit();
    ASSERT_GT(file.GetLength(), 100U);
    const ULONGLONG nEnd = file.GetPosition();
    EXPECT_EQ(nEnd, file.GetLength());
    // Bytes of the caller's own after the record. Loading must stop in front of them, at nEnd, and
    // writing them shows that the file is still open.
    file.Write("more", 4);

    // The bar is read from the current position, so the file has to be rewound first.
    file.SeekToBegin();
    Launch();
    EXPECT_THAT(GroupOf(1), ElementsAre(CMD_TIME, CMD_CAPS));
    EXPECT_EQ(file.GetPosition(), nEnd);
}
