/*
 * Checks how the cell bar reads, limits and writes its profile entries, and how its properties
 * dialog and page change them. The tests put values in with Store before Open, because the bar
 * reads its entries while the host loads. The dialog tests run the modal call through Start, so
 * that the test body can go on to find the window and click in it. After OK they compare the live
 * bar, the stored entries and the window rectangles with sizes measured beforehand.
 */
#include "CellBarTest.h"

namespace
{

class CellBarSettings : public CellBarTest
{
protected:
    CSize WorkArea() const
    {
        // SPI_GETWORKAREA gives the primary monitor without the taskbar and docked desktop
        // toolbars.
        CRect workArea;
        ::SystemParametersInfo(SPI_GETWORKAREA, 0, &workArea, 0);
        return workArea.Size();
    }

    /// Opens the properties as the host's command does, and finds the dialog.
    HWND OpenProperties()
    {
        // The call is modal, so it runs through Start; calling it directly would block the test
        // until the dialog closed. The title looked for ends in the name that the fixture gives
        // the bar.
        Start([&] { bar->OnEditProperties(); });
        return FindWindowTitled("Properties of Colours");
    }

    bool IsChecked(HWND hDialog, UINT nID) const { return ::IsDlgButtonChecked(hDialog, nID) == BST_CHECKED; }
};

/// A bar whose grid cannot be made.
class GridlessBar : public WTavikCellBar
{
public:
    // Reports failure without making a window, which sends Create down its failure path.
    BOOL CreateGridPicker() override { return FALSE; }
};

TEST_F(CellBarSettings, StoredValuesAreKeptWithinWhatTheBarCanShow)
{
    const CSize screen = WorkArea();
    // Apart from the screen size, these values lie outside what the bar accepts or are expected to
    // be scaled. The stored screen is twice as large as the present one, so a position has to be
    // halved: 600 becomes 300, while -20 is held at 0.
    const std::pair<const char*, int> stored[] = {
        {"FloatRows", 250},
        {"FloatCols", -3},
        {"XFloatPos", -20},
        {"YFloatPos", 600},
        {"ScreenWidth", 2 * screen.cx},
        {"ScreenHeight", 2 * screen.cy},
        {"RowsColsDocked", 0},
        {"DockPosition", 9},
        {"OSPCelStartIndex", 500},
        {"CellBarStyle", 0},
    };
    for (const auto& [pszKey, nValue] : stored)
        Store(pszKey, nValue);
    Open();
    // CSize holds columns first, then rows: -3 columns are raised to 0 and 250 rows are cut to
    // 100.
    EXPECT_EQ(bar->GetFloatSize(), CSize(0, 100));
    EXPECT_EQ(bar->GetFloatPosition(), CPoint(0, 300));
    EXPECT_EQ(bar->GetNbDockedRowsCols(), 1);
    EXPECT_EQ(bar->GetDockPos(), DOCKPOS_BOTTOM);
    // The stored index 500 ends at 59, the last of the 60 cells, and the strip is scrolled so that
    // this cell is also the last one in view.
    EXPECT_EQ(bar->GetSelectedCellIndex(), CELL_COUNT - 1);
    EXPECT_EQ(bar->GetMaxIndex(), CELL_COUNT - 1);
    EXPECT_EQ(bar->GetScrollButtonStyle(), CBS_SCROLL_APART);
}

TEST_F(CellBarSettings, AFloatingBarAlwaysHasASideToGoBackTo)
{
    // With both entries floating there is no stored side to return to, so the double click on the
    // caption below has to fall back to the bottom.
    Store("DockPosition", DOCKPOS_FLOATING);
    Store("PreviousDockPos", DOCKPOS_FLOATING);
    Store("XFloatPos", 300);
    Store("YFloatPos", 250);
    // The stored style replaces the default as a whole. GPS_FIXED_CELL is not among its bits, so
    // the fixed cell must be gone.
    Store("GridPickerStyle", GPS_ALTERNATE_LOOK | GPS_RIGHT_BUTTON);
    Store("ShowOnScreenPalette", 1);
    Open();
    ASSERT_TRUE(bar->IsFloating());
    EXPECT_TRUE(bar->GetFloatingFrame()->IsWindowVisible());
    EXPECT_EQ(WindowRect(bar->GetFloatingFrame()).TopLeft(), CPoint(300, 250));
    EXPECT_TRUE(bar->GetAlternateLook());
    EXPECT_TRUE(bar->GetRBSpecialBehavior());
    EXPECT_FALSE(bar->FixedCellShown());

    user.DoubleClick(CaptionOf(bar->GetFloatingFrame()));
    EXPECT_EQ(bar->GetDockPos(), DOCKPOS_BOTTOM);
}

TEST_F(CellBarSettings, AFloatingBarWithoutLinesStoredStillShowsCells)
{
    // One round has columns but no rows, the other rows but no columns. In both the grid must
    // still be at least one cell wide and high.
    for (const CSize stored : {CSize(5, 0), CSize(0, 3)})
    {
        // All three entries are written again in each round, so what the round before left in them
        // does not count.
        Store("DockPosition", DOCKPOS_FLOATING);
        Store("FloatCols", stored.cx);
        Store("FloatRows", stored.cy);
        Open();
        ASSERT_TRUE(bar->IsFloating());
        const CSize grid = WindowRect(*bar->GetGridPicker()).Size();
        EXPECT_GE(grid.cx, bar->GetCellWidth()) << stored.cx << " x " << stored.cy;
        EXPECT_GE(grid.cy, bar->GetCellHeight()) << stored.cx << " x " << stored.cy;
        // The host has to be closed before the next round stores its values and launches it again.
        Quit();
    }
}

TEST_F(CellBarSettings, CreatingFailsWhenTheGridCannotBeMade)
{
    // The host is opened for its frame, which the second bar needs as its parent.
    Open();
    GridlessBar gridless;
    EXPECT_FALSE(gridless.Create("Other", "Other", 0, frame, 1, frame));
    // A failed Create must leave neither the bar's own window nor that of its holder behind.
    EXPECT_FALSE(gridless.m_hWnd);
    EXPECT_FALSE(gridless.GetHolder().m_hWnd);
}

TEST_F(CellBarSettings, ThePropertiesShowTheBarAndWriteWhatOkApplies)
{
    Open();
    // Both sizes are taken before the dialog changes them, as the checks after OK are relative to
    // them.
    const int nCell = bar->GetCellWidth();
    const int nHeight = WindowRect(bar->GetHolder()).Height();
    HWND hDialog = OpenProperties();
    ASSERT_TRUE(hDialog);
    EXPECT_TRUE(IsChecked(hDialog, IDC_CELLBAR_NORMAL_LOOK));
    EXPECT_TRUE(IsChecked(hDialog, IDC_CELLBAR_FIXED_CELL));
    EXPECT_FALSE(IsChecked(hDialog, IDC_CELLBAR_LARGE_SWATCHES));
    EXPECT_TRUE(IsChecked(hDialog, IDC_CELLBAR_RIGHT_MENU));
    // The note belongs to the outline choice: it is hidden while the menu is chosen and appears
    // with the click, before OK applies anything.
    EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(hDialog, IDC_CELLBAR_RIGHT_OUTLINE_NOTE)));
    user.Click(CentreOf(ControlOf(hDialog, IDC_CELLBAR_RIGHT_OUTLINE)));
    EXPECT_TRUE(::IsWindowVisible(::GetDlgItem(hDialog, IDC_CELLBAR_RIGHT_OUTLINE_NOTE)));
    user.Click(CentreOf(ControlOf(hDialog, IDC_CELLBAR_LARGE_SWATCHES)));
    user.Click(CentreOf(ControlOf(hDialog, IDOK)));
    ASSERT_FALSE(IsInModalLoop());

    EXPECT_EQ(bar->GetCellWidth(), 2 * nCell);
    // One line is docked, so doubling the cells adds one old cell to the height. With cells of 16
    // the holder grows by 16.
    EXPECT_EQ(WindowRect(bar->GetHolder()).Height(), nHeight + nCell) << "the frame gives the bar its new room";
    EXPECT_TRUE(bar->GetRBSpecialBehavior());
    EXPECT_EQ(Stored("RowsColsDocked"), 1);
    EXPECT_EQ(Stored("Large Swatches"), 1);
    EXPECT_EQ(Stored("GridPickerStyle"), static_cast<int>(bar->GetGridStyle()));

    // The stored entries, not the bar, are what the dialog shows from now on.
    Store("GridPickerStyle", 0);
    hDialog = OpenProperties();
    // The bar still has its fixed cell here; the unchecked box comes from the 0 just stored.
    EXPECT_FALSE(IsChecked(hDialog, IDC_CELLBAR_FIXED_CELL));
    EXPECT_TRUE(IsChecked(hDialog, IDC_CELLBAR_LARGE_SWATCHES));
    const HWND hLines = ControlOf(hDialog, IDC_CELLBAR_DOCKED_LINES);
    const CRect lines = WindowRect(hLines);
    // This point lies inside the right edge and near the top of the control, where the upper arrow
    // is.
    user.Click(CPoint(lines.right - 5, lines.top + 4));
    EXPECT_EQ(TextOf(hLines), "2") << "the upper arrow steps the number";
    // One Backspace is enough because the text is the single digit 2. The field then holds 9,
    // which is cut to 7 on OK.
    user.Click(CentreOf(hLines)).Key(VK_END).Key(VK_BACK).Type("9");
    user.Click(CentreOf(ControlOf(hDialog, IDOK)));
    EXPECT_EQ(bar->GetNbDockedRowsCols(), 7) << "the number is kept within its range";
    EXPECT_EQ(Stored("GridPickerStyle") & GPS_FIXED_CELL, 0);
}

TEST_F(CellBarSettings, AFloatingFrameFitsItsLargerCellsAndStaysOnTheScreen)
{
    CRect screen;
    ::SystemParametersInfo(SPI_GETWORKAREA, 0, &screen, 0);
    // Ten normal cells fit where the frame was left, ten large ones do not.
    const std::pair<const char*, int> stored[] = {{"DockPosition", DOCKPOS_FLOATING},
                                                  {"PreviousDockPos", DOCKPOS_BOTTOM},
                                                  {"FloatCols", 10},
                                                  {"FloatRows", 2},
                                                  {"XFloatPos", screen.right - 300},
                                                  {"YFloatPos", 100}};
    for (const auto& [pszKey, nValue] : stored)
        Store(pszKey, nValue);
    Open();
    ASSERT_TRUE(bar->IsFloating());
    // Measured while the cells are still normal, since the expected grid below is given in old
    // cells.
    const int nCell = bar->GetCellWidth();

    const HWND hDialog = OpenProperties();
    ASSERT_TRUE(hDialog);
    user.Click(CentreOf(ControlOf(hDialog, IDC_CELLBAR_LARGE_SWATCHES)));
    user.Click(CentreOf(ControlOf(hDialog, IDOK)));
    ASSERT_FALSE(IsInModalLoop());

    const CRect frameRect = WindowRect(bar->GetFloatingFrame());
    // Ten columns and two rows of doubled cells: with cells of 16 the grid must measure 320 by 64.
    EXPECT_EQ(WindowRect(*bar->GetGridPicker()).Size(), CSize(10 * 2 * nCell, 2 * 2 * nCell)) << "all the lines show";
    EXPECT_EQ(ClientOnScreen(bar->GetFloatingFrame()), WindowRect(*bar)) << "the frame fits the bar";
    EXPECT_LE(frameRect.right, screen.right) << "the grown frame is moved back onto the screen";
    // The position the bar reports must follow the correction, not remain the one that was loaded.
    EXPECT_EQ(bar->GetFloatPosition(), frameRect.TopLeft());
}

TEST_F(CellBarSettings, ThePageAppliesItsSettingsWithTheSheet)
{
    Open();
    // The page is given the bar directly and sits in a sheet of the test's own, so it has to work
    // without the bar's own command.
    WCellBarProp page(nullptr, bar.get());
    CPropertySheet sheet("Options", frame);
    sheet.AddPage(&page);
    Start([&] { sheet.DoModal(); });
    const HWND hSheet = FindWindowTitled("Options");
    ASSERT_TRUE(hSheet);
    // The box starts out checked, so this click clears it and thereby asks for the alternate look.
    user.Click(CentreOf(ControlOf(hSheet, IDC_CELLBAR_NORMAL_LOOK)));
    user.Click(CentreOf(ControlOf(hSheet, "OK")));
    ASSERT_FALSE(IsInModalLoop());
    EXPECT_TRUE(bar->GetAlternateLook());
    // Only this one bit is compared; the other style bits may have any value.
    EXPECT_EQ(Stored("GridPickerStyle") & GPS_ALTERNATE_LOOK, static_cast<int>(GPS_ALTERNATE_LOOK));
}

} // namespace
