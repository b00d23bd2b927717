/*
 * Acts as a combo box whose list is a grid of cells. The drop-down grid holds the cells, their
 * size and the selection, and the box paints the selected cell on its face. Keys, clicks and
 * CB_SHOWDROPDOWN open it through ShowDropDown; closing comes back through OnDropClosed, and the
 * parent hears of it by CBN_ codes in WM_COMMAND. Those handlers run before the call returns and
 * may destroy the box, so OnDropClosed and Choose ask a LifeWatch before they go on.
 */
#include <tvkctl/grid/CellComboBox.h>

#include "drawing/Fill.h"
#include "grid/CellDropDown.h"
#include "grid/CellPainting.h"

#include <tvkctl/drawing/Arrows.h>
#include <tvkctl/drawing/ButtonFrame.h>
#include <tvkfwk/gdi/OffscreenSurface.h>
#include <tvkfwk/gdi/SelectedObject.h>

#include <algorithm>

IMPLEMENT_DYNAMIC(WCellComboBox, CWnd)

BEGIN_MESSAGE_MAP(WCellComboBox, CWnd)
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
    ON_WM_ENABLE()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_GETDLGCODE()
    ON_WM_KEYDOWN()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_MESSAGE(WM_TVK_MOUSEENTER, &WCellComboBox::OnHoverChange)
    ON_MESSAGE(WM_TVK_MOUSELEAVE, &WCellComboBox::OnHoverChange)
    ON_MESSAGE(CB_SHOWDROPDOWN, &WCellComboBox::OnShowDropDown)
    ON_MESSAGE(CB_GETDROPPEDSTATE, &WCellComboBox::OnGetDroppedState)
END_MESSAGE_MAP()

namespace
{
constexpr int CornerArrowSize = 5;

/// Between the button's frame and a swatch; the focus mark lies in it.
constexpr int SwatchInset = 2;

void PaintCornerArrow(CDC& dc, const CRect& rect, bool bEnabled)
{
    for (int nWidth = 1; nWidth <= CornerArrowSize; ++nWidth)
    {
        // The rows grow from one pixel at bottom - 5 to five at bottom - 1, all flush right.
        const int y = rect.bottom - 1 - CornerArrowSize + nWidth;
        // The light pixel sets the arrow off from a dark cell.
        FillWithSysColor(dc, CRect(rect.right - nWidth - 1, y, rect.right, y + 1), COLOR_BTNFACE);
        FillWithSysColor(dc, CRect(rect.right - nWidth, y, rect.right, y + 1),
                         bEnabled ? COLOR_BTNTEXT : COLOR_BTNSHADOW);
    }
}

CRect CentredIn(const CRect& rect, CSize size)
{
    // A size larger than the rectangle gives a negative offset and sticks out on both sides, so
    // the caller has to clip.
    return CRect(CPoint(rect.left + (rect.Width() - size.cx) / 2, rect.top + (rect.Height() - size.cy) / 2), size);
}
} // namespace

WCellComboBox::WCellComboBox()
    : m_pDropDown(
          std::make_unique<WCellDropDown>(*this, WCellDropDown::Client{[this](auto... args) { PaintCell(args...); },
                                                                       [this](int nCell) { return GetCellTip(nCell); },
                                                                       [this](int nChosen) { OnDropClosed(nChosen); }}))
{
    // Hands the default style on to the drop-down. There is no window yet, which Repaint allows
    // for.
    SetStyle(m_dwComboStyle);
}

WCellComboBox::~WCellComboBox() = default;

BOOL WCellComboBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return WGridPickerCtrl::RegisterWindowClass() && Create(GRIDPICKER_CLASS, "", dwStyle, rect, pParentWnd, nID);
}

void WCellComboBox::AddPlugIns()
{
    AddPlugIn<WCCBWndAppearancePlugIn>();
}

void WCellComboBox::SetStyle(DWORD dwStyle)
{
    m_dwComboStyle = dwStyle;
    m_pDropDown->SetHotTrackDisplay((dwStyle & CCBS_HOT_TRACK) != 0);
    const int nFramed = dwStyle & (CCBS_FLAT | CCBS_DIM) ? GPB_FLAT : GPB_SUNKEN;
    // CCBS_NO_CELL_BORDERS outranks the flat and dim styles.
    m_pDropDown->SetCellBorderStyle(dwStyle & CCBS_NO_CELL_BORDERS ? GPB_NONE : nFramed);
    Repaint();
}

void WCellComboBox::SetCornerArrowStyle(BOOL bCorner)
{
    m_bCornerArrow = bCorner != FALSE;
    Repaint();
}

WGridPickerCtrl& WCellComboBox::GetGrid() const
{
    return *m_pDropDown;
}

int WCellComboBox::AddCell(DWORD_PTR dwData)
{
    return m_pDropDown->AddCell(dwData);
}

DWORD_PTR WCellComboBox::GetCellData(int nCell) const
{
    return m_pDropDown->GetCellData(nCell);
}

void WCellComboBox::SetNumberOfCells(int nCells)
{
    m_pDropDown->SetNumberOfCells(nCells);
    Repaint();
}

int WCellComboBox::GetNumberOfCells() const
{
    return m_pDropDown->GetNumberOfCells();
}

void WCellComboBox::SetCurSel(int nCell)
{
    // The parent is told nothing from here; Choose does that for the user's choices.
    if (nCell == GetCurSel())
        return;
    m_pDropDown->SetSelectedCell(nCell, GetDroppedState());
    Repaint();
}

int WCellComboBox::GetCurSel() const
{
    return m_pDropDown->GetSelectedCellIndex();
}

void WCellComboBox::SetCellWidth(int nWidth)
{
    m_pDropDown->SetCellWidth(nWidth);
    Repaint();
}

void WCellComboBox::SetCellHeight(int nHeight)
{
    m_pDropDown->SetCellHeight(nHeight);
    Repaint();
}

CString WCellComboBox::GetCellTip(int) const
{
    return {};
}

// Dropping and choosing

BOOL WCellComboBox::GetDroppedState() const
{
    return m_pDropDown->IsOpen();
}

void WCellComboBox::ShowDropDown(BOOL bShow)
{
    if (!bShow)
        return m_pDropDown->Cancel();
    if (GetDroppedState() || !IsWindowEnabled())
        return;

    SetFocus();
    // The handler may still add cells, so the rows are counted after it.
    OnCCBNDropDown(GetCurSel());
    CSize places(std::max<int>(1, m_droppedPlaces.cx), std::max<int>(1, m_droppedPlaces.cy));
    // With 10 cells at 4 a row this gives 9 / 4 + 1 = 3 rows. m_droppedPlaces.cy stays the upper
    // limit, and no cells still give one row.
    if (m_dwComboStyle & CCBS_FIT_ROWS)
        places.cy = std::min<int>(places.cy, std::max(0, GetNumberOfCells() - 1) / places.cx + 1);
    Repaint();
    // CBN_DROPDOWN is already out, so a failed opening still sends the close-up and cancel that
    // belong to it.
    if (!m_pDropDown->Open(places, CellDropDirection::Down))
        OnDropClosed(GP_NO_CELL);
}

void WCellComboBox::OnDropClosed(int nChosen)
{
    Repaint();
    const LifeWatch life(*this);
    // The old selection still stands during this notification; Choose sets the new one afterwards.
    OnCCBNCloseUp(GetCurSel());
    if (!life.IsAlive())
        return;
    if (nChosen == GP_NO_CELL)
        OnCCBNSelEndCancel(GetCurSel());
    else
        Choose(nChosen);
}

void WCellComboBox::Choose(int nCell)
{
    const LifeWatch life(*this);
    if (nCell != GetCurSel())
    {
        // Selected before the notification, so that the handler reads the new cell. Choosing the
        // same cell again skips this block but still sends CBN_SELENDOK.
        SetCurSel(nCell);
        OnCCBNSelChange(nCell);
    }
    if (life.IsAlive())
        OnCCBNSelEndOk(nCell);
}

void WCellComboBox::NotifyParent(UINT nCode)
{
    ::SendMessage(::GetParent(m_hWnd), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), nCode), reinterpret_cast<LPARAM>(m_hWnd));
}

void WCellComboBox::OnCCBNDropDown(DWORD)
{
    NotifyParent(CBN_DROPDOWN);
}

void WCellComboBox::OnCCBNCloseUp(DWORD)
{
    NotifyParent(CBN_CLOSEUP);
}

void WCellComboBox::OnCCBNSelChange(DWORD)
{
    NotifyParent(CBN_SELCHANGE);
}

void WCellComboBox::OnCCBNSelEndOk(DWORD)
{
    NotifyParent(CBN_SELENDOK);
}

void WCellComboBox::OnCCBNSelEndCancel(DWORD)
{
    NotifyParent(CBN_SELENDCANCEL);
}

// Input

BOOL WCellComboBox::PreTranslateMessage(MSG* pMsg)
{
    if (!WCellDropDown::IsToggleKey(*pMsg))
        return m_pDropDown->TranslateInput(*pMsg) || CWnd::PreTranslateMessage(pMsg);
    ShowDropDown(!GetDroppedState());
    return TRUE;
}

UINT WCellComboBox::OnGetDlgCode()
{
    // Without this a dialog would use the arrow keys to move between its controls.
    return DLGC_WANTARROWS | DLGC_WANTCHARS;
}

void WCellComboBox::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // While it is up, the box is a strip of one place.
    const int nCell = WGridLayout{.nCells = GetNumberOfCells()}.CellForKey(GetCurSel(), nChar);
    // A key that leads to the current cell is used up without a notification. One that leads to
    // another cell chooses it at once, with no drop-down or close-up sent.
    if (nChar == VK_SPACE)
        ShowDropDown();
    else if (nCell == GP_NO_CELL)
        CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
    else if (nCell != GetCurSel())
        Choose(nCell);
}

void WCellComboBox::OnLButtonDown(UINT, CPoint)
{
    ShowDropDown();
}

void WCellComboBox::OnLButtonDblClk(UINT, CPoint)
{
    // The second press of a fast pair arrives as a double click and has to open the box too.
    ShowDropDown();
}

LRESULT WCellComboBox::OnShowDropDown(WPARAM bShow, LPARAM)
{
    ShowDropDown(bShow != 0);
    return TRUE;
}

LRESULT WCellComboBox::OnGetDroppedState(WPARAM, LPARAM)
{
    return GetDroppedState();
}

void WCellComboBox::OnSetFocus(CWnd*)
{
    Repaint();
}

void WCellComboBox::OnKillFocus(CWnd*)
{
    Repaint();
    // The drop-down gets its keys through this window, so it does not stay open without the focus.
    m_pDropDown->Cancel();
}

void WCellComboBox::OnEnable(BOOL)
{
    Repaint();
    m_pDropDown->Cancel();
}

void WCellComboBox::OnDestroy()
{
    // The drop-down goes first, while this window still exists.
    m_pDropDown->Abandon();
    CWnd::OnDestroy();
}

// Painting

void WCellComboBox::Repaint()
{
    if (m_hWnd)
        Invalidate(FALSE);
}

LRESULT WCellComboBox::OnHoverChange(WPARAM, LPARAM)
{
    Repaint();
    return 0;
}

void WCellComboBox::OnSize(UINT, int, int)
{
    Repaint();
}

BOOL WCellComboBox::OnEraseBkgnd(CDC*)
{
    // OnPaint covers the whole client area, so erasing it first would only flicker.
    return TRUE;
}

UINT WCellComboBox::GetFaceState()
{
    const auto* pAppearance = FindPlugIn<WWndAppearancePlugIn>();
    UINT nState = m_dwComboStyle & CCBS_DIM ? FACE_DIM : 0;
    if ((m_dwComboStyle & CCBS_FLAT) || (pAppearance && pAppearance->IsFlat()))
        nState |= FACE_FLAT;
    // The order ranks the states: disabled comes before dropped down, then focus, then hovering.
    // FACE_COLD is left out as soon as an enabled box is open, focused or under the mouse.
    if (!IsWindowEnabled())
        return nState | FACE_DISABLED | FACE_COLD;
    if (GetDroppedState())
        return nState | FACE_PRESSED;
    if (::GetFocus() == m_hWnd)
        return nState | FACE_FOCUS;
    return GetHoveredWindow() == m_hWnd ? nState : nState | FACE_COLD;
}

void WCellComboBox::OnPaint()
{
    CPaintDC paint(this);
    const CRect client = GetClientRect();
    OffscreenSurface surface(paint, client);
    CDC& dc = surface.DC();

    const UINT nState = GetFaceState();
    const bool bEnabled = !(nState & FACE_DISABLED);
    CRect box = client;
    // With a client area 100 wide and a 17-pixel scroll bar, the box ends at 83 and the arrow gets
    // 82 to 99. In the corner style the box keeps the full width, and the arrow is painted over
    // the cell.
    if (!m_bCornerArrow)
        box.right -= ::GetSystemMetrics(SM_CXVSCROLL);

    // Focus is left out here and drawn last as a focus rectangle. That inverts the pixels, so it
    // needs a freshly painted face beneath it.
    PaintButtonFrame(dc, client, nState & ~FACE_FOCUS);
    PaintSelection(dc, GetButtonInterior(box), nState);
    if (m_bCornerArrow)
        PaintCornerArrow(dc, GetButtonInterior(client), bEnabled);
    else
        BMBDrawPlainArrow(dc, CRect(box.right - 1, client.top, client.right - 1, client.bottom),
                          ARROW_DOWN | (bEnabled ? 0 : ARROW_DISABLED) | (nState & FACE_PRESSED ? ARROW_PRESSED : 0));
    if (nState & FACE_FOCUS)
        dc.DrawFocusRect(GetButtonInterior(client));
}

void WCellComboBox::PaintSelection(CDC& dc, const CRect& interior, UINT nFaceState)
{
    const SavedDC saved(dc);
    dc.IntersectClipRect(&interior);
    CRect cell = m_dwComboStyle & CCBS_STRETCH_CELL ? interior : CentredIn(interior, m_pDropDown->GetCellSize());
    if (!(m_dwComboStyle & CCBS_NO_CELL_BORDERS))
    {
        // Cut to the interior before it shrinks, so that a cell too large for the box still shows
        // all four edges. A cell 20 wide leaves 20 - 4 - 2 = 14 for its content.
        cell &= interior;
        cell.DeflateRect(SwatchInset, SwatchInset);
        PaintEdge(dc, cell, COLOR_BTNSHADOW, COLOR_BTNSHADOW);
        cell.DeflateRect(1, 1);
    }
    // With nothing selected, the bordered swatch stays empty.
    if (GetCurSel() == GP_NO_CELL)
        return;

    dc.IntersectClipRect(&cell);
    // No state but disabled is passed on, so the cell on the face carries no mark for being
    // selected or hovered.
    PaintCell(&dc, GetCurSel(), cell, nFaceState & FACE_DISABLED ? GPCS_DISABLED : 0);
    if (nFaceState & FACE_DISABLED)
        PaintDisabledVeil(dc, cell);
}

void WCellComboBox::PaintCell(CDC* pDC, int nCell, CRect rect, DWORD dwState)
{
    // The qualified name calls the base painting directly. A virtual call could come back here
    // through the paint function that the constructor gave to the drop-down, and never end.
    m_pDropDown->WGPFixedCell::PaintCell(pDC, nCell, rect, dwState);
}
