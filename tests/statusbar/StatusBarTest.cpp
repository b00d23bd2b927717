/*
 * Launches the host with a status bar in each test, drives the bar by simulated input or direct
 * calls, and checks its groups, visibility and screen rectangles. Tests that need other items or
 * settings change the fixture's members before Launch, because the bar is built from them while
 * the host loads. Points to press are computed anew for each gesture, since the one before may
 * have moved or resized the bar.
 */
#include "StatusBarHost.h"

#include <tvkctl/environment/Environment.h>
#include <tvkfwk/frames/FrameWnd.h>

using testing::ElementsAre;

namespace
{
class StatusBar : public StatusBarHost
{
protected:
    int Height() const { return WindowRect(Status()).Height(); }
    CRect FrameClient() const { return ClientOnScreen(frame); }
};
} // namespace

TEST_F(StatusBar, StandsAlongTheBottomWithItsGroupsAtBothEnds)
{
    Launch();
    const CRect bar = WindowRect(Status());
    EXPECT_EQ(bar.bottom, FrameClient().bottom);
    EXPECT_EQ(bar.Width(), FrameClient().Width());
    EXPECT_THAT(GroupOf(1), ElementsAre(CMD_TIME, CMD_NUM, CMD_CAPS));
    EXPECT_THAT(GroupOf(4), ElementsAre(CMD_SCROLL));

    // The first right group runs from the right end leftwards, the left group from the left end.
    EXPECT_GT(StatusRectOf(CMD_TIME).left, StatusRectOf(CMD_NUM).right - 1);
    // A rectangle excludes its right edge, so comparing with right - 1 lets neighbours touch (left
    // == right) but not overlap.
    EXPECT_GT(StatusRectOf(CMD_NUM).left, StatusRectOf(CMD_CAPS).right - 1);
    EXPECT_EQ(StatusRectOf(CMD_PANEL).left, bar.left + 4);
    EXPECT_EQ(StatusRectOf(CMD_TIME).right, bar.right - 8);
    // The line is as tall as a text panel, which stands 3 pixels below the top edge.
    EXPECT_EQ(StatusRectOf(CMD_PANEL).top, bar.top + 3);
    EXPECT_EQ(bar.Height(), 21);

    // The wide panel takes the room up to the right group, less the gap between them.
    EXPECT_EQ(StatusRectOf(CMD_CAPS).left - StatusRectOf(CMD_WIDE).right, 10);
    // With one line, the second line's items are neither shown nor painted.
    EXPECT_FALSE(StatusItem(CMD_DATE).IsItemVisible());
    EXPECT_FALSE(StatusItem(CMD_SCROLL).IsItemVisible());
}

TEST_F(StatusBar, WithoutARightGroupTheStretchyPanelReachesTheRightEnd)
{
    // The mark comes first, so group 1 stays empty and both panels go into group 2.
    statusItems = {WTavikStatusBar::SB_NEXT_GROUP, CMD_PANEL, CMD_WIDE};
    Launch();
    // The room that the grip keeps at the right end, then 8 pixels.
    EXPECT_EQ(StatusRectOf(CMD_WIDE).right, WindowRect(Status()).right - 4 - 8);
}

TEST_F(StatusBar, ANarrowFrameHidesWhatNoLongerFitsAndShowsItAgainWhenWide)
{
    Launch();
    StatusItem(CMD_PANEL).SetItemText("A text that takes a good part of the bar");
    StatusItem(CMD_PANEL).SetItemLength(0);
    const CRect wide = WindowRect(frame);
    // The new width is taken from the panel as measured, so it follows the length of the text: a
    // panel of 200 pixels gives a frame of 320, too narrow for all the items.
    frame->MoveWindow(CRect(wide.TopLeft(), CSize(StatusRectOf(CMD_PANEL).Width() + 120, wide.Height())));
    Settle();
    EXPECT_TRUE(StatusItem(CMD_TIME).IsItemVisible());
    // Either of the two may give way; the test only rules out that both still show. The clock,
    // first in its group, has to stay.
    EXPECT_FALSE(StatusItem(CMD_PANEL).IsItemVisible() && StatusItem(CMD_CAPS).IsItemVisible());
    const CRect bar = WindowRect(Status());
    // The ends of the bar stand in for a side on which nothing is visible, so the comparison below
    // holds for it too.
    int nRightmostOnTheLeft = bar.left;
    int nLeftmostOnTheRight = bar.right;
    // Both loops list the commands from the bar's end towards its middle, so the last visible one
    // leaves the innermost edge of its side.
    for (const UINT nID : {CMD_PANEL, CMD_WIDE})
    {
        if (StatusItem(nID).IsItemVisible())
            nRightmostOnTheLeft = StatusRectOf(nID).right;
    }
    for (const UINT nID : {CMD_TIME, CMD_NUM, CMD_CAPS})
    {
        if (StatusItem(nID).IsItemVisible())
            nLeftmostOnTheRight = StatusRectOf(nID).left;
    }
    EXPECT_LT(nRightmostOnTheLeft, nLeftmostOnTheRight);
    EXPECT_GE(nLeftmostOnTheRight, bar.left + 4);

    frame->MoveWindow(wide);
    Settle();
    for (const UINT nID : {CMD_TIME, CMD_NUM, CMD_CAPS, CMD_PANEL, CMD_WIDE})
        EXPECT_TRUE(StatusItem(nID).IsItemVisible()) << nID;
}

TEST_F(StatusBar, DraggingTheEdgeSwitchesBetweenOneAndTwoLines)
{
    Launch();
    const int nOneLine = Height();
    // The bar stands at the bottom, so dragging its upper edge up makes it taller. The way is one
    // full line.
    user.Press(SizingEdge()).MoveBy(0, -nOneLine).Release();
    ASSERT_TRUE(Status().HasTwoLines());
    EXPECT_GT(Height(), nOneLine + 10);
    EXPECT_EQ(WindowRect(Status()).bottom, FrameClient().bottom);
    EXPECT_TRUE(StatusItem(CMD_DATE).IsItemVisible());
    EXPECT_GT(StatusRectOf(CMD_DATE).top, StatusRectOf(CMD_TIME).bottom);

    // A short way is not far enough.
    user.Press(SizingEdge()).MoveBy(0, 3).Release();
    EXPECT_TRUE(Status().HasTwoLines());

    // Height() now covers two lines, so half of it is roughly one line, which is far enough to
    // drop the second.
    user.Press(SizingEdge()).MoveBy(0, Height() / 2).Release();
    EXPECT_FALSE(Status().HasTwoLines());
    EXPECT_EQ(Height(), nOneLine);

    // At the top the sizing edge is the lower one.
    Status().RestorePreviousDockState();
    // SizingEdge asks the bar where it stands, so it now gives a point on the lower edge, and the
    // directions of the drags are reversed: down for two lines, up for one.
    user.Press(SizingEdge()).MoveBy(0, nOneLine).Release();
    ASSERT_TRUE(Status().HasTwoLines());
    EXPECT_EQ(WindowRect(Status()).top, FrameClient().top);
    user.Press(SizingEdge()).MoveBy(0, -Height() / 2).Release();
    EXPECT_FALSE(Status().HasTwoLines());
}

TEST_F(StatusBar, DraggingTheBarToTheUpperHalfPutsItAtTheTopAndADoubleClickBringsItBack)
{
    Launch();
    // Letting go 40 pixels below the frame's centre is still in the lower half, so the bar stays
    // at the bottom.
    user.Press(StatusBackground()).MoveTo(CentreOf(frame) + CSize(0, 40)).Release();
    EXPECT_TRUE(Status().IsPositionedBottom());

    user.Press(StatusBackground()).MoveTo(CentreOf(frame) - CSize(0, 80)).Release();
    ASSERT_FALSE(Status().IsPositionedBottom());
    EXPECT_EQ(WindowRect(Status()).top, FrameClient().top);
    // After the drag the frame has the keyboard focus, not the bar.
    EXPECT_EQ(GetFocus(), frame->m_hWnd);

    user.DoubleClick(StatusBackground());
    EXPECT_TRUE(Status().IsPositionedBottom());
    EXPECT_EQ(WindowRect(Status()).bottom, FrameClient().bottom);
}

TEST_F(StatusBar, TheContextMenuMovesTheBarAndSwitchesItsLines)
{
    Launch();
    // Measured while the bar is at the bottom. Once the bar has moved to the top and been hidden,
    // the pane must start here again, which shows that the bar's room was given back.
    const int nPaneTop = ClientOnScreen(frame->GetDlgItem(AFX_IDW_PANE_FIRST)).top;
    user.RightClick(StatusBackground());
    EXPECT_THAT(EntriesOf(OpenMenu()),
                ElementsAre("Hide Status Bar", "Position", "Lines", "-", "Customize...", "Reset Status Bar"));
    user.Click(MenuEntry("Lines")).Click(MenuEntry("Two Lines"));
    EXPECT_TRUE(Status().HasTwoLines());

    user.RightClick(StatusBackground()).Click(MenuEntry("Position")).Click(MenuEntry("Top"));
    EXPECT_FALSE(Status().IsPositionedBottom());
    EXPECT_EQ(WindowRect(Status()).top, FrameClient().top);

    user.RightClick(StatusBackground()).Click(MenuEntry("Hide Status Bar"));
    EXPECT_FALSE(Status().IsWindowVisible());
    EXPECT_EQ(ClientOnScreen(frame->GetDlgItem(AFX_IDW_PANE_FIRST)).top, nPaneTop);
}

TEST_F(StatusBar, ResetGivesTheHostsItemsBackAndTellsTheOwner)
{
    Launch();
    // Takes an item off so that the reset has something to restore; without this the groups would
    // look the same before and after.
    Status().RemoveItemFromStatusBar(CMD_NUM, 0);
    ASSERT_THAT(GroupOf(1), ElementsAre(CMD_TIME, CMD_CAPS));
    user.RightClick(StatusBackground()).Click(MenuEntry("Reset Status Bar"));
    EXPECT_THAT(GroupOf(1), ElementsAre(CMD_TIME, CMD_NUM, CMD_CAPS));
    EXPECT_THAT(frame->notifications, testing::Contains(TAVIKN_STATUS_BAR_RESET));

    // What the host does to all its bars reaches it too: a command taken off every bar, and a reset by ID.
    ASSERT_TRUE(WTavikToolBar::RemoveItemFromAllToolbarsOnAllManagers(CMD_NUM, 0));
    ASSERT_THAT(GroupOf(1), ElementsAre(CMD_TIME, CMD_CAPS));
    // A second way to the same result as the menu: the reset finds the bar by its ID and restores
    // the command that was just taken off every bar.
    EXPECT_TRUE(WTavikToolBar::ResetToolBar(Status().GetID()));
    EXPECT_THAT(GroupOf(1), ElementsAre(CMD_TIME, CMD_NUM, CMD_CAPS));
}

TEST_F(StatusBar, RegionsDisableOrSuppressTheContextMenu)
{
    Launch();
    WSBRegion* pProgress = Status().GetRegion(RUNTIME_CLASS(WSBProgressRegion));
    ASSERT_TRUE(pProgress);
    user.RightClick(StatusBackground());
    HMENU hMenu = OpenMenu();
    ASSERT_TRUE(hMenu);
    // While the progress region exists the menu still opens, but customising, resetting and two
    // lines are greyed.
    for (const UINT nID : {ID_TAVIK_CUSTOMIZE, ID_TAVIK_STATUS_RESET})
        EXPECT_TRUE(GetMenuState(hMenu, nID, MF_BYCOMMAND) & MF_GRAYED) << nID;
    EXPECT_TRUE(GetMenuState(GetSubMenu(hMenu, 2), ID_TAVIK_STATUS_TWO_LINES, MF_BYCOMMAND) & MF_GRAYED);
    user.Key(VK_ESCAPE);

    ProgressInitData modal;
    modal.bModal = TRUE;
    // The initial data travels as an address in an integer, so the structure must be alive during
    // the call and match the region's class.
    WSBRegion* pModal = Status().GetRegion(RUNTIME_CLASS(WSBProgressRegion), reinterpret_cast<DWORD_PTR>(&modal));
    ASSERT_TRUE(pModal);
    user.RightClick(CentreOf(*pModal));
    // A modal region goes further than greying entries: a right click on it opens no menu at all.
    EXPECT_EQ(OpenMenu(), nullptr);
    EXPECT_TRUE(Status().ReleaseRegion(pModal));
    EXPECT_TRUE(Status().ReleaseRegion(pProgress));
    // A region can be released once; a second call with the same pointer reports failure.
    EXPECT_FALSE(Status().ReleaseRegion(pProgress));
}

TEST_F(StatusBar, AMenuPromptTakesThePlaceOfTheItemsUntilTheMenuCloses)
{
    Launch();
    user.Click(MenuBarEntry(frame, "File"));
    user.MoveTo(MenuEntry("Save"));
    // The prompt need not be there as soon as the pointer rests on the entry, so the test waits
    // for it before reading the text.
    ASSERT_TRUE(WaitUntil([&] { return Status().IsMessageShown(); }));
    EXPECT_EQ(Status().GetMessageText(), "Saves the document");
    EXPECT_FALSE(StatusItem(CMD_TIME).IsItemVisible());

    // Two presses, one for the open popup and one for the menu bar.
    user.Key(VK_ESCAPE).Key(VK_ESCAPE);
    ASSERT_TRUE(WaitUntil([&] { return !Status().IsMessageShown(); }));
    EXPECT_TRUE(StatusItem(CMD_TIME).IsItemVisible());
}

TEST_F(StatusBar, TextsAreIgnoredWhileSwitchedOffAndTheIdleMessageChangesNothingWhenNoneIsShown)
{
    Launch();
    // A prompt for what the pointer is over on the bar itself would only hide it.
    user.MoveTo(StatusBackground());
    // Waits until the current message carries a point on the bar, as moving the pointer does not
    // yet mean that a message with the new position has arrived. The later wait does the same for
    // leaving the bar.
    ASSERT_TRUE(WaitUntil([&] { return CWnd::GetCurrentMessage()->pt.y >= WindowRect(Status()).top; }));
    Status().SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>("Shows the time"));
    EXPECT_FALSE(Status().IsMessageShown());
    user.MoveTo(CentreOf(frame));
    ASSERT_TRUE(WaitUntil([&] { return CWnd::GetCurrentMessage()->pt.y < WindowRect(Status()).top; }));

    // "Ready" is the idle message: with no message shown it does not start one, whereas the next
    // text does.
    Status().SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>("Ready"));
    EXPECT_FALSE(Status().IsMessageShown());

    Status().SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>("Counting"));
    EXPECT_TRUE(Status().IsMessageShown());
    // Switching texts off also takes away the message on show, and later ones are ignored.
    Status().SetStatusBarText(FALSE);
    EXPECT_FALSE(Status().IsMessageShown());
    Status().SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>("Counting again"));
    EXPECT_FALSE(Status().IsMessageShown());
}

TEST_F(StatusBar, APressOnAnItemOfAPianoBarSlidesOverTheItems)
{
    Launch();
    Status().SetTBStyle(BARSTYLE_SYSTEM_DEFINED | BARSTYLE_PIANO);
    // The button stays down between the press and the release, so the move to Caps Lock is a slide
    // across the items. The effect lasts just as long.
    user.Press(CentreOf(StatusRectOf(CMD_PANEL)));
    EXPECT_TRUE(Status().IsPianoEffectOn());
    user.MoveTo(CentreOf(StatusRectOf(CMD_CAPS))).Release();
    EXPECT_FALSE(Status().IsPianoEffectOn());
}

TEST_F(StatusBar, HandlesNameAGroupAndAnIndex)
{
    // Two marks in a row leave group 2 empty, so group 1 holds the panel and group 3 the other
    // four items.
    statusItems = {
        CMD_PANEL, WTavikStatusBar::SB_NEXT_GROUP, WTavikStatusBar::SB_NEXT_GROUP, CMD_CAPS, CMD_NUM, CMD_SCROLL,
        CMD_TIME};
    Launch();
    WTavikToolBarItem& fourth = StatusItem(CMD_TIME);
    // The group, counted from 0, is shifted by 14 bits and the index is added. The clock is in
    // group 3 at index 3, which gives 2 * 16384 + 3 = 32771.
    EXPECT_EQ(Status().GetItemHandle(&fourth), (2 << 14) + 3);
    EXPECT_EQ(Status().ItemFromHandle((2 << 14) + 3), &fourth);
    // Names the first item of group 4, which is empty, so there is nothing to return.
    EXPECT_EQ(Status().ItemFromHandle((3 << 14) + 0), nullptr);
}

TEST_F(StatusBar, RemovingAnItemTakesEveryCopyFromEveryGroup)
{
    statusItems = {CMD_NUM, WTavikStatusBar::SB_NEXT_GROUP, CMD_PANEL, CMD_CAPS, CMD_PANEL};
    Launch();
    EXPECT_TRUE(Status().RemoveItemFromStatusBar(CMD_PANEL, 0));
    EXPECT_THAT(GroupOf(2), ElementsAre(CMD_CAPS));
    // Removing a command that is not on the bar also succeeds, and changes nothing.
    EXPECT_TRUE(Status().RemoveItemFromStatusBar(CMD_DATE, 0));
    EXPECT_THAT(GroupOf(1), ElementsAre(CMD_NUM));

    // Swapping the lines exchanges group 1 with 3 and group 2 with 4, so each item keeps its side
    // of the bar.
    Status().SwapStatusLines();
    EXPECT_THAT(GroupOf(3), ElementsAre(CMD_NUM));
    EXPECT_THAT(GroupOf(4), ElementsAre(CMD_CAPS));
}

TEST_F(StatusBar, TheKeyboardVisitsTheGroupsInTurn)
{
    // Fills groups 1, 2 and 4 with one item each and leaves group 3 empty, so the walk has a gap
    // to step over.
    statusItems = {CMD_CAPS,
                   WTavikStatusBar::SB_NEXT_GROUP,
                   CMD_NUM,
                   WTavikStatusBar::SB_NEXT_GROUP,
                   WTavikStatusBar::SB_NEXT_GROUP,
                   CMD_SCROLL};
    Launch();
    WTavikToolBarItem* pCaps = &StatusItem(CMD_CAPS);
    EXPECT_EQ(Status().GetNextItem(pCaps, TRUE), &StatusItem(CMD_NUM));
    EXPECT_EQ(Status().GetNextItem(&StatusItem(CMD_NUM), TRUE), &StatusItem(CMD_SCROLL));
    // The walk wraps round at both ends: forward from the last item to the first, and backward
    // from the first to the last.
    EXPECT_EQ(Status().GetNextItem(&StatusItem(CMD_SCROLL), TRUE), pCaps);
    EXPECT_EQ(Status().GetNextItem(pCaps, FALSE), &StatusItem(CMD_SCROLL));
}

TEST_F(StatusBar, WithoutCustomisingTheMenuOffersNeitherCustomizeNorReset)
{
    customizable = false;
    Launch();
    user.RightClick(StatusBackground());
    // The separator goes along with the two entries below it.
    EXPECT_THAT(EntriesOf(OpenMenu()), ElementsAre("Hide Status Bar", "Position", "Lines"));
    user.Key(VK_ESCAPE);
}

TEST_F(StatusBar, WhereTheSystemHasNoGripOfItsOwnTheBarShowsOneAtTheBottom)
{
    // Set before Launch, so that the bar is already created under the changed answer.
    OverrideEnvironmentTest(WEnvironmentTest::PlatformNT, false);
    Launch();
    const HWND hGrip = GetWindow(Status(), GW_CHILD);
    ASSERT_TRUE(IsWindowVisible(hGrip));
    const CRect grip = WindowRect(hGrip);
    EXPECT_EQ(grip.right, WindowRect(Status()).right);
    // With the grip shown, items end 4 pixels before it; with the grip hidden at the top, they end
    // 8 pixels before the bar's edge.
    EXPECT_EQ(StatusRectOf(CMD_TIME).right, grip.left - 4);

    user.RightClick(StatusBackground()).Click(MenuEntry("Position")).Click(MenuEntry("Top"));
    EXPECT_FALSE(IsWindowVisible(hGrip));
    EXPECT_EQ(StatusRectOf(CMD_TIME).right, WindowRect(Status()).right - 8);
    OverrideEnvironmentTest(WEnvironmentTest::PlatformNT, std::nullopt);
}

TEST_F(StatusBar, RegionsComeAndGoWithoutLeavingAnythingBehind)
{
    Launch();
    ProgressInitData modal;
    modal.bModal = TRUE;
    AnimateInitData busy;
    busy.nWidth = 24;
    EXPECT_TRUE(LeakCheck::Around([&] {
        // Covers a region without initial data, a modal one and an animated one. The structures
        // live outside the lambda, so their addresses stay valid throughout.
        for (const auto& [pClass, dwData] : {std::pair{RUNTIME_CLASS(WSBProgressRegion), DWORD_PTR{0}},
                                             std::pair{RUNTIME_CLASS(WSBProgressRegion), DWORD_PTR(&modal)},
                                             std::pair{RUNTIME_CLASS(WSBAnimateRegion), DWORD_PTR(&busy)}})
        {
            WSBRegion* pRegion = Status().GetRegion(pClass, dwData);
            // ASSERT_TRUE returns from the enclosing function, here the lambda, which must
            // therefore return void.
            ASSERT_TRUE(pRegion);
            Status().ReleaseRegion(pRegion);
        }
        Settle();
    }));
}
