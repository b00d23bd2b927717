/*
 * Exercises the regions that the status bar can lend out for progress meters and animations. A
 * region is requested by its runtime class, with an optional record passed as an integer, and is
 * handed back with ReleaseRegion. Most tests compare screen rectangles with the bar, its grip or
 * its items, since regions cover the items and shift when another one goes.
 */
#include "StatusBarHost.h"

#include <tvkfwk/controls/RangeControls.h>

#include <functional>

namespace
{
class Regions : public StatusBarHost
{
protected:
    // Throws when the bar yields no region, so that the tests can work with a reference and need
    // not test for null.
    WSBProgressRegion& Progress(const ProgressInitData* pData = nullptr)
    {
        auto* pRegion = static_cast<WSBProgressRegion*>(
            Status().GetRegion(RUNTIME_CLASS(WSBProgressRegion), reinterpret_cast<DWORD_PTR>(pData)));
        if (!pRegion)
            throw std::runtime_error("no progress region");
        return *pRegion;
    }
    CRect RectOf(CWnd& region) const { return WindowRect(region); }
    // The screen position of the size grip's left edge, which is as far right as a region may
    // reach.
    int GripEdge() const
    {
        CRect grip;
        Status().GetSizeGripRect(&grip);
        return WindowRect(Status()).right - grip.Width();
    }
};

// One run of the percent test: a range, the operations to carry out on it, and the text expected
// afterwards.
struct PercentCase
{
    const char* pszName;
    int nLow;
    int nHigh;
    std::function<void(WSBProgressRegion&)> steps;
    const char* pszPercent;
};
} // namespace

TEST_F(Regions, TheProgressRegionShowsThePercentOfItsRange)
{
    // The percentage counts from the low end of the range: 150 in 100 to 200 gives 50, and 40 plus
    // one step of 10 in 0 to 100 gives 50 as well. The number is padded to three places. An empty
    // range has no percentage and gives an empty text.
    const PercentCase cases[] = {
        {"a position", 0, 200, [](WSBProgressRegion& r) { r.SetProgressPos(50); }, " 25 %"},
        {"a range that does not start at 0", 100, 200, [](WSBProgressRegion& r) { r.SetProgressPos(150); }, " 50 %"},
        {"back to the start", 0, 100, [](WSBProgressRegion& r) { r.SetProgressPos(50), r.SetProgressPos(0); }, "  0 %"},
        {"steps", 0, 100, [](WSBProgressRegion& r) { r.SetProgressPos(40), r.SetProgressStep(10), r.ProgressStepIt(); },
         " 50 %"},
        {"an offset", 0, 100, [](WSBProgressRegion& r) { r.SetProgressPos(40), r.ProgressOffsetPos(35); }, " 75 %"},
        {"a range beyond 16 bits", 0, 200000, [](WSBProgressRegion& r) { r.SetProgressPos(150000); }, " 75 %"},
        {"a new range", 0, 100, [](WSBProgressRegion&) {}, "  0 %"},
        {"an empty range", 5, 5, [](WSBProgressRegion&) {}, ""},
    };
    Launch();
    for (const PercentCase& test : cases)
    {
        SCOPED_TRACE(test.pszName);
        // Each case gets a region of its own and releases it again, so no position or step carries
        // over.
        WSBProgressRegion& region = Progress();
        region.SetProgressRange(test.nLow, test.nHigh);
        test.steps(region);
        EXPECT_EQ(region.GetPercentText(), test.pszPercent);
        int nLow = 0, nHigh = 0;
        region.GetMeter()->GetRange(nLow, nHigh);
        // Asks the meter itself as well, because a high end of 200000 would be cut off if it were
        // passed on in 16 bits.
        EXPECT_EQ(nHigh, test.nHigh);
        Status().ReleaseRegion(&region);
    }
}

TEST_F(Regions, ProgressOperationsAnswerThePreviousPositionAndMinusOneWithoutAMeter)
{
    Launch();
    WSBProgressRegion& region = Progress();
    region.SetProgressRange(0, 100);
    EXPECT_EQ(region.SetProgressPos(30), 0);
    // The answer is the position before the move: 30, although the meter now stands at 40.
    EXPECT_EQ(region.ProgressOffsetPos(10), 30);
    // The region outlives its meter. Each operation then answers -1, which no position in this
    // range can be.
    region.DestroyProgressMeter();
    EXPECT_EQ(region.SetProgressPos(60), -1);
    EXPECT_EQ(region.ProgressStepIt(), -1);
    EXPECT_EQ(region.SetProgressStep(5), -1);
}

TEST_F(Regions, TwoRegionsStandSideBySideAndTheOtherMovesToTheGripWhenOneGoes)
{
    Launch();
    WSBProgressRegion& first = Progress();
    WSBProgressRegion& second = Progress();
    EXPECT_EQ(RectOf(first).right, GripEdge());
    EXPECT_LT(RectOf(second).right, RectOf(first).left);
    EXPECT_FALSE(StatusItem(CMD_TIME).IsItemVisible()); // It stood where the regions are.

    // The first region stood at the grip. Once it is gone the second takes its place there, and
    // the item for the time stays covered until that one goes too.
    ASSERT_TRUE(Status().ReleaseRegion(&first));
    EXPECT_EQ(RectOf(second).right, GripEdge());
    ASSERT_TRUE(Status().ReleaseRegion(&second));
    EXPECT_TRUE(StatusItem(CMD_TIME).IsItemVisible());
}

TEST_F(Regions, AModalRegionHidesTheItemsAndTheOtherRegionsUntilItGoes)
{
    Launch();
    WSBProgressRegion& other = Progress();
    ProgressInitData modal;
    // A modal region takes the whole width from four pixels inside the bar's left edge up to the
    // grip. It hides the other region without releasing it, so that one comes back unchanged in
    // place.
    modal.bModal = TRUE;
    WSBProgressRegion& cover = Progress(&modal);
    EXPECT_FALSE(other.IsWindowVisible());
    EXPECT_FALSE(StatusItem(CMD_PANEL).IsItemVisible());
    EXPECT_EQ(RectOf(cover).left, WindowRect(Status()).left + 4);
    EXPECT_EQ(RectOf(cover).right, GripEdge());

    ASSERT_TRUE(Status().ReleaseRegion(&cover));
    EXPECT_TRUE(other.IsWindowVisible());
    EXPECT_TRUE(StatusItem(CMD_PANEL).IsItemVisible());
}

TEST_F(Regions, TheLabelStandsBesideTheMeterOnOneLineAndAboveItOnTwo)
{
    Launch();
    WSBProgressRegion& beside = Progress();
    EXPECT_EQ(beside.GetLabelRect().right + 5, beside.GetMeterRect().left);
    EXPECT_EQ(beside.GetMeterRect().Width(), int{WSBProgressRegion::METER_WIDTH});
    // Released before the next is made, as two regions would otherwise stand side by side and
    // compete for the width.
    Status().ReleaseRegion(&beside);

    // A long label takes half the meter at most.
    ProgressInitData longLabel;
    longLabel.nTextID = IDS_LONG_LABEL;
    WSBProgressRegion& shortened = Progress(&longLabel);
    EXPECT_GT(shortened.GetLabelRect().Width(), 300);
    EXPECT_EQ(shortened.GetMeterRect().Width(), 75);
    EXPECT_EQ(shortened.GetLabelRect().right + 5, shortened.GetMeterRect().left);
    Status().ReleaseRegion(&shortened);

    // Dragging the sizing edge up by the bar's own height makes room for a second line. The region
    // is requested after that, so it is laid out for two lines from the start.
    user.Press(SizingEdge()).MoveBy(0, -WindowRect(Status()).Height()).Release();
    ASSERT_TRUE(Status().HasTwoLines());
    WSBProgressRegion& above = Progress();
    EXPECT_EQ(above.GetLabelRect().bottom + 5, above.GetMeterRect().top);
    EXPECT_EQ(above.GetLabelRect().left, above.GetMeterRect().left);
}

TEST_F(Regions, ADoubleClickOnARegionMovesTheBar)
{
    Launch();
    WSBProgressRegion& region = Progress();
    // The click lands on the region's own window near its corner, yet it must act as a double
    // click on the bar, which then leaves the bottom.
    user.DoubleClick(PointIn(region, {2, 2}));
    EXPECT_FALSE(Status().IsPositionedBottom());
}

TEST_F(Regions, APlainRegionCannotBeMadeAndLeavesNothingBehind)
{
    Launch();
    // Remembered in order to show that neither failed request puts a new window in front of the
    // bar's children.
    const HWND hFirstChild = GetWindow(Status(), GW_CHILD);
    EXPECT_EQ(Status().GetRegion(RUNTIME_CLASS(WSBRegion)), nullptr);
    EXPECT_EQ(Status().GetRegion(RUNTIME_CLASS(WSBAnimateRegion)), nullptr); // It needs its record.
    EXPECT_EQ(GetWindow(Status(), GW_CHILD), hFirstChild);
    EXPECT_FALSE(Status().HasRegions());
}

TEST_F(Regions, TheAnimationPlays)
{
    Launch();
    AnimateInitData data;
    data.nWidth = 24;
    auto* pRegion = static_cast<WSBAnimateRegion*>(
        Status().GetRegion(RUNTIME_CLASS(WSBAnimateRegion), reinterpret_cast<DWORD_PTR>(&data)));
    ASSERT_TRUE(pRegion);
    EXPECT_EQ(RectOf(*pRegion).Width(), 24);
    ASSERT_TRUE(pRegion->Open(IDR_TAVIK_BUSY_ANIMATION));
    // Stops on the first frame, and Settle lets it be painted, so that the picture taken next is a
    // fixed one to compare with.
    ASSERT_TRUE(pRegion->Seek(0));
    Settle();
    const Picture first = Picture::OfScreen(WindowRect(*pRegion->GetAnimateCtrl()));
    // Plays from frame 0; the two values of -1 stand for the last frame and for endless
    // repetition. As the animation goes on, WaitUntil cannot come too late to see a frame that
    // differs from the first.
    ASSERT_TRUE(pRegion->Play(0, static_cast<UINT>(-1), static_cast<UINT>(-1)));
    EXPECT_TRUE(WaitUntil([&] { return !(Picture::OfScreen(WindowRect(*pRegion->GetAnimateCtrl())) == first); }));
    EXPECT_TRUE(pRegion->Stop());
}
