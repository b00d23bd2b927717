/*
 * Builds the picture of a toolbar on an offscreen surface limited to the clip box: button face
 * colour first, then the base class's part, the gripper and the items that touch the clip. The
 * mark of the item selected for customizing goes straight to the target, once the surface's scope
 * has closed, so that it lies on top. Since the fill covers the whole clip box, the background
 * needs no erasing of its own.
 */
#include <tvkui/toolbar/ToolBar.h>

#include "toolbar/BarWalks.h"

#include <tvkui/core/UiData.h>

#include <tvkctl/drawing/StockObjects.h>
#include <tvkfwk/gdi/DC.h>
#include <tvkfwk/gdi/OffscreenSurface.h>
#include <tvkfwk/gdi/SelectedObject.h>

namespace
{
constexpr int GRIPPER_INSET = 5;

struct GripperLine
{
    int nOffset;
    int nStockPen;
};

/// Two raised ridges.
constexpr GripperLine GRIPPER_LINES[] = {
    {0, STOCK_PEN_BTNHIGHLIGHT}, {1, STOCK_PEN_BTNSHADOW}, {3, STOCK_PEN_BTNHIGHLIGHT}, {4, STOCK_PEN_BTNSHADOW}};

void PaintGripperOf(WTavikToolBar& bar, CDC& dc)
{
    // The gripper at the top is asked for first and wins; the other is asked for only if that one
    // is not wanted.
    const bool bOnTop = bar.ShowGripper(TRUE, bar.GetDockPosition());
    if (!bOnTop && !bar.ShowGripper(FALSE, bar.GetDockPosition()))
        return;
    CRect rect = bar.GetClientRect();
    rect.DeflateRect(GRIPPER_INSET, GRIPPER_INSET);
    bar.PaintGripper(&dc, rect, bOnTop);
}

void PaintItems(WTavikToolBar& bar, CDC& dc, const CRect& clip)
{
    for (WTavikToolBarItem* pItem : ItemsOf(bar))
    {
        const CRect rect = pItem->GetRect();
        if (CRect common; common.IntersectRect(&rect, &clip))
            pItem->Draw(&dc);
    }
}
} // namespace

void WTavikToolBar::DoPaint(CDC* pDC)
{
    CRect clip;
    pDC->GetClipBox(&clip);
    {
        OffscreenSurface surface(*pDC, clip);
        surface.DC().FillSolidRect(&clip, ::GetSysColor(COLOR_BTNFACE));
        CControlBar::DoPaint(&surface.DC());
        PaintGripperOf(*this, surface.DC());
        PaintItems(*this, surface.DC(), clip);
    }
    // The selected item is shared by all bars, so only the bar that holds it draws the mark.
    if (m_bCust && m_pSelectedItem && m_pSelectedItem->GetParentBar() == this)
        m_pSelectedItem->DrawSelection(pDC);
}

void WTavikToolBar::PaintGripper(CDC* pDC, CRect rect, BOOL bHorizontal)
{
    if (rect.IsRectEmpty())
        return;
    for (const GripperLine& line : GRIPPER_LINES)
    {
        // The offsets ascend, so the first that does not fit ends the loop: a gripper 3 pixels
        // thick gets the lines at 0 and 1.
        if (line.nOffset >= (bHorizontal ? rect.Height() : rect.Width()))
            break;
        const CSize shift = bHorizontal ? CSize(0, line.nOffset) : CSize(line.nOffset, 0);
        const CPoint end = bHorizontal ? CPoint(rect.right, rect.top) : CPoint(rect.left, rect.bottom);
        const SelectedObject pen(*pDC, TavikGetStockObject(line.nStockPen));
        pDC->MoveTo(rect.TopLeft() + shift);
        pDC->LineTo(end + shift);
    }
}

BOOL WTavikToolBar::OnEraseBkgnd(CDC*)
{
    // A nonzero answer tells Windows that the erasing is done.
    return TRUE;
}

LRESULT WTavikToolBar::OnGetFont(WPARAM, LPARAM)
{
    return reinterpret_cast<LRESULT>(GetTvkUiData()->GetDialogFont());
}
