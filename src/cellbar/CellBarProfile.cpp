// The cell bar's arrangement in the profile.

#include <tvkui/cellbar/CellBar.h>

#include "cellbar/CellBarGeometry.h"

#include <tvkui/core/Profile.h>

#include <algorithm>
#include <optional>

namespace
{

// Loading and saving share these names. A renamed key no longer finds the value already stored
// under the old one.
constexpr char KEY_ROWS_COLS_DOCKED[] = "RowsColsDocked";
constexpr char KEY_FLOAT_ROWS[] = "FloatRows";
constexpr char KEY_FLOAT_COLS[] = "FloatCols";
constexpr char KEY_FLOAT_SCROLL_BAR[] = "FloatScrollBar";
constexpr char KEY_X_FLOAT_POS[] = "XFloatPos";
constexpr char KEY_Y_FLOAT_POS[] = "YFloatPos";
constexpr char KEY_SCREEN_WIDTH[] = "ScreenWidth";
constexpr char KEY_SCREEN_HEIGHT[] = "ScreenHeight";
constexpr char KEY_LARGE_SWATCHES[] = "Large Swatches";
constexpr char KEY_DOCK_POSITION[] = "DockPosition";
constexpr char KEY_PREVIOUS_DOCK_POS[] = "PreviousDockPos";
constexpr char KEY_START_INDEX[] = "OSPCelStartIndex";
constexpr char KEY_GRID_PICKER_STYLE[] = "GridPickerStyle";
constexpr char KEY_CELL_BAR_STYLE[] = "CellBarStyle";
constexpr char KEY_SHOW[] = "ShowOnScreenPalette";

// Gives nothing when the system call fails: loading then leaves the floating position unscaled,
// and saving stores a default size.
std::optional<CSize> WorkAreaSize()
{
    CRect workArea;
    if (!::SystemParametersInfo(SPI_GETWORKAREA, 0, &workArea, 0))
        return std::nullopt;
    return workArea.Size();
}

// Guards the casts to DockPos below, since a number from the profile can be anything.
bool IsPlace(int nValue)
{
    return nValue >= DOCKPOS_FLOATING && nValue <= DOCKPOS_RIGHT;
}

// Holds a reference to the section's name, not a copy, so the string must outlive the object. Both
// users pass the bar's own member.
class Section
{
public:
    explicit Section(const CString& strSection) : m_strSection(strSection) {}

    int Get(const char* pszKey, int nDefault) const { return TVKUIGetProfileInt(m_strSection, pszKey, nDefault); }
    void Put(const char* pszKey, int nValue) const { TVKUIWriteProfileInt(m_strSection, pszKey, nValue); }

private:
    const CString& m_strSection;
};

} // namespace

// Most reads pass the bar's present value as the default, so a missing key changes nothing. Large
// swatches default to off, the bar to shown, and the saved screen size to 0 by 0.
BOOL WTavikCellBar::LoadTavikCellBar()
{
    const Section section(m_strSection);
    // A bar has at least one docked row or column, so a stored 0 or -3 becomes 1. The floating
    // counts below may be 0, but not more than MAX_FLOAT_LINES.
    m_nDockedRowsCols = std::max(1, section.Get(KEY_ROWS_COLS_DOCKED, m_nDockedRowsCols));
    m_nFloatRows = std::clamp(section.Get(KEY_FLOAT_ROWS, m_nFloatRows), 0, MAX_FLOAT_LINES);
    m_nFloatCols = std::clamp(section.Get(KEY_FLOAT_COLS, m_nFloatCols), 0, MAX_FLOAT_LINES);
    m_bFloatScrollBar = section.Get(KEY_FLOAT_SCROLL_BAR, m_bFloatScrollBar) != 0;
    CPoint floatPos(std::max(0, section.Get(KEY_X_FLOAT_POS, m_nXFloatPos)),
                    std::max(0, section.Get(KEY_Y_FLOAT_POS, m_nYFloatPos)));
    const CSize savedScreen(section.Get(KEY_SCREEN_WIDTH, 0), section.Get(KEY_SCREEN_HEIGHT, 0));
    // The position was saved for the work area of that time, so it is scaled to the present one.
    // Negative coordinates have already been raised to 0.
    if (const std::optional<CSize> workArea = WorkAreaSize())
        floatPos = RescaleFloatPosition(floatPos, savedScreen, *workArea);
    m_nXFloatPos = floatPos.x;
    m_nYFloatPos = floatPos.y;

    SetLargeSwatches(section.Get(KEY_LARGE_SWATCHES, 0) != 0, FALSE);

    // A place that names no side keeps the present one, and a floating bar needs a side to go back to.
    const int nDockPos = section.Get(KEY_DOCK_POSITION, m_dockPos);
    // Read before SetDockPos and stored after it, so that the side from the profile stands
    // whatever that call leaves in the field.
    const int nPrevious = section.Get(KEY_PREVIOUS_DOCK_POS, m_previousDockPos);
    const DockPos position = IsPlace(nDockPos) ? static_cast<DockPos>(nDockPos) : m_dockPos;
    SetDockPos(position);
    if (IsPlace(nPrevious))
        m_previousDockPos = static_cast<DockPos>(nPrevious);
    if (position == DOCKPOS_FLOATING && !IsDockedPosition(m_previousDockPos))
        m_previousDockPos = DOCKPOS_BOTTOM;

    // An empty grid gives 0 here and not -1, which keeps the bounds of the clamp in order. With 10
    // cells, a stored start of 25 becomes 9.
    const int nLastCell = std::max(0, m_pGrid->GetNumberOfCells() - 1);
    const int nStart = std::clamp(section.Get(KEY_START_INDEX, m_pGrid->GetStartIndex()), 0, nLastCell);
    m_pGrid->SetStartIndex(nStart);
    m_pGrid->SetSelectedCell(nStart, TRUE);

    // Just these three bits of the stored word are applied, each through its own setter; other
    // bits in it have no effect.
    const DWORD dwGridStyle = section.Get(KEY_GRID_PICKER_STYLE, static_cast<int>(m_pGrid->GetGridStyle()));
    m_pGrid->SetAlternateLook((dwGridStyle & GPS_ALTERNATE_LOOK) != 0);
    m_pGrid->SetRBSpecialBehavior((dwGridStyle & GPS_RIGHT_BUTTON) != 0);
    m_pGrid->ShowFixedCell((dwGridStyle & GPS_FIXED_CELL) != 0);

    // The mask lets through no more than the button style bits of the stored number.
    SetScrollButtonStyle(section.Get(KEY_CELL_BAR_STYLE, static_cast<int>(m_dwCellBarStyle)) & CBS_BUTTON_STYLE_MASK);

    m_bShowValue = section.Get(KEY_SHOW, TRUE) != 0;
    ShowCellBar(m_bShowValue);
    RepositionControls();
    return TRUE;
}

// Writes the keys that LoadTavikCellBar reads; a setting added to one belongs in the other too.
// TRUE comes back without regard to the result of the writes.
BOOL WTavikCellBar::SaveTavikCellBar()
{
    const Section section(m_strSection);
    // Stored along with the floating position, which could not be rescaled on a different screen
    // without it.
    const CSize workArea = WorkAreaSize().value_or(CSize());
    section.Put(KEY_SCREEN_WIDTH, workArea.cx);
    section.Put(KEY_SCREEN_HEIGHT, workArea.cy);
    section.Put(KEY_FLOAT_ROWS, m_nFloatRows);
    section.Put(KEY_FLOAT_COLS, m_nFloatCols);
    section.Put(KEY_FLOAT_SCROLL_BAR, m_bFloatScrollBar);
    section.Put(KEY_X_FLOAT_POS, m_nXFloatPos);
    section.Put(KEY_Y_FLOAT_POS, m_nYFloatPos);
    section.Put(KEY_ROWS_COLS_DOCKED, m_nDockedRowsCols);
    section.Put(KEY_SHOW, IsVisible());
    // An open palette is no place of the bar's own.
    section.Put(KEY_DOCK_POSITION, m_bPopupMode ? m_popupLaunchPos : m_dockPos);
    section.Put(KEY_PREVIOUS_DOCK_POS, m_previousDockPos);
    section.Put(KEY_START_INDEX, m_pGrid->GetStartIndex());
    section.Put(KEY_GRID_PICKER_STYLE, static_cast<int>(m_pGrid->GetGridStyle()));
    section.Put(KEY_CELL_BAR_STYLE, static_cast<int>(m_dwCellBarStyle));
    section.Put(KEY_LARGE_SWATCHES, m_bLargeSwatches ? 1 : 0);
    return TRUE;
}
