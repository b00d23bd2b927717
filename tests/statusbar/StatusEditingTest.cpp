#include "StatusBarHost.h"

using testing::ElementsAre;

namespace
{
constexpr UINT GAP = TB_SPACER_ID;

class StatusEditing : public StatusBarHost
{
protected:
    void SetUp() override
    {
        Launch();
        WTavikToolBar::SetCustomizeMode(TRUE);
    }
    void TearDown() override
    {
        WTavikToolBar::SetCustomizeMode(FALSE);
        StatusBarHost::TearDown();
    }
};
} // namespace

TEST_F(StatusEditing, AnItemDraggedToTheOtherGroupLandsWhereItWasDropped)
{
    // Between the clock and Num Lock: the right group's array runs from right to left.
    const CPoint between((StatusRectOf(CMD_TIME).left + StatusRectOf(CMD_NUM).right) / 2,
                         StatusRectOf(CMD_NUM).CenterPoint().y);
    user.Drag(CentreOf(StatusRectOf(CMD_PANEL)), between);
    EXPECT_THAT(GroupOf(1), ElementsAre(CMD_TIME, GAP, CMD_PANEL, GAP, CMD_NUM, CMD_CAPS));
    EXPECT_THAT(GroupOf(2), ElementsAre(CMD_WIDE));
}

TEST_F(StatusEditing, AnItemOfARightGroupIsSizedByItsLeftEdge)
{
    user.Click(CentreOf(StatusRectOf(CMD_NUM)));
    const CRect before = StatusRectOf(CMD_NUM);
    // The right edge does nothing.
    user.Press({before.right - 2, before.CenterPoint().y}).MoveBy(25, 0).Release();
    EXPECT_EQ(StatusRectOf(CMD_NUM).Width(), before.Width());

    // The edge goes where the pointer is let go.
    user.Press({before.left + 1, before.CenterPoint().y}).MoveBy(-25, 0).Release();
    EXPECT_EQ(StatusRectOf(CMD_NUM).left, before.left + 1 - 25);
    EXPECT_EQ(StatusRectOf(CMD_NUM).right, before.right);
}

TEST_F(StatusEditing, ShiftingAnItemAddsOrRemovesASpacerOnTheScreensSide)
{
    WTavikToolBarItem* pNum = &StatusItem(CMD_NUM);
    Status().ShiftItem(TRUE, pNum); // To the right: a spacer between it and Caps Lock on its left.
    EXPECT_THAT(GroupOf(1), ElementsAre(CMD_TIME, CMD_NUM, GAP, CMD_CAPS));
    Status().ShiftItem(FALSE, pNum);
    EXPECT_THAT(GroupOf(1), ElementsAre(CMD_TIME, CMD_NUM, CMD_CAPS));
    Status().ShiftItem(FALSE, pNum); // To the left: a spacer between it and the clock on its right.
    EXPECT_THAT(GroupOf(1), ElementsAre(CMD_TIME, GAP, CMD_NUM, CMD_CAPS));

    WTavikToolBarItem* pPanel = &StatusItem(CMD_PANEL);
    Status().ShiftItem(FALSE, pPanel);
    EXPECT_THAT(GroupOf(2), ElementsAre(CMD_PANEL, GAP, CMD_WIDE));
}

TEST_F(StatusEditing, AnItemDraggedOffTheBarIsRemoved)
{
    user.Drag(CentreOf(StatusRectOf(CMD_CAPS)), CentreOf(frame));
    EXPECT_THAT(GroupOf(1), ElementsAre(CMD_TIME, CMD_NUM));
}

TEST_F(StatusEditing, ItemsMoveBetweenTheStatusBarAndAToolbar)
{
    user.Drag(CentreOf(StatusRectOf(CMD_CAPS)), ButtonOf(CMD_NEW) - CSize(6, 0));
    EXPECT_THAT(ItemsOf("Standard").front(), CMD_CAPS);
    EXPECT_THAT(GroupOf(1), ElementsAre(CMD_TIME, CMD_NUM));

    user.Drag(ButtonOf(CMD_PASTE), {StatusRectOf(CMD_PANEL).left + 1, StatusRectOf(CMD_PANEL).CenterPoint().y});
    EXPECT_THAT(GroupOf(2), ElementsAre(CMD_PASTE, CMD_PANEL, CMD_WIDE));
    EXPECT_TRUE(StatusItem(CMD_PASTE).IsItemVisible());
}
