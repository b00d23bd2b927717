// Layout files of older versions: read as they are, or merged into the new default.

#include "DefaultLayoutIds.h"
#include "LayoutBytes.h"

using testing::ElementsAre;

namespace
{
constexpr UINT GAP = TB_SPACER_ID;
constexpr UINT INSPECTOR = BARSTYLE_SYSTEM_DEFINED | BARSTYLE_INSPECTOR;
constexpr UINT CMD_RENUMBERED = CMD_FIRST_FREE;
constexpr UINT CMD_ONCE_A_BUTTON = CMD_FIRST_FREE + 1;
constexpr UINT CMD_GONE_REPLACED = CMD_FIRST_FREE + 2;
constexpr UINT CMD_UNKNOWN = CMD_LAST;

// The first field is the stored command and the second the one that takes its place; with 0 there
// the item is dropped. A stored CMD_RENUMBERED thus comes back as CMD_PRINT. The table is
// registered with version 7 and applies to files older than that.
constexpr CmdUpgradeMapEntry UPGRADES[] = {
    {CMD_PASTE, 0, 0},
    {CMD_RENUMBERED, CMD_PRINT, 0},
    {CMD_ONCE_A_BUTTON, CMD_SEARCH, CMD_NEW},
    {CMD_GONE_REPLACED, 0, CMD_NEW},
};

class OldLayout : public LayoutTest
{
protected:
    // TB_NEXT_MODE splits the items of the inspector bar between its modes: undo and cut belong to
    // MODE_DRAWING, bold and italic to MODE_TEXT.
    OldLayout()
    {
        bars.push_back({"Properties",
                        BAR_FIRST_FREE,
                        {CMD_UNDO, CMD_CUT, TB_NEXT_MODE, CMD_BOLD, CMD_ITALIC},
                        BARSTATE_VISIBLE | BARSTYLE_INSPECTOR});
    }

    // The two IDs are read when the host registers its versions, so a test or a derived fixture
    // has to set them before it launches.
    void Register(WCustomizeMgr& manager) override
    {
        manager.AddVersionInformation(6, nOldDefault, 0, 0, 0);
        manager.AddVersionInformation(7, nNewDefault, 0, 0, 0, UPGRADES, std::size(UPGRADES));
    }

    UINT nOldDefault = 0;
    UINT nNewDefault = 0;
};

/// The default of version 6 is known. Its "Standard" is New, Open | Cut, Copy, and its "Format" Bold, Italic.
class LayoutMerge : public OldLayout
{
protected:
    LayoutMerge() { nOldDefault = IDR_LAYOUT_6; }

    // Without a default resource of its own, version 7 would inherit that of version 6.
    void Load() override
    {
        // With a default resource for version 7 the ordinary load does the merge itself, and the
        // steps below are not needed.
        if (nNewDefault != 0)
            return HostTest::Load();

        // The merge changes the bars that are there, so they must first show the new default. They
        // are loaded without the file and then reset one by one to the plan of the test, which
        // stands in for the missing resource.
        WTavikToolBar::LoadTavikToolBars(frame, nullptr, FALSE);
        for (const BarPlan& bar : bars)
            WTavikToolBar::ResetToolBar(bar.nID);
        CArchive* pFile = WTavikToolBar::StartBarStorage(TRUE, frame, nullptr);
        EXPECT_TRUE(WTavikToolBar::MergeToolBars(frame, *pFile, WTavikToolBar::m_unConfigVersion));
        WTavikToolBar::EndBarStorage(pFile);
    }
};
} // namespace

TEST_F(OldLayout, EveryVersionIsReadAndSavedAgainAsTheCurrentOne)
{
    // The items of a read-only bar belong to the host, so the CMD_UNDO stored for "Format" below
    // must not show up.
    bars[1].nFlags |= BARSTYLE_READ_ONLY;
    for (int nVersion = 0; nVersion <= 7; ++nVersion)
    {
        SCOPED_TRACE(nVersion);
        // The file mixes several cases: two spacers in a row, which become one; a system bar that
        // the host no longer has, which is dropped; and "Mine", which lacks
        // BARSTYLE_SYSTEM_DEFINED and is kept as the user's own. The last value is the border
        // size.
        LaunchOn(
            StoredLayout{nVersion,
                         {{.items = {{CMD_SAVE, "Keep"}, GAP, GAP, CMD_SEARCH, CMD_NEW}, .nPosition = DOCKPOS_BOTTOM},
                          {BAR_FORMAT, "Format", {CMD_UNDO}, BARSTYLE_SYSTEM_DEFINED | BARSTYLE_READ_ONLY, FALSE},
                          {.nID = BAR_FIRST_FREE,
                           .nStyle = INSPECTOR,
                           .modes = {{MODE_TEXT, {CMD_CUT}}, {MODE_DRAWING, {CMD_COPY}}}},
                          {BAR_FIRST_FREE + 1, "Dropped by the host", {CMD_UNDO}},
                          {7, "Mine", {CMD_UNDO}, BARSTYLE_PIANO, TRUE, DOCKPOS_FLOATING}},
                         7});

        // The first round checks the old file, the second the one that the program wrote from it.
        // What version 0 could not supply must not change on the way.
        for (const bool bRestarted : {false, true})
        {
            SCOPED_TRACE(bRestarted ? "restarted" : "first start");
            ASSERT_THAT(BarNames(), ElementsAre("Standard", "Format", "Properties", "Mine"));
            EXPECT_THAT(ItemsOf("Standard"), ElementsAre(CMD_SAVE, GAP, CMD_SEARCH, CMD_NEW));
            // A file of version 0 brings no text, so the button shows its standard one.
            EXPECT_EQ(Button(CMD_SAVE).GetButtonText(), nVersion == 0 ? "Save" : "Keep");
            EXPECT_EQ(Bar("Standard").GetDockPosition(), DOCKPOS_BOTTOM);
            EXPECT_FALSE(Bar("Format").IsVisible());
            EXPECT_THAT(ItemsOf("Format"), ElementsAre(CMD_BOLD, CMD_ITALIC, CMD_UNDERLINE));
            EXPECT_THAT(ItemsOf("Properties", MODE_TEXT), ElementsAre(CMD_CUT));
            EXPECT_THAT(ItemsOf("Properties", MODE_DRAWING), ElementsAre(CMD_COPY));
            EXPECT_TRUE(Bar("Mine").UsePianoEffect() && !Bar("Mine").IsSystemDefined());
            EXPECT_EQ(WindowRect(Bar("Mine").GetDockingFrame()).TopLeft(), CPoint(300, 400));
            // Version 0 does not bring the border size either, so 4 applies instead of the stored
            // 7.
            EXPECT_EQ(WTavikToolBar::GetBorderSize(frame), nVersion == 0 ? 4 : 7);
            if (!bRestarted)
                Restart();
        }
    }
}

TEST_F(OldLayout, VersionZeroNamesTheButtonSizeByAnIndex)
{
    Launch();
    // The first two sizes come back as they were stored. A size of 48 by 0 does not, and the
    // reader settles on 24 by 22.
    for (const auto& [stored, expected] :
         {std::pair<CSize, CSize>{{32, 30}, {32, 30}}, {{40, 38}, {40, 38}}, {{48, 0}, {24, 22}}})
    {
        folder.Write(LAYOUT_FILE, StoredLayout{0, {{.button = stored}}}.Write());
        CArchive* pFile = WTavikToolBar::StartBarStorage(TRUE, frame, nullptr);
        WBarData bar;
        // One value stands before the first bar. If it were not taken here, LoadBarState would
        // start four bytes too early and misread every field.
        pFile->ReadUInt32();
        WTavikToolBar::LoadBarState(*pFile, bar);
        WTavikToolBar::EndBarStorage(pFile);
        EXPECT_EQ(CSize(bar.m_cxButton, bar.m_cyButton), expected);
    }
}

TEST_F(OldLayout, CommandsAreUpgradedWithoutLosingThePlaceInTheFile)
{
    // The two dropped items stand between items that stay. Their records, texts included, have to
    // be read to the end, or CMD_SAVE behind them would not be found.
    const StoredList items{{CMD_RENUMBERED, "Mine"},
                           {CMD_PASTE, "Gone"},
                           {CMD_ONCE_A_BUTTON, "Old"},
                           {CMD_GONE_REPLACED, "Gone"},
                           CMD_SAVE};
    LaunchOn(StoredLayout{6, {{.items = items}}});
    EXPECT_THAT(ItemsOf("Standard"), ElementsAre(CMD_PRINT, CMD_SEARCH, CMD_SAVE));
    EXPECT_EQ(Button(CMD_PRINT).GetButtonText(), "Mine");

    // The file already has the version that the upgrades lead to, so the same CMD_PASTE now stays.
    LaunchOn(StoredLayout{7, {{.items = {CMD_PASTE}}}});
    EXPECT_THAT(ItemsOf("Standard"), ElementsAre(CMD_PASTE));
}

TEST_F(OldLayout, AnUnknownCommandEndsTheFileButKeepsWhatCameBeforeIt)
{
    // In this version the damage is not confined to one bar: the reader cannot find the end of the
    // unknown record, so "Format" behind it is lost as well. It is not replaced by its default,
    // because one bar was read.
    LaunchOn(StoredLayout{5, {{.items = {CMD_NEW, CMD_UNKNOWN, CMD_SAVE}}, {BAR_FORMAT, "Format", {CMD_BOLD}}}});
    EXPECT_THAT(BarNames(), ElementsAre("Standard"));
    EXPECT_THAT(ItemsOf("Standard"), ElementsAre(CMD_NEW));
}

TEST_F(LayoutMerge, TheUsersChangesToTheOldDefaultAreMadeToTheNew)
{
    const StoredList untouched{CMD_NEW, CMD_OPEN, GAP, CMD_CUT, CMD_COPY};
    // What the user lacks from the old default counts as removed, and what the user has beyond it
    // as added. With undo, new and print stored, the user removed open, cut and copy and added
    // undo and print; a new default of new and save thus becomes new, save, undo, print. Copies
    // are counted, so a second CMD_NEW is an addition. In the last case reading stops at
    // CMD_UNKNOWN, so CMD_NEW behind it is not taken for removed.
    const struct
    {
        const char* pszCase;
        StoredList user;
        std::vector<UINT> newDefault;
        std::vector<UINT> merged;
    } cases[] = {
        {"the new version adds, drops and reorders",
         untouched,
         {CMD_CUT, CMD_SAVE, CMD_NEW},
         {CMD_CUT, CMD_SAVE, CMD_NEW}},
        {"the user's additions go to the end",
         {CMD_UNDO, CMD_NEW, CMD_RENUMBERED},
         {CMD_NEW, CMD_SAVE},
         {CMD_NEW, CMD_SAVE, CMD_UNDO, CMD_PRINT}},
        {"both add the same", {CMD_NEW, CMD_SAVE}, {CMD_SAVE, CMD_NEW}, {CMD_SAVE, CMD_NEW}},
        {"a second copy that the user added stays",
         {CMD_NEW, CMD_CUT, CMD_NEW},
         {CMD_NEW, CMD_SAVE},
         {CMD_NEW, CMD_SAVE, CMD_NEW}},
        {"a removal takes every copy and its spacers",
         {CMD_NEW, CMD_CUT},
         {CMD_OPEN, GAP, CMD_NEW, GAP, CMD_OPEN, GAP, CMD_CUT, GAP, CMD_COPY},
         {CMD_NEW, GAP, CMD_CUT}},
        {"an addition that wants a spacer gets one",
         {CMD_NEW, CMD_FIRST_FREE + 9},
         {CMD_NEW},
         {CMD_NEW, GAP, CMD_FIRST_FREE + 9}},
        {"what could not be read was not removed",
         {CMD_UNDO, CMD_UNKNOWN, CMD_NEW},
         {CMD_NEW, CMD_OPEN},
         {CMD_NEW, CMD_OPEN, CMD_UNDO}},
    };

    struct SpacedButton : WTavikToolBarButton
    {
        BOOL ItemRequiresSpacing() override { return TRUE; }
    };
    // The item has to be in the table before the first launch, since the table is what turns its
    // stored ID into an object.
    itemTable.push_back({CMD_FIRST_FREE + 9, 0, []() -> WTavikToolBarItem* { return new SpacedButton; }});
    for (const auto& [pszCase, userItems, newDefault, merged] : cases)
    {
        SCOPED_TRACE(pszCase);
        // Load resets the bars to this plan, so the new default has to be in place before
        // LaunchOn.
        bars[0].items = newDefault;
        LaunchOn(StoredLayout{6, {{.items = userItems}}});
        EXPECT_EQ(ItemsOf("Standard"), merged);
        Quit(false);
    }
}

TEST_F(LayoutMerge, AnOldDefaultStoredInTheCurrentFormServesAsWell)
{
    // Its "Standard" is New, Print.
    nOldDefault = IDR_LAYOUT_7;
    // Compared with new and print, the user removed CMD_NEW and added CMD_SAVE. The new default
    // loses CMD_NEW and gains CMD_SAVE; CMD_PRINT, which the new version no longer has, does not
    // come back.
    bars[0].items = {CMD_NEW, CMD_OPEN};
    LaunchOn(StoredLayout{6, {{.items = {CMD_PRINT, CMD_SAVE}}}});
    EXPECT_THAT(ItemsOf("Standard"), ElementsAre(CMD_OPEN, CMD_SAVE));
}

TEST_F(LayoutMerge, EachModeOfAnInspectorBarIsMergedOnItsOwn)
{
    // CMD_BOLD is an addition in the drawing mode although it is a default of the text mode, so
    // the modes must not be compared as one list. The empty text mode removes CMD_BOLD there,
    // while CMD_ITALIC stays as something new that the user never had.
    LaunchOn(StoredLayout{6,
                          {{.nID = BAR_FIRST_FREE,
                            .nStyle = INSPECTOR,
                            .modes = {{MODE_DRAWING, {CMD_UNDO, CMD_BOLD}}, {MODE_TEXT, {}}}}}});
    EXPECT_THAT(ItemsOf("Properties", MODE_DRAWING), ElementsAre(CMD_UNDO, CMD_CUT, CMD_BOLD));
    EXPECT_THAT(ItemsOf("Properties", MODE_TEXT), ElementsAre(CMD_ITALIC));
}

TEST_F(LayoutMerge, AnUpgradeKeepsTheUsersItemsAndOwnBarsInTheNewArrangement)
{
    nNewDefault = IDR_LAYOUT_7;
    // Side, visibility and border size are to come from the new default, so the file holds other
    // values for them: left, visible and 9. Items, texts and the user's own bar are to come from
    // the file.
    const StoredLayout old{6,
                           {{.items = {{CMD_NEW, "Fresh"}, CMD_OPEN, CMD_SEARCH}, .nPosition = DOCKPOS_LEFT},
                            {BAR_FORMAT, "Format", {CMD_BOLD, CMD_UNDO}},
                            {77, "Mine", {CMD_RENUMBERED}, 0, FALSE},
                            {1, "Dropped, with the ID that Mine has now", {CMD_SAVE}}},
                           9};
    LaunchOn(old);

    for (const bool bRestarted : {false, true})
    {
        ASSERT_THAT(BarNames(), ElementsAre("Standard", "Format", "Mine"));
        EXPECT_EQ(Bar("Standard").GetDockPosition(), DOCKPOS_TOP);
        EXPECT_THAT(ItemsOf("Standard"), ElementsAre(CMD_NEW, CMD_PRINT, CMD_SEARCH));
        EXPECT_EQ(Button(CMD_NEW).GetButtonText(), "Fresh");
        EXPECT_FALSE(Bar("Format").IsVisible());
        EXPECT_THAT(ItemsOf("Format"), ElementsAre(CMD_UNDERLINE, CMD_BOLD, CMD_UNDO));
        // The stored ID 77 is not kept. The new ID 1 also belongs to a dropped bar in the file,
        // whose CMD_SAVE must not end up in "Mine".
        EXPECT_EQ(Bar("Mine").GetID(), 1u);
        EXPECT_THAT(ItemsOf("Mine"), ElementsAre(CMD_PRINT));
        EXPECT_EQ(WindowRect(Bar("Mine").GetDockingFrame()).TopLeft(), CPoint(100, 100));
        EXPECT_EQ(WTavikToolBar::GetBorderSize(frame), 4);

        // "Mine" floats and could lie over the button, where it would take the click.
        WTavikToolBar::ShowTavikToolBar("Mine", FALSE);
        user.Click(ButtonOf(CMD_NEW));
        WTavikToolBar::ShowTavikToolBar("Mine", TRUE);
        EXPECT_THAT(frame->commands, ElementsAre(CMD_NEW));
        if (!bRestarted)
            Restart();
    }

    Quit(false);
    // The same upgrade has already run once above, so allocations made once and then kept do not
    // count as leaks here.
    EXPECT_TRUE(LeakCheck::Around([&] {
        LaunchOn(old);
        Quit(false);
    }));
}

TEST_F(LayoutMerge, OneBarCanBeTakenFromADefaultOfTheCurrentVersion)
{
    nNewDefault = IDR_LAYOUT_7;
    Launch();
    WBarData bar;
    ASSERT_TRUE(WTavikToolBar::GetResourceBarData(BAR_FORMAT, 7, bar));
    EXPECT_EQ(bar.m_strName, "Format");
    // The items arrive as an unread block, not as objects.
    EXPECT_TRUE(bar.m_ItemBlock);
    EXPECT_FALSE(WTavikToolBar::GetResourceBarData(BAR_FIRST_FREE, 7, bar));
    // Version 6 has a default with a "Format" bar too, but a single bar is handed out only from
    // one of the current version.
    EXPECT_FALSE(WTavikToolBar::GetResourceBarData(BAR_FORMAT, 6, bar));
}
