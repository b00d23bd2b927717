// Where the list's cells are: fonts, column widths and scrolling.

#include <tvkctl/list/CtrlContainerList.h>

#include <tvkctl/drawing/StockObjects.h>
#include <tvkfwk/gdi/SelectedObject.h>
#include <tvkfwk/scopes/ScopedValue.h>

#include <algorithm>

LRESULT WCtrlContainerList::OnSetFont(WPARAM wParam, LPARAM /*lParam*/)
{
    m_hFont = reinterpret_cast<HFONT>(wParam);
    MeasureRows();
    UpdateLayout();
    return 0;
}

LRESULT WCtrlContainerList::OnGetFont(WPARAM /*wParam*/, LPARAM /*lParam*/)
{
    return reinterpret_cast<LRESULT>(ListFont());
}

/// A dialog hands out its font before any object has subclassed the control, so the parent is asked.
HFONT WCtrlContainerList::ListFont() const
{
    if (m_hFont)
        return m_hFont;
    const auto hParentFont = reinterpret_cast<HFONT>(::SendMessage(::GetParent(m_hWnd), WM_GETFONT, 0, 0));
    return hParentFont ? hParentFont : GetStockFont(STOCK_FONT_DIALOG).GetSafeHandle();
}

void WCtrlContainerList::MeasureRows()
{
    CClientDC dc(this);
    const SelectedObject font(dc, ListFont());
    m_nRowHeight = 1;
    for (const auto& pColumn : m_columns)
        m_nRowHeight = std::max(m_nRowHeight, pColumn->MeasureItemHeight(dc));
    m_nHeadingHeight = MeasureHeadings();
}

int WCtrlContainerList::ColumnOffset(int nColumn) const
{
    int nOffset = 0;
    for (int i = 0; i < nColumn; ++i)
        nOffset += m_columns[i]->GetWidth();
    return nOffset;
}

/// The rows that are wholly in view, and at least one.
int WCtrlContainerList::RowsPerPage() const
{
    return std::max(1, (GetClientRect().Height() - m_nHeadingHeight) / m_nRowHeight);
}

CRect WCtrlContainerList::RowRect(int nRow) const
{
    const CPoint origin(-m_nScrollLeft, m_nHeadingHeight + (nRow - m_nTopRow) * m_nRowHeight);
    return CRect(origin, CSize(ColumnOffset(GetColumnCount()), m_nRowHeight));
}

CRect WCtrlContainerList::GetCellRect(int nColumn, int nRow) const
{
    const WCtrlColumn* pColumn = GetColumn(nColumn);
    if (!pColumn)
        return {};
    const CPoint origin = RowRect(nRow).TopLeft() + CSize(ColumnOffset(nColumn), 0);
    return CRect(origin, CSize(pColumn->GetWidth(), m_nRowHeight));
}

CRect WCtrlContainerList::GetHeadingRect(int nColumn) const
{
    const CRect rcCell = GetCellRect(nColumn, m_nTopRow);
    return CRect(rcCell.left, 0, rcCell.right, rcCell.top);
}

int WCtrlContainerList::RowFromPoint(CPoint point) const
{
    const int nRow = m_nTopRow + (point.y - m_nHeadingHeight) / m_nRowHeight;
    return point.y >= m_nHeadingHeight && IsRow(nRow) ? nRow : -1;
}

void WCtrlContainerList::SetColumnWidth(int nColumn, int nWidth)
{
    if (WCtrlColumn* pColumn = GetColumn(nColumn))
    {
        pColumn->m_data.nWidth = nWidth;
        LayoutCols(0);
    }
}

void WCtrlContainerList::LayoutCols(UINT nFlags)
{
    if (nFlags & CCL_LAYOUT_FIT)
        FitColumns();
    for (const auto& pColumn : m_columns)
        pColumn->m_data.nWidth = std::max(pColumn->GetWidth(), pColumn->GetMinWidth());
    ShowHeadingWidths();
    UpdateLayout();
}

void WCtrlContainerList::FitColumns()
{
    // Fitted columns need no horizontal scroll bar, and its going may make the vertical one go too.
    SetScrollRange(SB_HORZ, 0, 0, 0);
    SetScrollRange(SB_VERT, m_nRows, RowsPerPage(), m_nTopRow);

    int nRoom = GetClientRect().Width();
    int nFlexible = 0;
    for (const auto& pColumn : m_columns)
    {
        if (pColumn->IsFixedWidth())
            nRoom -= std::max(pColumn->GetWidth(), pColumn->GetMinWidth());
        else
            nFlexible += std::max(1, pColumn->GetWidth());
    }

    // Each takes its share of what is left, so that the roundings add up.
    for (const auto& pColumn : m_columns)
    {
        if (pColumn->IsFixedWidth())
            continue;
        const int nShare = std::max(1, pColumn->GetWidth());
        pColumn->m_data.nWidth = std::max(::MulDiv(nRoom, nShare, nFlexible), pColumn->GetMinWidth());
        nRoom -= pColumn->GetWidth();
        nFlexible -= nShare;
    }
}

void WCtrlContainerList::OnSize(UINT /*nType*/, int /*cx*/, int /*cy*/)
{
    UpdateLayout();
}

void WCtrlContainerList::UpdateLayout()
{
    if (m_bInLayout)
        return;

    // A scroll bar that comes or goes changes the room for the other, and for the headings.
    CRect rcBefore;
    for (int nPass = 0; nPass < 3 && rcBefore != GetClientRect(); ++nPass)
    {
        rcBefore = GetClientRect();
        ScrollTo(m_nScrollLeft, m_nTopRow);
    }
    Invalidate(FALSE);
}

/// Brings the position within the contents, and the scroll bars and the headings in line with it.
void WCtrlContainerList::ScrollTo(int nLeft, int nTopRow)
{
    const int nClientWidth = GetClientRect().Width();
    const int nContentWidth = ColumnOffset(GetColumnCount());
    m_nScrollLeft = std::clamp(nLeft, 0, std::max(0, nContentWidth - nClientWidth));
    m_nTopRow = std::clamp(nTopRow, 0, std::max(0, m_nRows - RowsPerPage()));

    SetScrollRange(SB_VERT, m_nRows, RowsPerPage(), m_nTopRow);
    SetScrollRange(SB_HORZ, nContentWidth, nClientWidth, m_nScrollLeft);
    if (m_headings.m_hWnd)
        m_headings.MoveWindow(-m_nScrollLeft, 0, m_nScrollLeft + GetClientRect().Width(), m_nHeadingHeight);
    Invalidate(FALSE);
}

void WCtrlContainerList::SetScrollRange(int nBar, int nTotal, int nPage, int nPosition)
{
    const ScopedValue inLayout(m_bInLayout, true);
    SCROLLINFO info{.cbSize = sizeof info,
                    .fMask = SIF_RANGE | SIF_PAGE | SIF_POS,
                    .nMax = std::max(0, nTotal - 1),
                    .nPage = static_cast<UINT>(std::max(1, nPage)),
                    .nPos = nPosition};
    SetScrollInfo(nBar, &info);
}
