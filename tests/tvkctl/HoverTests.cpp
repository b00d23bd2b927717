/*
 * Moves the simulated mouse over small windows and checks what follows: enter and leave messages,
 * drop-downs that take over from one another, and tips. Watchers write into a log shared by the
 * test, so the order across several windows can be compared. What arrives with a delay is polled
 * for with WaitUntil, while effects that must be immediate are checked directly after the move.
 */
#include "ControlTest.h"

using testing::ElementsAre;

namespace
{
using Log = std::vector<std::string>;

class Watcher : public CWnd
{
public:
    Watcher(Log& log, std::string name) : m_log(log), m_name(std::move(name)) {}

    bool bMovedSinceEntering = false;

    LRESULT WindowProc(UINT nMessage, WPARAM wParam, LPARAM lParam) override
    {
        if (nMessage == WM_TVK_MOUSEENTER || nMessage == WM_TVK_MOUSELEAVE)
        {
            EXPECT_EQ(reinterpret_cast<HWND>(wParam), m_hWnd);
            m_log.push_back((nMessage == WM_TVK_MOUSEENTER ? "enter " : "leave ") + m_name);
            // Cleared on entering and on leaving, before the check for WM_MOUSEMOVE below. It is
            // therefore true only if a move arrived after the latest of these messages.
            bMovedSinceEntering = false;
        }
        bMovedSinceEntering |= nMessage == WM_MOUSEMOVE;
        return CWnd::WindowProc(nMessage, wParam, lParam);
    }

private:
    Log& m_log;
    std::string m_name;
};

class DropDown : public WPlugInWindow<CWnd>, public WHoverTimer
{
public:
    explicit DropDown(UINT nKind) : WHoverTimer(nKind) { AddPlugIn<WHoverTimerPlugin>(*this); }

    // Names HOVER_COMBO as the kind that may take over while this one is open. A neighbour of
    // another kind doesn't make it close.
    void OnHoverOpen() override { SetHoverCapture(nullptr, HOVER_COMBO); }
    void OnHoverClose() override { ReleaseHoverCapture(); }
};

/// Has tips for its left half only.
class TippedControl : public CWnd
{
    LRESULT WindowProc(UINT nMessage, WPARAM wParam, LPARAM lParam) override
    {
        // The query comes in three forms: whether there are tips at all, which part lies under the
        // point, and the text of that part. An index of -1 means that there is no tip here. The
        // answer goes into the structure, and the result 1 tells that the query was handled.
        if (nMessage != WM_TVK_TIPQUERY)
            return CWnd::WindowProc(nMessage, wParam, lParam);
        WTipQuery& query = *reinterpret_cast<WTipQuery*>(lParam);
        if (wParam == TIPQUERY_SUPPORT)
            query.dwFlags |= TIPQUERY_HAS_TIPS;
        else if (wParam == TIPQUERY_HIT_TEST)
            query.nIndex = query.point.x < CentreOf(this).x ? 7 : -1;
        else
            lstrcpyn(query.pszText, ("Part " + std::to_string(query.nIndex)).c_str(), query.nTextLength + 1);
        return 1;
    }
};

using Hover = ControlTest;
} // namespace

TEST_F(Hover, WindowsAreToldWhenTheMouseComesAndGoes)
{
    Log log;
    Watcher left(log, "left"), right(log, "right");
    CreateChild(left, {0, 0, 100, 100});
    CreateChild(right, {100, 0, 200, 100});

    user.MoveTo(CentreOf(left));
    EXPECT_TRUE(left.bMovedSinceEntering) << "a single jump must be enough to light a button up";
    user.MoveBy(3, 3).MoveTo(CentreOf(right)).MoveTo({900, 900});
    // The last leave message may come late, as the mouse is then outside both windows.
    ASSERT_TRUE(WaitUntil([&] { return log.size() >= 4; }));
    EXPECT_THAT(log, ElementsAre("enter left", "leave left", "enter right", "leave right"));
    EXPECT_EQ(GetHoveredWindow(), nullptr);
}

TEST_F(Hover, AWindowWithTheCaptureIsLeftAndEnteredToo)
{
    Log log;
    Watcher button(log, "it");
    CreateChild(button, {0, 0, 100, 100});

    user.Press(CentreOf(button));
    // With the capture, mouse messages go to the button even while the mouse is elsewhere, so
    // leaving has to be judged by position and not by which window gets the message.
    button.SetCapture();
    user.MoveTo(EmptySpot()).MoveTo(CentreOf(button)).Release();
    ReleaseCapture();
    EXPECT_THAT(log, ElementsAre("enter it", "leave it", "enter it"));
}

TEST_F(Hover, AnOpenDropDownGivesWayToANeighbourOfAKindItNamed)
{
    DropDown first(HOVER_COMBO), menu(HOVER_MENU_BUTTON), second(HOVER_COMBO);
    CreateChild(first, {0, 0, 50, 50});
    CreateChild(menu, {50, 0, 100, 50});
    CreateChild(second, {100, 0, 150, 50});
    user.MoveTo(CentreOf(first));
    first.OnHoverOpen();

    user.MoveTo(CentreOf(menu));
    // Nothing is expected to happen here, so this waits the full 400 milliseconds to show that the
    // first drop-down stays open beside a menu button.
    EXPECT_FALSE(WaitUntil([&] { return !first.HasHoverCapture(); }, std::chrono::milliseconds(400)));
    user.MoveTo(CentreOf(second));
    EXPECT_TRUE(WaitUntil([&] { return second.HasHoverCapture(); }));

    second.DestroyWindow();
    // Destroying the window must give up the hover capture, or the object would still count as
    // open.
    EXPECT_FALSE(second.HasHoverCapture());
}

TEST_F(Hover, AControlThatAnswersTheTipQueryHasTips)
{
    TippedControl control;
    CreateChild(control, {0, 0, 200, 50});

    user.MoveTo(PointIn(control, {20, 20}));
    ASSERT_TRUE(WaitUntil([] { return FindWindowTitled("Part 7"); }));
    Settle();
    // Settle comes first, because the tip must have been painted before its background pixels are
    // counted.
    EXPECT_GT(Picture::OfScreen(WindowRect(FindWindowTitled("Part 7"))).Count(GetSysColor(COLOR_INFOBK)), 100);
    EXPECT_EQ(GetActiveWindow(), host.m_hWnd);

    user.MoveTo(PointIn(control, {180, 20}));
    // No waiting: the tip must be gone as soon as the mouse reaches the half without tips.
    EXPECT_FALSE(FindWindowTitled("Part 7"));
}

TEST_F(Hover, AMultiLineTipWrapsAtItsWidth)
{
    struct NarrowTip : WMultiLineTip
    {
        int GetTipWidth() const override { return nWidth; }
        int nWidth = 900;
    } tip;
    ASSERT_TRUE(tip.Create(&host, TTS_ALWAYSTIP));
    // An array and not a literal, because the text member of TOOLINFO points to characters that
    // aren't const.
    char szText[] = "one two three four five six seven eight nine ten";
    const TOOLINFO tool{0, TTF_IDISHWND | TTF_SUBCLASS, host, reinterpret_cast<UINT_PTR>(host.m_hWnd), {}, {}, szText};
    ASSERT_TRUE(tip.AddTool(tool));
    EXPECT_TRUE(tip.HasTool(tool));

    // Changed after the tool was added, so the width has to be asked for when the tip is shown.
    // The window may be a little wider than the 80 pixels of text.
    tip.nWidth = 80;
    user.MoveTo(EmptySpot()).MoveBy(1, 1);
    ASSERT_TRUE(WaitUntil([&] { return tip.IsWindowVisible(); }));
    EXPECT_LT(WindowRect(tip).Width(), 100);
}
