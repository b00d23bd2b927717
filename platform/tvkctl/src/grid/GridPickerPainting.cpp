// The grid picker's looks.

#include <tvkctl/grid/GridPickerCtrl.h>

#include "drawing/Fill.h"
#include "grid/CellPainting.h"

#include <tvkctl/drawing/ButtonFrame.h>
#include <tvkctl/plugins/AppearancePlugIn.h>
#include <tvkfwk/gdi/OffscreenSurface.h>
#include <tvkfwk/gdi/SelectedObject.h>

namespace
{
// Raster operations for the two PatBlt passes of PaintDisabledVeil, in the order in which they are
// needed.
constexpr DWORD PatternAnd = 0x00A000C9;
constexpr DWORD PatternOr = 0x00FA0089;

/// Draws rings of system colours inwards from `rect`, and returns what they leave.
CRect PaintRings(CDC& dc, CRect rect, std::initializer_list<int> colors)
{
    for (const int nColor : colors)
    {
        // FrameRect draws a line one pixel wide, so each colour costs one pixel on every side: two
        // colours in a 20 by 20 rectangle leave 16 by 16.
        dc.FrameRect(&rect, ::GetSysColorBrush(nColor));
        rect.DeflateRect(1, 1);
    }
    return rect;
}

/// Returns the cell's inside.
CRect PaintCellFrame(CDC& dc, const WGridPickerCtrl& grid, CRect rect)
{
    if (grid.GetSharedBorders())
    {
        // Just the right and bottom edges move outwards, over the next cells' borders. PaintGrid
        // allows for this overhang when it picks the places to repaint.
        rect.InflateRect(0, 0, grid.GetBorderWidth(), grid.GetBorderWidth());
        return PaintRings(dc, rect, {COLOR_3DDKSHADOW});
    }
    if (grid.GetCellBorderStyle() == GPB_FLAT)
        return PaintRings(dc, rect, {grid.GetFlatBorderColor(), COLOR_BTNSHADOW});
    if (grid.GetCellBorderStyle() == GPB_SUNKEN)
        dc.DrawEdge(&rect, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
    // With any other border style the rectangle comes back unchanged, which PaintPlace takes to
    // mean that the cell has no frame.
    return rect;
}

/// A dark and a light ring, so that the mark shows on every colour.
void PaintSwatchMarks(CDC& dc, CRect rect, DWORD dwState)
{
    if (!dwState)
        return;
    const int nColor = dwState & (GPCS_HOT | GPCS_FOCUSED) ? COLOR_HIGHLIGHT : COLOR_BTNTEXT;
    // A selected cell gets its dark ring twice as thick, so the focus rectangle then starts three
    // pixels in instead of two.
    if (dwState & GPCS_SELECTED)
        rect = PaintRings(dc, rect, {nColor, nColor, COLOR_BTNHIGHLIGHT});
    else
        rect = PaintRings(dc, rect, {nColor, COLOR_BTNHIGHLIGHT});
    if (dwState & GPCS_FOCUSED)
        dc.DrawFocusRect(&rect);
}

/// Pictures without frames are marked as flat buttons are.
void PaintPictureMarks(CDC& dc, const CRect& rect, DWORD dwState)
{
    // Being selected wins over being hot. The two marks differ in the order of shadow and
    // highlight.
    if (dwState & GPCS_SELECTED)
        PaintEdge(dc, rect, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT);
    else if (dwState & GPCS_HOT)
        PaintEdge(dc, rect, COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW);
    if (dwState & GPCS_FOCUSED)
        dc.DrawFocusRect(GetButtonInterior(rect));
}
} // namespace

void PaintDisabledVeil(CDC& dc, const CRect& rect)
{
    const SavedDC saved(dc);
    // The halftone brush is monochrome: its 0 bits take the text colour and its 1 bits the
    // background colour. The first pass turns the pixels under 0 bits black and keeps the rest, as
    // ANDing with white changes nothing. The second adds the button face to the blackened pixels
    // and ORs black into the others, which leaves them as they were. Every other pixel thus ends
    // up as button face.
    dc.SelectObject(CDC::GetHalftoneBrush()->m_hObject);
    dc.SetTextColor(RGB(0, 0, 0));
    dc.SetBkColor(RGB(255, 255, 255));
    dc.PatBlt(rect.left, rect.top, rect.Width(), rect.Height(), PatternAnd);
    dc.SetTextColor(::GetSysColor(COLOR_BTNFACE));
    dc.SetBkColor(RGB(0, 0, 0));
    dc.PatBlt(rect.left, rect.top, rect.Width(), rect.Height(), PatternOr);
}

void WGridPickerCtrl::RepaintGrid()
{
    // Before the window exists there is nothing to repaint, and InvalidateRect with a null handle
    // would redraw every window on the screen.
    if (m_hWnd)
        Invalidate(FALSE);
}

void WGridPickerCtrl::InvalidateCell(int nCell)
{
    const CRect rect = GetCellRect(nCell);
    if (m_hWnd && !rect.IsRectEmpty())
        InvalidateRect(&rect, FALSE);
}

BOOL WGridPickerCtrl::OnEraseBkgnd(CDC*)
{
    // Claims that the background is done, because PaintGrid fills the whole client area itself;
    // erasing first would make it flicker.
    return TRUE;
}

void WGridPickerCtrl::OnPaint()
{
    CPaintDC dc(this);
    if (HasGridStyle(GPS_NO_MEMORY_PAINT))
        return PaintGrid(dc);
    // The surface covers just the damaged rectangle, not the whole client area.
    OffscreenSurface surface(dc, dc.m_ps.rcPaint);
    PaintGrid(surface.DC());
}

bool WGridPickerCtrl::ShowsFocusMark() const
{
    return ::GetFocus() == m_hWnd;
}

void WGridPickerCtrl::PaintGrid(CDC& dc)
{
    const CRect client = GetClientRect();
    FillWithSysColor(dc, client, COLOR_BTNFACE);

    // Asking the system is slow, so it is done once for all the cells.
    const bool bEnabled = IsWindowEnabled();
    const DWORD dwGridState = !bEnabled ? GPCS_DISABLED : ShowsFocusMark() ? GPCS_FOCUSED : 0;
    CRect damaged = ClipBox(dc);
    // Frames with shared borders reach past the right and bottom of their places, so a place just
    // left of or above the damage may have a part of its frame in it. Growing the damage to the
    // left and upwards catches those places.
    damaged.InflateRect(GetBorderWidth(), GetBorderWidth(), 0, 0);
    for (int nPlace = 0; nPlace < m_layout.PlaceCount(); ++nPlace)
    {
        if (!(m_layout.PlaceRect(nPlace) & damaged).IsRectEmpty())
            PaintPlace(dc, nPlace, dwGridState);
    }

    const auto* pAppearance = FindPlugIn<WWndAppearancePlugIn>();
    // The veil goes over finished cells, so it must come after the loop. A disabled grid gets no
    // flat outline.
    if (!bEnabled)
        PaintDisabledVeil(dc, GetGridArea());
    else if (pAppearance && pAppearance->IsFlat() && pAppearance->IsBorderVisible() &&
             !HasGridStyle(GPS_NO_FLAT_OUTLINE))
        PaintEdge(dc, client, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT);
}

DWORD WGridPickerCtrl::GetCellState(int nCell, DWORD dwGridState) const
{
    // The disabled state goes to every cell, the focus to m_nFocused alone. In a disabled grid a
    // highlighted selection keeps its mark but no cell is hot.
    DWORD dwState = dwGridState & GPCS_DISABLED;
    if (nCell == m_nSelected && HasGridStyle(GPS_HIGHLIGHT))
        dwState |= GPCS_SELECTED;
    if (nCell == m_nUnderCursor && (GetHotTrackDisplay() || m_press) && !(dwGridState & GPCS_DISABLED))
        dwState |= GPCS_HOT;
    if (nCell == m_nFocused)
        dwState |= dwGridState & GPCS_FOCUSED;
    return dwState;
}

void WGridPickerCtrl::PaintPlace(CDC& dc, int nPlace, DWORD dwGridState)
{
    const int nCell = m_layout.CellInPlace(nPlace);
    if (!IsGridCell(nCell))
        return;

    const CRect place = m_layout.PlaceRect(nPlace);
    const CRect inside = PaintCellFrame(dc, *this, place);
    const DWORD dwState = GetCellState(nCell, dwGridState);
    {
        // The clip keeps an overridden PaintCell off the frame. It has to end with this block,
        // since the marks below may be drawn over the frame.
        const SavedDC saved(dc);
        dc.IntersectClipRect(&inside);
        PaintCell(&dc, nCell, inside, dwState);
    }
    // Shared lines belong to the neighbours too, so there the marks stay inside; otherwise they
    // cover the cell's own frame. The disabled bit is removed because PaintSwatchMarks would draw
    // rings for any state but zero.
    if (inside == place)
        PaintPictureMarks(dc, place, dwState);
    else
        PaintSwatchMarks(dc, GetSharedBorders() ? inside : place, dwState & ~GPCS_DISABLED);
}

void WGridPickerCtrl::PaintCell(CDC* pDC, int nCell, CRect rect, DWORD)
{
    pDC->FillSolidRect(&rect, static_cast<COLORREF>(GetCellData(nCell)));
}

void WGPFixedCell::PaintCell(CDC* pDC, int nCell, CRect rect, DWORD dwState)
{
    if (nCell != GP_FIXED_CELL)
        return WGridPickerCtrl::PaintCell(pDC, nCell, rect, dwState);

    FillWithSysColor(*pDC, rect, COLOR_WINDOW);
    const CPen pen(PS_SOLID, 1, ::GetSysColor(COLOR_WINDOWTEXT));
    const SelectedObject selected(*pDC, pen);
    pDC->MoveTo(rect.left, rect.top);
    pDC->LineTo(rect.right, rect.bottom);
    // LineTo leaves out its end point. In a rectangle from 0 to 10 the first line runs from (0,0)
    // to (9,9), and this one from (9,0) to (0,9), which is why it aims at x = -1.
    pDC->MoveTo(rect.right - 1, rect.top);
    pDC->LineTo(rect.left - 1, rect.bottom);
}
