/*
 * Checks the text panel, the lock-key indicators and the clock and date items of a status bar,
 * mostly in a launched host and once on a bare panel without one. Tests on the fixture call Launch
 * before they look up an item. They compare what an item says or paints with the real keyboard
 * state and system time, and since the bar may follow those with a delay, such comparisons are
 * mostly wrapped in WaitUntil.
 */
#include "StatusBarHost.h"

#include <tvkfwk/gdi/DC.h>

#include <array>

using testing::Contains;

namespace
{
class StatusItems : public StatusBarHost
{
protected:
    // The low bit of GetKeyState is the toggle state of a lock key; the high bit would tell
    // whether the key is held down.
    static bool IsOn(int nVirtualKey) { return (GetKeyState(nVirtualKey) & 1) != 0; }
    static CString Now(bool bDate)
    {
        std::array<char, 128> text{};
        if (bDate)
            GetDateFormat(LOCALE_USER_DEFAULT, DATE_LONGDATE, nullptr, nullptr, text.data(), 128);
        else
            GetTimeFormat(LOCALE_USER_DEFAULT, TIME_NOSECONDS, nullptr, nullptr, text.data(), 128);
        return text.data();
    }
};
} // namespace

TEST_F(StatusItems, APanelIsNeverShorterThanItsText)
{
    Launch();
    WTBIStatusText& panel = static_cast<WTBIStatusText&>(StatusItem(CMD_PANEL));
    panel.SetItemText("Sixty pixels or so");
    panel.SetItemLength(0);
    const int nText = panel.GetTextWidth();
    // Guards the cases below: the text must be wide enough for half its width to be a clearly
    // shorter length.
    ASSERT_GT(nText, 20);
    EXPECT_EQ(panel.GetRect().Width(), nText + 4);
    // For a text of 70 pixels the floor is 74, so a length of 35 changes nothing, while 130 is
    // taken as it stands.
    panel.SetItemLength(nText / 2);
    EXPECT_EQ(panel.GetRect().Width(), nText + 4);
    panel.SetItemLength(nText + 60);
    EXPECT_EQ(panel.GetRect().Width(), nText + 60);

    // A new text leaves the length alone.
    panel.SetItemText("x");
    EXPECT_EQ(panel.GetRect().Width(), nText + 60);
}

TEST(StatusText, TakesTheThicknessClassOfTheButtonSize)
{
    // The pairs straddle each boundary: 22 still gives 16 and 23 already 30; 30 still gives 30 and
    // 31 already 38.
    const std::pair<int, int> cases[] = {{16, 16}, {22, 16}, {23, 30}, {30, 30}, {31, 38}, {60, 38}};
    for (const auto& [nButton, nThickness] : cases)
    {
        WTBIStatusText panel;
        panel.SetItemSize(24, nButton);
        EXPECT_EQ(panel.GetRect(DOCKPOS_TOP).Height(), nThickness) << nButton;
        EXPECT_EQ(panel.GetRect(DOCKPOS_TOP).Width(), int{WTBIStatusText::DEFAULT_LENGTH}) << nButton;
    }
}

TEST_F(StatusItems, ADoubleClickSwitchesTheLockKeyAndTheIndicatorFollows)
{
    Launch();
    const bool bBefore = IsOn(VK_NUMLOCK);
    auto& indicator = static_cast<WTBIStatusToggle&>(StatusItem(CMD_NUM));
    // The indicator must agree with the keyboard first. If it lagged behind, the check for a
    // change after the double click would pass without any change.
    ASSERT_TRUE(WaitUntil([&] { return indicator.IsKeyToggled() == bBefore; }));

    user.DoubleClick(CentreOf(StatusRectOf(CMD_NUM)));
    ASSERT_TRUE(WaitUntil([&] { return IsOn(VK_NUMLOCK) != bBefore; }));
    EXPECT_THAT(frame->notifications, Contains(TAVIKN_LOCK_KEY_TOGGLED));
    EXPECT_TRUE(WaitUntil([&] { return indicator.IsKeyToggled() != bBefore; }));

    // The second double click also puts the key back as it was, since its state outlives the test.
    user.DoubleClick(CentreOf(StatusRectOf(CMD_NUM)));
    EXPECT_TRUE(WaitUntil([&] { return IsOn(VK_NUMLOCK) == bBefore; }));
}

TEST_F(StatusItems, AnIndicatorIsGreyedWhileItsKeyIsOffExceptInCustomiseMode)
{
    Launch();
    // A key left on by the user or an earlier test is switched off, so that the greyed state comes
    // first.
    if (IsOn(VK_SCROLL))
        user.Key(VK_SCROLL);
    frame->RecalcLayout();
    Status().SwapStatusLines(); // Scroll Lock comes to the first line.
    ASSERT_TRUE(WaitUntil([&] { return StatusItem(CMD_SCROLL).IsItemVisible(); }));
    // Pending painting is finished before the screen is read; otherwise the count would come from
    // an old picture.
    const auto blackPixels = [&] {
        Status().UpdateWindow();
        Settle();
        return Picture::OfScreen(StatusRectOf(CMD_SCROLL)).Count(GetSysColor(COLOR_BTNTEXT));
    };
    EXPECT_EQ(blackPixels(), 0);
    EXPECT_GT(Picture::OfScreen(StatusRectOf(CMD_SCROLL)).Count(GetSysColor(COLOR_BTNSHADOW)), 10);

    // The mode belongs to the toolbar class and not to one bar, so it is switched off again at the
    // end.
    WTavikToolBar::SetCustomizeMode(TRUE);
    Status().Invalidate();
    EXPECT_GT(blackPixels(), 10);
    WTavikToolBar::SetCustomizeMode(FALSE);
}

TEST_F(StatusItems, TheClockAndTheDateShowTheirTimeAndTellItInTheirTips)
{
    hostStyle = WTavikStatusBar::SB_TWO_LINES;
    Launch();
    // Now is asked afresh on each try, so a minute that turns during the wait does no harm.
    ASSERT_TRUE(WaitUntil([&] { return static_cast<WTBITime&>(StatusItem(CMD_TIME)).GetItemText() == Now(false); }));
    EXPECT_EQ(static_cast<WTBIDate&>(StatusItem(CMD_DATE)).GetItemText(), Now(true));

    CString strTip;
    StatusItem(CMD_DATE).GetToolTipText(strTip, WTavikToolBarItem::WHOLE_ITEM);
    EXPECT_EQ(strTip, Now(false) + ", " + Now(true));
    StatusItem(CMD_TIME).GetHelpText(strTip);
    EXPECT_EQ(strTip, Now(false) + ", " + Now(true));

    // In customise mode the clock leaves the double click unhandled, and its tip gives its name in
    // place of the time.
    WTavikToolBar::SetCustomizeMode(TRUE);
    EXPECT_FALSE(StatusItem(CMD_TIME).OnTBLButtonDblClk(0, CentreOf(StatusItem(CMD_TIME).GetRect())));
    StatusItem(CMD_TIME).GetToolTipText(strTip, WTavikToolBarItem::WHOLE_ITEM);
    EXPECT_EQ(strTip, "Clock");
    WTavikToolBar::SetCustomizeMode(FALSE);
}
