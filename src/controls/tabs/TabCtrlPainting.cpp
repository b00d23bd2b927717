// How a WTavikTabCtrl looks.

#include <tvkui/controls/TabCtrl.h>

#include "controls/tabs/TabContent.h"
#include "controls/tabs/TabMetrics.h"
#include "controls/tabs/TabOutline.h"

#include <tvkctl/drawing/Arrows.h>
#include <tvkctl/drawing/Text.h>
#include <tvkctl/environment/Environment.h>
#include <tvkctl/startup/Startup.h>
#include <tvkfwk/gdi/OffscreenSurface.h>
#include <tvkfwk/gdi/SelectedObject.h>
#include <tvkui/core/UiData.h>

namespace
{

CRect PageRect(const WTavikTabCtrl& tabs)
{
    return GrownOnSide(tabs.GetClientRect(), tabs.GetTabSide(), -(tabs.GetTabSize(0).cy + kTabRise));
}

CRect SelectedTabRect(const WTavikTabCtrl& tabs)
{
    CRect rect;
    tabs.GetTabItemRect(tabs.GetSelectedItem(), &rect);
    return rect;
}

void PaintBorderOpenAt(CDC& dc, const CRect& page, const CRect& opening, int nLook)
{
    const SavedDC saved(dc);
    if (!opening.IsRectEmpty())
        dc.ExcludeClipRect(opening);
    PaintPageBorder(dc, page, nLook);
}

void PaintTabText(CDC& dc, CString strText, const TabContentLayout& layout, int nSide)
{
    const SavedDC saved(dc);
    dc.SelectObject(GetTabFont(nSide));
    dc.SetTextColor(GetSysColor(COLOR_BTNTEXT));
    dc.SetBkMode(TRANSPARENT);
    FitTextToRect(dc, strText, layout.text, !AxisOfTabs(nSide).IsHorizontal());
    dc.ExtTextOut(layout.textOrigin.x, layout.textOrigin.y, ETO_CLIPPED, layout.text, strText);
}

} // namespace

HFONT GetTabFont(int nTabSide)
{
    WTvkUiData* pData = GetTvkUiData();
    HFONT hTurned = nullptr;
    if (pData && nTabSide == TABSIDE_LEFT)
        hTurned = pData->GetBottomToTopFont();
    else if (pData && nTabSide == TABSIDE_RIGHT)
        hTurned = pData->GetTopToBottomFont();
    return hTurned ? hTurned : GetTvkCtlData()->GetDialogFont();
}

void WTavikTabCtrl::InvalidateTabCtrl(BOOL bAll)
{
    if (!m_hWnd)
        return;

    InvalidateRect(m_rcMenuButton, FALSE);
    if (bAll)
    {
        CRect strip;
        GetTabsRect(&strip);
        strip.InflateRect(kTabRise, kTabRise);
        InvalidateRect(strip, FALSE);
        return;
    }

    InvalidateRect(m_rcBeforeMark, FALSE);
    InvalidateRect(m_rcAfterMark, FALSE);
    for (const int nItem : {m_nFirstShown, m_nLastShown})
    {
        if (GetCutFlags(nItem))
            InvalidateTab(nItem);
    }
}

/// All that changes when the tab is selected or hot, or ceases to be: the ends of its neighbours' lines too.
void WTavikTabCtrl::InvalidateTab(int nItem)
{
    CRect rect = GetTabSlot(nItem);
    if (rect.IsRectEmpty())
        return;

    rect.InflateRect(kTabRise, kTabRise);
    InvalidateRect(Lengthened(rect, GetTabSide(), 1, 1), FALSE);
}

BOOL WTavikTabCtrl::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

// The control has no frame, and the common control must not paint one.
void WTavikTabCtrl::OnNcPaint() {}

void WTavikTabCtrl::OnPaint()
{
    PaintClientArea();
}

void WTavikTabCtrl::PaintClientArea()
{
    CPaintDC target(this);
    const CRect clip = ClipBox(target);
    OffscreenSurface surface(target, clip);
    CDC& dc = surface.DC();
    dc.FillSolidRect(clip, GetSysColor(COLOR_BTNFACE));

    const bool bFlat = IsFlatLookEnabled();
    if (m_bShowPageBorder)
        bFlat ? PaintFlatBorders(&dc) : PaintBorders(&dc);
    PaintTabs(&dc, &clip, bFlat ? TABLOOK_FLAT : TABLOOK_3D);
    DrawMenuButton(dc);
}

void WTavikTabCtrl::PaintBorders(CDC* pDC)
{
    PaintBorderOpenAt(*pDC, PageRect(*this), SelectedTabRect(*this), TABLOOK_3D);
}

void WTavikTabCtrl::PaintFlatBorders(CDC* pDC)
{
    // The border runs on under the selected tab's own lines.
    const CRect opening = Lengthened(SelectedTabRect(*this), GetTabSide(), -1, -1);
    PaintBorderOpenAt(*pDC, PageRect(*this), opening, TABLOOK_FLAT);
}

void WTavikTabCtrl::PaintTabs(CDC* pDC, const CRect* pClip, int nLook)
{
    CRect strip;
    GetTabsRect(&strip);
    strip.InflateRect(kTabRise, kTabRise);
    if ((strip & *pClip).IsRectEmpty())
        return;

    for (int nItem = m_nFirstShown; nItem <= m_nLastShown; ++nItem)
    {
        if (nItem != m_nSelection)
            PaintWholeTab(pDC, nItem, nLook);
    }
    // Last, so that it lies over its neighbours.
    PaintWholeTab(pDC, m_nSelection, nLook);
}

void WTavikTabCtrl::PaintWholeTab(CDC* pDC, int nItem, int nLook)
{
    const CRect slot = GetTabSlot(nItem);
    CRect reach = slot;
    reach.InflateRect(kTabRise + 1, kTabRise + 1);
    if (slot.IsRectEmpty() || !pDC->RectVisible(reach))
        return;

    const bool bSelected = nItem == m_nSelection;
    const bool bHot = IsHot(nItem);
    const CRect content = bHot && !bSelected ? GrownOnSide(slot, GetTabSide(), kTabRise) : slot;
    const CRect outline = bSelected ? SelectedTabRect(*this) : content;
    const UINT nFlags = GetTabFlags(nItem);

    PaintTab(pDC, outline, bHot ? TABLOOK_3D : nLook, nFlags, bSelected);
    PaintTabContent(nItem, pDC, content);
    for (const UINT nCut : {TABF_CUT_END, TABF_CUT_START})
    {
        if (nFlags & nCut)
            PaintCutOff(pDC, outline, nCut, bSelected);
    }
}

bool WTavikTabCtrl::IsHot(int nIndex) const
{
    return m_bMouseInside && nIndex == m_nIndexUnderCursor && IsFlatLookEnabled();
}

UINT WTavikTabCtrl::GetTabFlags(int nItem) const
{
    UINT nFlags = GetCutFlags(nItem);
    if (!IsVisibleItem(m_nSelection))
        return nFlags;

    if (nItem == m_nSelection + 1)
        nFlags |= TABF_AFTER_SELECTED;
    if (nItem == m_nSelection - 1)
        nFlags |= TABF_BEFORE_SELECTED;
    if (nItem == m_nSelection)
    {
        CRect strip;
        GetTabsRect(&strip);
        const CRect slot = GetTabSlot(nItem);
        nFlags |= slot.TopLeft() == strip.TopLeft() ? TABF_FLUSH_START : 0;
        nFlags |= slot.BottomRight() == strip.BottomRight() ? TABF_FLUSH_END : 0;
    }
    return nFlags;
}

void WTavikTabCtrl::PaintTab(CDC* pDC, CRect rect, int nLook, UINT nFlags, BOOL bSelected)
{
    PaintTabOutline(*pDC, rect, GetTabSide(), nLook, nFlags, bSelected);
}

void WTavikTabCtrl::PaintCutOff(CDC* pDC, CRect rect, UINT nWhich, BOOL bSelected)
{
    PaintTabCutOff(*pDC, rect, GetTabSide(), nWhich == TABF_CUT_END, bSelected);
}

void WTavikTabCtrl::PaintTabContent(int nItem, CDC* pDC, CRect rect)
{
    if (!IsTab(nItem))
        return;

    const int nSide = GetTabSide();
    const bool bSelected = nItem == m_nSelection;
    rect.DeflateRect(kTabBorder, kTabBorder);
    // What is cut off runs right up to the zigzag.
    if (GetCutFlags(nItem) & TABF_CUT_END)
        rect = Lengthened(rect, nSide, 0, bSelected ? 1 + kTabRise : 1);

    const TC_TABITEM& tab = m_tabs[nItem];
    const TabContent content{.padding = m_padding,
                             .nGripLength = tab.sizeIcon.cx,
                             .image = tab.rcImage.Size(),
                             .nTextHeight = GetTextSize(nItem).cy,
                             .bRaised = IsHot(nItem) && !bSelected};
    const TabContentLayout layout = LayOutTabContent(content, rect, nSide);

    PaintIcon(pDC, layout.grip);
    if (!layout.image.IsRectEmpty())
        PaintImage(pDC, tab.dwImageID, CRect(tab.rcImage.TopLeft(), layout.image.Size()), layout.image);
    if (!layout.text.IsRectEmpty())
        PaintTabText(*pDC, tab.strText, layout, nSide);
}

void WTavikTabCtrl::PaintIcon(CDC* pDC, CRect rect)
{
    if (GetHasIconStyle() && !rect.IsRectEmpty())
        PaintTabGrip(*pDC, rect, GetTabSide());
}

void WTavikTabCtrl::PaintImage(CDC* pDC, DWORD dwImageID, CRect source, CRect destination)
{
    const auto [entry, bNew] = m_images.try_emplace(dwImageID);
    WStateBitmap& image = entry->second;
    if (bNew)
        image.Initialize(dwImageID);
    image.Draw(*pDC, destination, source, FACE_CENTER);
}

void WTavikTabCtrl::PaintMenuButton()
{
    CClientDC dc(this);
    DrawMenuButton(dc);
}

void WTavikTabCtrl::DrawMenuButton(CDC& dc) const
{
    if (m_rcMenuButton.IsRectEmpty() || !dc.RectVisible(m_rcMenuButton))
        return;

    const bool bDisabled = !IsWindowEnabled();
    UINT nState = FACE_FRAME | (bDisabled ? FACE_DISABLED : 0) | (m_bMenuButtonPressed ? FACE_PRESSED : 0);
    if (IsFlatLookEnabled())
        nState |= FACE_FLAT | (IsHot(TAB_MENU_BUTTON) ? 0 : FACE_COLD);

    CRect rect = m_rcMenuButton;
    WStateBitmap::DrawButtonFrame(dc, rect, nState);
    const UINT nArrow = ARROW_DOWN | (bDisabled ? ARROW_DISABLED : 0) | (m_bMenuButtonPressed ? ARROW_PRESSED : 0);
    BMBDrawPlainArrow(dc, rect, nArrow);
}
