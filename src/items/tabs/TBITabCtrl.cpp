#include <tvkui/items/TBITabCtrl.h>

#include "controls/tabs/TabListMenu.h"

#include <tvkctl/environment/Environment.h>
#include <tvkctl/hover/Hover.h>
#include <tvkui/toolbar/ToolBar.h>

#include <algorithm>

namespace
{

constexpr DWORD kStripStyle =
    WS_TABSTOP | TCS_RAGGEDRIGHT | TCS_FIXEDWIDTH | TCS_BUTTONS | TCS_HOTTRACK | TCS_FORCELABELLEFT | TCS_FLATBUTTONS;

constexpr int kTabHeight = 16;
constexpr CSize kHorzSize(160, kTabHeight);
constexpr CSize kVertSize(24, 22);
/// The common control's own padding would push the text out of so low a tab.
constexpr CSize kTabPadding(6, 0);
/// What the common control leaves between flat buttons.
constexpr int kTabSpacing = 10;
/// The shortest strip has this much room beside its one tab.
constexpr int kRoomForArrows = 36;

} // namespace

BEGIN_MESSAGE_MAP(WTBITabCtrl, WLinkedTabCtrl)
    ON_WM_CREATE()
    ON_WM_NCHITTEST()
    ON_WM_WINDOWPOSCHANGED()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_MESSAGE(WM_TVK_MOUSEENTER, &WTBITabCtrl::OnMouseEnter)
    ON_MESSAGE(WM_TVK_MOUSELEAVE, &WTBITabCtrl::OnMouseLeave)
    ON_MESSAGE(TCM_INSERTITEM, &WTBITabCtrl::OnInsertTab)
    ON_MESSAGE(TCM_DELETEITEM, &WTBITabCtrl::OnDeleteTab)
END_MESSAGE_MAP()

WTBITabCtrl::WTBITabCtrl(WDocTabCtrlDataSrc* pDataSrc) : WFocusableControlItem(pDataSrc)
{
    // Its window is its link with the model, so it keeps it while its bar is hidden.
    m_dwFlags = (m_dwFlags & ~(FLAG_DISCARDABLE | FLAG_HAS_UPDATE_ITEM)) | FLAG_STRETCHY;
    SetDefaultDimensions(kHorzSize.cx, kHorzSize.cy, kVertSize.cx, kVertSize.cy);
}

WTBITabCtrl::~WTBITabCtrl()
{
    if (m_hWnd)
        DestroyWindow();
}

WTavikToolBarItem* WTBITabCtrl::ConstructItem()
{
    return new WTBITabCtrl;
}

void WTBITabCtrl::CreateTavikToolBarItem(WTavikToolBar* pBar, ItemCreationData& data)
{
    if (Create(kStripStyle, m_rcHorz, pBar, GetID()))
    {
        SetExtendedStyle(0, TCS_EX_FLATSEPARATORS);
        SetPadding(kTabPadding);
        AdjustTabSizes();
    }
    WFocusableControlItem::CreateTavikToolBarItem(pBar, data);
}

int WTBITabCtrl::OnCreate(LPCREATESTRUCT pCreate)
{
    const int nResult = WLinkedTabCtrl::OnCreate(pCreate);
    if (nResult != -1)
        m_dropTarget.Register(this);
    return nResult;
}

int WTBITabCtrl::GetMinimumLength()
{
    CRect rect(0, 0, m_nMinTabWidth + kRoomForArrows, kTabHeight);
    AdjustRect(TRUE, &rect);
    return rect.Width();
}

/// The scroll arrows that the common control shows while its tabs overflow. It may hide them instead of destroying
/// them.
HWND WTBITabCtrl::FindArrows() const
{
    const HWND hArrows = FindWindowEx(m_hWnd, nullptr, UPDOWN_CLASS, nullptr);
    return hArrows && (GetWindowLong(hArrows, GWL_STYLE) & WS_VISIBLE) ? hArrows : nullptr;
}

int WTBITabCtrl::GetArrowsWidth() const
{
    CRect rect;
    if (const HWND hArrows = FindArrows())
        ::GetWindowRect(hArrows, &rect);
    return rect.Width();
}

int WTBITabCtrl::CalcTabWidth() const
{
    const int nTabs = GetItemCount();
    if (nTabs == 0)
        return 0;

    CRect display = GetWindowRect();
    AdjustRect(FALSE, &display);
    const int nShare = (display.Width() - GetArrowsWidth()) / nTabs - kTabSpacing;
    return std::min(std::max(nShare, m_nMinTabWidth), m_nMaxTabWidth);
}

void WTBITabCtrl::AdjustTabSizes()
{
    if (!m_hWnd)
        return;

    const int nHeight = std::max(GetClientRect().Height(), kTabHeight);
    CTabCtrl::SetItemSize({CalcTabWidth(), nHeight});
    if (const HWND hArrows = FindArrows(); hArrows && !m_listButton.m_hWnd && m_listButton.SubclassWindow(hArrows))
    {
        m_listButton.MoveToCorner();
        CTabCtrl::SetItemSize({CalcTabWidth(), nHeight});
    }
    Invalidate(FALSE);
    UpdateWindow();
}

void WTBITabCtrl::OnWindowPosChanged(WINDOWPOS* pPos)
{
    WLinkedTabCtrl::OnWindowPosChanged(pPos);
    if (!(pPos->flags & SWP_NOSIZE))
        AdjustTabSizes();
}

LRESULT WTBITabCtrl::OnInsertTab(WPARAM, LPARAM)
{
    const LRESULT nIndex = Default();
    AdjustTabSizes();
    return nIndex;
}

LRESULT WTBITabCtrl::OnDeleteTab(WPARAM, LPARAM)
{
    if (!Default())
        return FALSE;

    AdjustTabSizes();
    ScrollToSelection();
    RedrawWindow();
    return TRUE;
}

/// The common control scrolls only when its selection changes. This detour is kept from the model.
void WTBITabCtrl::ScrollToSelection()
{
    const int nSelection = GetCurSel();
    DefWindowProc(TCM_SETCURSEL, 0, 0);
    DefWindowProc(TCM_SETCURSEL, nSelection, 0);
}

LRESULT WTBITabCtrl::OnNcHitTest(CPoint point)
{
    const LRESULT nHit = WLinkedTabCtrl::OnNcHitTest(point);
    return nHit == HTTRANSPARENT ? HTCLIENT : nHit;
}

void WTBITabCtrl::SetItemFocus()
{
    if (GetKeyState(VK_LBUTTON) >= 0 && GetKeyState(VK_RBUTTON) >= 0)
        WFocusableControlItem::SetItemFocus();
}

// Some versions of the common control take the focus at a click, and a bar that has the focus is not updated.
void WTBITabCtrl::OnLButtonDown(UINT nFlags, CPoint point)
{
    const HWND hStrip = m_hWnd;
    const HWND hFocus = ::GetFocus();
    WLinkedTabCtrl::OnLButtonDown(nFlags, point);
    if (::GetFocus() == hStrip && ::IsWindow(hFocus))
        ::SetFocus(hFocus);
}

void WTBITabCtrl::OnMouseMove(UINT nFlags, CPoint point)
{
    if (!IsActiveAppWindow(m_hWnd))
        return;

    if (m_bMouseInside)
        SetTabUnderCursor(ItemFromPoint(point));
    WLinkedTabCtrl::OnMouseMove(nFlags, point);
}

LRESULT WTBITabCtrl::OnMouseEnter(WPARAM, LPARAM)
{
    CPoint point;
    GetCursorPos(&point);
    ScreenToClient(&point);
    m_bMouseInside = true;
    SetTabUnderCursor(ItemFromPoint(point));
    return 0;
}

LRESULT WTBITabCtrl::OnMouseLeave(WPARAM, LPARAM)
{
    m_bMouseInside = false;
    SetTabUnderCursor(DOCTAB_NONE);
    return 0;
}

void WTBITabCtrl::SetTabUnderCursor(int nIndex)
{
    if (std::exchange(m_nTabUnderCursor, nIndex) != nIndex)
        Invalidate(FALSE);
}

WORD WTBITabCtrl::OnTBHitTest(CPoint point, CRect* pRect)
{
    if (!m_hWnd)
        return TB_NO_HIT_CODE;

    ScreenToClient(&point);
    const int nIndex = ItemFromPoint(point);
    CRect tab;
    if (nIndex < 0 || !GetItemRect(nIndex, &tab) || tab.left < 0)
        return TB_NO_HIT_CODE;

    ClientToScreen(&tab);
    *pRect = tab;
    return static_cast<WORD>(nIndex);
}

void WTBITabCtrl::GetToolTipText(CString& strText, int nIndex)
{
    if (nIndex == WHOLE_ITEM)
        return WFocusableControlItem::GetToolTipText(strText, nIndex);

    CRect tab;
    if (GetItemRect(nIndex, &tab) && tab.left >= 0 && tab.right < GetClientRect().right - GetArrowsWidth())
        strText = GetTab(nIndex).strToolTip;
}

void WTBITabCtrl::PopupMenu(CPoint point)
{
    std::vector<CString> names;
    for (int nIndex = 0; nIndex < GetItemCount(); ++nIndex)
        names.push_back(GetTab(nIndex).strName);

    const auto nChosen = ChooseTabFromMenu(*this, names, GetCurSel(), point);
    if (!nChosen || !GetModel())
        return;
    Invalidate();
    GetModel()->SetCurSel(*nChosen);
}
