// The tabs of a WTavikTabCtrl, their side and their selection.

#include <tvkui/controls/TabCtrl.h>

#include "controls/tabs/TabListMenu.h"
#include "controls/tabs/TabMetrics.h"

#include <tvkctl/hover/Hover.h>
#include <tvkctl/tips/TipQuery.h>
#include <tvkfwk/gdi/SelectedObject.h>

#include <algorithm>
#include <utility>

namespace
{

constexpr int kCommonItemTextSize = 128;

CRect CutToImageSize(const CRect& rect)
{
    const CSize size(std::min(rect.Width(), kTabMaxImageSize), std::min(rect.Height(), kTabMaxImageSize));
    return {rect.TopLeft(), size};
}

/// An empty text is a line high too, since the first tab sets the thickness of the strip.
CSize MeasureLine(const CDC& dc, HFONT hFont, const CString& strText)
{
    const SelectedObject font(dc, hFont);
    return strText.IsEmpty() ? CSize(0, dc.GetTextExtent(" ").cy) : dc.GetTextExtent(strText);
}

} // namespace

IMPLEMENT_DYNAMIC(WTavikTabCtrl, CTabCtrl)

BEGIN_MESSAGE_MAP(WTavikTabCtrl, CTabCtrl)
    ON_WM_PAINT()
    ON_WM_NCPAINT()
    ON_WM_ERASEBKGND()
    ON_WM_WINDOWPOSCHANGED()
    ON_WM_NCHITTEST()
    ON_WM_NCMOUSEMOVE()
    ON_WM_NCLBUTTONDOWN()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_CAPTURECHANGED()
    ON_WM_KEYDOWN()
    ON_MESSAGE(WM_TVK_MOUSEENTER, &WTavikTabCtrl::OnMouseEnter)
    ON_MESSAGE(WM_TVK_MOUSELEAVE, &WTavikTabCtrl::OnMouseLeave)
    ON_MESSAGE(WM_TVK_TIPQUERY, &WTavikTabCtrl::OnTipQuery)
    ON_MESSAGE(TCM_DELETEITEM, &WTavikTabCtrl::OnDeleteTab)
    ON_MESSAGE(TCM_HITTEST, &WTavikTabCtrl::OnHitTest)
    ON_MESSAGE(TCM_ADJUSTRECT, &WTavikTabCtrl::OnAdjustRect)
    ON_MESSAGE(TCM_SETPADDING, &WTavikTabCtrl::OnSetPadding)
END_MESSAGE_MAP()

void WTavikTabCtrl::PreSubclassWindow()
{
    // With several lines allowed, the common control never puts its scroll arrows over the strip.
    ModifyStyle(0, TCS_MULTILINE | TCS_TAVIK_ICON);
    CTabCtrl::PreSubclassWindow();
}

void WTavikTabCtrl::PostNcDestroy()
{
    m_tabs.clear();
    m_images.clear();
    m_nSelection = TAB_NONE;
    CTabCtrl::PostNcDestroy();
}

void WTavikTabCtrl::InsertItem(int nItem, const char* lpszText, DWORD dwImageID, const CRect* pImageRect)
{
    TC_TABITEM tab;
    tab.nIndex = GetNbTabs();
    tab.strText = lpszText;
    MeasureText(tab);
    tab.sizeIcon = {GetHasIconStyle() ? kTabGripLength : 0, tab.sizeVertText.cy};
    tab.dwImageID = dwImageID;
    if (dwImageID && pImageRect)
        tab.rcImage = CutToImageSize(*pImageRect);
    m_tabs.push_back(tab);

    m_nSelection = QueryTabSelectionOnInsert(nItem);
    RecalcLayout();
}

void WTavikTabCtrl::InsertItem(int nItem, UINT nTextID, DWORD dwImageID, const CRect* pImageRect)
{
    InsertItem(nItem, CString::FromResource(nTextID), dwImageID, pImageRect);
}

void WTavikTabCtrl::InsertItem(int nItem, DWORD dwImageID, const CRect* pImageRect)
{
    char szText[kCommonItemTextSize] = "";
    TCITEM item{};
    item.mask = TCIF_TEXT;
    item.pszText = szText;
    item.cchTextMax = kCommonItemTextSize;
    InsertItem(nItem, GetItem(nItem, &item) ? item.pszText : "", dwImageID, pImageRect);
}

LRESULT WTavikTabCtrl::OnDeleteTab(WPARAM wParam, LPARAM)
{
    const int nItem = static_cast<int>(wParam);
    if (!IsTab(nItem))
        return FALSE;

    m_tabs.erase(m_tabs.begin() + nItem);
    m_nSelection = m_tabs.empty() ? TAB_NONE : QueryTabSelectionOnDelete(nItem);
    RecalcLayout();
    return Default();
}

const WTavikTabCtrl::TC_TABITEM& WTavikTabCtrl::TabAt(int nItem) const
{
    static const TC_TABITEM none;
    return IsTab(nItem) ? m_tabs[nItem] : none;
}

void WTavikTabCtrl::MeasureText(TC_TABITEM& tab) const
{
    const CClientDC dc(this);
    tab.sizeText = MeasureLine(dc, GetTabFont(TABSIDE_TOP), tab.strText);
    tab.sizeVertText = MeasureLine(dc, GetTabFont(TABSIDE_LEFT), tab.strText);
}

void WTavikTabCtrl::GetTabItemText(int nItem, CString& strText) const
{
    strText = TabAt(nItem).strText;
}

void WTavikTabCtrl::SetTabItemText(int nItem, const CString& strText, BOOL bRelayout)
{
    if (!IsTab(nItem))
        return;

    m_tabs[nItem].strText = strText;
    MeasureText(m_tabs[nItem]);
    if (bRelayout)
        RecalcLayout();
    else
        InvalidateTab(nItem);
}

void WTavikTabCtrl::SetTabSide(int nSide)
{
    if (nSide < TABSIDE_LEFT || nSide > TABSIDE_BOTTOM)
        return;

    static_assert(TCS_RIGHT == TCS_BOTTOM, "one bit stands for the far side of either axis");
    const DWORD dwAxis = AxisOfTabs(nSide).IsHorizontal() ? 0 : TCS_VERTICAL;
    const DWORD dwFarSide = nSide == TABSIDE_RIGHT || nSide == TABSIDE_BOTTOM ? TCS_RIGHT : 0;
    if (ModifyStyle(TCS_VERTICAL | TCS_RIGHT, dwAxis | dwFarSide))
        RecalcLayout();
}

int WTavikTabCtrl::GetTabSide() const
{
    const DWORD dwStyle = GetStyle();
    if (dwStyle & TCS_VERTICAL)
        return dwStyle & TCS_RIGHT ? TABSIDE_RIGHT : TABSIDE_LEFT;
    return dwStyle & TCS_BOTTOM ? TABSIDE_BOTTOM : TABSIDE_TOP;
}

void WTavikTabCtrl::SetHasIconStyle(BOOL bHasIcon)
{
    ModifyStyle(TCS_TAVIK_ICON, bHasIcon ? TCS_TAVIK_ICON : 0);
}

void WTavikTabCtrl::ShowPageBorder(BOOL bShow)
{
    m_bShowPageBorder = bShow;
    if (m_hWnd)
        Invalidate(FALSE);
}

void WTavikTabCtrl::SetTCTabSelection(int nItem, UINT nReason, BOOL bRelayout)
{
    if (!IsTab(nItem))
        return;

    OnSelChanging(nReason);
    // The parent may have deleted tabs while it made up its mind.
    if (!m_bChangeAllowed || !IsTab(nItem))
        return;

    ShowSelection(nItem, bRelayout);
    OnSelChange(nReason);
}

void WTavikTabCtrl::ShowSelection(int nItem, BOOL bRelayout)
{
    if (bRelayout || !IsVisibleItem(nItem) || GetCutFlags(nItem))
    {
        m_nSelection = nItem;
        RecalcLayout();
        return;
    }

    InvalidateTabCtrl(FALSE);
    if (nItem == m_nSelection)
        return;
    InvalidateTab(m_nSelection);
    m_nSelection = nItem;
    InvalidateTab(m_nSelection);
}

int WTavikTabCtrl::QueryTabSelectionOnDelete(int nItem)
{
    return std::max(nItem - 1, 0);
}

int WTavikTabCtrl::QueryTabSelectionOnInsert(int)
{
    return GetMaxIndex();
}

void WTavikTabCtrl::OnSelChanging(UINT nReason)
{
    m_bChangeAllowed = NotifyParent(TCN_SELCHANGING, nReason) == 0;
}

void WTavikTabCtrl::OnSelChange(UINT nReason)
{
    NotifyParent(TCN_SELCHANGE, nReason);
}

LRESULT WTavikTabCtrl::NotifyParent(UINT nCode, UINT nReason)
{
    const UINT nID = GetDlgCtrlID();
    NMTAVIKTAB notification{{m_hWnd, nID, nCode}, m_nSelection, nReason};
    return ::SendMessage(::GetParent(m_hWnd), WM_NOTIFY, MAKEWPARAM(nID, nCode),
                         reinterpret_cast<LPARAM>(&notification));
}

LRESULT WTavikTabCtrl::OnSetCurSel(WPARAM wParam, LPARAM)
{
    return std::exchange(m_nSelection, static_cast<int>(wParam));
}

LRESULT WTavikTabCtrl::OnGetCurSel(WPARAM, LPARAM)
{
    return m_nSelection;
}

void WTavikTabCtrl::PopupMenu(CPoint point)
{
    // A tab shows an ampersand as it is, and so should its entry.
    std::vector<CString> entries;
    for (const TC_TABITEM& tab : m_tabs)
        entries.emplace_back(tab.strText).Replace("&", "&&");

    ClientToScreen(&point);
    if (const auto nChosen = ChooseTabFromMenu(*this, entries, m_nSelection, point))
        OnUpdateSelectionFromMenu(*nChosen);
}

void WTavikTabCtrl::OnUpdateSelectionFromMenu(int nItem)
{
    SetTCTabSelection(nItem, TABREASON_USER, TRUE);
}
