/*
 * Checks sizes and positions of bars and their items in pixels, for docked and floating bars and
 * for each button size and face. The floating tests use a single bar named "Bar", launched at a
 * chosen width, and compare the rows into which its items break. The expected numbers rest on a
 * button of 24 by 22 and a spacer of 6, as RoomFor does, so a change to these measures changes
 * them throughout.
 */
#include "host/EditItem.h"
#include "host/HostTest.h"

using testing::ElementsAre;

namespace
{
class BarLayout : public HostTest
{
protected:
    /// The one bar "Bar", floating at a width.
    void LaunchFloating(std::vector<UINT> items, int nWidth)
    {
        // Replaces the standard bars, so "Bar" is the only one and lookups by command cannot hit
        // another.
        bars = {
            {"Bar", BAR_FIRST_FREE, std::move(items), BARSTATE_VISIBLE | BARSTATE_FLOATING, POINT{300, 300}, nWidth}};
        Launch();
    }

    /// The commands of each row of "Bar", without the spacers.
    static std::vector<std::vector<UINT>> Rows()
    {
        // The map sorts the rows by their top edge, and within a row the commands keep the order
        // of the items. Since RectOf gets just an ID, a command should occur only once in the bar.
        std::map<int, std::vector<UINT>> byTop;
        for (const UINT nID : ItemsOf("Bar"))
        {
            if (nID != TB_SPACER_ID)
                byTop[RectOf(nID).top].push_back(nID);
        }
        std::vector<std::vector<UINT>> rows;
        for (const auto& [nTop, row] : byTop)
            rows.push_back(row);
        return rows;
    }

    /// The floating width at which a row has just this much room for items.
    static constexpr int RoomFor(int nButtons, int nSpacers = 0) { return 2 * 4 + 24 * nButtons + 6 * nSpacers; }
};
} // namespace

TEST_F(BarLayout, ABarIsAsLargeAsItsItemsMarginsAndGripper)
{
    bars.push_back({"Empty", BAR_FIRST_FREE, {}});
    Launch();

    EXPECT_EQ(WindowRect(Bar("Empty")).Size(), CSize(40, 34));
    // Three buttons of 24 and 16 for gripper and margins make 88.
    EXPECT_EQ(WindowRect(Bar("Format")).Size(), CSize(88, 34));
    EXPECT_EQ(Item(CMD_BOLD).GetRect(), CRect(12, 6, 36, 28));
    EXPECT_EQ(Item(CMD_CUT).GetRect().left, Item(CMD_SAVE).GetRect().right + 6);
    // Stacked, the three buttons of 22 and the same 16 make 82.
    EXPECT_EQ(Bar("Format").GetBarSize(DOCKPOS_LEFT), CSize(36, 82));
    EXPECT_EQ(Bar("Standard").GetBarSize(DOCKPOS_LEFT), CSize(36, 156));
    EXPECT_EQ(Bar("Format").GetBarSize(DOCKPOS_FLOATING), CSize(84, 34));

    WTavikToolBar::SetCaptionsOn(frame, FALSE);
    // Without a caption the floating bar is 4 higher, 38 instead of 34.
    EXPECT_EQ(Bar("Format").GetBarSize(DOCKPOS_FLOATING), CSize(84, 38));
    WTavikToolBar::SetBorderSize(frame, 7);
    // The border adds to the height of a docked row, 34 to 40, and leaves its length at 88.
    EXPECT_EQ(WindowRect(Bar("Format")).Size(), CSize(88, 40));
    WTavikToolBar::DisableDocking(TRUE);
    EXPECT_EQ(Bar("Format").GetBarSize(DOCKPOS_TOP), CSize(90, 40));
}

TEST_F(BarLayout, AGroupThatDoesNotFitMovesDownWholeBelowASeparator)
{
    // There is room for 8 + 72 + 6 = 86, but both groups in one row need 8 + 96 + 6 = 110, so the
    // second group goes down undivided, although Cut alone would have fitted.
    LaunchFloating({CMD_NEW, CMD_OPEN, TB_SPACER_ID, CMD_CUT, CMD_COPY}, RoomFor(3, 1));

    EXPECT_THAT(Rows(), ElementsAre(ElementsAre(CMD_NEW, CMD_OPEN), ElementsAre(CMD_CUT, CMD_COPY)));
    const CRect separator = Item(TB_SPACER_ID).GetRect();
    // Between two rows the spacer becomes a line across the bar, from margin to margin, and fills
    // the gap between them exactly.
    EXPECT_EQ(separator, CRect(4, Item(CMD_NEW).GetRect().bottom, Bar("Bar").GetClientRect().right - 4,
                               Item(CMD_CUT).GetRect().top));
    EXPECT_EQ(separator.Height(), 6);
    EXPECT_EQ(ScreenPixel(ButtonOf(TB_SPACER_ID)), GetSysColor(COLOR_BTNSHADOW));
}

TEST_F(BarLayout, TheRestOfABrokenGroupGetsARowOfItsOwn)
{
    // Three of the four buttons fit. Print and Cut would fit side by side, 24 + 6 + 24 = 54 of the
    // 72 available, yet a broken group does not share its last row.
    LaunchFloating({CMD_NEW, CMD_OPEN, CMD_SAVE, CMD_PRINT, TB_SPACER_ID, CMD_CUT}, RoomFor(3));

    EXPECT_THAT(Rows(),
                ElementsAre(ElementsAre(CMD_NEW, CMD_OPEN, CMD_SAVE), ElementsAre(CMD_PRINT), ElementsAre(CMD_CUT)));
}

TEST_F(BarLayout, AnItemWiderThanTheBarWidensItAndTheOthersUseTheRoom)
{
    // The width asked for is 32, enough for one button. The search field forces the bar wider, and
    // then New and Open fit side by side in a row.
    LaunchFloating({CMD_NEW, CMD_OPEN, CMD_SEARCH}, RoomFor(1));

    EXPECT_THAT(Rows(), ElementsAre(ElementsAre(CMD_NEW, CMD_OPEN), ElementsAre(CMD_SEARCH)));
    EXPECT_EQ(Bar("Bar").GetClientRect().Width(), EditItem::FIELD_SIZE.cx + 12);
}

TEST_F(BarLayout, AFloatingBarNeverGrowsBeyondTheScreen)
{
    // In one row the 120 buttons would take 2880 pixels, and in one column, as asked for below,
    // 2640.
    LaunchFloating(std::vector<UINT>(120, CMD_NEW), TB_UNBOUNDED);
    CRect workArea;
    SystemParametersInfo(SPI_GETWORKAREA, 0, &workArea, 0);
    EXPECT_LE(Bar("Bar").GetClientRect().Width(), workArea.Width() + 8);

    WTavikToolBar::FloatToolBar("Bar", {0, 0}, RoomFor(1));
    Bar("Bar").UpdateToolBar();
    EXPECT_LE(Bar("Bar").GetClientRect().Height(), workArea.Height() + 4);
}

TEST_F(BarLayout, FittingFindsTheNarrowestShape)
{
    LaunchFloating({CMD_NEW, CMD_OPEN, CMD_SAVE, CMD_PRINT, CMD_CUT, CMD_COPY}, TB_UNBOUNDED);
    // Outer sizes of the three shapes: 152 by 30 for one row, 80 by 52 for two rows of three, 32
    // by 140 for six rows of one.
    const CSize oneRow(RoomFor(6), 30), twoRows(RoomFor(3), 52), oneColumn(RoomFor(1), 140);

    // At 128 wide five buttons would fit, but the sixth needs a second row anyway, and two rows
    // are possible at 80 already. A negative width still gives the single column.
    for (const auto& [nWidth, expected] : {std::pair{900, oneRow}, {RoomFor(5), twoRows}, {-50, oneColumn}})
    {
        CRect rect(500, 500, 500 + nWidth, 510);
        Bar("Bar").FitItemsToWidth(&rect);
        EXPECT_EQ(rect, CRect(CPoint(500, 500), expected)) << "width " << nWidth;
    }
    // A height of 3 is less than one row and still gets one. At 60 two rows fit with 52, while
    // three would need 74. Beyond 140 more height changes nothing.
    for (const auto& [nHeight, expected] : {std::pair{3, oneRow}, {60, twoRows}, {5000, oneColumn}})
    {
        CRect rect(500, 500, 510, 500 + nHeight);
        Bar("Bar").FitItemsToHeight(&rect);
        EXPECT_EQ(rect.Size(), expected) << "height " << nHeight;
        EXPECT_EQ(Bar("Bar").IsSingleRow(rect), expected == oneRow);
    }
}

TEST_F(BarLayout, EveryFaceAndSizeFitsItsBarOnEverySide)
{
    Launch();
    WTavikToolBar& bar = Bar("Standard");
    for (const DockPosition side : {DOCKPOS_BOTTOM, DOCKPOS_LEFT, DOCKPOS_RIGHT})
    {
        WTavikToolBar::DockToolBar(BAR_STANDARD, side, -1, -1);
        for (const UINT nSize : {BARSTYLE_SMALL_BUTTONS, BARSTYLE_LARGE_BUTTONS, BARSTYLE_HUGE_BUTTONS})
        {
            for (const UINT nFace :
                 {BARSTYLE_TEXT_ONLY, BARSTYLE_TEXT_BESIDE, BARSTYLE_TEXT_BELOW, BARSTYLE_IMAGE_ONLY})
            {
                SCOPED_TRACE(testing::Message() << "side " << side << ", style " << std::hex << (nSize | nFace));
                WTavikToolBar::SetSystemStyle(BARSTYLE_FLAT | nSize | nFace);
                CRect room = bar.GetClientRect();
                // Items have to stay at least 3 pixels away from the edge of the client area.
                room.DeflateRect(3, 3);
                CRect before(0, 0, 0, 0);
                for (const UINT nID : {CMD_NEW, CMD_OPEN, CMD_SAVE, CMD_CUT, CMD_COPY, CMD_PASTE})
                {
                    const CRect rect = Item(nID).GetRect();
                    // The intersection equals the item's rectangle only if the item lies wholly
                    // inside the room.
                    EXPECT_EQ(rect & room, rect);
                    // Each item must begin no earlier than the one before it ends, measured along
                    // the bar: by x at the bottom, by y on the left and right.
                    EXPECT_GE(side == DOCKPOS_BOTTOM ? rect.left - before.right : rect.top - before.bottom, 0);
                    before = rect;
                }
            }
            // Relies on BARSTYLE_IMAGE_ONLY being the last face in the list: without text a button
            // has exactly the size of its style.
            EXPECT_EQ(Item(CMD_NEW).GetRect().Size(), CSize(ButtonSizeOfStyle(nSize)));
        }
    }
}

TEST_F(BarLayout, AControlGivesWayToItsButtonOnASideEvenIfItGotThereHidden)
{
    bars[1].items = {CMD_BOLD, CMD_SEARCH};
    Launch();
    const HWND hField = ControlOf(Bar("Format"), CMD_SEARCH);

    // The bar changes sides while hidden, so the switch from field to button cannot depend on the
    // bar being visible.
    WTavikToolBar::ShowTavikToolBar("Format", FALSE);
    WTavikToolBar::DockToolBar("Format", DOCKPOS_LEFT, -1, -1);
    WTavikToolBar::ShowTavikToolBar("Format", TRUE);
    user.Click(ButtonOf(CMD_FIND));
    EXPECT_THAT(frame->commands, ElementsAre(CMD_FIND));
    EXPECT_FALSE(IsWindowVisible(hField));

    WTavikToolBar::DockToolBar("Format", DOCKPOS_TOP, -1, -1);
    EXPECT_THAT(ItemsOf("Format"), ElementsAre(CMD_BOLD, CMD_SEARCH));
    // Looks the control up again instead of using hField, so the field may be a new window after
    // its return to the top.
    EXPECT_EQ(WindowRect(ControlOf(Bar("Format"), CMD_SEARCH)), RectOf(CMD_SEARCH));
}

TEST_F(BarLayout, TheGripperIsTwoRidgesAcrossTheStartOfTheBar)
{
    bars[1].nFlags |= BARSTATE_LEFT;
    Launch();

    // Read across the gripper: a light and a dark line, a gap in the face colour, and another
    // light and dark line, at offsets 5 to 9.
    const int colours[] = {COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW, COLOR_BTNFACE, COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW};
    for (int i = 0; i < std::ssize(colours); ++i)
    {
        // "Standard" lies horizontally and is read along x; "Format" stands on the left, so its
        // ridges are turned and read along y.
        EXPECT_EQ(ScreenPixel(PointIn(Bar("Standard"), {5 + i, 17})), GetSysColor(colours[i]));
        EXPECT_EQ(ScreenPixel(PointIn(Bar("Format"), {17, 5 + i})), GetSysColor(colours[i]));
    }
}
