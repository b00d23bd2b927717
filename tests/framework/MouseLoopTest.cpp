#include "WindowFixture.h"

#include <tvkfwk/windows/MouseLoop.h>

namespace
{
class Canvas : public CWnd
{
public:
    MouseLoop loop{.onMove = [this](const MSG& msg) { lastPoint = msg.pt; },
                   .onKey = [this](UINT nKey, bool bDown) { keys.emplace_back(nKey, bDown); }};
    CPoint lastPoint;
    std::vector<std::pair<UINT, bool>> keys;
    std::string outcome;

private:
    void OnLButtonDown(UINT, CPoint)
    {
        DispatchPendingPaints();
        const DesktopLock desktop;
        outcome = "running";
        outcome = loop.Run(*this) ? "ended" : "cancelled";
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Canvas, CWnd)
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

using MouseLoops = WindowFixture<Canvas>;

bool IsDesktopFree()
{
    return LockWindowUpdate(GetDesktopWindow()) && LockWindowUpdate(nullptr);
}

} // namespace

TEST_F(MouseLoops, ADragReportsMovesAndKeysUntilTheButtonGoesUp)
{
    const CPoint outside(900, 700);
    user.Press(CentreOf(window)).MoveTo(outside).Key(VK_CONTROL);
    EXPECT_EQ(window.lastPoint, outside);
    EXPECT_THAT(window.keys, testing::ElementsAre(std::pair(VK_CONTROL, true), std::pair(VK_CONTROL, false)));
    EXPECT_EQ(window.outcome, "running");

    user.Release();
    EXPECT_EQ(window.outcome, "ended");
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_TRUE(IsDesktopFree());
}

TEST_F(MouseLoops, AReleaseThatWentElsewhereBeforeTheLoopBeganEndsIt)
{
    // Over the desktop, which another program shows.
    user.FlickWithoutWaiting(CentreOf(window), {1200, 950});
    const bool bEnded = WaitUntil([&] { return window.outcome == "ended"; }, std::chrono::seconds(3));
    if (!bEnded)
        user.Key(VK_ESCAPE);
    EXPECT_TRUE(bEnded) << "the loop was left " << window.outcome;
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_TRUE(IsDesktopFree());
}

TEST_F(MouseLoops, EveryOtherWayOutCancelsAndLeavesNothingHeld)
{
    const std::pair<std::string, std::function<void()>> ways[] = {
        {"escape", [&] { user.Key(VK_ESCAPE); }},
        {"right button", [&] { user.Press(CentreOf(window), MouseButton::Right); }},
        {"lost capture", [&] { window.SendMessage(WM_CANCELMODE); }},
        {"quit", [] { PostQuitMessage(0); }},
        {"window destroyed", [&] { window.DestroyWindow(); }},
    };
    for (const auto& [name, leave] : ways)
    {
        SCOPED_TRACE(name);
        user.Press(CentreOf(window));
        ASSERT_EQ(window.outcome, "running");
        leave();
        Settle();
        EXPECT_EQ(window.outcome, "cancelled");
        EXPECT_EQ(GetCapture(), nullptr);
        EXPECT_TRUE(IsDesktopFree());
        EXPECT_EQ(TakeQuit(), name == "quit");
        user.Release();
    }
}

TEST_F(MouseLoops, TheCallerChoosesWhatEndsAndCancels)
{
    window.loop.endMessages = {WM_RBUTTONUP};
    window.loop.cancelMessages = {};
    window.loop.bEscapeCancels = false;
    user.Click(CentreOf(window)).Key(VK_ESCAPE);
    EXPECT_EQ(window.outcome, "running");
    user.RightClick(CentreOf(window));
    EXPECT_EQ(window.outcome, "ended");
}

TEST_F(MouseLoops, ACaptureThatIsHeldAlreadyIsLeftAlone)
{
    window.SetCapture();
    EXPECT_FALSE(window.loop.Run(window));
    EXPECT_EQ(GetCapture(), window.m_hWnd);
}
