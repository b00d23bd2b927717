#include "StatusItems.h"

#include "page/PageView.h"

namespace
{
/// As wide as the panel needs to be for the positions of a page.
constexpr char WIDEST_POSITION[] = "0000, 0000";
} // namespace

void PointerPosition::CreateTavikToolBarItem(WTavikToolBar* pBar, ItemCreationData& data)
{
    const CString strText = std::exchange(m_strText, WIDEST_POSITION);
    WTBIStatusText::CreateTavikToolBarItem(pBar, data);
    m_strText = strText;
}

void PointerPosition::UpdateItem()
{
    const PageView* pView = PageView::Active();
    const std::optional<CPoint> point = pView ? pView->PointerOnPage() : std::nullopt;
    CString strText;
    if (point)
        strText.Format("%d, %d", point->x, point->y);
    SetItemText(strText);
}
