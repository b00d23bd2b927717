/*
 * Drives flyouts, the small bars that open from a toolbar button, through mouse and keyboard as a
 * user would. The fixture links buttons to the Tools and Groups bars in the flyout table before
 * Launch; opening a button shows the items of its bar in a separate window. At most one flyout is
 * open at a time, and Open, Flyout and ToolOf look it up afresh, because it comes and goes within
 * a test. After an action the tests check three things: whether the flyout has closed, which
 * commands reached the frame, and whether mouse capture was given back.
 */
#include "host/HostTest.h"
#include "images/CommonImages.h"
#include "rig/LeakCheck.h"

#include <tvkui/items.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace
{
constexpr UINT CMD_SHAPES = CMD_FIRST_FREE;    ///< A button that shows the tool last chosen.
constexpr UINT CMD_TIMED = CMD_FIRST_FREE + 1; ///< A button that acts as its tool.
constexpr UINT CMD_GROUPS = CMD_FIRST_FREE + 2;
constexpr UINT CMD_BUDDY = CMD_FIRST_FREE + 3;       ///< Stands for CMD_PRINT on side bars.
constexpr UINT CMD_SPLIT_TIMED = CMD_FIRST_FREE + 4; ///< A timed button with an arrow part instead of a corner mark.
constexpr UINT CMD_SPLIT_GROUPS = CMD_FIRST_FREE + 5;
constexpr UINT CMD_TABLE = CMD_FIRST_FREE + 6;
constexpr UINT BAR_TOOLS = BAR_FIRST_FREE;
constexpr UINT BAR_GROUPS = BAR_FIRST_FREE + 1;

/// What a host makes of a flyout button to give it an arrow part beside its face.
template <class Button>
class ArrowFlyout : public Button
{
public:
    // Hides the factory of the base class, which would create a plain button without the overrides
    // below. The template serves both timed and plain flyout buttons.
    static WTavikToolBarItem* ConstructItem() { return new ArrowFlyout; }
    // Refusing the corner mark is what gives the button an arrow part and makes it wider.
    BOOL ShowCornerArrow() override { return FALSE; }
    /// Whether the arrow part is drawn pressed.
    bool IsArrowDown() { return this->ArrowPart().IsDroppedDown() != FALSE; }
};

/// A table picker that keeps the choices made in its grid.
class TablePicker : public WTBITableColButton
{
public:
    static WTavikToolBarItem* ConstructItem() { return new TablePicker; }
    // Lets the base class make the choice, and notes its result before passing it on unchanged.
    LRESULT CloseUpTableColWindow(CPoint ptScreen) override
    {
        results.push_back(WTBITableColButton::CloseUpTableColWindow(ptScreen));
        return results.back();
    }
    // Static because the toolbar creates the pickers and the tests hold no pointer to them. It
    // outlives a test, so the fixture clears it.
    static inline std::vector<LRESULT> results;
};

class Flyouts : public HostTest
{
protected:
    Flyouts()
    {
        itemTable.push_back({CMD_SHAPES, 0, &WTavikStateFlyoutButton::ConstructItem, kImageBold});
        itemTable.push_back({CMD_TIMED, 0, &WTavikTimedFlyoutButton::ConstructItem, kImageItalic});
        itemTable.push_back({CMD_GROUPS, 0, &WTavikFlyoutButton::ConstructItem, kImagePrint});
        itemTable.push_back({CMD_BUDDY, 0, &WTavikFlyoutBuddyButton::ConstructItem, kImageFind});
        itemTable.push_back({CMD_TABLE, 0, &TablePicker::ConstructItem, kImageUnderline});
        TablePicker::results.clear();
        // On a side bar Print is now replaced by its buddy button. The entry is looked up by ID,
        // so its position in the table does not matter.
        std::ranges::find(itemTable, UINT{CMD_PRINT}, &ItemData::nID)->nVertID = CMD_BUDDY;
        // Links a button to the bar that it opens and to its first tool: Shapes opens Tools and
        // starts as Copy.
        flyoutTable.push_back({CMD_SHAPES, BAR_TOOLS, CMD_COPY, 0});
        flyoutTable.push_back({CMD_TIMED, BAR_TOOLS, CMD_PASTE, 0});
        flyoutTable.push_back({CMD_GROUPS, BAR_GROUPS, 0, 2});
        bars[1].items = {CMD_BOLD, CMD_SHAPES, CMD_TIMED};
        // Without BARSTATE_VISIBLE the bar is not on show at launch, and exists to be opened as a
        // flyout or torn off.
        bars.push_back({"Tools", BAR_TOOLS, {CMD_CUT, CMD_COPY, CMD_PASTE, CMD_UNDO}, 0});
        bars.push_back({"Groups",
                        BAR_GROUPS,
                        {CMD_NEW, CMD_OPEN, CMD_SAVE, CMD_PRINT, CMD_CUT, CMD_COPY, CMD_PASTE},
                        BARSTYLE_NO_USER_SHOW});
    }

    // Null when no flyout is open, so it serves for checks, while Flyout is for tests that need
    // one.
    static WTavikToolBar* Open() { return WTavikToolBar::GetFlyoutBar(); }
    static WFlyoutBar& Flyout()
    {
        auto* pFlyout = static_cast<WFlyoutBar*>(WTavikToolBar::GetFlyoutBar());
        // An exception ends the test with a clear message where a null reference would crash it.
        if (!pFlyout)
            throw std::runtime_error("no flyout is open");
        return *pFlyout;
    }
    /// An item of the open flyout, on the screen.
    static CPoint ToolOf(UINT nID)
    {
        // Item rectangles are relative to the flyout's client area, so they are moved to screen
        // coordinates before the mouse can use them.
        for (WTavikToolBarItem* pItem : *Flyout().GetItemArray())
        {
            if (pItem->GetID() == nID)
                return CentreOf(ClientOnScreen(&Flyout(), pItem->GetRect()));
        }
        throw std::runtime_error("the flyout has no such tool");
    }
    static bool IsClosed()
    {
        // Polls, because the flyout need not be gone at the moment the click returns; false means
        // that it stayed open.
        return WaitUntil([] { return Open() == nullptr; });
    }
    static WTavikToolBarButton& Button(UINT nID) { return static_cast<WTavikToolBarButton&>(Item(nID)); }
};
} // namespace

TEST_F(Flyouts, AToolIsChosenFromTheFlyoutAndTheButtonFollowsTheHost)
{
    Launch();
    EXPECT_EQ(Item(CMD_SHAPES).GetToolTipID(), CMD_COPY);

    user.Click(ButtonOf(CMD_SHAPES));
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(WTavikToolBar::GetFlyoutButton(), &Item(CMD_SHAPES));
    // The flyout hangs from the button's left edge and overlaps it by one pixel: with the button's
    // bottom at 100 the flyout starts at 99.
    EXPECT_EQ(WindowRect(Flyout().GetDockingFrame()).TopLeft(),
              CPoint(RectOf(CMD_SHAPES).left, RectOf(CMD_SHAPES).bottom - 1));
    EXPECT_EQ(::GetFocus(), Flyout().m_hWnd);
    EXPECT_THAT(frame->notifications, testing::Contains(TAVIKN_FLYOUT_OPENED));

    user.Click(ToolOf(CMD_PASTE));
    EXPECT_TRUE(IsClosed());
    // The command goes out under the tool's own ID, not the button's.
    EXPECT_THAT(frame->commands, ElementsAre(CMD_PASTE));
    EXPECT_EQ(Button(CMD_SHAPES).GetCheckState(), ITEM_UNCHECKED);

    // The host tells the button the tool that it now has; in customise mode it shows itself.
    Item(CMD_SHAPES).SetTool(CMD_PASTE);
    int nIndex = 0;
    int nColumn = 0;
    Button(CMD_SHAPES).GetBitmapIndex(nIndex, nColumn);
    // The button now borrows the image of its tool in place of its own from the item table.
    EXPECT_EQ(nIndex, kImagePaste);
    EXPECT_EQ(Item(CMD_SHAPES).GetToolTipID(), CMD_PASTE);
    WTavikToolBar::SetCustomizeMode(TRUE);
    EXPECT_EQ(Item(CMD_SHAPES).GetToolTipID(), CMD_SHAPES);
    WTavikToolBar::SetCustomizeMode(FALSE);
}

TEST_F(Flyouts, ATablePickerOnAFlyoutOpensItsGridAndAChoiceClosesTheFlyout)
{
    // Has to happen before Launch: the flyout shows the items of the Tools bar, so a picker added
    // to the plan turns up there.
    std::ranges::find(bars, UINT{BAR_TOOLS}, &BarPlan::nID)->items.push_back(CMD_TABLE);
    bars[1].nFlags |= BARSTYLE_PIANO;
    Launch();
    user.Click(ButtonOf(CMD_SHAPES));
    ASSERT_NE(Open(), nullptr);
    // Asked again on each call, as the grid appears some time after the press. The cast at the end
    // gives both returns the same type, which the lambda needs.
    const auto popup = [] {
        for (WTavikToolBarItem* pItem : *Flyout().GetItemArray())
            if (pItem->GetID() == CMD_TABLE)
                return static_cast<WTBITableColButton*>(pItem)->GetPopup();
        return static_cast<WColWnd*>(nullptr);
    };

    user.Press(ToolOf(CMD_TABLE));
    ASSERT_TRUE(WaitUntil([&] { return popup() && popup()->IsWindowVisible(); })) << "the press is the picker's own";
    EXPECT_NE(Open(), nullptr) << "the flyout waits while the grid has the focus";
    // With cells of 25 pixels, 35 is 10 pixels into the second cell both ways, and the release
    // there gives column 2 and row 2.
    user.MoveTo(ClientOnScreen(*popup(), popup()->GetGridArea()).TopLeft() + CSize(25 + 10, 25 + 10)).Release();
    EXPECT_THAT(TablePicker::results, ElementsAre(MAKELONG(2, 2)));
    EXPECT_TRUE(IsClosed());
    // Flyout and grid both worked with the mouse during one press, and neither may keep it.
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(Flyouts, APressSlidesOntoATool)
{
    Launch();
    // A single press does it all: it opens the flyout, slides over and chooses the tool on
    // release, without a second click.
    user.Press(ButtonOf(CMD_SHAPES)).MoveTo(ToolOf(CMD_UNDO)).Release();
    EXPECT_TRUE(IsClosed());
    EXPECT_THAT(frame->commands, ElementsAre(CMD_UNDO));
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(Flyouts, TheFlyoutStaysOpenUntilTheUserLooksElsewhere)
{
    Launch();
    user.Press(ButtonOf(CMD_SHAPES)).MoveTo(CentreOf(frame)).Release();
    EXPECT_TRUE(IsClosed());

    user.Click(ButtonOf(CMD_SHAPES));
    ASSERT_NE(Open(), nullptr);
    // The click that closes the flyout is not swallowed, and Bold still gets its command.
    user.Click(ButtonOf(CMD_BOLD));
    EXPECT_TRUE(IsClosed());
    EXPECT_THAT(frame->commands, ElementsAre(CMD_BOLD));

    // Opening another flyout closes the first.
    user.Click(ButtonOf(CMD_SHAPES)).Click(ButtonOf(CMD_SHAPES));
    EXPECT_NE(Open(), nullptr);
    user.Key(VK_ESCAPE);
    EXPECT_TRUE(IsClosed());
}

TEST_F(Flyouts, AFlyoutIsTornOffToItsOwnBar)
{
    Launch();
    const struct
    {
        // The drop points are functions of the frame because they are worked out at the moment of
        // the drop, when the bars are already laid out.
        CPoint (*where)(TestFrame&);
        DockPosition position;
    } drops[] = {
        {[](TestFrame& f) { return CentreOf(&f); }, DOCKPOS_FLOATING},
        {[](TestFrame& f) { return CPoint(CentreOf(&f).x, ClientOnScreen(&f).top + 2); }, DOCKPOS_TOP},
    };
    for (const auto& drop : drops)
    {
        // The first round leaves the bar on the screen, so it is hidden to let the second one
        // start alike.
        WTavikToolBar::ShowTavikToolBar("Tools", FALSE);
        user.Click(ButtonOf(CMD_SHAPES));
        ASSERT_NE(Open(), nullptr);
        const CRect flyout = WindowRect(&Flyout());
        // Three pixels in from the corner is the flyout's own edge and not a tool, so the drag
        // moves the flyout.
        user.Drag(flyout.TopLeft() + CSize(3, 3), drop.where(*frame));
        EXPECT_TRUE(WaitUntil([] { return WTavikToolBar::IsTavikToolBarVisible("Tools"); }));
        EXPECT_EQ(Bar("Tools").GetDockPosition(), drop.position);
        EXPECT_TRUE(IsClosed());
    }
    EXPECT_THAT(frame->commands, IsEmpty());
}

TEST_F(Flyouts, ALaunchedFlyoutKeepsToTheScreenAndToItsRows)
{
    Launch();
    const CRect screen(0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN));
    const int nBorder = WTavikToolBar::GetBorderSize(frame);

    ASSERT_TRUE(WTavikToolBar::LaunchFlyout(BAR_GROUPS, {300, 300}, FLYOUT_HORIZONTAL | FLYOUT_AUTO_DESTROY));
    // The seven items stand four to a row, as four and three. With buttons 24 wide and a border of
    // 2 that makes 4 * 24 + 2 * 2 + 8 = 108.
    EXPECT_EQ(Flyout().GetFloatWidth(), 4 * TB_SMALL_BUTTON.cx + 2 * nBorder + 8);
    EXPECT_EQ(Flyout().GetItemArray()->GetSize(), 7);
    EXPECT_TRUE(Flyout().GetDockingFrame()->GetExStyle() & WS_EX_TOPMOST);
    // A flyout that closes itself is not the host's to destroy, so the call is refused.
    EXPECT_FALSE(WTavikToolBar::DestroyFlyout(BAR_GROUPS));

    // A row near the right edge opens to the left; a column near the bottom opens upwards.
    const CPoint corner = screen.BottomRight() - CSize(20, 20);
    // The flyout of the first launch is still open here, and the new launch takes its place.
    ASSERT_TRUE(WTavikToolBar::LaunchFlyout(BAR_GROUPS, corner, FLYOUT_HORIZONTAL));
    // There is no room to the right, so the row ends one button width before the point; the column
    // further down ends the same distance above it.
    EXPECT_EQ(WindowRect(Flyout().GetDockingFrame()).right, corner.x - TB_SMALL_BUTTON.cx);
    EXPECT_LE(WindowRect(Flyout().GetDockingFrame()).bottom, screen.bottom);
    ASSERT_TRUE(WTavikToolBar::LaunchFlyout(BAR_GROUPS, {300, corner.y}, 0));
    EXPECT_EQ(WindowRect(Flyout().GetDockingFrame()).bottom, corner.y - TB_SMALL_BUTTON.cx);

    // Without auto-destroy only the host closes it, and it has no button to let go.
    user.Click(CentreOf(frame));
    EXPECT_NE(Open(), nullptr);
    EXPECT_TRUE(WTavikToolBar::DestroyFlyout(BAR_GROUPS));
    EXPECT_EQ(Open(), nullptr);
    // Destroying a flyout that has already gone still counts as success.
    EXPECT_TRUE(WTavikToolBar::DestroyFlyout(BAR_GROUPS));
    EXPECT_FALSE(WTavikToolBar::LaunchFlyout(BAR_FORMAT, {300, 300}, 0U));
}

TEST_F(Flyouts, ALaunchedFlyoutCanTakeOverAPressAsASweep)
{
    Launch();
    // The host launches it from its own press, which goes on over the flyout's tools.
    const CPoint start = CentreOf(frame);
    user.Press(start);
    // The launch happens with the mouse button down, so that the flyout takes over a press that
    // did not begin on a toolbar.
    Start(
        [&] { WTavikToolBar::LaunchFlyout(BAR_TOOLS, start, FLYOUT_HORIZONTAL | FLYOUT_PIANO | FLYOUT_AUTO_DESTROY); });
    ASSERT_NE(Open(), nullptr);
    EXPECT_TRUE(Flyout().IsPianoEffectOn());
    // The sweep passes over Paste and is released on Copy; just the tool under the release sends
    // its command.
    user.MoveTo(ToolOf(CMD_PASTE)).MoveTo(ToolOf(CMD_COPY)).Release();
    EXPECT_TRUE(IsClosed());
    EXPECT_THAT(frame->commands, ElementsAre(CMD_COPY));
    // The sweep must end completely: a loop left running or a captured mouse would block the host.
    EXPECT_FALSE(IsInModalLoop());
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(Flyouts, ATimedButtonActsAsItsToolUnlessItIsHeld)
{
    Launch();
    // A short click sends the tool's command and opens nothing.
    user.Click(ButtonOf(CMD_TIMED));
    EXPECT_THAT(frame->commands, ElementsAre(CMD_PASTE));
    EXPECT_EQ(Open(), nullptr);

    user.Press(ButtonOf(CMD_TIMED));
    // The button opens the flyout after it has been held for a while, so the test has to wait with
    // the mouse button down.
    EXPECT_TRUE(WaitUntil([] { return Open() != nullptr; }));
    user.Release();
    // Letting go after the flyout has opened neither closes it nor sends the command.
    EXPECT_NE(Open(), nullptr);
    user.Click(ToolOf(CMD_CUT));
    EXPECT_TRUE(IsClosed());
    EXPECT_THAT(frame->commands, ElementsAre(CMD_PASTE, CMD_CUT));

    // The bottom right corner opens the flyout at once.
    const CRect rect = RectOf(CMD_TIMED);
    // The right and bottom edges of a rectangle lie outside it, so one less each way is the last
    // pixel of the button.
    user.Press(rect.BottomRight() - CSize(1, 1));
    EXPECT_NE(Open(), nullptr);
    user.Release();
    user.Key(VK_ESCAPE);
    EXPECT_TRUE(IsClosed());
    EXPECT_THAT(frame->commands, ElementsAre(CMD_PASTE, CMD_CUT));
}

TEST_F(Flyouts, AnArrowPartOpensTheFlyoutAtOnceAndTheFaceActsAsBefore)
{
    itemTable.push_back({CMD_SPLIT_TIMED, 0, &ArrowFlyout<WTavikTimedFlyoutButton>::ConstructItem, kImageItalic});
    itemTable.push_back({CMD_SPLIT_GROUPS, 0, &ArrowFlyout<WTavikFlyoutButton>::ConstructItem, kImagePrint});
    flyoutTable.push_back({CMD_SPLIT_TIMED, BAR_TOOLS, CMD_PASTE, 0});
    flyoutTable.push_back({CMD_SPLIT_GROUPS, BAR_GROUPS, 0, 2});
    bars[1].items.insert(bars[1].items.end(), {CMD_SPLIT_TIMED, CMD_SPLIT_GROUPS});
    // The same button on a left side bar, to check that the arrow part adds width there too.
    bars.push_back({"Side", BAR_FIRST_FREE + 5, {CMD_UNDO, CMD_SPLIT_TIMED}, BARSTATE_VISIBLE | BARSTATE_LEFT});
    Launch();
    const auto& arrow = static_cast<WTavikTimedFlyoutButton&>(Item(CMD_SPLIT_TIMED));
    const int nArrow = static_cast<int>(const_cast<WTavikTimedFlyoutButton&>(arrow).DDBGetDropDownBtnWidth());
    EXPECT_EQ(RectOf(CMD_SPLIT_TIMED).Width(), RectOf(CMD_TIMED).Width() + nArrow);
    EXPECT_EQ(RectOf(CMD_SPLIT_TIMED, "Side").Width(), RectOf(CMD_UNDO, "Side").Width() + nArrow);

    // The face is the tool, as on a button with a corner mark.
    const CRect split = RectOf(CMD_SPLIT_TIMED);
    // Four pixels in from the top left is well clear of the arrow part.
    user.Click(split.TopLeft() + CSize(4, 4));
    EXPECT_THAT(frame->commands, ElementsAre(CMD_PASTE));
    EXPECT_EQ(Open(), nullptr);

    // The arrow part opens the flyout with the press, and sends nothing; the flyout keeps the focus.
    const CPoint onArrow(split.right - nArrow / 2, split.CenterPoint().y);
    user.Press(onArrow);
    // Checked without waiting: the arrow part does not need to be held as the face does.
    EXPECT_NE(Open(), nullptr);
    user.Release();
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(::GetFocus(), Flyout().m_hWnd);
    user.Click(ToolOf(CMD_CUT));
    EXPECT_TRUE(IsClosed());
    EXPECT_THAT(frame->commands, ElementsAre(CMD_PASTE, CMD_CUT));

    // A press on the arrow part slides on into the flyout.
    user.Press(onArrow).MoveTo(ToolOf(CMD_UNDO)).Release();
    EXPECT_TRUE(IsClosed());
    EXPECT_THAT(frame->commands, ElementsAre(CMD_PASTE, CMD_CUT, CMD_UNDO));
    EXPECT_EQ(GetCapture(), nullptr);

    // Anywhere on a plain flyout button with an arrow part opens its flyout.
    user.Click(RectOf(CMD_SPLIT_GROUPS).TopLeft() + CSize(4, 4));
    // The click was on the face, but this button has no tool to act as, so the flyout opens there
    // too.
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(WTavikToolBar::GetFlyoutButton(), &Item(CMD_SPLIT_GROUPS));
    user.Click(CentreOf(frame));
    EXPECT_TRUE(IsClosed());
    // Closing the flyout from outside must also reset the button that opened it.
    EXPECT_FALSE(static_cast<WTavikFlyoutButton&>(Item(CMD_SPLIT_GROUPS)).IsDroppedDown());
}

TEST_F(Flyouts, OnASlidingBarTheArrowPartLooksPressedWhileItsFlyoutIsOpen)
{
    itemTable.push_back({CMD_SPLIT_TIMED, 0, &ArrowFlyout<WTavikTimedFlyoutButton>::ConstructItem, kImageItalic});
    flyoutTable.push_back({CMD_SPLIT_TIMED, BAR_TOOLS, CMD_PASTE, 0});
    bars[1].items.push_back(CMD_SPLIT_TIMED);
    // The piano effect lets a press slide from button to button, and the arrow part must still
    // keep its pressed look under it.
    bars[1].nFlags |= BARSTYLE_PIANO;
    Launch();
    // A cast of a reference throws if the table created another class, so a wrong factory shows up
    // here and not as odd behaviour later.
    auto& button = dynamic_cast<ArrowFlyout<WTavikTimedFlyoutButton>&>(Item(CMD_SPLIT_TIMED));
    const CRect split = RectOf(CMD_SPLIT_TIMED);

    user.Click(CPoint(split.right - 3, split.CenterPoint().y));
    ASSERT_NE(Open(), nullptr);
    EXPECT_TRUE(button.IsArrowDown()) << "as on a bar without the piano effect";
    user.Click(ToolOf(CMD_CUT));
    EXPECT_TRUE(IsClosed());
    EXPECT_THAT(frame->commands, ElementsAre(CMD_CUT));
    // The pressed look ends together with the flyout.
    EXPECT_FALSE(button.IsArrowDown());
}

TEST_F(Flyouts, OnASideBarWithTextTheArrowPartLiesBesideTheText)
{
    itemTable.push_back({CMD_SPLIT_TIMED, 0, &ArrowFlyout<WTavikTimedFlyoutButton>::ConstructItem, kImageItalic});
    flyoutTable.push_back({CMD_SPLIT_TIMED, BAR_TOOLS, CMD_PASTE, 0});
    bars.push_back({"Side", BAR_FIRST_FREE + 5, {CMD_TIMED, CMD_SPLIT_TIMED}, BARSTATE_VISIBLE | BARSTATE_LEFT});
    Launch();
    WTavikToolBar::SetSystemStyle(BARSTYLE_FLAT | BARSTYLE_SMALL_BUTTONS | BARSTYLE_TEXT_BELOW);
    Settle();
    auto& split = dynamic_cast<ArrowFlyout<WTavikTimedFlyoutButton>&>(Item(CMD_SPLIT_TIMED, "Side"));
    const int nArrow = static_cast<int>(split.DDBGetDropDownBtnWidth());
    // The text is below the image, but the arrow part still adds its width at the side, so the
    // button grows by exactly that much.
    EXPECT_EQ(RectOf(CMD_SPLIT_TIMED, "Side").Width(), RectOf(CMD_TIMED, "Side").Width() + nArrow);

    const CRect button = RectOf(CMD_SPLIT_TIMED, "Side");
    user.Click(CPoint(button.right - nArrow / 2, button.CenterPoint().y));
    ASSERT_NE(Open(), nullptr) << "the strip beside the text is the arrow part";
    user.Key(VK_ESCAPE);
    EXPECT_TRUE(IsClosed());
}

TEST_F(Flyouts, AButtonThatGoesWhileItsFlyoutIsOpenLeavesNothingBehind)
{
    Launch();
    user.Press(ButtonOf(CMD_TIMED));
    // The button goes while it is held and before its flyout has opened. Nothing may open later
    // for a button that no longer exists.
    WTavikToolBar::RemoveItemFromToolbar(BAR_FORMAT, CMD_TIMED, 0);
    user.Release();
    Settle();
    EXPECT_EQ(Open(), nullptr);

    user.Click(ButtonOf(CMD_SHAPES));
    ASSERT_NE(Open(), nullptr);
    WTavikToolBar::RemoveItemFromToolbar(BAR_FORMAT, CMD_SHAPES, 0);
    // The flyout outlives its button for now, so the pointer to the button must be cleared at
    // once; the next click elsewhere then closes the flyout.
    EXPECT_EQ(WTavikToolBar::GetFlyoutButton(), nullptr);
    user.Click(CentreOf(frame));
    EXPECT_TRUE(IsClosed());
}

TEST_F(Flyouts, OnASideBarAButtonFliesOutOfItsBuddy)
{
    bars.push_back({"Side", BAR_FIRST_FREE + 5, {CMD_UNDO, CMD_PRINT}, BARSTATE_VISIBLE | BARSTATE_LEFT});
    Launch();
    // The item table names the buddy as the vertical variant of Print, so on the left side bar
    // this item is a buddy button. The bar is asked for by name, as Print can stand on other bars
    // too.
    auto& buddy = static_cast<WTavikFlyoutBuddyButton&>(Item(CMD_PRINT, "Side"));
    EXPECT_EQ(buddy.GetCustomizingID(), CMD_BUDDY);

    // A row to the right of the button, with the one item and nothing to tear off.
    user.Click(ButtonOf(CMD_PRINT, "Side"));
    ASSERT_NE(Open(), nullptr);
    EXPECT_TRUE(Flyout().IsKindOf(RUNTIME_CLASS(WFlyoutBuddyBar)));
    // It opens to the right and shares one pixel with the button, as a flyout under a top bar does
    // with the button's bottom edge.
    EXPECT_EQ(WindowRect(Flyout().GetDockingFrame()).left, RectOf(CMD_PRINT, "Side").right - 1);
    user.Click(ToolOf(CMD_PRINT));
    EXPECT_TRUE(IsClosed());
    EXPECT_THAT(frame->commands, ElementsAre(CMD_PRINT));
}

TEST_F(Flyouts, TearingOffALaunchedFlyoutTellsTheHost)
{
    Launch();
    std::vector<UINT> tornOff;
    frame->onNotify = [&](OwnerNotification code, void* pRecord) -> std::optional<LRESULT> {
        // The record has this type just for this code, so the code is checked before the cast.
        if (code == TAVIKN_FLYOUT_TORN_OFF)
            tornOff.push_back(static_cast<TFlyoutTornOffNotification*>(pRecord)->nBarID);
        return std::nullopt;
    };
    ASSERT_TRUE(WTavikToolBar::LaunchFlyout("Tools", {300, 300}, FLYOUT_HORIZONTAL));
    user.Drag(WindowRect(&Flyout()).TopLeft() + CSize(3, 3), CentreOf(frame));
    EXPECT_TRUE(WTavikToolBar::IsTavikToolBarVisible("Tools"));
    EXPECT_THAT(tornOff, ElementsAre(BAR_TOOLS));
    // Launched without auto-destroy, the flyout stays open even after its bar was torn off, and
    // the host has to destroy it.
    EXPECT_NE(Open(), nullptr);
    EXPECT_TRUE(WTavikToolBar::DestroyFlyout("Tools"));
}

TEST_F(Flyouts, FlyoutsThatComeAndGoLeaveNothingBehind)
{
    Launch();
    // Runs the three ways in which a flyout ends: a click on a tool, a press slid onto one, and a
    // click elsewhere.
    EXPECT_TRUE(LeakCheck::Around([&] {
        user.Click(ButtonOf(CMD_SHAPES)).Click(ToolOf(CMD_CUT));
        user.Press(ButtonOf(CMD_SHAPES)).MoveTo(ToolOf(CMD_COPY)).Release();
        user.Click(ButtonOf(CMD_SHAPES)).Click(CentreOf(frame));
        // Waits for the last flyout to go before the check takes its second count, or a window
        // still closing would look like a leak.
        ASSERT_TRUE(IsClosed());
    }));
    EXPECT_TRUE(IsHeapIntact());
}
