/*
 * Points, clicks and drags on the buttons and checks what follows: commands posted to the frame,
 * the capture, the raised frame of flat buttons, the status line and the tips. Commands are
 * compared as a complete list, so a second or an unwanted post fails a test too. Effects that come
 * with a delay, such as tips or a button noticing that the pointer has left its bar, are awaited
 * with WaitUntil; the others are checked directly after the input.
 */
#include "host/HostTest.h"

#include <tvkui/core/UiData.h>
#include <tvkui/shortcuts.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace
{
class BarMouse : public HostTest
{
protected:
    /// Whether a flat button shows its raised frame.
    static bool IsRaised(UINT nID) { return ScreenPixel(RectOf(nID).TopLeft()) == GetSysColor(COLOR_BTNHIGHLIGHT); }

    testing::AssertionResult TipOf(UINT nID, const std::string& text)
    {
        // The extra pixel gives the button another mouse move while the pointer is already over
        // it.
        user.MoveTo(ButtonOf(nID)).MoveBy(1, 0);
        // Tips appear after a delay, hence the long limit; on failure the message shows the tip
        // that was there.
        return WaitUntil([&] { return TipText() == text; }, std::chrono::seconds(5)) << ": the tip is " << TipText();
    }
};
} // namespace

TEST_F(BarMouse, AClickPostsItsCommandOnceAndLeavesTheFocusWithTheFrame)
{
    Launch();
    user.Click(ButtonOf(CMD_OPEN));

    EXPECT_THAT(frame->commands, ElementsAre(CMD_OPEN));
    EXPECT_EQ(GetFocus(), frame->m_hWnd);
    EXPECT_EQ(GetCapture(), nullptr);

    WTavikToolBar::FloatToolBar("Format", {400, 300}, -1);
    // Both presses of a double click count, so the command is posted twice.
    user.DoubleClick(ButtonOf(CMD_BOLD));
    EXPECT_THAT(frame->commands, ElementsAre(CMD_OPEN, CMD_BOLD, CMD_BOLD));
    EXPECT_EQ(GetFocus(), frame->m_hWnd);
}

TEST_F(BarMouse, AReleaseThatWentToAnotherProgramLetsGoOfTheButtonAtTheNextMove)
{
    Launch();
    // Over the desktop, which another program shows.
    const CPoint desktop(1200, 950);
    // The release goes to the desktop, and the bar never hears that the button is up.
    user.FlickWithoutWaiting(ButtonOf(CMD_NEW), desktop);

    // This move arrives with no button down, from which the bar must conclude that the press is
    // over and give up the capture.
    user.MoveTo(desktop).MoveBy(-5, 0);
    EXPECT_EQ(GetCapture(), nullptr);
    user.Click(ButtonOf(CMD_OPEN));
    // The broken press on New has posted nothing.
    EXPECT_THAT(frame->commands, ElementsAre(CMD_OPEN));
}

TEST_F(BarMouse, AFloatingBarStaysInFrontWhileTheFocusMovesInItsFrame)
{
    bars[0].items.push_back(CMD_SEARCH);
    bars[1] = {"Format", BAR_FORMAT, {CMD_BOLD}, BARSTATE_VISIBLE | BARSTATE_FLOATING, POINT{400, 300}};
    Launch();
    // Taken while the floating bar is certainly in front; the later pictures of the same area are
    // compared with it.
    const Picture inFront = Picture::OfScreen(ClientOnScreen(Bar("Format")));
    EXPECT_GT(inFront.Count(GetSysColor(COLOR_BTNFACE)), 0);
    // The frame has to stay in front of the main window without being above the windows of other
    // programs.
    EXPECT_FALSE(Bar("Format").GetDockingFrame()->GetExStyle() & WS_EX_TOPMOST);

    // The first click goes to the main frame and the second moves the focus into the field, and
    // neither may bring the main window over the bar.
    user.Click(ButtonOf(CMD_NEW)).Click(ButtonOf(CMD_SEARCH));
    EXPECT_TRUE(WaitUntil([&] { return Picture::OfScreen(ClientOnScreen(Bar("Format"))) == inFront; }));
    user.Click(ButtonOf(CMD_BOLD));
    EXPECT_THAT(frame->commands, ElementsAre(CMD_NEW, CMD_BOLD));

    WTavikToolBar::ShowTavikToolBar("Format", FALSE);
    // Uses the main window while the bar is hidden, so that showing the bar has to put it in front
    // again.
    user.Click(ButtonOf(CMD_NEW));
    WTavikToolBar::ShowTavikToolBar("Format", TRUE);
    EXPECT_TRUE(WaitUntil([&] { return Picture::OfScreen(ClientOnScreen(Bar("Format"))) == inFront; }));
}

TEST_F(BarMouse, APressThatIsNotCompletedOnItsButtonPostsNothing)
{
    Launch();
    frame->disabled = {CMD_SAVE};
    // Pressed on one button and released on another, then a click on a disabled one: neither
    // counts.
    user.Drag(ButtonOf(CMD_NEW), ButtonOf(CMD_OPEN)).Click(ButtonOf(CMD_SAVE));

    user.Press(ButtonOf(CMD_CUT));
    // Losing the capture ends the press, so the release that follows over the same button must not
    // post.
    ReleaseCapture();
    user.Release();

    user.Press(ButtonOf(CMD_COPY));
    frame->SetCapture();
    ReleaseCapture();
    user.Release();

    user.Press(ButtonOf(CMD_PASTE));
    // Removes the button while it is held down. The capture has to go with it, and the move and
    // release that follow find no pressed item.
    WTavikToolBar::RemoveItemFromToolbar("Standard", CMD_PASTE, 0);
    EXPECT_EQ(GetCapture(), nullptr);
    user.MoveBy(-3, 0).Release();
    EXPECT_THAT(frame->commands, IsEmpty());

    // A normal click still works after these broken presses, so none of them has left the bar in a
    // pressed state.
    user.Click(ButtonOf(CMD_NEW));
    EXPECT_THAT(frame->commands, ElementsAre(CMD_NEW));
}

TEST_F(BarMouse, OnlyTheEnabledButtonUnderTheMouseIsRaised)
{
    Launch();
    frame->disabled = {CMD_SAVE};

    user.MoveTo(ButtonOf(CMD_NEW));
    EXPECT_TRUE(IsRaised(CMD_NEW));
    user.MoveTo(ButtonOf(CMD_OPEN));
    EXPECT_FALSE(IsRaised(CMD_NEW));
    EXPECT_TRUE(IsRaised(CMD_OPEN));
    user.MoveTo(ButtonOf(CMD_SAVE));
    EXPECT_FALSE(IsRaised(CMD_OPEN) || IsRaised(CMD_SAVE));

    user.Click(ButtonOf(CMD_CUT)).MoveBy(1, 1);
    EXPECT_TRUE(IsRaised(CMD_CUT));
    user.MoveTo(ButtonOf(CMD_BOLD));
    // Bold is on another bar, so "Standard" gets no further mouse moves and has to find out by
    // itself that the pointer has gone; that may take a moment.
    EXPECT_TRUE(WaitUntil([] { return !IsRaised(CMD_CUT) && IsRaised(CMD_BOLD); }));
    user.MoveTo({10, 10});
    EXPECT_TRUE(WaitUntil([] { return !IsRaised(CMD_BOLD); }));
}

TEST_F(BarMouse, ASpacerIsPartOfTheBackground)
{
    Launch();
    // A double click on the spacer makes the bar float, as one on the gripper does, and the drag
    // below moves it by the same spot.
    user.DoubleClick(ButtonOf(TB_SPACER_ID));
    EXPECT_TRUE(Bar("Standard").IsFloating());

    user.Drag(ButtonOf(TB_SPACER_ID), ClientOnScreen(frame).BottomRight() - CSize(200, 2));
    EXPECT_EQ(Bar("Standard").GetDockPosition(), DOCKPOS_BOTTOM);
}

TEST_F(BarMouse, InCustomizeModeAClickSelectsAndEveryItemLooksEnabled)
{
    Launch();
    frame->disabled = {CMD_SAVE};
    WTavikToolBar::SetCustomizeMode(TRUE);
    Settle();
    // Taken after entering the mode, when Save already looks enabled, so that a later difference
    // can come only from the selection.
    const Picture plain = Picture::OfScreen(RectOf(CMD_SAVE));
    EXPECT_TRUE(Item(CMD_SAVE).IsItemEnabled());

    user.Click(ButtonOf(CMD_SAVE));
    EXPECT_EQ(WTavikToolBar::GetSelectedItem(), &Item(CMD_SAVE));
    EXPECT_NE(Picture::OfScreen(RectOf(CMD_SAVE)), plain);
    user.Click(ButtonOf(CMD_BOLD));
    EXPECT_EQ(Picture::OfScreen(RectOf(CMD_SAVE)), plain);
    EXPECT_THAT(frame->commands, IsEmpty());

    // Resetting the bar replaces its items. Bold was the selected one, so the selection must not
    // go on pointing to it.
    WTavikToolBar::ResetToolBar("Format");
    EXPECT_EQ(WTavikToolBar::GetSelectedItem(), nullptr);
}

TEST_F(BarMouse, TheStatusLineDescribesTheButtonUntilTheMouseLeaves)
{
    Launch();
    user.MoveTo(ButtonOf(CMD_OPEN));
    EXPECT_TRUE(WaitUntil([&] { return frame->StatusText() == "Opens a document"; }));
    user.MoveTo(ButtonOf(CMD_CUT));
    EXPECT_TRUE(WaitUntil([&] { return frame->StatusText() == "Cuts the selection"; }));
    user.MoveTo(CentreOf(frame));
    // Any other text will do here; the point is that the description of Cut does not stay.
    EXPECT_TRUE(WaitUntil([&] { return frame->StatusText() != "Cuts the selection"; }));
}

TEST_F(BarMouse, ATipNamesAButtonWhoseFaceDoesNot)
{
    bars[1].items.push_back(CMD_SEARCH);
    Launch();
    EXPECT_TRUE(TipOf(CMD_OPEN, "Open"));
    // With an image alone on the button the tip gives name and description; Open above has no
    // description to add.
    EXPECT_TRUE(TipOf(CMD_SAVE, "Save - Write it to disk"));
    EXPECT_TRUE(TipOf(CMD_SEARCH, "Search"));

    WTavikToolBar::SetSystemStyle(BARSTYLE_FLAT | BARSTYLE_SMALL_BUTTONS | BARSTYLE_TEXT_BESIDE);
    // The name is on the button itself now, so the tip keeps just the description.
    EXPECT_TRUE(TipOf(CMD_SAVE, "Write it to disk"));
    user.MoveTo(CentreOf(frame));
    EXPECT_TRUE(WaitUntil([] { return TipText().empty(); }));
}

TEST_F(BarMouse, ATipEndsWithTheFirstShortcutOfItsCommand)
{
    Launch();
    const UINT nTable = MODE_DRAWING;
    // Registers an empty table; the cast tells the compiler which pointer type the null stands
    // for.
    ASSERT_TRUE(customizeMgr->RegisterShortcutKeys(0, nTable, static_cast<const TSCKTableData*>(nullptr), 0));
    for (const UINT nKey : {VK_F2, VK_F3})
    {
        WKeySequence keys;
        keys.InsertFirst(WKeyStroke(nKey));
        ASSERT_TRUE(GetTvkUiData()->GetSckManager()->AddShortcut(nTable, &keys, CMD_OPEN));
    }

    user.MoveTo(ButtonOf(CMD_OPEN)).MoveBy(1, 0);
    ASSERT_TRUE(WaitUntil([] { return !TipText().empty(); }));
    // Two shortcuts lead to the command, and the tip must show exactly one of them. Either is
    // accepted, because their order is not laid down here.
    EXPECT_THAT(TipText(), testing::AnyOf("Open\nF2", "Open\nF3"));
}

TEST_F(BarMouse, TipsOutliveTheBarAndTheFloatingFrameThatHadThem)
{
    Launch();
    CRect where(400, 300, 400, 300);
    UINT nPosition = DOCKPOS_FLOATING;
    ASSERT_TRUE(WTavikToolBar::CreateNewToolBar("Mine", 0, where, nPosition));
    WTavikToolBar::AddItemToToolBar("Mine", CMD_UNDO, 0, 0);
    // The tip has to be showing for a button in the floating frame before that frame is deleted.
    ASSERT_TRUE(TipOf(CMD_UNDO, "Undo"));

    WTavikToolBar::DeleteToolBar("Mine");
    EXPECT_TRUE(TipOf(CMD_NEW, "New"));
}

TEST_F(BarMouse, WhenTheButtonsMoveTheTipNamesTheOneNowUnderThePointer)
{
    // Reads the tooltip window itself and counts it only while it is visible, so the test sees
    // what the user sees.
    const auto ShownTip = [] {
        const std::vector<HWND> tips = WindowsOfClass(TOOLTIPS_CLASS);
        char szText[256] = "";
        if (!tips.empty() && ::IsWindowVisible(tips.front()))
            ::GetWindowText(tips.front(), szText, sizeof szText);
        return std::string(szText);
    };
    Launch();
    ASSERT_TRUE(TipOf(CMD_SAVE, "Save - Write it to disk"));
    ASSERT_TRUE(WaitUntil([&] { return ShownTip() == "Save - Write it to disk"; }, std::chrono::seconds(5)));

    // Every button moves one place on, and the pointer is over Open now.
    WTavikToolBar::AddItemToToolBar(BAR_STANDARD, CMD_UNDO, 0, 0);
    // Undo at index 0 pushes Open from 1 to 2, the place where Save was. The pointer hardly moves,
    // so a tip kept for the old button would still say Save.
    user.MoveBy(1, 0);
    EXPECT_TRUE(WaitUntil([&] { return ShownTip() == "Open"; }, std::chrono::seconds(5)))
        << "the tip is " << ShownTip();
}
