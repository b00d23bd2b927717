#include <tvkui/items/SpinItems.h>

#include <tvkctl/drawing/Text.h>
#include <tvkfwk/gdi/DC.h>
#include <tvkfwk/gdi/SelectedObject.h>
#include <tvkui/core/TBBitmapManager.h>
#include <tvkui/core/UiData.h>
#include <tvkui/toolbar/ToolBar.h>

#include <algorithm>
#include <new>

namespace
{
constexpr int kCaptionMargin = 2;
constexpr int kStackedWidth = 75;
constexpr int kLabelFontHeight = 14;
/// The two spins of a stacked item overlap by this much.
constexpr int kSpinOverlap = 2;

int ArrowWidth()
{
    return ::GetSystemMetrics(SM_CXVSCROLL);
}

void MakeFlat(CWnd& control, const WTavikToolBar* pBar)
{
    if (auto* pAppearance = WWndPlugInClient::FindPlugIn<WWndAppearancePlugIn>(&control))
        pAppearance->SetWindowAppearance(pBar && pBar->IsFlat() ? APPEARANCE_FLAT : APPEARANCE_NORMAL);
}

void SelectAll(CEdit& edit)
{
    edit.SetSel(0, -1);
    edit.SendMessage(EM_SCROLLCARET);
}
} // namespace

// One spin

IMPLEMENT_DYNAMIC(WTBSpinCtrl, WUnitSpinBase)

BEGIN_MESSAGE_MAP(WTBSpinCtrl, WUnitSpinBase)
    ON_WM_SETCURSOR()
END_MESSAGE_MAP()

WTBSpinCtrl::WTBSpinCtrl()
{
    m_rcHorz.bottom = m_rcHorz.top + DEFAULT_HEIGHT;
}

WTavikToolBarItem* WTBSpinCtrl::ConstructItem()
{
    return new WTBSpinCtrl;
}

BOOL WTBSpinCtrl::PreCreateWindow(CREATESTRUCT& cs)
{
    const BOOL bResult = WControlItem::PreCreateWindow(cs);
    cs.dwExStyle |= WS_EX_CLIENTEDGE;
    cs.style &= ~(WS_VISIBLE | WS_BORDER);
    return bResult;
}

void WTBSpinCtrl::SetDefaultDimensions(int cxHorz, int cyHorz, int cxVert, int cyVert)
{
    // A width that is to stay as it is gets no arrows added.
    if (cxHorz >= 0)
        cxHorz += IsSpinVertical() ? ArrowWidth() : 2 * ArrowWidth();
    WControlItem::SetDefaultDimensions(cxHorz, cyHorz, cxVert, cyVert);
}

void WTBSpinCtrl::GetDefaultDimensions(int& cxHorz, int& cyHorz, int& cxVert, int& cyVert)
{
    WControlItem::GetDefaultDimensions(cxHorz, cyHorz, cxVert, cyVert);
    cxHorz -= IsSpinVertical() ? ArrowWidth() : 2 * ArrowWidth();
}

void WTBSpinCtrl::CreateTavikToolBarItem(WTavikToolBar* pBar, ItemCreationData& data)
{
    m_pWnd = this;
    if (pBar && pBar->IsFlat())
        MakeFlat(*this, pBar);
    WTavikToolBarWindowItem::CreateTavikToolBarItem(pBar, data);
}

int WTBSpinCtrl::GetMinimumLength()
{
    return m_hWnd ? GetScrollWidth() : WControlItem::GetMinimumLength();
}

void WTBSpinCtrl::SetItemFont(CFont* pFont)
{
    if (m_hWnd)
        SetFont(pFont, TRUE);
}

void WTBSpinCtrl::SetItemFocus()
{
    SetFocus();
    SelectAll(*this);
}

void WTBSpinCtrl::Ok()
{
    if (m_hWnd && GetModify() && !AcceptChanges(TRUE))
        CancelChanges();
}

void WTBSpinCtrl::Cancel()
{
    if (m_hWnd)
        CancelChanges();
}

BOOL WTBSpinCtrl::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    if (WTavikToolBar::InCustomizeMode() && m_pParentBar && m_pParentBar->m_hWnd)
        return static_cast<BOOL>(m_pParentBar->SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(pWnd->m_hWnd),
                                                           MAKELPARAM(nHitTest, message)));
    return WUnitSpinBase::OnSetCursor(pWnd, nHitTest, message);
}

// Stacked spins

IMPLEMENT_DYNAMIC(WTBStackedSpinCtrl, WTavikToolBarWnd)

BEGIN_MESSAGE_MAP(WTBStackedSpinCtrl, WTavikToolBarWnd)
    ON_WM_PAINT()
    ON_WM_ENABLE()
    ON_MESSAGE(WM_TVK_MOUSEENTER, &WTBStackedSpinCtrl::OnMouseEnter)
    ON_MESSAGE(WM_TVK_MOUSELEAVE, &WTBStackedSpinCtrl::OnMouseLeave)
END_MESSAGE_MAP()

CFont WTBStackedSpinCtrl::m_LabelFont;

WTBStackedSpinCtrl::WTBStackedSpinCtrl()
{
    m_rcHorz.right = m_rcHorz.left + kStackedWidth;
    m_rcVert.bottom = m_rcVert.top + kStackedWidth;
}

WTBStackedSpinCtrl::~WTBStackedSpinCtrl()
{
    if (m_hWnd)
        DestroyWindow();
}

WTavikToolBarItem* WTBStackedSpinCtrl::ConstructItem()
{
    return new WTBStackedSpinCtrl;
}

WTBUnitSpin* WTBStackedSpinCtrl::CreateSpinCtrl(UINT /*n*/) const
{
    return new WTBUnitSpin;
}

WTBUnitSpin* WTBStackedSpinCtrl::GetSpinCtrl(UINT n) const
{
    return n == UPPER ? m_pUpperSpin.get() : n == LOWER ? m_pLowerSpin.get() : nullptr;
}

bool WTBStackedSpinCtrl::IsSingleSpin() const
{
    return !m_pLowerSpin && !(m_nSpinStyle & SPS_HORZ_ARROWS);
}

int WTBStackedSpinCtrl::SpinHeight() const
{
    return IsSingleSpin() ? TALL_SPIN_HEIGHT : SHORT_SPIN_HEIGHT;
}

int WTBStackedSpinCtrl::ArrowsWidth() const
{
    return m_nSpinStyle & SPS_HORZ_ARROWS ? 2 * ArrowWidth() : ArrowWidth();
}

int WTBStackedSpinCtrl::LeftExtent() const
{
    return m_nLeftCaptionWidth ? m_nLeftCaptionWidth + kCaptionMargin : 0;
}

int WTBStackedSpinCtrl::RightExtent() const
{
    return m_nRightCaptionWidth ? m_nRightCaptionWidth + kCaptionMargin : 0;
}

void WTBStackedSpinCtrl::SetDefaultDimensions(int cxHorz, int cyHorz, int cxVert, int cyVert)
{
    m_rcHorz.right = m_rcHorz.left + cxHorz + ArrowsWidth();
    if (cyHorz >= 0)
        m_rcHorz.bottom = m_rcHorz.top + cyHorz;
    if (cxVert >= 0)
        m_rcVert.right = m_rcVert.left + cxVert;
    if (cyVert >= 0)
        m_rcVert.bottom = m_rcVert.top + cyVert;
}

void WTBStackedSpinCtrl::GetDefaultDimensions(int& cxHorz, int& cyHorz, int& cxVert, int& cyVert)
{
    cxHorz = m_rcHorz.Width() - ArrowsWidth();
    cyHorz = m_rcHorz.Height();
    cxVert = m_rcVert.Width();
    cyVert = m_rcVert.Height();
}

void WTBStackedSpinCtrl::InitItem()
{
    WTavikToolBarWnd::InitItem();
    const int nHeight = m_nLowerSpinID ? 2 * SpinHeight() : SpinHeight();
    m_rcHorz.bottom = m_rcHorz.top + nHeight;
}

void WTBStackedSpinCtrl::CreateTavikToolBarItem(WTavikToolBar* pBar, ItemCreationData& data)
{
    if (!m_LabelFont.GetSafeHandle())
    {
        LOGFONT font{};
        ::GetObject(GetTvkUiData()->GetDialogFont(), sizeof font, &font);
        font.lfHeight = kLabelFontHeight;
        m_LabelFont.CreateFontIndirect(&font);
    }
    if (!CreateEx(0, nullptr, "", WS_CHILD, 0, 0, m_rcHorz.Width(), m_rcHorz.Height(), pBar->m_hWnd,
                  reinterpret_cast<HMENU>(static_cast<UINT_PTR>(GetID()))))
        return;
    m_pWnd = this;
    m_pParentBar = pBar;

    const bool bSingle = !m_pLowerSpin && !(m_nSpinStyle & SPS_HORZ_ARROWS);
    if (!m_pUpperSpin)
    {
        m_pUpperSpin.reset(CreateSpinCtrl(UPPER));
        if (!m_pUpperSpin)
            throw std::bad_alloc();
    }
    m_pUpperSpin->m_dwUpperSpin = TRUE;
    if (bSingle && !m_nLowerSpinID)
    {
        m_pUpperSpin->SetShowUnit(FALSE);
        m_pUpperSpin->m_dwSingleSpin = TRUE;
    }
    if (!m_pLowerSpin && m_nLowerSpinID)
    {
        m_pLowerSpin.reset(CreateSpinCtrl(LOWER));
        if (!m_pLowerSpin)
            throw std::bad_alloc();
    }

    Initialize();
    // The host may have set captions in Initialize: they are measured now.
    CalcLabelWidths();

    const int nHeight = m_nLowerSpinID ? m_rcHorz.Height() / 2 : m_rcHorz.Height();
    const CRect upper(LeftExtent(), 0, m_rcHorz.Width() - RightExtent(), nHeight);
    CreateSpin(*m_pUpperSpin, upper, pBar);
    if (m_pLowerSpin)
    {
        const int nTop = upper.Height() - kSpinOverlap;
        CreateSpin(*m_pLowerSpin, CRect(upper.left, nTop, upper.right, nTop + SpinHeight()), pBar);
    }
    for (WTBUnitSpin* pSpin : {m_pUpperSpin.get(), m_pLowerSpin.get()})
    {
        if (pSpin && pSpin->m_hWnd)
            pSpin->SetWindowPos(nullptr, 0, 0, 0, 0,
                                SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    WTavikToolBarWindowItem::CreateTavikToolBarItem(pBar, data);
}

void WTBStackedSpinCtrl::CreateSpin(WTBUnitSpin& spin, const CRect& rect, const WTavikToolBar* pBar)
{
    if (spin.m_hWnd || !spin.Create(m_nSpinStyle | SPS_SELECT_ON_FOCUS, rect, this, GetID()))
        return;
    MakeFlat(spin, pBar);
}

void WTBStackedSpinCtrl::DiscardTavikToolBarItem()
{
    for (WTBUnitSpin* pSpin : {m_pUpperSpin.get(), m_pLowerSpin.get()})
    {
        if (pSpin && pSpin->m_hWnd)
            pSpin->DestroyWindow();
    }
    WTavikToolBarWnd::DiscardTavikToolBarItem();
}

void WTBStackedSpinCtrl::CalcLabelWidths()
{
    const bool bAnyText = std::ranges::any_of(m_captions, [](const CString& str) { return !str.IsEmpty(); });
    if (bAnyText && m_pParentBar && m_pParentBar->m_hWnd)
    {
        CClientDC dc(m_pParentBar);
        const SelectedObject font(dc, m_LabelFont.GetSafeHandle());
        for (size_t i = 0; i < m_captions.size(); ++i)
        {
            if (!m_captions[i].IsEmpty())
                m_captionSizes[i] = dc.GetTextExtent(m_captions[i]);
        }
    }
    for (size_t i = 0; i < m_captionImages.size(); ++i)
    {
        if (!m_captionImages[i].IsRectEmpty())
            m_captionSizes[i] = m_captionImages[i].Size();
    }
    m_nLeftCaptionWidth = std::max(m_captionSizes[CAPTION_UPPER_LEFT].cx, m_captionSizes[CAPTION_LOWER_LEFT].cx);
    m_nRightCaptionWidth = std::max(m_captionSizes[CAPTION_UPPER_RIGHT].cx, m_captionSizes[CAPTION_LOWER_RIGHT].cx);
}

int WTBStackedSpinCtrl::GetMinimumLength()
{
    const int nSpin = m_pUpperSpin && m_pUpperSpin->m_hWnd ? m_pUpperSpin->GetScrollWidth() : ArrowsWidth();
    return nSpin + LeftExtent() + RightExtent();
}

void WTBStackedSpinCtrl::SetItemLength(int nLength)
{
    WTavikToolBarWnd::SetItemLength(nLength);
    const int nWidth = std::max(0, nLength - RightExtent() - LeftExtent());
    for (WTBUnitSpin* pSpin : {m_pUpperSpin.get(), m_pLowerSpin.get()})
    {
        if (pSpin && pSpin->m_hWnd)
            pSpin->SetWindowPos(nullptr, 0, 0, nWidth, pSpin->GetWindowRect().Height(),
                                SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void WTBStackedSpinCtrl::SetItemFont(CFont* pFont)
{
    // Two spins keep the small font that they share.
    if (!m_pLowerSpin && m_pUpperSpin && m_pUpperSpin->m_hWnd)
        m_pUpperSpin->SetFont(pFont, TRUE);
}

void WTBStackedSpinCtrl::EnableItem(BOOL bEnable)
{
    if (m_hWnd && !IsWindowEnabled() != !bEnable)
    {
        for (WTBUnitSpin* pSpin : {m_pUpperSpin.get(), m_pLowerSpin.get()})
        {
            if (pSpin && pSpin->m_hWnd)
                pSpin->EnableWindow(bEnable);
        }
    }
    WTavikToolBarWnd::EnableItem(bEnable);
}

void WTBStackedSpinCtrl::OnEnable(BOOL bEnable)
{
    WTavikToolBarWnd::OnEnable(bEnable);
    CRect left = GetClientRect();
    left.right = m_nLeftCaptionWidth + 1;
    CRect right = GetClientRect();
    right.left = right.right - m_nRightCaptionWidth + 1;
    InvalidateRect(&left, TRUE);
    InvalidateRect(&right, TRUE);
}

// Notifications

void WTBStackedSpinCtrl::NotifyParent(UINT nCode, UINT n) const
{
    const UINT nID = n == UPPER ? m_nUpperSpinID : n == LOWER ? m_nLowerSpinID : 0;
    if (m_pParentBar && m_pParentBar->m_hWnd)
        m_pParentBar->PostMessage(WM_COMMAND, MAKEWPARAM(nID, nCode), reinterpret_cast<LPARAM>(m_hWnd));
}

void WTBStackedSpinCtrl::OnSCNSpinning(UINT n)
{
    NotifyParent(SCN_SPINNING, n);
}

void WTBStackedSpinCtrl::OnSCNEndSpin(UINT n)
{
    NotifyParent(SCN_ENDSPIN, n);
}

void WTBStackedSpinCtrl::OnSCNChanged(UINT n)
{
    NotifyParent(SCN_CHANGED, n);
}

void WTBStackedSpinCtrl::OnSCNUnitChanged(UINT n)
{
    NotifyParent(SCN_UNITCHANGED, n);
}

void WTBStackedSpinCtrl::OnSCNKeystroke(UINT n)
{
    NotifyParent(SCN_KEYSTROKE, n);
}

bool WTBStackedSpinCtrl::OnSpinEvent(UINT nCode, UINT n)
{
    switch (nCode)
    {
    case SCN_SPINNING:
        OnSCNSpinning(n);
        return true;
    case SCN_ENDSPIN:
        OnSCNEndSpin(n);
        return true;
    case SCN_CHANGED:
        OnSCNChanged(n);
        return true;
    case SCN_KEYSTROKE:
        OnSCNKeystroke(n);
        return true;
    case SCN_UNITCHANGED:
        OnSCNUnitChanged(n);
        return true;
    case EN_SETFOCUS:
        OnSCNSetFocus(n);
        return true;
    case EN_KILLFOCUS:
        OnSCNKillFocus(n);
        return true;
    default:
        return false;
    }
}

BOOL WTBStackedSpinCtrl::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (WTavikToolBarWnd::OnCommand(wParam, lParam))
        return TRUE;
    const auto hControl = reinterpret_cast<HWND>(lParam);
    const UINT n = m_pUpperSpin && hControl == m_pUpperSpin->m_hWnd ? UPPER : LOWER;
    if (hControl && ::IsWindow(hControl) && OnSpinEvent(HIWORD(wParam), n))
        return TRUE;
    if (!m_pParentBar || !m_pParentBar->m_hWnd)
        return FALSE;
    return static_cast<BOOL>(m_pParentBar->SendMessage(WM_COMMAND, wParam, hControl ? lParam : 0));
}

// Focus and the keys of the bar

bool WTBStackedSpinCtrl::IsEnabledSpin(const WTBUnitSpin* pSpin)
{
    return pSpin && pSpin->m_hWnd && pSpin->IsWindowEnabled();
}

void WTBStackedSpinCtrl::FocusSpin(WTBUnitSpin& spin)
{
    spin.SetFocus();
    spin.SetSel(0, -1);
}

void WTBStackedSpinCtrl::SetItemFocus()
{
    if (ItemHasFocus())
        return;
    WTBUnitSpin* pSpin = IsEnabledSpin(m_pUpperSpin.get()) ? m_pUpperSpin.get() : m_pLowerSpin.get();
    if (::GetKeyState(VK_SHIFT) < 0 && IsEnabledSpin(m_pLowerSpin.get()))
        pSpin = m_pLowerSpin.get();
    if (IsEnabledSpin(pSpin))
        FocusSpin(*pSpin);
}

BOOL WTBStackedSpinCtrl::OnTab(BOOL bForward)
{
    const HWND hFocus = ::GetFocus();
    WTBUnitSpin* pTo = nullptr;
    if (bForward && m_pUpperSpin && hFocus == m_pUpperSpin->m_hWnd)
        pTo = m_pLowerSpin.get();
    else if (!bForward && m_pLowerSpin && hFocus == m_pLowerSpin->m_hWnd)
        pTo = m_pUpperSpin.get();
    if (!IsEnabledSpin(pTo))
        return FALSE;
    FocusSpin(*pTo);
    return TRUE;
}

void WTBStackedSpinCtrl::Ok()
{
    for (WTBUnitSpin* pSpin : {m_pUpperSpin.get(), m_pLowerSpin.get()})
    {
        if (pSpin && pSpin->m_hWnd && pSpin->GetModify() && !pSpin->AcceptChanges(TRUE))
            pSpin->CancelChanges();
    }
}

void WTBStackedSpinCtrl::Cancel()
{
    for (WTBUnitSpin* pSpin : {m_pUpperSpin.get(), m_pLowerSpin.get()})
    {
        if (pSpin && pSpin->m_hWnd)
            pSpin->CancelChanges();
    }
}

void WTBStackedSpinCtrl::BringSpinCtrlToTop(WTBUnitSpin* pSpin)
{
    if (pSpin && pSpin->m_hWnd && m_pLowerSpin && (pSpin == m_pUpperSpin.get() || pSpin == m_pLowerSpin.get()))
        pSpin->SetWindowPos(&wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// Hover

LRESULT WTBStackedSpinCtrl::OnMouseEnter(WPARAM wParam, LPARAM lParam)
{
    if (!m_pLowerSpin && m_pUpperSpin && m_pUpperSpin->m_hWnd)
        m_pUpperSpin->PostMessage(WM_TVK_MOUSEENTER, wParam, lParam);
    return Default();
}

LRESULT WTBStackedSpinCtrl::OnMouseLeave(WPARAM wParam, LPARAM lParam)
{
    if (!m_pLowerSpin && m_pUpperSpin && m_pUpperSpin->m_hWnd && reinterpret_cast<HWND>(wParam) != m_pUpperSpin->m_hWnd)
        m_pUpperSpin->PostMessage(WM_TVK_MOUSELEAVE, wParam, lParam);
    return Default();
}

// Captions

void WTBStackedSpinCtrl::OnPaint()
{
    CPaintDC dc(this);
    const int nHeight = m_pUpperSpin && m_pUpperSpin->m_hWnd ? m_pUpperSpin->GetWindowRect().Height() : 0;
    const CRect client = GetClientRect();
    const int nRight = client.right - m_nRightCaptionWidth;
    DrawCaption(dc, CAPTION_UPPER_LEFT, CRect(0, 0, m_nLeftCaptionWidth + 1, nHeight));
    DrawCaption(dc, CAPTION_LOWER_LEFT, CRect(0, nHeight - 1, m_nLeftCaptionWidth + 1, 2 * nHeight - 1));
    DrawCaption(dc, CAPTION_UPPER_RIGHT, CRect(nRight, 0, client.right, nHeight));
    DrawCaption(dc, CAPTION_LOWER_RIGHT, CRect(nRight, nHeight - 1, client.right, 2 * nHeight - 1));
}

void WTBStackedSpinCtrl::DrawCaption(CDC& dc, StackedCaption place, const CRect& rect)
{
    const bool bLeft = place == CAPTION_UPPER_LEFT || place == CAPTION_LOWER_LEFT;
    if (!m_captions[place].IsEmpty())
        DrawTextCaption(dc, m_captions[place], rect, IsWindowEnabled(), bLeft);
    else if (!m_captionImages[place].IsRectEmpty())
        DrawBitmapCaption(dc, m_captionImages[place], rect, IsWindowEnabled());
}

void WTBStackedSpinCtrl::DrawTextCaption(CDC& dc, const CString& strText, const CRect& rect, BOOL bEnabled,
                                         BOOL bRightAligned)
{
    const SavedDC saved(dc);
    dc.SelectObject(m_LabelFont.GetSafeHandle());
    dc.SetBkMode(TRANSPARENT);
    const UINT nFormat = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | (bRightAligned ? DT_RIGHT : DT_LEFT);
    if (!bEnabled)
        return DrawDisabledText(dc, strText, rect, nFormat, COLOR_GRAYTEXT);
    dc.SetTextColor(::GetSysColor(COLOR_BTNTEXT));
    CRect place = rect;
    dc.DrawText(strText, &place, nFormat);
}

void WTBStackedSpinCtrl::DrawBitmapCaption(CDC& dc, const CRect& rcImage, const CRect& rect, BOOL bEnabled)
{
    if (WTBBitmapManager* pImages = m_pParentBar ? m_pParentBar->GetBitmapManager() : nullptr)
        pImages->DrawLabel(dc, rect, rcImage, bEnabled, FALSE);
}
