/*
 * Builds the bar that the cell bar tests share, records what it reports, and turns its client
 * rectangles into screen points for the simulated user. Load creates the bar, fills it and then
 * reads the profile; Open adds the initial update once the host has launched.
 */
#include "CellBarTest.h"

LRESULT CellBarFrame::WindowProc(UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    if (nMessage == WM_NOTIFY && wParam == CELL_BAR_ID)
    {
        const auto* pRecord = reinterpret_cast<const NMCELLBAR*>(lParam);
        if (pRecord->hdr.code == CBN_CELLUNDERCURSOR)
            parts.push_back(pRecord->nPart);
    }
    return TestFrame::WindowProc(nMessage, wParam, lParam);
}

void Swatches::OnSelEndOk(NMHDR* pHeader, LRESULT* pResult)
{
    // Noted before the base class acts on the choice.
    chosen.push_back(reinterpret_cast<NMGRIDPICKER*>(pHeader)->nCell);
    WTavikCellBar::OnSelEndOk(pHeader, pResult);
}

void CellBarTest::Open()
{
    Launch();
    bar->InitialUpdate();
    Settle();
}

void CellBarTest::Reopen()
{
    Quit();
    Open();
}

void CellBarTest::Load()
{
    HostTest::Load();
    // Each load makes a new bar, so after Reopen no state remains from the old object.
    bar = std::make_unique<Swatches>();
    ASSERT_TRUE(bar->Create(SECTION, "Colours", cellBarStyle, frame, CellBarFrame::CELL_BAR_ID, frame));
    for (int nCell = 0; nCell < CELL_COUNT; ++nCell)
        bar->GetGridPicker()->AddCell(Swatches::ColourOf(nCell));
    // The count is set before the profile is read, because a stored cell index is held to it.
    bar->SetNumberOfCells(CELL_COUNT);
    bar->LoadTavikCellBar();
}

void CellBarTest::Save()
{
    HostTest::Save();
    EXPECT_TRUE(bar->SaveTavikCellBar());
}

void CellBarTest::Store(const char* pszKey, int nValue) const
{
    ::WritePrivateProfileString(SECTION, pszKey, std::to_string(nValue).c_str(), folder.Path("test.ini").c_str());
}

int CellBarTest::Stored(const char* pszKey) const
{
    // -9999 marks a missing entry; the cast turns the unsigned result back into that negative
    // number.
    return static_cast<int>(::GetPrivateProfileInt(SECTION, pszKey, -9999, folder.Path("test.ini").c_str()));
}

CPoint CellBarTest::Handle() const
{
    if (WCellBarMiniFrameWnd* pFrame = bar->GetFloatingFrame())
        return CaptionOf(pFrame);
    // One pixel inside the corner is still margin, not a cell or a button.
    return PointIn(*bar, {1, 1});
}

CPoint CellBarTest::CellOf(int nCell) const
{
    const WGridPickerCtrl& grid = *bar->GetGridPicker();
    return ClientOnScreen(grid, grid.GetCellRect(nCell)).CenterPoint();
}

CPoint CellBarTest::ButtonOf(int nPart) const
{
    return ClientOnScreen(*bar, bar->GetButtonRect(nPart)).CenterPoint();
}

CRect CellBarTest::FrameClient() const
{
    return ClientOnScreen(*frame);
}

CRect CellBarTest::DockBarRect(UINT nDockBarID) const
{
    return WindowRect(frame->GetControlBar(nDockBarID));
}
