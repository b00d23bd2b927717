/*
 * Implements a bar item without a window of its own, which relies on its bar for focus, repainting
 * and mouse capture. The item has the focus only if the bar names it as its focus item and the
 * bar's window has the system focus.
 */
#include <tvkui/toolbar/ToolBarNonWindowItem.h>

#include <tvkctl/drawing/ButtonFrame.h>
#include <tvkui/toolbar/ToolBar.h>

WTavikToolBarNonWindowItem::WTavikToolBarNonWindowItem() : m_cxItem(TB_SMALL_BUTTON.cx), m_cyItem(TB_SMALL_BUTTON.cy)
{
    m_rcHorz = m_rcVert = CRect(0, 0, m_cxItem, m_cyItem);
}

WTavikToolBarItem* WTavikToolBarNonWindowItem::ConstructItem()
{
    return new WTavikToolBarNonWindowItem;
}

void WTavikToolBarNonWindowItem::CreateTavikToolBarItem(WTavikToolBar* pBar, ItemCreationData& data)
{
    WTavikToolBarItem::CreateTavikToolBarItem(pBar, data);
    m_bEnabled = TRUE;
    m_bShown = FALSE;
}

// Only the side across the bar changes; the length is kept. With a cy of 30, a horizontal
// rectangle of 60 by 22 becomes 60 by 30.
void WTavikToolBarNonWindowItem::SetItemSize(int cx, int cy)
{
    if (cx == m_cxItem && cy == m_cyItem)
        return;
    m_cxItem = cx;
    m_cyItem = cy;
    m_rcHorz.bottom = m_rcHorz.top + cy;
    m_rcVert.right = m_rcVert.left + cx;
}

void WTavikToolBarNonWindowItem::SetItemFocus()
{
    if (HasBarWindow())
        m_pParentBar->SetFocus();
    Invalidate();
}

void WTavikToolBarNonWindowItem::OnTBKillFocus(CWnd*)
{
    Invalidate();
}

BOOL WTavikToolBarNonWindowItem::ItemHasFocus()
{
    // Every item asks this when it is painted, and asking the system is slow: that question comes last.
    return HasBarWindow() && m_pParentBar->GetFocusItem() == this && IsCreated() && IsItemVisible() &&
           IsItemEnabled() && ::GetFocus() == m_pParentBar->m_hWnd;
}

void WTavikToolBarNonWindowItem::OnTBKeyDown(UINT nChar, UINT, UINT)
{
    if (!m_pParentBar)
        return;
    // In a single column the up and down arrows move the focus, otherwise left and right do. Other
    // keys are ignored.
    const bool bColumn = m_pParentBar->IsSingleColumn();
    const UINT nBackwardKey = bColumn ? VK_UP : VK_LEFT;
    const UINT nForwardKey = bColumn ? VK_DOWN : VK_RIGHT;
    if (nChar != nBackwardKey && nChar != nForwardKey)
        return;
    // If there is no next item, the focus stays where it is.
    if (WTavikToolBarItem* pNext = m_pParentBar->GetNextFocusItem(this, nChar == nForwardKey))
        m_pParentBar->SetFocusItem(pNext);
}

void WTavikToolBarNonWindowItem::Invalidate(BOOL bErase)
{
    const CRect rect = GetRect();
    InvalidateBar(&rect, bErase);
}

BOOL WTavikToolBarNonWindowItem::HasCapture() const
{
    return m_pParentBar && m_pParentBar->GetItemCapture() == this;
}

UINT WTavikToolBarNonWindowItem::GetBarLookState() const
{
    if (!m_pParentBar)
        return 0;
    // Dim is tested first, so a bar that is both dim and flat counts as dim.
    if (m_pParentBar->IsDim())
        return FACE_DIM;
    return m_pParentBar->IsFlat() ? FACE_FLAT : 0;
}
