/*
 * Gives a list column its common behaviour and adds a column type that keeps one text per row. The
 * list supplies the geometry and the row count, and the column draws into the cell it is handed. A
 * column may also have a control, which is moved over a cell for editing and hidden afterwards.
 * Notifications go past the list to the list's parent, under the list's own ID.
 */
#include <tvkctl/list/CtrlColumn.h>

#include <tvkctl/list/CtrlContainerList.h>

namespace
{

constexpr CSize CellPadding(6, 2);

} // namespace

IMPLEMENT_DYNAMIC(WCtrlColumn, CObject)

void WCtrlColumn::Initialize(WCtrlContainerList* pList, const CtrlColumnData& data, int nIndex)
{
    m_pList = pList;
    m_data = data;
    m_nIndex = nIndex;
}

// The padding counts above and below: a font 13 pixels high gives a row of 17.
int WCtrlColumn::MeasureItemHeight(CDC& dc)
{
    TEXTMETRIC metrics{};
    dc.GetTextMetrics(&metrics);
    return metrics.tmHeight + 2 * CellPadding.cy;
}

BOOL WCtrlColumn::CreateControl()
{
    if (!m_bControlCreated)
    {
        // Set before the notification, which runs the parent's handler at once: a call back into
        // this method then does not notify again.
        m_bControlCreated = TRUE;
        if (m_pControl)
            NotifyParent(CCLN_CONTROLCREATED);
    }
    return TRUE;
}

// The cell gives just the size; the position comes from the caller, in client coordinates of the
// control's parent.
BOOL WCtrlColumn::BeginEditRow(int nRow, CPoint point)
{
    if (!m_pControl || !m_pControl->m_hWnd || !m_pList)
        return FALSE;
    const CSize size = m_pList->GetCellRect(m_nIndex, nRow).Size();
    m_pControl->SetWindowPos(nullptr, point.x, point.y, size.cx, size.cy, SWP_NOZORDER | SWP_SHOWWINDOW);
    m_pControl->SetFocus();
    m_bEditing = TRUE;
    return TRUE;
}

void WCtrlColumn::EndEditRow(BOOL /*bKeep*/)
{
    m_bEditing = FALSE;
    if (m_pControl && m_pControl->m_hWnd)
        m_pControl->ShowWindow(SW_HIDE);
}

void WCtrlColumn::DrawItemFocus(CDC& dc, const CRect& rcCell)
{
    CRect rcFocus = rcCell;
    rcFocus.DeflateRect(1, 1);
    dc.DrawFocusRect(&rcFocus);
}

// The message is sent, not posted, so the structure on the stack outlives its use and the parent's
// answer can be returned. Without a control its handle is null and its ID 0.
LRESULT WCtrlColumn::NotifyParent(UINT nCode, UINT nEvent)
{
    if (!m_pList || !m_pList->m_hWnd)
        return 0;
    const HWND hList = m_pList->m_hWnd;
    const UINT_PTR nID = ::GetDlgCtrlID(hList);
    const HWND hControl = m_pControl ? m_pControl->m_hWnd : nullptr;
    CtrlColumnNotify notification{{{hList, nID, nCode}, m_nIndex, m_pList->GetCurrentRow()},
                                  hControl,
                                  hControl ? static_cast<UINT>(::GetDlgCtrlID(hControl)) : 0,
                                  nEvent};
    return ::SendMessage(::GetParent(hList), WM_NOTIFY, nID, reinterpret_cast<LPARAM>(&notification));
}

void WCtrlColumn::DrawCellText(CDC& dc, const CString& strText, const CRect& rcCell) const
{
    const UINT nAlignment = m_data.wStyle & ES_RIGHT ? DT_RIGHT : m_data.wStyle & ES_CENTER ? DT_CENTER : DT_LEFT;
    CRect rcText = rcCell;
    rcText.DeflateRect(CellPadding.cx, 0);
    // The padding takes 6 pixels from either side, so a cell of 12 pixels or less has no room for
    // text.
    if (!rcText.IsRectEmpty())
        dc.DrawText(strText, &rcText, nAlignment | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
}

IMPLEMENT_DYNAMIC(WCtrlColumnStaticText, WCtrlColumn)

std::unique_ptr<WCtrlColumn> WCtrlColumnStaticText::ConstructCol()
{
    return std::make_unique<WCtrlColumnStaticText>();
}

// The row must lie below the count last given to SetRowCount, as the index is not checked here.
void WCtrlColumnStaticText::DrawRow(CDC& dc, int nRow, const CRect& rcCell)
{
    DrawCellText(dc, m_texts[nRow], rcCell);
}

void WCtrlColumnStaticText::SetRowCount(int nRows)
{
    WCtrlColumn::SetRowCount(nRows);
    // Shrinking discards the texts of the rows cut off; rows added start empty.
    m_texts.resize(nRows);
}

CString WCtrlColumnStaticText::GetText(int nRow) const
{
    return m_texts[nRow];
}

BOOL WCtrlColumnStaticText::SetText(int nRow, const CString& strText)
{
    m_texts[nRow] = strText;
    return TRUE;
}
