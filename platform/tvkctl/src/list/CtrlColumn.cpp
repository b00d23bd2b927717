#include <tvkctl/list/CtrlColumn.h>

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

int WCtrlColumn::MeasureItemHeight(CDC& dc)
{
    TEXTMETRIC metrics{};
    dc.GetTextMetrics(&metrics);
    return metrics.tmHeight + 2 * CellPadding.cy;
}

void WCtrlColumn::DrawCellText(CDC& dc, const CString& strText, const CRect& rcCell) const
{
    const UINT nAlignment = m_data.wStyle & ES_RIGHT ? DT_RIGHT : m_data.wStyle & ES_CENTER ? DT_CENTER : DT_LEFT;
    CRect rcText = rcCell;
    rcText.DeflateRect(CellPadding.cx, 0);
    if (!rcText.IsRectEmpty())
        dc.DrawText(strText, &rcText, nAlignment | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
}

IMPLEMENT_DYNAMIC(WCtrlColumnStaticText, WCtrlColumn)

std::unique_ptr<WCtrlColumn> WCtrlColumnStaticText::ConstructCol()
{
    return std::make_unique<WCtrlColumnStaticText>();
}

void WCtrlColumnStaticText::DrawRow(CDC& dc, int nRow, const CRect& rcCell)
{
    DrawCellText(dc, m_texts[nRow], rcCell);
}

void WCtrlColumnStaticText::SetRowCount(int nRows)
{
    WCtrlColumn::SetRowCount(nRows);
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
