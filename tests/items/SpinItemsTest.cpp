// Spins, stacked spins, the multi-spin grid and the cell combo on a toolbar.

#include "Items.h"

#include <tvkctl/units/Units.h>

using testing::Contains;
using testing::ElementsAre;

namespace
{
CPoint UpArrowOf(const WSpinBase& spin)
{
    return WindowRect(spin).TopLeft() + spin.GetSpinner()->GetUpperRect().CenterPoint();
}
} // namespace

TEST_F(Items, ASpinTakesATypedValueOnReturnAndRestoresItOnEscapeOrWhenItIsNoValue)
{
    SizeSpin& spin = ItemOf<SizeSpin>(CMD_SIZE);
    const struct
    {
        const char* pszTyped;
        UINT nKey;
        const char* pszShown;
    } cases[] = {{"3", VK_RETURN, "3 in"},
                 {"x", VK_RETURN, "1 in"},
                 {"11", VK_RETURN, "1 in"},
                 {"4", VK_ESCAPE, "1 in"},
                 {"5.08cm", VK_RETURN, "2 in"}};
    for (const auto& [pszTyped, nKey, pszShown] : cases)
    {
        spin.SetValue(1);
        Frame().controlCommands.clear();
        TypeOver(spin, pszTyped);
        user.Key(nKey);
        EXPECT_EQ(TextOf(spin), pszShown) << pszTyped;
        const bool bChanged = std::string(pszShown) != "1 in";
        EXPECT_EQ(std::ranges::count(Frame().CodesFrom(CMD_SIZE), SCN_CHANGED), bChanged ? 1 : 0) << pszTyped;
        EXPECT_NE(::GetFocus(), spin.m_hWnd) << pszTyped;
    }
}

TEST_F(Items, ASpinsArrowsSpinAndDragTheItemOnlyInCustomiseMode)
{
    SizeSpin& spin = ItemOf<SizeSpin>(CMD_SIZE);
    const CRect before = RectOf(CMD_SIZE);
    user.Click(UpArrowOf(spin));
    EXPECT_DOUBLE_EQ(spin.GetValue(), 1.5);
    EXPECT_EQ(RectOf(CMD_SIZE), before);
    EXPECT_EQ(spin.GetMinimumLength(), spin.GetScrollWidth());

    user.Hold(VK_MENU).Drag(UpArrowOf(spin), RectOf(CMD_NEW).TopLeft() + CSize(2, 4)).LetGo(VK_MENU);
    EXPECT_THAT(ItemsOf("Controls"), ElementsAre(CMD_SIZE, CMD_NEW, CMD_ZOOM, CMD_NAME, CMD_LEVEL));
    EXPECT_DOUBLE_EQ(ItemOf<SizeSpin>(CMD_SIZE).GetValue(), 1);
}

TEST_F(Items, StackedSpinsOverlapAndTellTheBarWhichOfThemChanged)
{
    PositionSpins& item = ItemOf<PositionSpins>(CMD_POSITION);
    WTBUnitSpin& upper = *item.GetSpinCtrl(WTBStackedSpinCtrl::UPPER);
    WTBUnitSpin& lower = *item.GetSpinCtrl(WTBStackedSpinCtrl::LOWER);
    EXPECT_EQ(WindowRect(upper).Height(), int{WTBStackedSpinCtrl::SHORT_SPIN_HEIGHT});
    EXPECT_EQ(WindowRect(lower).top, WindowRect(upper).bottom - 2);
    EXPECT_GT(WindowRect(upper).left, WindowRect(item).left);

    for (const auto& [pSpin, nID] : {std::pair{&upper, 1u}, {&lower, 2u}})
    {
        Frame().controlCommands.clear();
        TypeOver(*pSpin, "7");
        user.Key(VK_RETURN);
        ASSERT_TRUE(WaitUntil([&] { return !Frame().CodesFrom(nID).empty(); }));
        EXPECT_THAT(Frame().CodesFrom(nID), ElementsAre(SCN_KEYSTROKE, SCN_CHANGED));
        EXPECT_EQ(Frame().controlCommands.back().hWnd, item.m_hWnd);
    }
    EXPECT_THAT(item.changed, ElementsAre(1u, 2u));

    user.MoveTo(CentreOf(upper));
    EXPECT_EQ(::GetWindow(item.m_hWnd, GW_CHILD), upper.m_hWnd);
    user.MoveTo(CentreOf(lower));
    EXPECT_EQ(::GetWindow(item.m_hWnd, GW_CHILD), lower.m_hWnd);
}

TEST_F(Items, AStackedItemWithoutALowerSpinHasOneTallSpin)
{
    PositionSpins& item = ItemOf<PositionSpins>(CMD_ANGLE);
    EXPECT_EQ(item.GetSpinCtrl(WTBStackedSpinCtrl::LOWER), nullptr);
    WTBUnitSpin& spin = *item.GetSpinCtrl(WTBStackedSpinCtrl::UPPER);
    EXPECT_EQ(WindowRect(spin).Height(), int{WTBStackedSpinCtrl::TALL_SPIN_HEIGHT});
    EXPECT_TRUE(spin.IsSpinVertical());
}

TEST_F(Items, LettingGoOfAToolbarSpinsArrowGivesTheKeyboardBack)
{
    WTBUnitSpin& spin = *ItemOf<PositionSpins>(CMD_ANGLE).GetSpinCtrl(WTBStackedSpinCtrl::UPPER);
    user.Click(UpArrowOf(spin));
    EXPECT_DOUBLE_EQ(spin.GetValue(), 51);
    EXPECT_EQ(::GetFocus(), frame->m_hWnd);
}

TEST_F(Items, TabGoesThroughTheValuesOfAGridBeforeItLeavesIt)
{
    ExtentGrid& grid = ItemOf<ExtentGrid>(CMD_EXTENT);
    ASSERT_TRUE(WTavikToolBar::SetWindowItemFocus(CMD_EXTENT, frame));
    Settle();
    for (UINT n = 1; n <= 3; ++n)
    {
        EXPECT_EQ(::GetFocus(), grid.GetSpinCtrl(n)->m_hWnd) << n;
        user.Key(VK_TAB);
    }
    EXPECT_FALSE(grid.ItemHasFocus());

    ASSERT_TRUE(WTavikToolBar::SetWindowItemFocus(CMD_EXTENT, frame));
    Settle();
    user.Type("7").Key(VK_RETURN);
    WMultiSpinData data;
    grid.GetDataSource()->GetSpinData(1, &data);
    EXPECT_DOUBLE_EQ(data.dValue, 7);
    EXPECT_EQ(grid.GetSpinCtrl(1)->GetWindowText(), "7");

    ASSERT_TRUE(WTavikToolBar::SetWindowItemFocus(CMD_EXTENT, frame));
    Settle();
    user.Type("9").Key(VK_ESCAPE);
    grid.GetDataSource()->GetSpinData(1, &data);
    EXPECT_DOUBLE_EQ(data.dValue, 7);
    EXPECT_EQ(grid.GetSpinCtrl(1)->GetWindowText(), "7");
}

TEST_F(Items, EachCellOfAGridHasItsOwnTip)
{
    ExtentGrid& grid = ItemOf<ExtentGrid>(CMD_EXTENT);
    const auto hit = [&](int nColumn) {
        CRect rect;
        return grid.OnTBHitTest(PointIn(grid, grid.GetCellRect(nColumn, 0).CenterPoint()), &rect);
    };
    EXPECT_EQ(hit(1), 2);
    EXPECT_EQ(hit(3), WORD{WTBMultiSpinCtrlWnd::UNIT_TIP});
    EXPECT_EQ(hit(4), TB_NO_HIT_CODE);
    CString strTip;
    grid.GetToolTipText(strTip, 2);
    EXPECT_EQ(strTip, "Height");
    grid.GetToolTipText(strTip, WTBMultiSpinCtrlWnd::UNIT_TIP);
    EXPECT_EQ(strTip, "Unit");
}

TEST_F(Items, ACellComboCountsItsButtonBesideTheHostsSize)
{
    ColourCombo& combo = ItemOf<ColourCombo>(CMD_COLOUR);
    int cxHorz = 0, cyHorz = 0, cxVert = 0, cyVert = 0;
    combo.GetDefaultDimensions(cxHorz, cyHorz, cxVert, cyVert);
    EXPECT_EQ(cxHorz, 30);
    EXPECT_EQ(WindowRect(combo).Width(), 30 + GetSystemMetrics(SM_CXVSCROLL));
    combo.SetDefaultDimensions(WTavikToolBarItem::KEEP_SIZE, WTavikToolBarItem::KEEP_SIZE, 40,
                               WTavikToolBarItem::KEEP_SIZE);
    combo.GetDefaultDimensions(cxHorz, cyHorz, cxVert, cyVert);
    EXPECT_EQ(cxHorz, 30);
}

TEST_F(Items, AColourChosenInACellComboReachesItsItem)
{
    ColourCombo& combo = ItemOf<ColourCombo>(CMD_COLOUR);
    user.Click(CentreOf(combo));
    ASSERT_TRUE(WaitUntil([&] { return combo.GetDroppedState(); }));
    WGridPickerCtrl& grid = combo.GetGrid();
    user.Click(PointIn(grid, grid.GetCellRect(2).CenterPoint()));
    EXPECT_EQ(combo.GetCurSel(), 2);
    EXPECT_EQ(combo.counts.nOk, 1);

    user.Click(CentreOf(combo));
    ASSERT_TRUE(WaitUntil([&] { return combo.GetDroppedState(); }));
    user.Key(VK_ESCAPE);
    EXPECT_EQ(combo.counts.nCancel, 1);
    EXPECT_EQ(combo.GetCurSel(), 2);
}
