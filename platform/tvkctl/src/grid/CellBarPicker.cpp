/*
 * Shows cells in a strip and, when not all of them fit, adds a button that opens them in a
 * drop-down grid. The picker keeps the focus and passes input on to the drop-down, which reports
 * back through OnDropClosed, where the result becomes the picker's own choice. WCBPContainer wraps
 * a picker in a window, hands size, enabling and focus down to it, and sends its notifications up
 * in the container's name.
 */
#include <tvkctl/grid/CellBarPicker.h>

#include "grid/CellDropDown.h"

#include <tvkctl/drawing/Arrows.h>
#include <tvkctl/plugins/AppearancePlugIn.h>
#include <tvkfwk/geometry/Transposition.h>

#include <algorithm>

IMPLEMENT_DYNAMIC(WTavikCellBarPicker, WGPFixedCell)

BEGIN_MESSAGE_MAP(WTavikCellBarPicker, WGPFixedCell)
    ON_WM_DESTROY()
    ON_WM_KILLFOCUS()
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

namespace
{
constexpr int DropButtonLength = 14;
constexpr int FewestDroppedPlacesPerLine = 8;
constexpr int MostDroppedLines = 8;
constexpr UINT PickerId = 1;

UINT ArrowFor(CellDropDirection direction)
{
    // The index is the distance from CellDropDirection::Down, so the table has to follow the order
    // of the enumerators.
    constexpr UINT arrows[] = {ARROW_DOWN, ARROW_UP, ARROW_RIGHT, ARROW_LEFT};
    return arrows[static_cast<int>(direction) - static_cast<int>(CellDropDirection::Down)];
}
} // namespace

// The lambdas hold this, so the picker must stay at its address for as long as the drop-down
// lives.
WTavikCellBarPicker::WTavikCellBarPicker()
    : m_pDropDown(
          std::make_unique<WCellDropDown>(*this, WCellDropDown::Client{[this](auto... args) { PaintCell(args...); },
                                                                       [this](int nCell) { return GetCellTip(nCell); },
                                                                       [this](int nChosen) { OnDropClosed(nChosen); }}))
{
    InitializeGridPicker(GPS_HIGHLIGHT | GPS_HOT_TRACK | GPS_FOCUS_NAVIGATION);
    SetCellBorderStyle(GPB_FLAT);
    EnableScrollBar(FALSE);
}

// Defaulted here, where WCellDropDown is a complete type, as deleting through unique_ptr needs.
WTavikCellBarPicker::~WTavikCellBarPicker() = default;

void WTavikCellBarPicker::SetDropDownDirection(CellDropDirection direction)
{
    m_direction = direction;
    RepaintGrid();
}

CellOrientation WTavikCellBarPicker::GetBarOrientation() const
{
    return IsRowsFirst() ? CellOrientation::Horizontal : CellOrientation::Vertical;
}

CSize WTavikCellBarPicker::GetRequiredStripSize(const CRect& rect, BOOL bHorizontal) const
{
    const LayoutAxis axis(bHorizontal);
    const int nLines = GetMaxColRow(rect, bHorizontal);
    const int nCell = axis.Along(GetCellSize());
    const int nRoom = axis.Along(rect.Size()) - GetBorderWidth();

    int nPerLine = std::max(1, nRoom / nCell);
    int nButton = 0;
    // The button takes room from the cells, so the places are counted again: with room for 100
    // pixels, cells of 16 and one line, 6 places fit; if 10 are needed, (100 - 14) / 16 leaves 5
    // beside the button.
    if (nPerLine * nLines < GetNumberOfPlacesNeeded())
    {
        nButton = DropButtonLength;
        nPerLine = std::max(1, (nRoom - nButton) / nCell);
    }
    const CSize places = axis.Orient(CSize(nPerLine, nLines));
    return GetRequiredGridSize(places.cx, places.cy) + axis.Orient(CSize(nButton, 0));
}

CRect WTavikCellBarPicker::GetDropButtonRect() const
{
    const CRect client = GetClientRect();
    // While all places fit, the empty rectangle holds no point, paints no button and takes nothing
    // from the grid.
    if (GetMaxColRow(client, TRUE) * GetMaxColRow(client, FALSE) >= GetNumberOfPlacesNeeded())
        return {};
    const LayoutAxis axis(IsRowsFirst());
    // Works as if the bar were horizontal and turns the result back, so a vertical bar of 20 by
    // 100 gets its button at the bottom, from 86 to 100.
    CRect button = axis.Orient(client);
    button.left = button.right - DropButtonLength;
    return axis.Orient(button);
}

CRect WTavikCellBarPicker::GetGridArea() const
{
    CRect area;
    // SubtractRect cuts off only what spans the full width or height, as the button does.
    area.SubtractRect(GetClientRect(), GetDropButtonRect());
    return area;
}

void WTavikCellBarPicker::PaintGrid(CDC& dc)
{
    WGPFixedCell::PaintGrid(dc);
    const CRect button = GetDropButtonRect();
    if (button.IsRectEmpty())
        return;

    const auto* pAppearance = FindPlugIn<WWndAppearancePlugIn>();
    UINT nFlags = ArrowFor(m_direction) | (IsWindowEnabled() ? 0 : ARROW_DISABLED);
    if (pAppearance && pAppearance->IsFlat())
        nFlags |= pAppearance->IsBorderVisible() ? ARROW_FLAT | ARROW_HOT : ARROW_FLAT;
    BMBDrawArrowButton(dc, button, GetDroppedState() ? nFlags | ARROW_PRESSED : nFlags);
}

BOOL WTavikCellBarPicker::GetDroppedState() const
{
    return m_pDropDown->IsOpen();
}

WGridPickerCtrl& WTavikCellBarPicker::GetDroppedGrid() const
{
    return *m_pDropDown;
}

void WTavikCellBarPicker::ShowDropDown(BOOL bShow)
{
    if (!bShow)
        return m_pDropDown->Cancel();
    if (GetDroppedState() || !IsWindowEnabled())
        return;

    // The drop-down is laid out by m_preferred, not by the direction of the bar.
    const LayoutAxis axis(m_preferred == CellOrientation::Horizontal);
    WCellDropDown& grid = *m_pDropDown;
    // The drop-down is a grid with settings of its own, so they are brought up to date on each
    // opening.
    grid.SetRowsFirst(axis.IsHorizontal());
    grid.SetCellWidth(GetCellWidth());
    grid.SetCellHeight(GetCellHeight());
    grid.SetCellBorderStyle(GetCellBorderStyle());
    grid.SetAlternateLook(GetAlternateLook());
    grid.ShowFixedCell(FixedCellShown());
    grid.SetNumberOfCells(GetNumberOfCells());
    grid.SetSelectedCell(GetSelectedCellIndex(), FALSE);

    const int nPerLine = std::max(FewestDroppedPlacesPerLine, IsRowsFirst() ? GetNoOfColumns() : GetNoOfRows());
    // With 20 places at 8 per line this gives 19 / 8 + 1 = 3 lines; no places still give one line.
    const int nLines = std::min(MostDroppedLines, std::max(0, GetNumberOfPlacesNeeded() - 1) / nPerLine + 1);
    // Keys reach the drop-down through this window's PreTranslateMessage, and losing the focus
    // cancels it, so the focus has to be here before it opens.
    SetFocus();
    grid.Open(axis.Orient(CSize(nPerLine, nLines)), m_direction);
    RepaintGrid();
}

void WTavikCellBarPicker::OnDropClosed(int nChosen)
{
    // The button is drawn pressed while the grid is open, so it has to be painted anew.
    RepaintGrid();
    if (nChosen == GP_NO_CELL)
        HandleKey(VK_ESCAPE);
    else
        ChooseCell(nChosen, MK_LBUTTON);
}

BOOL WTavikCellBarPicker::PreTranslateMessage(MSG* pMsg)
{
    // Tested before the drop-down sees the input, so that the key that opens it also closes it.
    if (WCellDropDown::IsToggleKey(*pMsg))
    {
        ShowDropDown(!GetDroppedState());
        return TRUE;
    }
    // A toolbar would keep Return for itself.
    const bool bReturn = pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN;
    return m_pDropDown->TranslateInput(*pMsg) || (bReturn && HandleKey(VK_RETURN)) ||
           WGPFixedCell::PreTranslateMessage(pMsg);
}

void WTavikCellBarPicker::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (GetDropButtonRect().PtInRect(point))
        ShowDropDown();
    else
        WGPFixedCell::OnLButtonDown(nFlags, point);
}

void WTavikCellBarPicker::OnKillFocus(CWnd* pNewWnd)
{
    WGPFixedCell::OnKillFocus(pNewWnd);
    m_pDropDown->Cancel();
}

void WTavikCellBarPicker::OnDestroy()
{
    // The drop-down goes first, while this window still exists.
    m_pDropDown->Abandon();
    WGPFixedCell::OnDestroy();
}

IMPLEMENT_DYNAMIC(WCBPContainer, CWnd)

BEGIN_MESSAGE_MAP(WCBPContainer, CWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_ENABLE()
    ON_WM_SETFOCUS()
END_MESSAGE_MAP()

BOOL WCBPContainer::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    // The added style keeps the container from painting over the picker.
    return Create(nullptr, "", dwStyle | WS_CLIPCHILDREN, rect, pParentWnd, nID);
}

std::unique_ptr<WTavikCellBarPicker> WCBPContainer::ConstructPicker()
{
    return std::make_unique<WTavikCellBarPicker>();
}

WTavikCellBarPicker* WCBPContainer::GetPicker()
{
    // Made on first demand, so the picker can be set up before the container has a window.
    if (!m_pPicker)
        m_pPicker = ConstructPicker();
    return m_pPicker.get();
}

CSize WCBPContainer::GetRequiredGridSize(const CRect& rect, BOOL bHorizontal)
{
    return GetPicker()->GetRequiredStripSize(rect, bHorizontal);
}

int WCBPContainer::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    return CWnd::OnCreate(lpCreateStruct) != -1 && GetPicker()->Create(WS_VISIBLE, GetClientRect(), this, PickerId)
               ? 0
               : -1;
}

void WCBPContainer::OnSize(UINT, int cx, int cy)
{
    GetPicker()->MoveWindow(0, 0, cx, cy);
}

void WCBPContainer::OnEnable(BOOL bEnable)
{
    // Disabling a parent leaves the child's own flag alone, and the picker tests that flag to
    // paint its button and to drop down.
    GetPicker()->EnableWindow(bEnable);
}

void WCBPContainer::OnSetFocus(CWnd*)
{
    GetPicker()->SetFocus();
}

BOOL WCBPContainer::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* pHeader = reinterpret_cast<const NMHDR*>(lParam);
    if (pHeader->hwndFrom != GetPicker()->m_hWnd)
        return CWnd::OnNotify(wParam, lParam, pResult);

    // The parent gets a copy that names the container as sender. Its answer goes back through
    // pResult, but changes it makes to the structure do not. The cast reads a whole NMGRIDPICKER,
    // so the picker must send nothing shorter.
    NMGRIDPICKER event = *reinterpret_cast<const NMGRIDPICKER*>(pHeader);
    event.hdr.hwndFrom = m_hWnd;
    event.hdr.idFrom = GetDlgCtrlID();
    *pResult = ::SendMessage(::GetParent(m_hWnd), WM_NOTIFY, event.hdr.idFrom, reinterpret_cast<LPARAM>(&event));
    return TRUE;
}
