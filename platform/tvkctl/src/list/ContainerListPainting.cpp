/*
 * Paints the list's visible rows into an offscreen surface, cell by cell, from the top row down to
 * the lower edge of the area to be painted. Each column draws its own content, while the row
 * background, the grid lines and the focus marks are laid around it in a fixed order. The
 * background is not erased beforehand, so painting has to cover the whole area itself. Changes of
 * focus or enabled state repaint everything, because the row colours depend on both.
 */
#include <tvkctl/list/CtrlContainerList.h>

#include <tvkfwk/gdi/OffscreenSurface.h>
#include <tvkfwk/gdi/SelectedObject.h>

namespace
{

/// Indices of system colours.
struct RowColors
{
    int nBackground;
    int nText;
};

// Disabled wins over selected, so a disabled list shows no selection. A selected row without focus
// turns to the button colours.
RowColors ColorsOfRow(bool bEnabled, bool bSelected, bool bFocused)
{
    if (!bEnabled)
        return {COLOR_BTNFACE, COLOR_GRAYTEXT};
    if (!bSelected)
        return {COLOR_WINDOW, COLOR_WINDOWTEXT};
    return bFocused ? RowColors{COLOR_HIGHLIGHT, COLOR_HIGHLIGHTTEXT} : RowColors{COLOR_BTNFACE, COLOR_BTNTEXT};
}

} // namespace

void WCtrlContainerList::OnPaint()
{
    CPaintDC paint(this);
    const CRect rcPaint = paint.m_ps.rcPaint;
    OffscreenSurface surface(paint, rcPaint);
    CDC& dc = surface.DC();
    const SelectedObject font(dc, ListFont());
    dc.SetBkMode(TRANSPARENT);

    const bool bEnabled = IsWindowEnabled();
    const bool bFocused = ::GetFocus() == m_hWnd;
    // This also covers the room below the last row and right of the last column, which no row
    // fills.
    dc.FillSolidRect(&rcPaint, ::GetSysColor(ColorsOfRow(bEnabled, false, false).nBackground));
    for (int nRow = m_nTopRow; nRow < m_nRows && RowRect(nRow).top < rcPaint.bottom; ++nRow)
        PaintRow(dc, nRow, bEnabled, bFocused);
    if (bFocused && HasStyle(CCLS_SELECTROW))
        PaintFocus(dc);
}

void WCtrlContainerList::PaintRow(CDC& dc, int nRow, bool bEnabled, bool bFocused)
{
    const RowColors colors = ColorsOfRow(bEnabled, nRow == m_nCurrentRow && HasStyle(CCLS_SELECTROW), bFocused);
    const CRect rcRow = RowRect(nRow);
    dc.FillSolidRect(&rcRow, ::GetSysColor(colors.nBackground));
    for (const auto& pColumn : m_columns)
    {
        const CRect rcCell = GetCellRect(pColumn->GetIndex(), nRow);
        // Set again for each cell, as the column before may have changed the text colour while
        // drawing.
        dc.SetTextColor(::GetSysColor(colors.nText));
        pColumn->DrawRow(dc, nRow, rcCell);
        // The lines lie on the last pixels inside the cell, so they must follow DrawRow or its
        // drawing could cover them.
        PaintLines(dc, rcCell);
        if (bFocused && m_bShowFocus && nRow == m_nCurrentRow && pColumn->GetIndex() == m_nCurrentCol)
            pColumn->DrawItemFocus(dc, rcCell);
    }
}

void WCtrlContainerList::PaintLines(CDC& dc, const CRect& rcCell) const
{
    const COLORREF color = ::GetSysColor(COLOR_3DLIGHT);
    if (HasStyle(CCLS_ROWLINES))
        dc.FillSolidRect(rcCell.left, rcCell.bottom - 1, rcCell.Width(), 1, color);
    if (HasStyle(CCLS_COLLINES))
        dc.FillSolidRect(rcCell.right - 1, rcCell.top, 1, rcCell.Height(), color);
}

/// Without a current row the focus shows on the first, where the arrow keys start.
void WCtrlContainerList::PaintFocus(CDC& dc) const
{
    // Row 0 has a rectangle even in an empty list, so the focus still shows there.
    const CRect rcFocus = RowRect(IsRow(m_nCurrentRow) ? m_nCurrentRow : 0);
    dc.SetTextColor(::GetSysColor(COLOR_WINDOWTEXT));
    dc.SetBkColor(::GetSysColor(COLOR_WINDOW));
    dc.DrawFocusRect(&rcFocus);
}

BOOL WCtrlContainerList::OnEraseBkgnd(CDC* /*pDC*/)
{
    return TRUE;
}

void WCtrlContainerList::OnEnable(BOOL /*bEnable*/)
{
    Invalidate(FALSE);
}

void WCtrlContainerList::OnSetFocus(CWnd* /*pOldWnd*/)
{
    Invalidate(FALSE);
}

void WCtrlContainerList::OnKillFocus(CWnd* /*pNewWnd*/)
{
    Invalidate(FALSE);
}
