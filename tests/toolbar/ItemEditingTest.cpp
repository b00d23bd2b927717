/*
 * Drives a running host with mouse and keys to check how toolbar items are moved, copied, spaced,
 * resized and refused. The fixture's constructor extends the item table and the bars before the
 * host starts, and a test that needs other bars or flags changes them before launching too.
 * LaunchCustomizing then starts the host, turns customise mode on and records added and removed
 * items in `notes`. The tests work out their aim points from the items' current rectangles, act
 * through `user`, and compare the items on a bar, the notes or the pixels on the screen.
 */
#include "host/EditItem.h"
#include "host/HostTest.h"

#include <tuple>

using testing::ElementsAre;
using testing::IsEmpty;

namespace
{
constexpr UINT GAP = TB_SPACER_ID;
constexpr UINT CMD_STRETCHY = CMD_FIRST_FREE;
constexpr UINT CMD_SPACED = CMD_FIRST_FREE + 1;

// An edit item that answers yes to being sizeable, which the resize test relies on. The item table
// holds its ConstructItem, so the host can build one from the command alone.
struct StretchyItem : EditItem
{
    static WTavikToolBarItem* ConstructItem() { return new StretchyItem; }
    BOOL IsSizeable() override { return TRUE; }
};

// A button that asks for room around itself, so that dropping it must bring spacers along.
struct SpacedButton : WTavikToolBarButton
{
    static WTavikToolBarItem* ConstructItem() { return new SpacedButton; }
    BOOL ItemRequiresSpacing() override { return TRUE; }
};

/// A sheet with a bar of buttons on offer.
struct Palette : WTavikToolBar
{
    explicit Palette(CFrameWnd& frame)
    {
        // The sheet must have its window before the bar is created as its child. It is 300 by 200
        // while the bar takes only 100 by 40, which leaves plain sheet to drop on.
        sheet.CreateEx(WS_EX_TOOLWINDOW, AfxRegisterWndClass(0), "Sheet", WS_POPUP, CRect(850, 200, 1150, 400), &frame,
                       0);
        m_pTopLevelFrame = &frame;
        m_placement.position = DOCKPOS_FLOATING;
        SetTBStyle(BARSTYLE_READ_ONLY | GetDefaultSystemStyle());
        CreateBarWindow(&sheet, WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 40), AFX_IDW_TOOLBAR);
        AddItem(0, UINT{CMD_PRINT}, TRUE);
        LayOutClientArea();
        // Shown without being activated, so the host's frame stays the active window.
        sheet.ShowWindow(SW_SHOWNA);
    }
    // Takes the bar's window down with its parent while this object is still whole. Left to the
    // base destructor, the window would outlive the overrides below.
    ~Palette() override { sheet.DestroyWindow(); }

    // The item's rectangle is in the bar's client coordinates, and the mouse needs screen ones.
    CPoint Button() { return CentreOf(ClientOnScreen(this, GetItemArray()->GetAt(0)->GetRect())); }
    BOOL IsCustomizeDialog() const override { return TRUE; }
    BOOL IsDataAcceptable(COleDataObject*) override { return FALSE; }

    CWnd sheet;
};

class ItemEditing : public HostTest
{
protected:
    using Note = std::tuple<OwnerNotification, UINT, UINT, int>; ///< The code, the bar, the command and the index.

    ItemEditing()
    {
        // Both commands need a row here before the launch, or the bars that list them could not
        // have their items built.
        itemTable.push_back({CMD_STRETCHY, 0, StretchyItem::ConstructItem, 0, 0, 0});
        itemTable.push_back({CMD_SPACED, 0, SpacedButton::ConstructItem, 0, 0, 0});
        // Becomes bars[2], after Standard and Format. It is docked at the left, where CMD_SEARCH
        // shows up as CMD_FIND, so the tests expect CMD_FIND on this bar.
        bars.push_back({"Side", BAR_FIRST_FREE, {CMD_UNDO, CMD_SEARCH}, BARSTATE_VISIBLE | BARSTATE_LEFT});
    }

    void LaunchCustomizing()
    {
        Launch();
        WTavikToolBar::SetCustomizeMode(TRUE);
        // Hooked up after the launch, so items loaded at the start leave no notes. The record is
        // read only for the two codes that carry a TItemNotification; the cast alone touches
        // nothing. Returning nullopt gives no answer on the host's behalf.
        frame->onNotify = [this](OwnerNotification code, void* pRecord) -> std::optional<LRESULT> {
            if (const auto* pItem = static_cast<TItemNotification*>(pRecord);
                code == TAVIKN_ITEM_ADDED || code == TAVIKN_ITEM_REMOVED)
            {
                notes.emplace_back(code, pItem->nBarID, pItem->nItemID, pItem->nIndex);
            }
            return std::nullopt;
        };
    }

    // Three pixels inside the top left corner lies in the first half of an item both across and
    // down, so a drop there means "before it" on a horizontal and on a vertical bar alike.
    static CPoint Before(UINT nID, const char* pszBar = nullptr) { return RectOf(nID, pszBar).TopLeft() + CSize(3, 3); }
    // Taken from the screen and not from the bar's own painting, so marks drawn straight onto the
    // screen are caught as well.
    static Picture PictureOf(const char* pszBar) { return Picture::OfScreen(WindowRect(Bar(pszBar))); }
    // The middle of the frame, away from the docked bars: an item dropped here belongs to no bar.
    CPoint Nowhere() const { return CentreOf(frame); }

    // What Standard holds at the start, for tests which expect it unchanged.
    const std::vector<UINT> standard{CMD_NEW, CMD_OPEN, CMD_SAVE, GAP, CMD_CUT, CMD_COPY, CMD_PASTE};
    std::vector<Note> notes;
};
} // namespace

TEST_F(ItemEditing, ButtonsAreMovedCopiedAndThrownAwayAndStaySoAfterARestart)
{
    LaunchCustomizing();
    static_cast<WTavikToolBarButton&>(Item(CMD_OPEN)).SetItemText("Mine");

    user.Drag(ButtonOf(CMD_OPEN), Before(CMD_UNDO));
    // The copy is added before the original is removed, so a move never leaves the item on no bar.
    // The removal gives the index the item had: 1, after CMD_NEW.
    EXPECT_THAT(notes, ElementsAre(Note{TAVIKN_ITEM_ADDED, BAR_FIRST_FREE, CMD_OPEN, 0},
                                   Note{TAVIKN_ITEM_REMOVED, BAR_STANDARD, CMD_OPEN, 1}));
    EXPECT_EQ(WTavikToolBar::GetSelectedItem(), &Item(CMD_OPEN, "Side"));

    // With Ctrl held the drag copies, so CMD_UNDO is expected on both bars below.
    user.Hold(VK_CONTROL).Drag(ButtonOf(CMD_UNDO), Before(CMD_COPY)).LetGo(VK_CONTROL);
    user.Drag(ButtonOf(CMD_NEW), Nowhere());
    // Two pixels inside the far corner of the last button means "after it".
    user.Drag(ButtonOf(CMD_SAVE), RectOf(CMD_PASTE).BottomRight() - CSize(2, 2));
    EXPECT_THAT(frame->commands, IsEmpty());

    WTavikToolBar::SetCustomizeMode(FALSE);
    Restart();
    // With CMD_OPEN, CMD_NEW and CMD_SAVE gone from the front, the spacer would come first on the
    // bar. The expected list has none, so a leading spacer does not stay.
    EXPECT_THAT(ItemsOf("Standard"), ElementsAre(CMD_CUT, CMD_UNDO, CMD_COPY, CMD_PASTE, CMD_SAVE));
    EXPECT_THAT(ItemsOf("Side"), ElementsAre(CMD_OPEN, CMD_UNDO, CMD_FIND));
    EXPECT_EQ(static_cast<WTavikToolBarButton&>(Item(CMD_OPEN)).GetButtonText(), "Mine");
}

TEST_F(ItemEditing, AnItemLeavesASideBarAsWhatItIsOnATopBar)
{
    LaunchCustomizing();
    user.Drag(ButtonOf(CMD_FIND), Before(CMD_ITALIC));
    // The vertical bar's CMD_FIND turns back into the CMD_SEARCH field, at full size, once it
    // lands on a top bar.
    EXPECT_THAT(ItemsOf("Format"), ElementsAre(CMD_BOLD, CMD_SEARCH, CMD_ITALIC, CMD_UNDERLINE));
    EXPECT_EQ(RectOf(CMD_SEARCH).Size(), EditItem::FIELD_SIZE);

    user.Drag(ButtonOf(CMD_SEARCH), Before(CMD_UNDO));
    EXPECT_THAT(ItemsOf("Side"), ElementsAre(CMD_FIND, CMD_UNDO));
    // The notes name CMD_SEARCH throughout, even for the side bar where the item shows as
    // CMD_FIND.
    EXPECT_THAT(notes, ElementsAre(Note{TAVIKN_ITEM_ADDED, BAR_FORMAT, CMD_SEARCH, 1},
                                   Note{TAVIKN_ITEM_REMOVED, BAR_FIRST_FREE, CMD_SEARCH, 1},
                                   Note{TAVIKN_ITEM_ADDED, BAR_FIRST_FREE, CMD_SEARCH, 0},
                                   Note{TAVIKN_ITEM_REMOVED, BAR_FORMAT, CMD_SEARCH, 1}));
}

TEST_F(ItemEditing, AltDragsOutsideCustomiseModeUnlessCustomisingIsOff)
{
    Launch();
    user.Hold(VK_MENU).Drag(ButtonOf(CMD_BOLD), Before(CMD_UNDERLINE)).LetGo(VK_MENU);
    EXPECT_THAT(ItemsOf("Format"), ElementsAre(CMD_ITALIC, CMD_BOLD, CMD_UNDERLINE));
    // Windows opens the menu when Alt is released by itself. A drag made with Alt must not end in
    // that menu loop.
    EXPECT_FALSE(IsInModalLoop());

    WTavikToolBar::EnableTavikToolBarCustomizing(FALSE);
    // Nothing takes the Alt drag now, so Shift is tapped before Alt is let go: a key in between
    // keeps Windows from opening the menu.
    user.Hold(VK_MENU).Drag(ButtonOf(CMD_BOLD), Nowhere()).Key(VK_SHIFT).LetGo(VK_MENU);
    EXPECT_THAT(ItemsOf("Format"), ElementsAre(CMD_ITALIC, CMD_BOLD, CMD_UNDERLINE));
}

TEST_F(ItemEditing, TheMarkShowsTheGapAndLeavesNoTrace)
{
    LaunchCustomizing();
    const Picture clean = PictureOf("Standard");
    // One pixel left of CMD_COPY, at mid height, is where the mark for a drop before that button
    // must appear.
    const CPoint gap(RectOf(CMD_COPY).left - 1, ButtonOf(CMD_COPY).y);
    const COLORREF plain = ScreenPixel(gap);

    // Just above the buttons, where the pointer still means the gap beneath it.
    user.Press(ButtonOf(CMD_BOLD)).MoveTo(Before(CMD_OPEN)).MoveTo({gap.x, RectOf(CMD_COPY).top - 2});
    // The mark inverts what lies under it: XOR with white flips every bit of the colour, and a
    // second XOR restores it.
    EXPECT_EQ(ScreenPixel(gap), plain ^ RGB(255, 255, 255));

    user.Key(VK_ESCAPE).Release();
    // The mark was first shown before CMD_OPEN and then moved, so an equal picture proves that
    // both places were restored.
    EXPECT_EQ(PictureOf("Standard"), clean);
    EXPECT_THAT(notes, IsEmpty());
}

TEST_F(ItemEditing, SmallDragsAddAndRemoveSpacersAndSaySoWithTheCursor)
{
    LaunchCustomizing();
    // Each step starts from the bar the step before it left, so the order matters: the second drag
    // removes the spacer that the first one added. On the side bar CMD_UNDO comes first, so moving
    // it up by 7 opens the gap after it.
    const struct
    {
        const char* pszBar;
        UINT nID;
        CSize drag;
        UINT nCursor;
        std::vector<UINT> result;
    } steps[] = {
        {"Format", CMD_ITALIC, {7, 0}, IDC_TAVIK_SHIFT_RIGHT, {CMD_BOLD, GAP, CMD_ITALIC, CMD_UNDERLINE}},
        {"Format", CMD_ITALIC, {-7, 0}, IDC_TAVIK_SHIFT_LEFT, {CMD_BOLD, CMD_ITALIC, CMD_UNDERLINE}},
        {"Side", CMD_UNDO, {0, -7}, IDC_TAVIK_SHIFT_UP, {CMD_UNDO, GAP, CMD_FIND}},
        {"Side", CMD_UNDO, {0, 7}, IDC_TAVIK_SHIFT_DOWN, {CMD_UNDO, CMD_FIND}},
    };
    for (const auto& step : steps)
    {
        user.Press(ButtonOf(step.nID)).MoveBy(step.drag.cx, step.drag.cy);
        EXPECT_TRUE(WaitUntil([&] { return ::GetCursor() == LoadResourceCursor(step.nCursor); }));
        user.Release();
        EXPECT_EQ(ItemsOf(step.pszBar), step.result);
    }
    // Eight pixels across a horizontal bar but only one along it: no spacer is added, and the
    // button stays. Spacers also raise no notes, neither here nor in the steps above.
    user.Press(ButtonOf(CMD_ITALIC)).MoveBy(1, 8).Release();
    EXPECT_THAT(ItemsOf("Format"), ElementsAre(CMD_BOLD, CMD_ITALIC, CMD_UNDERLINE));
    EXPECT_THAT(notes, IsEmpty());
}

TEST_F(ItemEditing, AnItemThatNeedsRoomBringsItsSpacersAndLeavesOne)
{
    // Added before the launch, since the host builds its bars from this list.
    bars[0].items.push_back(CMD_SPACED);
    LaunchCustomizing();
    user.Drag(ButtonOf(CMD_SPACED), Before(CMD_ITALIC));
    EXPECT_THAT(ItemsOf("Format"), ElementsAre(CMD_BOLD, GAP, CMD_SPACED, GAP, CMD_ITALIC, CMD_UNDERLINE));
    user.Drag(ButtonOf(CMD_SPACED), Nowhere());
    // Taking the item out leaves its two spacers side by side, and they shrink to one.
    EXPECT_THAT(ItemsOf("Format"), ElementsAre(CMD_BOLD, GAP, CMD_ITALIC, CMD_UNDERLINE));
}

TEST_F(ItemEditing, DropsFindTheirRowOnABarOfSeveral)
{
    // The width given last has room for two small buttons and a little over, so the four wrap into
    // CMD_NEW, CMD_OPEN and below them CMD_SAVE, CMD_PRINT.
    bars.push_back({"Block",
                    BAR_FIRST_FREE + 1,
                    {CMD_NEW, CMD_OPEN, CMD_SAVE, CMD_PRINT},
                    BARSTATE_VISIBLE | BARSTATE_FLOATING,
                    POINT{400, 300},
                    2 * TB_SMALL_BUTTON.cx + 8});
    LaunchCustomizing();
    // Without a second row the drops below would prove nothing, so the test stops here if the bar
    // did not wrap.
    ASSERT_GT(RectOf(CMD_SAVE, "Block").top, RectOf(CMD_OPEN, "Block").top);
    user.Drag(ButtonOf(CMD_BOLD), Before(CMD_PRINT, "Block"));
    // The end of the first row and the start of the second are the same index, 2. The pointer is
    // on CMD_OPEN's row, and the item must land after it.
    user.Drag(ButtonOf(CMD_ITALIC), RectOf(CMD_OPEN, "Block").BottomRight() - CSize(2, 2));
    EXPECT_THAT(ItemsOf("Block"), ElementsAre(CMD_NEW, CMD_OPEN, CMD_ITALIC, CMD_SAVE, CMD_BOLD, CMD_PRINT));
}

TEST_F(ItemEditing, NoItemIsLostToADropThatIsRefused)
{
    // Format can neither take items nor lose them from here on.
    bars[1].nFlags |= BARSTYLE_READ_ONLY;
    LaunchCustomizing();
    user.Drag(ButtonOf(CMD_NEW), Before(CMD_ITALIC));
    user.Drag(ButtonOf(CMD_BOLD), Nowhere());
    user.Press(ButtonOf(CMD_NEW)).MoveTo(Nowhere()).Key(VK_ESCAPE).Release();
    // With no constructor no copy can be made for the other bar, so the original must stay where
    // it is.
    WTavikToolBar::FindItemData(frame, CMD_NEW)->pfnConstructItem = nullptr;
    user.Drag(ButtonOf(CMD_NEW), Before(CMD_UNDO));
    EXPECT_THAT(notes, IsEmpty());
    EXPECT_EQ(ItemsOf("Standard"), standard);

    // Dragging off a read-only bar gives a copy: CMD_BOLD ends up on both.
    user.Drag(ButtonOf(CMD_BOLD), Before(CMD_UNDO));
    EXPECT_THAT(ItemsOf("Side"), ElementsAre(CMD_BOLD, CMD_UNDO, CMD_FIND));
    EXPECT_THAT(ItemsOf("Format"), ElementsAre(CMD_BOLD, CMD_ITALIC, CMD_UNDERLINE));
}

TEST_F(ItemEditing, ADragEndsWhenTheHostDeletesItsBar)
{
    LaunchCustomizing();
    WTavikToolBar::NewToolBar(frame, "Mine", 24, 22, {500, 300}, TRUE, &Item(CMD_PASTE));
    Settle();
    // Drops whatever making the bar announced, so that only the drag can fill the list.
    notes.clear();
    user.Press(ButtonOf(CMD_PASTE, "Mine")).MoveTo(Before(CMD_ITALIC));
    // Deletes the source bar while the button is still down, with the pointer over a valid target.
    // The move and release that follow must find no drag to finish.
    WTavikToolBar::DeleteToolBar("Mine");
    user.MoveBy(1, 0).Release();
    EXPECT_THAT(notes, IsEmpty());
    EXPECT_THAT(ItemsOf("Format"), ElementsAre(CMD_BOLD, CMD_ITALIC, CMD_UNDERLINE));
}

TEST_F(ItemEditing, ThePaletteGivesCopiesAndNewBarsAndTakesButtonsBack)
{
    LaunchCustomizing();
    Palette palette(*frame);
    Settle();
    // Inside the sheet but beside the bar: no bar may be made there.
    user.Drag(palette.Button(), CentreOf(palette.sheet));
    EXPECT_THAT(BarNames(), ElementsAre("Standard", "Format", "Side"));

    user.Drag(palette.Button(), Nowhere());
    EXPECT_THAT(ItemsOf("Toolbar 1"), ElementsAre(CMD_PRINT));
    EXPECT_TRUE(WindowRect(Bar("Toolbar 1").GetParentFrame()).PtInRect(Nowhere()));
    // The new bar got the ID 1, and its single item sits at index 0.
    EXPECT_THAT(notes, ElementsAre(Note{TAVIKN_ITEM_ADDED, 1, CMD_PRINT, 0}));

    user.Drag(palette.Button(), Before(CMD_BOLD));
    user.Drag(ButtonOf(CMD_ITALIC), palette.Button());
    EXPECT_THAT(ItemsOf("Format"), ElementsAre(CMD_PRINT, CMD_BOLD, CMD_UNDERLINE));
    // The palette gives copies and swallows what is dropped on it, so its own list stays at one
    // item.
    EXPECT_EQ(palette.GetItemArray()->GetSize(), 1);
    // Standard, Format, Side and Toolbar 1; the palette itself is not counted.
    EXPECT_EQ(WTavikToolBar::GetNumToolBars(), 4u);
}

TEST_F(ItemEditing, TheEdgeOfTheSelectedItemResizesIt)
{
    bars[1].items.insert(bars[1].items.begin(), CMD_STRETCHY);
    LaunchCustomizing();
    // Worked out at every call, because the right edge moves with each resize.
    const auto edge = [] { return CPoint(RectOf(CMD_STRETCHY).right - 2, ButtonOf(CMD_STRETCHY).y); };
    const CRect before = RectOf(CMD_STRETCHY);

    // The click selects the item first; the edge is a handle only on the selected item.
    user.Click(ButtonOf(CMD_STRETCHY)).MoveTo(edge());
    EXPECT_EQ(::GetCursor(), ::LoadCursor(nullptr, IDC_SIZEWE));
    const Picture selected = PictureOf("Format");
    user.Press(edge()).MoveBy(40, 0).Key(VK_ESCAPE).Release();
    EXPECT_EQ(PictureOf("Format"), selected);

    // The width follows the pointer, 50 from the left edge, although the drag began two pixels
    // inside the right one. The height of 0 shows that only the horizontal position counts.
    user.Drag(edge(), {before.left + 50, 0});
    EXPECT_EQ(RectOf(CMD_STRETCHY).Width(), 50);
    EXPECT_EQ(RectOf(CMD_BOLD).left, RectOf(CMD_STRETCHY).right);
    // Left of the item's own start the width would be negative, so it stops at the minimum.
    user.Drag(edge(), {before.left - 50, before.top});
    EXPECT_EQ(RectOf(CMD_STRETCHY).Width(), Item(CMD_STRETCHY).GetMinimumLength());

    WTavikToolBar::SetCustomizeMode(FALSE);
    Restart();
    EXPECT_EQ(RectOf(CMD_STRETCHY).Width(), Item(CMD_STRETCHY).GetMinimumLength());
}

TEST_F(ItemEditing, AResizeThatCannotHaveTheMouseUnlocksTheDesktop)
{
    Launch();
    // The capture is already taken when the resize starts, so the resize cannot go ahead.
    frame->SetCapture();
    Bar("Format").StartItemResize(ButtonOf(CMD_BOLD));
    ::ReleaseCapture();
    // Only one window can be locked at a time, so this succeeds only if the resize gave up its
    // lock. The call after it releases the test's own.
    EXPECT_TRUE(::LockWindowUpdate(frame->m_hWnd));
    ::LockWindowUpdate(nullptr);
}
