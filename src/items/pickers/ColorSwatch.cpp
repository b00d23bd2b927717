// The status text with room for a swatch.

#include <tvkui/items/ColorSwatch.h>

#include <tvkctl/drawing/Text.h>
#include <tvkfwk/gdi/DC.h>
#include <tvkfwk/gdi/SelectedObject.h>
#include <tvkui/core/UiData.h>

namespace
{
constexpr int kTextInset = 4;
} // namespace

WTavikToolBarItem* WTBIColorSwatch::ConstructItem()
{
    return new WTBIColorSwatch;
}

void WTBIColorSwatch::CreateTavikToolBarItem(WTavikToolBar* pBar, ItemCreationData& data)
{
    WTavikToolBarNonWindowItem::CreateTavikToolBarItem(pBar, data);
    const int nLength = GetTextWidth() + SWATCH_WIDTH;
    m_rcHorz.right = m_rcHorz.left + nLength;
    m_rcVert.bottom = m_rcVert.top + nLength;
}

void WTBIColorSwatch::Draw(CDC* pDC)
{
    if (!IsItemVisible())
        return;
    const int nSaved = pDC->SaveDC();
    pDC->SetBkMode(TRANSPARENT);

    WTvkUiData& ui = *GetTvkUiData();
    DockPosition side = GetOrientation();
    HFONT hFont = nullptr;
    if (side == DOCKPOS_RIGHT)
        hFont = ui.GetTopToBottomFont();
    else if (side == DOCKPOS_LEFT)
        hFont = ui.GetBottomToTopFont();
    if (!hFont)
    {
        hFont = ui.GetDialogFont();
        side = DOCKPOS_TOP;
    }
    const SelectedObject font(*pDC, hFont);

    const CString strText = GetItemText();
    const CSize extent = pDC->GetTextExtent(strText);
    const CRect rect = GetRect();
    CPoint at(rect.left + kTextInset, (rect.top + rect.bottom - extent.cy) / 2);
    if (side == DOCKPOS_LEFT)
        at = CPoint((rect.left + rect.right - extent.cy) / 2, rect.bottom - kTextInset);
    else if (side == DOCKPOS_RIGHT)
        at = CPoint((rect.left + rect.right + extent.cy) / 2, rect.top + kTextInset);

    pDC->IntersectClipRect(&rect);
    if (!IsItemEnabled())
    {
        TextOutDisabled(*pDC, at, strText);
    }
    else
    {
        pDC->SetTextColor(::GetSysColor(COLOR_BTNTEXT));
        pDC->TextOut(at.x, at.y, strText);
    }
    pDC->RestoreDC(nSaved);
}

void WTBIColorSwatch::UpdateItem()
{
    if (!IsItemEnabled())
        EnableItem(TRUE);
}
