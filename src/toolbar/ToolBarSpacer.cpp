/*
 * A gap between the items of a toolbar, which draws an etched line in a flat bar and nothing in
 * others. It keeps one rectangle for a horizontal and one for a vertical bar, and the shape of its
 * current rectangle decides whether the line stands or lies.
 */
#include <tvkui/toolbar/ToolBarSpacer.h>

#include <tvkctl/drawing/StockObjects.h>
#include <tvkfwk/gdi/DC.h>
#include <tvkfwk/gdi/SelectedObject.h>
#include <tvkui/toolbar/ToolBar.h>

namespace
{

/// A dark line, and a light one at an offset from it.
void DrawEtchedLine(CDC& dc, CPoint from, CPoint to, CSize lightOffset)
{
    const auto draw = [&](int nPen, CSize offset) {
        const SelectedObject pen(dc, GetStockPen(nPen));
        dc.MoveTo(from + offset);
        dc.LineTo(to + offset);
    };
    draw(STOCK_PEN_BTNSHADOW, {0, 0});
    draw(STOCK_PEN_BTNHIGHLIGHT, lightOffset);
}

} // namespace

// The gap is LENGTH along the bar, and takes the item size across it.
WTavikToolBarSpacer::WTavikToolBarSpacer()
{
    m_rcHorz = CRect(0, 0, LENGTH, m_cyItem);
    m_rcVert = CRect(0, 0, m_cxItem, LENGTH);
}

WTavikToolBarItem* WTavikToolBarSpacer::ConstructItem()
{
    return new WTavikToolBarSpacer;
}

void WTavikToolBarSpacer::Draw(CDC* pDC)
{
    if (!m_bShown || !m_pParentBar || !m_pParentBar->IsFlat())
        return;

    const CRect rect = GetRect();
    if (rect.Width() <= LENGTH)
    {
        // The pair straddles the middle: for a rectangle from 20 to 28 the dark line is at 23 and
        // the light one at 24.
        const int x = rect.left + rect.Width() / 2 - 1;
        DrawEtchedLine(*pDC, {x, rect.top}, {x, rect.bottom}, {1, 1});
    }
    else
    {
        const int y = rect.top + rect.Height() / 2;
        DrawEtchedLine(*pDC, {rect.left, y}, {rect.right, y}, {0, 1});
    }
}

void WTavikToolBarSpacer::GetToolBarItemRect(CRect* pRect, DockPosition position)
{
    *pRect = DefaultRect(position);
}

void WTavikToolBarSpacer::SetItemSize(int cx, int cy)
{
    if (cx == m_cxItem && cy == m_cyItem)
        return;
    m_cxItem = cx;
    m_cyItem = cy;
    m_rcHorz = CRect(m_rcHorz.TopLeft(), CSize(cx, cy));
    // Width and height change places in a vertical bar, while both corners stay put.
    m_rcVert = CRect(m_rcVert.TopLeft(), CSize(cy, cx));
}

WTavikToolBarItem* WTavikToolBarInvisibleSpacer::ConstructItem()
{
    // Without this override the base version would create a visible spacer.
    return new WTavikToolBarInvisibleSpacer;
}
