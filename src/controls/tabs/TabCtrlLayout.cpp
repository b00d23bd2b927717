// Where the tabs of a WTavikTabCtrl are.

#include <tvkui/controls/TabCtrl.h>

#include "controls/tabs/TabMetrics.h"
#include "controls/tabs/TabStrip.h"

#include <algorithm>

namespace
{

/// What a tab is thicker than its content.
constexpr int kExtraThickness = 2 * kTabBorder + 1;
/// What a shrunk tab is longer than its image, grip and gaps.
constexpr int kShrunkMargins = 8;
/// From the window's edge to the page, beside the strip.
constexpr int kPageMargin = 4;

constexpr int WithGap(int nLength)
{
    return nLength ? nLength + kTabGap : 0;
}

} // namespace

CSize WTavikTabCtrl::GetTextSize(int nItem) const
{
    return HorzTabs() ? TabAt(nItem).sizeText : TabAt(nItem).sizeVertText;
}

CSize WTavikTabCtrl::GetTabSize(int nItem) const
{
    if (!IsTab(nItem))
        return {};

    const CSize text = GetTextSize(nItem);
    const CSize image = AxisOfTabs(GetTabSide()).Orient(GetImageSize(nItem));
    const int nContent = WithGap(GetIconSize(nItem).cx) + WithGap(image.cx) + text.cx;
    return {nContent + 2 * (kTabBorder + kTabTextMargin + m_padding.cx),
            std::max(text.cy, image.cy) + kExtraThickness + 2 * m_padding.cy};
}

CSize WTavikTabCtrl::GetMinTabSize(int nItem) const
{
    if (!IsTab(nItem))
        return {};

    const bool bHasImage = !TabAt(nItem).rcImage.IsRectEmpty();
    const CSize image = bHasImage ? AxisOfTabs(GetTabSide()).Orient(GetImageSize(nItem)) : CSize();
    const int nContent = WithGap(GetIconSize(nItem).cx) + (bHasImage ? WithGap(image.cx) : kTabMaxImageSize);
    return {nContent + kShrunkMargins, std::max(GetTextSize(nItem).cy, image.cy) + kExtraThickness};
}

void WTavikTabCtrl::GetTabsRect(CRect* pRect, int nSide) const
{
    const SideTransform side(ToRectSide(ResolveSide(nSide)), GetClientRect());
    CRect strip = side.Bounds();
    strip.DeflateRect(kTabRise, kTabRise);
    strip.bottom = strip.top + GetTabSize(0).cy;
    *pRect = side.FromTop(strip);
}

void WTavikTabCtrl::TCAdjustRect(BOOL bLarger, CRect* pRect, int nSide) const
{
    const int nSign = bLarger ? 1 : -1;
    pRect->InflateRect(nSign * kPageMargin, nSign * kPageMargin);
    *pRect = GrownOnSide(*pRect, ResolveSide(nSide), nSign * GetTabSize(0).cy);
}

void WTavikTabCtrl::RecalcLayout()
{
    UpdateShownItems(TRUE);
    // The page's border moves too when the side, or the thickness of the first tab, has changed.
    if (m_hWnd)
        Invalidate(FALSE);
}

void WTavikTabCtrl::UpdateShownItems(BOOL bAdjust)
{
    std::vector<TabExtent> extents;
    for (int nItem = 0; nItem < GetNbTabs(); ++nItem)
        extents.push_back({GetMinTabSize(nItem), GetTabSize(nItem).cx});

    CRect strip;
    GetTabsRect(&strip);
    const LayoutAxis axis = AxisOfTabs(GetTabSide());
    const TabStripLayout layout = LayOutTabStrip(extents, m_nSelection, axis.Orient(strip), bAdjust);

    m_nFirstShown = layout.nFirstShown;
    m_nLastShown = layout.nLastShown;
    m_rcMenuButton = axis.Orient(layout.menuButton);
    m_rcBeforeMark = axis.Orient(layout.beforeMark);
    m_rcAfterMark = axis.Orient(layout.afterMark);
    for (int nItem = 0; nItem < GetNbTabs(); ++nItem)
        m_tabs[nItem].sizeCurrent = {layout.lengths[nItem], extents[nItem].minimum.cy};
}

/// The tab's share of the strip, whichever tab is selected; empty when it does not show.
CRect WTavikTabCtrl::GetTabSlot(int nItem, int nSide) const
{
    if (!IsVisibleItem(nItem))
        return {};

    const LayoutAxis axis = AxisOfTabs(ResolveSide(nSide));
    const auto lengthOf = [current = AxisOfTabs(GetTabSide())](const CRect& rect) {
        return current.Along(rect.Size());
    };
    CRect slot;
    GetTabsRect(&slot, nSide);
    slot = axis.Orient(slot);
    slot.DeflateRect(lengthOf(m_rcBeforeMark), 0, lengthOf(m_rcAfterMark) + lengthOf(m_rcMenuButton), 0);

    for (int nBefore = m_nFirstShown; nBefore < nItem; ++nBefore)
        slot.left += GetCurTabSize(nBefore).cx;
    slot.right = std::min(slot.right, slot.left + GetCurTabSize(nItem).cx);
    return slot.IsRectEmpty() ? CRect() : axis.Orient(slot);
}

void WTavikTabCtrl::GetTabItemRect(int nItem, CRect* pRect, int nSide) const
{
    *pRect = GetTabSlot(nItem, nSide);
    if (pRect->IsRectEmpty() || !IsVisibleItem(m_nSelection))
        return;

    if (nItem == m_nSelection)
        pRect->InflateRect(kTabRise, kTabRise);
    else if (nItem == m_nSelection - 1)
        *pRect = Lengthened(*pRect, ResolveSide(nSide), 0, -kTabRise);
    else if (nItem == m_nSelection + 1)
        *pRect = Lengthened(*pRect, ResolveSide(nSide), -kTabRise, 0);
}

UINT WTavikTabCtrl::GetCutFlags(int nItem) const
{
    UINT nFlags = 0;
    if (nItem == m_nFirstShown && !m_rcBeforeMark.IsRectEmpty())
        nFlags |= TABF_CUT_START;
    // The strip may run out before the last of the tabs that were meant to show.
    if (!m_rcAfterMark.IsRectEmpty() && GetTabSlot(nItem + 1).IsRectEmpty())
        nFlags |= TABF_CUT_END;
    return nFlags;
}

int WTavikTabCtrl::TCHitTest(CPoint point) const
{
    if (m_rcMenuButton.PtInRect(point))
        return TAB_MENU_BUTTON;

    CRect rect;
    GetTabsRect(&rect);
    if (!rect.PtInRect(point) || m_rcBeforeMark.PtInRect(point) || m_rcAfterMark.PtInRect(point))
        return TAB_NONE;

    for (int nItem = m_nFirstShown; nItem <= m_nLastShown; ++nItem)
    {
        GetTabItemRect(nItem, &rect);
        if (rect.PtInRect(point))
            return nItem;
    }
    return TAB_NONE;
}

void WTavikTabCtrl::OnWindowPosChanged(WINDOWPOS* pPos)
{
    if (!(pPos->flags & SWP_NOSIZE))
        RecalcLayout();
    CTabCtrl::OnWindowPosChanged(pPos);
}

LRESULT WTavikTabCtrl::OnHitTest(WPARAM, LPARAM lParam)
{
    auto* pInfo = reinterpret_cast<TCHITTESTINFO*>(lParam);
    if (!pInfo)
        return TAB_NONE;

    const int nHit = TCHitTest(pInfo->pt);
    pInfo->flags = IsTab(nHit) ? TCHT_ONITEM : TCHT_NOWHERE;
    return nHit;
}

LRESULT WTavikTabCtrl::OnAdjustRect(WPARAM wParam, LPARAM lParam)
{
    if (auto* pRect = reinterpret_cast<RECT*>(lParam))
    {
        CRect rect(pRect);
        TCAdjustRect(wParam != 0, &rect);
        *pRect = rect;
    }
    return 0;
}

LRESULT WTavikTabCtrl::OnSetPadding(WPARAM, LPARAM lParam)
{
    m_padding = CSize(lParam);
    RecalcLayout();
    return 0;
}
