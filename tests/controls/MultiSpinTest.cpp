// The multi-spin grid: its model, its cells and the arrows that step them.

#include "rig/UiTest.h"

#include <tvkctl/units/Units.h>
#include <tvkui/controls/MultiSpin.h>
#include <tvkui/core/UiData.h>

using testing::ElementsAre;

namespace
{
constexpr int kGridID = 41;
constexpr int kUnits[] = {UNIT_INCHES, UNIT_CENTIMETRES, UNIT_MILLIMETRES};

/// A view that counts what it hears.
class Listener : public WLinkCtrlDataView
{
public:
    using WLinkCtrlDataView::WLinkCtrlDataView;
    // Keeps each hint, so a test can tell both how often and for what reason the view was told.
    BOOL UpdateView(DWORD dwHint) override
    {
        hints.push_back(dwHint);
        return TRUE;
    }
    std::vector<DWORD> hints;
};

/// Three values, from 1 to 3 inches, between 0 and 20 inches in halves.
class SizeGrid : public WMultiSpinCtrlWnd
{
public:
    std::vector<UINT> changed;

    void InitializeSpinCtrl(UINT nRow) override
    {
        // The row number, counted from 1, is also the starting value, which gives 1, 2 and 3
        // inches.
        GetSpinCtrl(nRow)->Initialize(0, 20, 0.5, kUnits, 3, nRow, UNIT_INCHES, 0, 0);
    }
    BOOL OnSCNChanged(UINT nRow) override
    {
        changed.push_back(nRow);
        return TRUE;
    }

    // The window class has to be registered before CreateEx can use it. The style is set before
    // the columns are added because it decides which there are: with a common unit the arrows are
    // in column 4, without one in column 3. Returns FALSE if the window cannot be made.
    BOOL Build(CWnd& parent, DWORD dwStyle)
    {
        WCtrlContainerList::Register();
        SetStyle(dwStyle);
        if (!CreateEx(WS_EX_CLIENTEDGE, WC_CTRLCONTAINERLIST, "", WS_CHILD | WS_VISIBLE | CCLS_COLLINES,
                      CRect(20, 20, 260, 44), &parent, kGridID))
            return FALSE;
        AddColumns();
        LayoutCols(CCL_LAYOUT_FIT);
        return TRUE;
    }
};

class MultiSpin : public UiTest
{
protected:
    MultiSpin()
    {
        // The library is initialised before the first window is made.
        TVKUIInit({});
        parent.CreateEx(0, AfxRegisterWndClass(0, nullptr, GetSysColorBrush(COLOR_BTNFACE)), "", WS_POPUP,
                        CRect(100, 100, 500, 300), nullptr, 0);
    }

    void Build(DWORD dwStyle = WMultiSpinCtrlWnd::MSS_COMMON_UNIT)
    {
        ASSERT_TRUE(grid.Build(parent, dwStyle));
        Show(parent);
    }

    // Columns count from 0 but values from 1, so Cell(0) shows value 1.
    CPoint Cell(int nColumn) const { return PointIn(grid, grid.GetCellRect(nColumn, 0).CenterPoint()); }
    CString CellText(UINT n) const { return grid.GetSpinCtrl(n)->GetWindowText(); }
    // The result of the read is not checked; a row outside the model would give back the default
    // data.
    WMultiSpinData Row(UINT nRow) const
    {
        WMultiSpinData data;
        grid.GetDataSource()->GetSpinData(nRow, &data);
        return data;
    }

    CWnd parent;
    SizeGrid grid;
};
} // namespace

// With a common unit on, storing 5 mm in row 2 turns the whole source to millimetres, so the 1
// inch in row 1 reads as 25.4. Row 2 keeps the number it was given.
TEST(MultiSpinData, AValueInAnotherUnitMakesItCommonAndConvertsTheOthers)
{
    WMultiSpinCtrlDataSrc source(3);
    source.SetCommonUnit(TRUE, UNIT_INCHES);
    const WMultiSpinData one{1, UNIT_INCHES};
    source.SetSpinData(1, &one);
    const WMultiSpinData five{5.0, UNIT_MILLIMETRES};
    ASSERT_TRUE(source.SetSpinData(2, &five));

    WMultiSpinData data;
    ASSERT_TRUE(source.GetSpinData(1, &data));
    EXPECT_EQ(data.nUnit, UNIT_MILLIMETRES);
    EXPECT_DOUBLE_EQ(data.dValue, 25.4);
    ASSERT_TRUE(source.GetSpinData(2, &data));
    EXPECT_DOUBLE_EQ(data.dValue, 5.0);

    const WMultiSpinData untouched{7, 7};
    // Rows run from 1 to 3, so 0 and 4 are the nearest bad ones. A failed read must leave the
    // caller's data as it was, which the odd unit 7 shows.
    for (const UINT nRow : {0u, 4u})
    {
        data = untouched;
        EXPECT_FALSE(source.GetSpinData(nRow, &data));
        EXPECT_FALSE(source.SetSpinData(nRow, &five));
        EXPECT_EQ(data.nUnit, 7);
    }

    // Without a common unit a row can change alone: row 3 takes points, while row 2 keeps both its
    // value and its old unit.
    source.SetCommonUnit(FALSE, 0);
    const WMultiSpinData points{12, UNIT_POINTS};
    source.SetSpinData(3, &points);
    source.GetSpinData(3, &data);
    EXPECT_EQ(data.nUnit, UNIT_POINTS);
    source.GetSpinData(2, &data);
    EXPECT_DOUBLE_EQ(data.dValue, 5.0);
    EXPECT_NE(data.nUnit, UNIT_POINTS);
}

TEST_F(MultiSpin, AValueTypedInACellReachesTheModelAndEveryOtherViewOnce)
{
    Build();
    Listener listener(grid.GetDataSource());
    // The unit is common to all cells, so the text is the bare number.
    EXPECT_EQ(CellText(2), "2");

    user.Click(Cell(0)).Type("4").Key(VK_RETURN);
    EXPECT_DOUBLE_EQ(Row(1).dValue, 4);
    // Exactly one hint: the change must not come back to the views a second time through the
    // grid's own update.
    EXPECT_THAT(listener.hints, ElementsAre(MSH_VALUE));
    EXPECT_THAT(grid.changed, ElementsAre(1u));
    EXPECT_DOUBLE_EQ(grid.GetSpinCtrl(1)->GetValue(), 4);
    EXPECT_DOUBLE_EQ(grid.GetSpinCtrl(2)->GetValue(), 2);
}

TEST_F(MultiSpin, ChoosingAUnitInOneCellConvertsThemAll)
{
    Build();
    user.RightClick(Cell(1));
    ASSERT_TRUE(WaitUntil([] { return OpenMenu() != nullptr; }));
    user.Click(MenuEntry("Millimetres"));
    EXPECT_EQ(Row(3).nUnit, UNIT_MILLIMETRES);
    // 3 inches are 76.2 mm. The menu was opened on the second value, so this shows that the others
    // are converted too.
    EXPECT_DOUBLE_EQ(Row(3).dValue, 76.2);
    EXPECT_EQ(CellText(1), "25.4");
    EXPECT_EQ(grid.GetSpinCtrl(3)->GetUnit(), UNIT_MILLIMETRES);
    EXPECT_GT(grid.GetColumn(3)->GetMinWidth(), 0);
}

TEST_F(MultiSpin, TheArrowsStepTheCellLastEdited)
{
    Build();
    // Escape ends the edit without changing the value, but the cell remains the one that the
    // arrows act on.
    user.Click(Cell(1)).Key(VK_ESCAPE);
    const CRect arrows = ClientOnScreen(grid, grid.GetCellRect(4, 0));
    // Three pixels from the top or bottom edge is well inside the upper or lower arrow.
    user.Click(CPoint(arrows.CenterPoint().x, arrows.top + 3));
    EXPECT_DOUBLE_EQ(Row(2).dValue, 2.5);
    user.Click(CPoint(arrows.CenterPoint().x, arrows.bottom - 3))
        .Click(CPoint(arrows.CenterPoint().x, arrows.bottom - 3));
    // Each click moves by the step of 0.5: up from 2 to 2.5, then twice down to 1.5.
    EXPECT_DOUBLE_EQ(Row(2).dValue, 1.5);
    EXPECT_DOUBLE_EQ(Row(1).dValue, 1);
}

TEST_F(MultiSpin, WithoutACommonUnitEachValueShowsItsOwnAndTheArrowsFollowTheLast)
{
    Build(0);
    // Three values and the arrows; the column for the shared unit is missing, so the arrows move
    // up to column 3.
    EXPECT_EQ(grid.GetColumnCount(), 4);
    EXPECT_TRUE(grid.GetColumn(3)->IsKindOf(RUNTIME_CLASS(WSpinnerCol)));
    EXPECT_EQ(CellText(1), "1 in");
    // Values are numbered 1 to 3, so the arrow column has no spin control, and neither has 0.
    EXPECT_EQ(grid.GetSpinCtrl(4), nullptr);
    EXPECT_EQ(grid.GetSpinCtrl(0), nullptr);
}
