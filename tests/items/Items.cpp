#include "Items.h"

#include <tvkctl/units/Units.h>

std::vector<UINT> RecordingFrame::CodesFrom(UINT nID) const
{
    std::vector<UINT> codes;
    for (const ControlCommand& command : controlCommands)
    {
        if (command.nID == nID)
            codes.push_back(command.nCode);
    }
    return codes;
}

BOOL RecordingFrame::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (lParam)
        controlCommands.push_back({LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam)});
    return TestFrame::OnCommand(wParam, lParam);
}

void ZoomCombo::CreateTavikToolBarItem(WTavikToolBar* pBar, ItemCreationData& data)
{
    Create(WS_CHILD | WS_VSCROLL | CBS_DROPDOWN, CRect(CPoint(0, 0), DefaultRect().Size()), pBar, GetID());
    for (const char* pszZoom : {"50%", "100%", "200%"})
        AddString(pszZoom);
    WTavikToolBarCombo::CreateTavikToolBarItem(pBar, data);
}

void HoverCombo::CreateTavikToolBarItem(WTavikToolBar* pBar, ItemCreationData& data)
{
    Create(WS_CHILD | WS_VSCROLL | CBS_DROPDOWNLIST, CRect(CPoint(0, 0), DefaultRect().Size()), pBar, GetID());
    for (const char* pszEntry : {"One", "Two"})
        AddString(pszEntry);
    WTBHoverTimerCombo::CreateTavikToolBarItem(pBar, data);
}

void NameEdit::CreateTavikToolBarItem(WTavikToolBar* pBar, ItemCreationData& data)
{
    Create(WS_CHILD | ES_AUTOHSCROLL, CRect(CPoint(0, 0), DefaultRect().Size()), pBar, GetID());
    WTavikToolBarEdit::CreateTavikToolBarItem(pBar, data);
}

void LevelSlider::CreateTavikToolBarItem(WTavikToolBar* pBar, ItemCreationData& data)
{
    Create(WS_CHILD | TBS_HORZ | TBS_NOTICKS, CRect(CPoint(0, 0), DefaultRect().Size()), pBar, GetID());
    SetRange(-10, 100);
    SetPageSize(10);
    SetPos(20);
    WTavikToolBarSlider::CreateTavikToolBarItem(pBar, data);
}

void SizeSpin::CreateTavikToolBarItem(WTavikToolBar* pBar, ItemCreationData& data)
{
    static constexpr int units[] = {UNIT_INCHES, UNIT_CENTIMETRES};
    Create(0, CRect(CPoint(0, 0), DefaultRect().Size()), pBar, GetID());
    Initialize(0, 10, 0.5, units, 2, 1, UNIT_INCHES, 1, 0, nullptr);
    WTBSpinCtrl::CreateTavikToolBarItem(pBar, data);
}

PositionSpins::PositionSpins(bool bSingle)
{
    if (bSingle)
    {
        m_nLowerSpinID = 0;
        m_nSpinStyle = 0;
    }
}

void PositionSpins::Initialize()
{
    for (const UINT n : {UPPER, LOWER})
    {
        if (WTBUnitSpin* pSpin = GetSpinCtrl(n))
            pSpin->Initialize(-100, 100, 1, 50.0 * n);
    }
    SetCaption(CAPTION_UPPER_LEFT, "X:");
    SetCaption(CAPTION_LOWER_LEFT, "Y:");
}

ColourCombo::ColourCombo()
{
    SetFixedSizeStyle(TRUE);
    SetHCornerArrowStyle(FALSE);
    SetDefaultDimensions(30, 22, 30, 22);
}

void ColourCombo::CreateTavikToolBarItem(WTavikToolBar* pBar, ItemCreationData& data)
{
    Create(0, CRect(CPoint(0, 0), DefaultRect().Size()), pBar, GetID());
    for (const COLORREF colour : {RGB(255, 0, 0), RGB(0, 160, 0), RGB(0, 0, 255), RGB(255, 255, 0)})
        AddCell(colour);
    SetDroppedWidth(4);
    SetCurSel(0);
    WTBICellCombo::CreateTavikToolBarItem(pBar, data);
}

void HoverCells::CreateTavikToolBarItem(WTavikToolBar* pBar, ItemCreationData& data)
{
    Create(0, CRect(CPoint(0, 0), DefaultRect().Size()), pBar, GetID());
    for (const COLORREF colour : {RGB(255, 0, 0), RGB(0, 160, 0), RGB(0, 0, 255), RGB(255, 255, 0)})
        AddCell(colour);
    SetDroppedWidth(4);
    WTBIHoverTimerCellCombo::CreateTavikToolBarItem(pBar, data);
}

void SwatchStrip::CreateTavikToolBarItem(WTavikToolBar* pBar, ItemCreationData& data)
{
    Create(0, CRect(CPoint(0, 0), DefaultRect().Size()), pBar, GetID());
    for (int nCell = 0; nCell < 24; ++nCell)
        GetPicker()->AddCell(RGB(nCell * 10, 255 - nCell * 10, 128));
    WTBICellBarContainer::CreateTavikToolBarItem(pBar, data);
}

void ExtentGrid::InitializeSpinCtrl(UINT nRow)
{
    static constexpr int units[] = {UNIT_INCHES, UNIT_CENTIMETRES};
    GetSpinCtrl(nRow)->Initialize(0, 50, 0.5, units, 2, nRow, UNIT_INCHES, 0, 0);
}

void Items::SetUp()
{
    itemTable.push_back({CMD_ZOOM, 0, &ZoomCombo::ConstructItem});
    itemTable.push_back({CMD_NAME, 0, &NameEdit::ConstructItem});
    itemTable.push_back({CMD_LEVEL, 0, &LevelSlider::ConstructItem});
    itemTable.push_back({CMD_SIZE, 0, &SizeSpin::ConstructItem});
    itemTable.push_back({CMD_POSITION, 0, &PositionSpins::ConstructItem});
    itemTable.push_back({CMD_ANGLE, 0, &PositionSpins::ConstructSingle});
    itemTable.push_back({CMD_COLOUR, 0, &ColourCombo::ConstructItem});
    itemTable.push_back({CMD_EXTENT, 0, &ExtentGrid::ConstructItem});
    itemTable.push_back({CMD_HOVER_A, 0, &HoverCombo::ConstructItem});
    itemTable.push_back({CMD_HOVER_B, 0, &HoverCombo::ConstructItem});
    itemTable.push_back({CMD_SWATCHES, 0, &SwatchStrip::ConstructItem});
    itemTable.push_back({CMD_HOVER_CELLS, 0, &HoverCells::ConstructItem});
    bars = {{"Controls", BAR_FIRST_FREE, {CMD_NEW, CMD_ZOOM, CMD_NAME, CMD_LEVEL, CMD_SIZE}},
            {"Spins", BAR_FIRST_FREE + 1, {CMD_POSITION, CMD_ANGLE, CMD_COLOUR, CMD_EXTENT, CMD_OPEN}},
            {"Hover", BAR_FIRST_FREE + 2, {CMD_HOVER_A, CMD_SAVE, CMD_HOVER_B, CMD_HOVER_CELLS}},
            {"Swatches", BAR_FIRST_FREE + 3, {CMD_SWATCHES}}};
    frameRect = CRect(60, 60, 960, 560);
    Launch();
}

void Items::TypeOver(AnyWindow field, std::string_view text)
{
    const CRect client = ClientOnScreen(field);
    user.Click(CPoint(client.left + 4, client.CenterPoint().y)).Key(VK_HOME).Keys({VK_SHIFT, VK_END}).Type(text);
}
