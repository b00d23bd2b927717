// The layout file of the current version: its bytes, restarts, and damage.

#include "LayoutBytes.h"

#include <tvkfwk/files/MemFile.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace
{
// The tests register no item under this ID, so a stored record that carries it cannot be turned
// into an item.
constexpr UINT CMD_UNKNOWN = CMD_LAST;

/// An item that fails in one way or another when it is stored.
class TroubledItem : public WTavikToolBarButton
{
public:
    static WTavikToolBarItem* ConstructItem() { return new TroubledItem; }

    BOOL Archive(CArchive& ar, UINT nVersion) override
    {
        // Storing throws before a byte of this item is written, so a save breaks off among the
        // items of its bar.
        if (ar.IsStoring())
            throw CFileException(ERROR_DISK_FULL);
        // The base reads the whole record before the refusal, which leaves the archive at the
        // start of the next record. That is why an item stored behind this one can still be read.
        WTavikToolBarButton::Archive(ar, nVersion);
        return FALSE;
    }
};

class LayoutFile : public LayoutTest
{
protected:
    /// All that the user can see of the bars.
    static std::string Describe()
    {
        std::ostringstream text;
        for (const std::string& name : BarNames())
        {
            WTavikToolBar& bar = Bar(name.c_str());
            text << name << " side " << bar.GetDockPosition() << " style " << bar.GetTBStyle() << " items "
                 << testing::PrintToString(ItemsOf(name.c_str()));
            // The rectangle is left out for a hidden bar, so two descriptions may be equal
            // although a hidden window lies elsewhere.
            if (bar.IsWindowVisible())
                text << " at " << testing::PrintToString(WindowRect(bar));
            text << '\n';
        }
        return text.str();
    }
};
} // namespace

TEST_F(LayoutFile, IsWrittenFieldByFieldAndWithoutTheItemsOfAReadOnlyBar)
{
    bars = {{"Standard", BAR_STANDARD, {CMD_NEW, CMD_SEARCH}},
            {"Format", BAR_FORMAT, {CMD_BOLD}, BARSTATE_FLOATING | BARSTYLE_READ_ONLY, POINT{300, 400}}};
    Launch();
    // A changed text is part of the stored record, while CMD_SEARCH, whose text is untouched, is
    // expected with its ID alone.
    Item(CMD_NEW).SetItemText("Fresh");
    // The rectangle has to be taken while the window exists, before Quit. The file holds the place
    // of a docked bar relative to the parent's client area, hence the conversion from screen
    // coordinates.
    CRect docked = WindowRect(Bar("Standard"));
    Bar("Standard").GetParent()->ScreenToClient(&docked);
    Quit();

    constexpr UINT LOOK = 0x98000;
    // The second bar is given no items here although CMD_BOLD stands on it, because the host owns
    // the items of a read-only bar. It is stored as invisible since its flags lack
    // BARSTATE_VISIBLE, and with an empty rectangle since it floats.
    const StoredLayout expected{
        .bars = {{.items = {{CMD_NEW, "Fresh"}, CMD_SEARCH}, .nStyle = LOOK | 0x11, .rect = docked, .ptFloat{100, 100}},
                 {.nID = BAR_FORMAT,
                  .pszName = "Format",
                  .nStyle = LOOK | 0x812,
                  .bVisible = FALSE,
                  .nPosition = DOCKPOS_FLOATING,
                  .rect{}}}};
    // The comparison covers the whole file, so a field that is added, moved or stored in another
    // width fails here.
    EXPECT_EQ(folder.Read(LAYOUT_FILE), expected.Write());

    // The file has no items for "Format", so the button found after this start can come only from
    // the host's plan.
    Launch();
    EXPECT_THAT(ItemsOf("Format"), ElementsAre(CMD_BOLD));
}

TEST_F(LayoutFile, ThreeRestartsInARowGiveTheSameLayout)
{
    bars.push_back({"Left", BAR_FIRST_FREE, {CMD_UNDO, CMD_SEARCH}, BARSTATE_VISIBLE | BARSTATE_LEFT});
    bars.push_back({"Right", BAR_FIRST_FREE + 1, {CMD_PRINT}, BARSTATE_VISIBLE | BARSTATE_RIGHT});
    bars.push_back({"Bottom", BAR_FIRST_FREE + 2, {CMD_PRINT}, BARSTATE_VISIBLE | BARSTATE_BOTTOM});
    bars.push_back({"Beside", BAR_FIRST_FREE + 3, {CMD_UNDO}});
    bars.push_back({"Hidden", BAR_FIRST_FREE + 4, {CMD_UNDO}, BARSTATE_TOP});
    bars.push_back({"Afloat", BAR_FIRST_FREE + 5, {CMD_CUT, CMD_COPY, CMD_PASTE, CMD_UNDO}});

    // The second look has larger buttons with text below them, so rows and bars get other sizes
    // and the same places must survive with different numbers.
    for (const UINT nLook : {BARSTYLE_FLAT | BARSTYLE_SMALL_BUTTONS | BARSTYLE_IMAGE_ONLY,
                             BARSTYLE_RAISED | BARSTYLE_LARGE_BUTTONS | BARSTYLE_TEXT_BELOW})
    {
        // The restarts of the first look leave a layout file behind. Without deleting it the
        // second look would start from the changed bars instead of the plan, with "Mine" already
        // there.
        DeleteFile(folder.Path(LAYOUT_FILE).c_str());
        Launch();
        WTavikToolBar::SetSystemStyle(nLook);
        WTavikToolBar::SetBorderSize(frame, 6);
        WTavikToolBar::FloatToolBar("Afloat", {850, 300}, 90);
        Settle();
        // This puts two bars side by side in one row, a place that the plan alone does not ask
        // for.
        user.Drag(GripperOf("Beside"), GripperOf("Standard") + CSize(450, 0));
        CRect place(850, 500, 950, 540);
        UINT nPosition = DOCKPOS_FLOATING;
        WTavikToolBar::CreateNewToolBar("Mine", 0, place, nPosition);
        WTavikToolBar::AddItemToToolBar("Mine", CMD_SAVE, 0, 0);
        WTavikToolBar::RemoveItemFromToolbar("Standard", CMD_OPEN, 0);
        Settle();
        // If the drag had missed the row, the restarts would still agree and the case of a shared
        // row would go untested.
        ASSERT_EQ(WindowRect(Bar("Beside")).top, WindowRect(Bar("Standard")).top);

        // Every restart is compared with the state before the first one, not with the one before
        // it, so a drift of a pixel per restart cannot hide.
        const std::string before = Describe();
        for (int nRestart = 1; nRestart <= 3; ++nRestart)
        {
            Restart();
            ASSERT_EQ(Describe(), before) << "after restart " << nRestart;
        }
        Quit(false);
    }
}

TEST_F(LayoutFile, AHiddenBarKeepsItsPlaceOverRestarts)
{
    bars.push_back({"Last", BAR_FIRST_FREE, {CMD_UNDO}});
    bars.push_back({"Afloat", BAR_FIRST_FREE + 1, {CMD_PRINT}, BARSTATE_VISIBLE | BARSTATE_FLOATING, POINT{850, 300}});
    bars.push_back({"Beside", BAR_FIRST_FREE + 2, {CMD_PRINT}});
    Launch();
    WTavikToolBar::DockToolBar("Beside", DOCKPOS_TOP, 0, 1);
    Settle();
    const std::string before = Describe();
    // The cases run one after another in the same layout, so each must bring it back exactly
    // before the next begins. A failed assertion therefore ends the test.
    const std::vector<const char*> cases[] = {
        {"Standard"}, {"Format"}, {"Beside"}, {"Last", "Afloat"}, {"Standard", "Format", "Beside", "Last"}};
    for (const std::vector<const char*>& hidden : cases)
    {
        for (const char* pszName : hidden)
            WTavikToolBar::ShowTavikToolBar(pszName, FALSE);
        // The sessions in between load and save the bar without showing it, so its place has to
        // pass through the file unchanged rather than be worked out anew.
        for (int i = 0; i < 3; ++i)
            Restart();
        for (const char* pszName : hidden)
            WTavikToolBar::ShowTavikToolBar(pszName, TRUE);
        Settle();
        ASSERT_EQ(Describe(), before) << testing::PrintToString(hidden);
    }
}

TEST_F(LayoutFile, ABarThatWasNeverUsedKeepsItsItemsByteForByte)
{
    // Parsing this block would lose its second half.
    const StoredBar hidden{.items = {CMD_UNDO, CMD_UNKNOWN, CMD_SAVE}, .bVisible = FALSE};
    LaunchOn(StoredLayout{.bars = {hidden}});
    // The second save shows that saving itself does not parse the block either.
    for (int i = 0; i < 2; ++i)
    {
        Save();
        // The bar is the only one in the file and its item block comes last, so the end of the
        // file can be compared with the bytes that went in.
        EXPECT_TRUE(folder.Read(LAYOUT_FILE).data.ends_with(hidden.ItemBytes(7).data));
    }
    // This has to come last, because asking for the items parses the block. CMD_UNDO is read,
    // CMD_UNKNOWN ends the reading and CMD_SAVE is lost.
    EXPECT_THAT(ItemsOf("Standard"), ElementsAre(CMD_UNDO));
}

TEST_F(LayoutFile, BarsAreStillVisibleAfterSavingFromAHiddenFrame)
{
    bars[1].nFlags |= BARSTATE_FLOATING;
    Launch();
    // Windows reports a child of a hidden parent as not visible even if its own WS_VISIBLE is set.
    // A save that relied on IsWindowVisible would store the docked bar as hidden.
    frame->ShowWindow(SW_HIDE);
    Restart();
    EXPECT_TRUE(Bar("Standard").IsWindowVisible());
    EXPECT_TRUE(Bar("Format").IsWindowVisible());
}

TEST_F(LayoutFile, AFloatingBarFollowsTheSizeOfTheScreenAndADockedOneDoesNot)
{
    const SIZE area = WorkArea();
    // The file claims a work area half as large as the real one. The floating point (150, 200) is
    // therefore doubled to (300, 400), while the docked bar keeps its left edge at 50.
    LaunchOn(StoredLayout{
        .bars = {{.items = {CMD_NEW}, .rect{50, -2, 100, 32}},
                 {.nID = BAR_FORMAT, .pszName = "Format", .nPosition = DOCKPOS_FLOATING, .ptFloat{150, 200}}},
        .workArea{area.cx / 2, area.cy / 2}});

    EXPECT_EQ(WindowRect(Bar("Format").GetDockingFrame()).TopLeft(), CPoint(300, 400));
    EXPECT_EQ(WindowRect(Bar("Standard")).left, ClientOnScreen(Bar("Standard").GetParent()).left + 50);
}

TEST_F(LayoutFile, TheHostMayPassItsOwnFileOrUseNone)
{
    Launch();
    // An empty "Format" tells the two sources apart: the stored layout gives 0 items, the host's
    // default 3.
    WTavikToolBar::RemoveAllItemsFromToolBar("Format");
    CMemFile file;
    ASSERT_TRUE(WTavikToolBar::SaveTavikToolBars(frame, &file));

    const auto reload = [&](BOOL bUseFile) {
        // The old bars have to go before the load, and the file has to be rewound because the save
        // left its position at the end.
        WTavikToolBar::DeleteTavikToolBars(frame);
        file.SeekToBegin();
        WTavikToolBar::LoadTavikToolBars(frame, nullptr, bUseFile, &file);
        return ItemsOf("Format").size();
    };
    EXPECT_EQ(reload(TRUE), 0u);
    EXPECT_EQ(reload(FALSE), 3u);

    // From here on even a file that the host passes is not read, so the reload gives the 3 default
    // items again, and a save without a file reports failure.
    WTavikToolBar::GetToolBarManager(frame)->SetOutputFile("");
    EXPECT_EQ(reload(TRUE), 3u);
    EXPECT_FALSE(WTavikToolBar::SaveTavikToolBars(frame));
    EXPECT_THAT(folder.Files(), IsEmpty());
}

TEST_F(LayoutFile, ASaveThatFailsSaysSoAndLeavesTheOldFile)
{
    itemTable.push_back({CMD_FIRST_FREE, 0, &TroubledItem::ConstructItem});
    Launch();
    // The troubled item is registered but stands on no bar yet, so this save succeeds and supplies
    // the old file for the comparison.
    Save();
    const Bytes before = folder.Read(LAYOUT_FILE);

    WTavikToolBar::AddItemToToolBar("Format", CMD_FIRST_FREE, 0, 0);
    boxes.AllowAny();
    EXPECT_FALSE(WTavikToolBar::SaveTavikToolBars(frame));
    EXPECT_EQ(folder.Read(LAYOUT_FILE), before);
    // The folder must hold nothing else, such as a half-written file left by the failed save.
    EXPECT_THAT(folder.Files(), ElementsAre(LAYOUT_FILE));
}

TEST_F(LayoutFile, AFileOfAnUnknownVersionGivesOneMessageAndTheDefaults)
{
    // The message comes up during the launch, so it has to be announced before LaunchOn.
    boxes.Expect();
    LaunchOn(LayoutHeader(401).Append(Words({4, 1, 0, 0, 0})));
    EXPECT_THAT(boxes.Shown().at(0).text, HasSubstr("not supported"));
    EXPECT_THAT(BarNames(), ElementsAre("Standard", "Format"));
}

TEST_F(LayoutFile, DamageInAnItemBlockCostsOnlyTheRestOfThatBar)
{
    itemTable.push_back({CMD_FIRST_FREE, 0, &TroubledItem::ConstructItem});
    const Bytes whole = ListBytes({CMD_NEW, CMD_OPEN, CMD_SAVE}, 7);
    const Bytes first = StoredItem(CMD_NEW).Write(7);
    // Cutting 5 bytes off the end reaches into the third record, so two items stay. With a wrong
    // count or text length, reading goes on until the block runs out and keeps what was complete.
    // An unknown command ends the bar, since nothing can read its record; an item that reads its
    // record and then refuses it costs only itself, so CMD_SAVE survives.
    const struct
    {
        const char* pszDamage;
        Bytes block;
        std::vector<UINT> kept;
    } cases[] = {
        {"cut inside a record", whole.CutTo(whole.Size() - 5), {CMD_NEW, CMD_OPEN}},
        {"a count beyond the block", Words({-1}).Append(first), {CMD_NEW}},
        {"a text beyond the block", Words({2}).Append(first).Append(Words({CMD_OPEN, 0, 1, -1, -1})), {CMD_NEW}},
        {"an unknown command", ListBytes({CMD_NEW, CMD_UNKNOWN, CMD_SAVE}, 7), {CMD_NEW}},
        {"an item that refuses its record", ListBytes({CMD_NEW, CMD_FIRST_FREE, CMD_SAVE}, 7), {CMD_NEW, CMD_SAVE}},
        {"nothing at all", Bytes(), {}},
    };
    for (const auto& [pszDamage, block, kept] : cases)
    {
        SCOPED_TRACE(pszDamage);
        // "Format" is stored behind the damaged block. That its item is found shows that the
        // reader gets to the next bar however far it came in this one.
        LaunchOn(StoredLayout{.bars = {{.rawItems = block}, {BAR_FORMAT, "Format", {CMD_ITALIC}}}});
        EXPECT_EQ(ItemsOf("Standard"), kept);
        EXPECT_THAT(ItemsOf("Format"), ElementsAre(CMD_ITALIC));
    }
}

TEST_F(LayoutFile, ACutFileKeepsItsWholeBarsAndWithoutAnyGivesTheDefaults)
{
    for (const int nVersion : {2, 7})
    {
        const StoredBar second{BAR_FORMAT, "Format", {CMD_ITALIC}};
        const Bytes whole = StoredLayout{nVersion, {{.items = {CMD_UNDO}}, second}}.Write();
        // The second bar is the last thing in the file, so taking its size from the whole gives
        // the end of the first.
        const size_t nEndOfFirst = whole.Size() - second.Write(nVersion).Size();
        // The first two lengths, the bare header and one byte short of the first bar, leave no
        // whole bar and give both defaults. The other two leave one whole bar, and the second is
        // not filled in from the defaults.
        for (const size_t nLength : {LayoutHeader(0).Size(), nEndOfFirst - 1, nEndOfFirst, whole.Size() - 1})
        {
            SCOPED_TRACE(testing::Message() << "version " << nVersion << " cut to " << nLength);
            LaunchOn(whole.CutTo(nLength));
            EXPECT_EQ(BarNames().size(), nLength < nEndOfFirst ? 2u : 1u);
            EXPECT_EQ(ItemsOf("Standard").front(), nLength < nEndOfFirst ? CMD_NEW : CMD_UNDO);
            EXPECT_TRUE(Bar("Standard").IsWindowVisible());
            // A file of version 2 must not leave its own number behind in this static.
            EXPECT_EQ(WTavikToolBar::m_unConfigVersion, 7u);
        }
    }
}

TEST_F(LayoutFile, NoValueInAnyFieldBreaksTheHost)
{
    const StoredBar floating{BAR_FORMAT, "Format", {CMD_BOLD}, BARSTYLE_SYSTEM_DEFINED, TRUE, DOCKPOS_FLOATING};
    const Bytes whole = StoredLayout{.bars = {{.pszName = "Bar", .items = {CMD_SEARCH}}, floating}}.Write();
    Launch();
    for (const int nValue : {INT_MAX, INT_MIN, -1})
    {
        // The walk starts behind the header, because an unknown version there is refused before
        // any bar is read. The bound keeps the replacement inside the file, so its length stays
        // the same.
        for (size_t nOffset = LayoutHeader(0).Size(); nOffset + 4 <= whole.Size(); nOffset += 4)
        {
            // Each file starts from a fresh copy, so it has one damaged place and a failure names
            // the value and offset that caused it.
            Bytes damaged = whole;
            folder.Write(LAYOUT_FILE, {damaged.data.replace(nOffset, 4, Words({nValue}).data)});
            WTavikToolBar::DeleteTavikToolBars(frame);
            ASSERT_TRUE(WTavikToolBar::LoadTavikToolBars(frame));
            // Damaged places and sizes take effect only when the frame lays out its bars, so
            // loading alone would not prove enough.
            frame->RecalcLayout();
            for (WTavikToolBar* pBar : *WTavikToolBar::GetToolBarArray())
                ASSERT_LT(WindowRect(pBar).Height(), 200) << nValue << " at " << nOffset;
        }
    }
}
