#include <tvkui/toolbar/ToolBarWindowItem.h>

#include <tvkctl/drawing/Text.h>
#include <tvkctl/hover/Hover.h>
#include <tvkfwk/gdi/DC.h>
#include <tvkfwk/gdi/SelectedObject.h>
#include <tvkui/core/TBBitmapManager.h>
#include <tvkui/core/UiData.h>
#include <tvkui/toolbar/ToolBar.h>

#include <algorithm>

namespace
{

constexpr LABEL_POS kSides[] = {LABEL_LEFT, LABEL_RIGHT};

void DrawLabelText(CDC& dc, const CString& strText, const CRect& rect, UINT nAlignment, bool bEnabled)
{
    const SavedDC saved(dc);
    dc.SelectObject(GetTvkUiData()->GetDialogFont());
    dc.SetBkMode(TRANSPARENT);
    const UINT nFormat = nAlignment | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
    if (!bEnabled)
        return DrawDisabledText(dc, strText, rect, nFormat, COLOR_GRAYTEXT);
    dc.SetTextColor(::GetSysColor(COLOR_BTNTEXT));
    CRect place = rect;
    dc.DrawText(strText, &place, nFormat);
}

CSize MeasureLabelText(const CWnd* pBar, const CString& strText)
{
    CClientDC dc(pBar);
    const SelectedObject font(dc, GetTvkUiData()->GetDialogFont());
    return dc.GetTextExtent(strText);
}

} // namespace

WTavikToolBarWindowItem::WTavikToolBarWindowItem()
{
    m_dwFlags |= FLAG_DISCARDABLE;
}

WTavikToolBarItem* WTavikToolBarWindowItem::ConstructItem()
{
    return new WTavikToolBarWindowItem;
}

void WTavikToolBarWindowItem::InitItem()
{
    for (Label& label : m_Labels)
    {
        if (label.pText)
            label.size = MeasureLabelText(m_pParentBar, *label.pText);
        else
            label.size = label.pImage ? label.pImage->Size() : CSize(0, 0);
    }
}

void WTavikToolBarWindowItem::DiscardTavikToolBarItem()
{
    if (HasControl())
        m_pWnd->DestroyWindow();
    m_pWnd = nullptr;
}

BOOL WTavikToolBarWindowItem::IsCreated()
{
    return HasControl() || WTavikToolBarItem::IsCreated();
}

BOOL WTavikToolBarWindowItem::HasControl() const
{
    return m_pWnd && m_pWnd->m_hWnd;
}

void WTavikToolBarWindowItem::GetToolBarItemRect(CRect* pRect, DockPosition position)
{
    position = Resolve(position);
    CRect& own = DefaultRect(position);
    if (HasControl() && position == m_Orientation)
    {
        CRect control;
        m_pWnd->GetWindowRect(&control);
        own = CRect(own.TopLeft(), control.Size());
    }

    *pRect = own;
    if (!IsVerticalPosition(position))
    {
        pRect->left -= m_Labels[LABEL_LEFT].Extent();
        pRect->right += m_Labels[LABEL_RIGHT].Extent();
    }
}

void WTavikToolBarWindowItem::SetPosition(CPoint point)
{
    if (IsHorizontal())
        point.x += m_Labels[LABEL_LEFT].Extent();
    MoveDefaultRects(point);
    if (HasControl())
        ::SetWindowPos(m_pWnd->m_hWnd, HWND_TOP, point.x, point.y, 0, 0, SWP_NOSIZE | SWP_NOREDRAW | SWP_NOACTIVATE);
}

void WTavikToolBarWindowItem::SetItemLength(int nLength)
{
    if (IsHorizontal())
        m_rcHorz.right =
            m_rcHorz.left + std::max(0, nLength - m_Labels[LABEL_LEFT].Extent() - m_Labels[LABEL_RIGHT].Extent());
    else
        m_rcVert.bottom = m_rcVert.top + nLength;
    FitControlToDefaultRect();
}

void WTavikToolBarWindowItem::FitControlToDefaultRect()
{
    const CSize size = DefaultRect().Size();
    if (HasControl())
        m_pWnd->SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

int WTavikToolBarWindowItem::GetMinimumLength()
{
    if (std::ranges::none_of(m_Labels, &Label::Exists))
        return WTavikToolBarItem::GetMinimumLength();
    return m_Labels[LABEL_LEFT].size.cx + m_Labels[LABEL_RIGHT].size.cx;
}

CRect WTavikToolBarWindowItem::GetLabelRect(LABEL_POS side)
{
    const Label& label = m_Labels[side];
    if (!label.Exists() || !IsHorizontal())
        return {0, 0, 0, 0};

    CRect rect = GetRect();
    if (side == LABEL_LEFT)
        rect.right = rect.left + label.size.cx;
    else
        rect.left = rect.right - label.size.cx;
    return rect;
}

void WTavikToolBarWindowItem::Draw(CDC* pDC)
{
    for (const LABEL_POS side : kSides)
        DrawLabel(*pDC, side);
}

void WTavikToolBarWindowItem::DrawLabel(CDC& dc, LABEL_POS side)
{
    const CRect rect = GetLabelRect(side);
    if (rect.IsRectEmpty() || !IsItemVisible())
        return;

    const Label& label = m_Labels[side];
    if (label.pText)
        DrawLabelText(dc, *label.pText, rect, side == LABEL_LEFT ? DT_LEFT : DT_RIGHT, IsItemEnabled());
    else if (WTBBitmapManager* pImages = m_pParentBar ? m_pParentBar->GetBitmapManager() : nullptr)
        pImages->DrawLabel(dc, rect, *label.pImage, IsItemEnabled(), FALSE);
}

void WTavikToolBarWindowItem::InvalidateLabels()
{
    for (const LABEL_POS side : kSides)
    {
        const CRect rect = GetLabelRect(side);
        if (!rect.IsRectEmpty())
            InvalidateBar(&rect, TRUE);
    }
}

void WTavikToolBarWindowItem::DrawSelection(CDC* pDC)
{
    // The frame lies over the control, which would wipe it out by painting later.
    if (HasControl())
        m_pWnd->UpdateWindow();
    WTavikToolBarItem::DrawSelection(pDC);
}

void WTavikToolBarWindowItem::SetItemFont(CFont* pFont)
{
    if (HasControl())
        m_pWnd->SetFont(pFont, FALSE);
}

void WTavikToolBarWindowItem::SetItemText(const char* pszText)
{
    if (HasControl())
        m_pWnd->SetWindowText(pszText);
}

void WTavikToolBarWindowItem::ShowItem(BOOL bShow)
{
    if (!HasControl())
        return;
    InvalidateLabels();
    m_pWnd->SetWindowPos(nullptr, 0, 0, 0, 0,
                         (bShow ? SWP_SHOWWINDOW : SWP_HIDEWINDOW) | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER |
                             SWP_NOACTIVATE);
}

BOOL WTavikToolBarWindowItem::IsItemVisible()
{
    return HasControl() && m_pWnd->IsWindowVisible();
}

void WTavikToolBarWindowItem::EnableItem(BOOL bEnable)
{
    if (!HasControl() || !bEnable == !IsItemEnabled())
        return;
    m_pWnd->EnableWindow(bEnable);
    InvalidateLabels();
}

BOOL WTavikToolBarWindowItem::IsItemEnabled()
{
    return HasControl() && m_pWnd->IsWindowEnabled();
}

BOOL WTavikToolBarWindowItem::OnTBLButtonDown(UINT, CPoint point)
{
    const auto isUnderPoint = [&](LABEL_POS side) { return GetLabelRect(side).PtInRect(point); };
    if (!HasBarWindow() || std::ranges::none_of(kSides, isUnderPoint))
        return FALSE;
    m_pParentBar->ClientToScreen(&point);
    m_pParentBar->StartDrag(point);
    return TRUE;
}

void WTavikToolBarWindowItem::OnTBMouseEnter()
{
    if (HasControl())
        m_pWnd->PostMessage(WM_TVK_MOUSEENTER);
}

void WTavikToolBarWindowItem::OnTBMouseLeave()
{
    if (HasControl())
        m_pWnd->PostMessage(WM_TVK_MOUSELEAVE);
}

BOOL WTavikToolBarWindowItem::ItemHasFocus()
{
    if (!HasControl())
        return FALSE;
    const HWND hFocus = ::GetFocus();
    return hFocus == m_pWnd->m_hWnd || ::IsChild(m_pWnd->m_hWnd, hFocus);
}
