#include <tvkui/items/ToolBarSlider.h>

#include <tvkctl/environment/Environment.h>
#include <tvkfwk/gdi/DC.h>
#include <tvkfwk/gdi/SelectedObject.h>
#include <tvkui/toolbar/ToolBar.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <new>

namespace
{
constexpr int kLargeFontHeight = 22;

bool IsSliderKey(UINT nChar)
{
    return nChar == VK_PRIOR || nChar == VK_NEXT || nChar == VK_UP || nChar == VK_DOWN;
}

/// A number as typed: text that is no number gives 0, and one too large for the slider its nearest end.
int ReadNumber(const CString& strText)
{
    const long long nValue = std::strtoll(strText, nullptr, 10);
    return static_cast<int>(std::clamp<long long>(nValue, INT_MIN, INT_MAX));
}

CString Formatted(const char* pszFormat, int nValue)
{
    CString strText;
    strText.Format(pszFormat, nValue);
    return strText;
}
} // namespace

IMPLEMENT_DYNAMIC(WTBSliderEdit, CEdit)

BEGIN_MESSAGE_MAP(WTBSliderEdit, CEdit)
    ON_WM_CHAR()
    ON_WM_KEYDOWN()
    ON_WM_KEYUP()
    ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

BOOL WTBSliderEdit::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style |= WS_BORDER | ES_AUTOHSCROLL;
    cs.dwExStyle |= WS_EX_CLIENTEDGE;
    return CEdit::PreCreateWindow(cs);
}

void WTBSliderEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if ((nChar >= '0' && nChar <= '9') || nChar == '-' || nChar == VK_BACK)
        CEdit::OnChar(nChar, nRepCnt, nFlags);
}

bool WTBSliderEdit::PassToSlider(UINT nChar)
{
    if (!IsSliderKey(nChar) || !m_pSlider || !m_pSlider->m_hWnd)
        return false;
    const MSG& msg = *GetCurrentMessage();
    m_pSlider->SendMessage(msg.message, msg.wParam, msg.lParam);
    m_pSlider->UpdateSliderEdit(-1);
    return true;
}

void WTBSliderEdit::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (!PassToSlider(nChar))
        CEdit::OnKeyDown(nChar, nRepCnt, nFlags);
}

void WTBSliderEdit::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (!PassToSlider(nChar))
        CEdit::OnKeyUp(nChar, nRepCnt, nFlags);
}

void WTBSliderEdit::OnKillFocus(CWnd* pNewWnd)
{
    if (m_pSlider && m_pSlider->m_hWnd)
    {
        CString strText;
        GetWindowText(strText);
        m_pSlider->SendMessage(TBM_SETPOS, TRUE, ReadNumber(strText));
        m_pSlider->UpdateSliderEdit(-1);
        m_pSlider->OnTBThumbPosition();
    }
    if (m_hWnd)
        CEdit::OnKillFocus(pNewWnd);
}

IMPLEMENT_DYNAMIC(WTavikToolBarSlider, CSliderCtrl)

BEGIN_MESSAGE_MAP(WTavikToolBarSlider, CSliderCtrl)
    ON_MESSAGE(TBM_SETPOS, &WTavikToolBarSlider::OnSetPos)
END_MESSAGE_MAP()

int WTavikToolBarSlider::m_nSliderEditMargin = 2;

WTavikToolBarSlider::~WTavikToolBarSlider()
{
    if (HasEditWindow())
        m_pSliderEdit->DestroyWindow();
}

WTavikToolBarItem* WTavikToolBarSlider::ConstructItem()
{
    return new WTavikToolBarSlider;
}

WTBSliderEdit* WTavikToolBarSlider::CreateSliderEdit()
{
    return new WTBSliderEdit(this);
}

bool WTavikToolBarSlider::HasEditWindow() const
{
    return m_pSliderEdit && m_pSliderEdit->m_hWnd;
}

void WTavikToolBarSlider::MeasureSlider()
{
    if (!m_hWnd)
        return;
    const CRect rect = GetWindowRect();
    m_nSliderWidth = rect.Width();
    m_nControlHeight = IsLargeSystemFontEnabled() ? kLargeFontHeight : rect.Height();
}

void WTavikToolBarSlider::MakeEdit()
{
    if (!m_pSliderEdit)
    {
        m_pSliderEdit.reset(CreateSliderEdit());
        if (!m_pSliderEdit)
            throw std::bad_alloc();
    }
    if (m_pSliderEdit->m_hWnd || !m_pParentBar || !m_pParentBar->m_hWnd)
        return;
    if (!m_pSliderEdit->Create(WS_CHILD, CRect(0, 0, m_nEditWidth, m_nControlHeight), m_pParentBar, GetID()))
    {
        m_pSliderEdit.reset();
        m_bHasEdit = FALSE;
        m_bEditSized = FALSE;
    }
}

void WTavikToolBarSlider::InitItem()
{
    WControlItem::InitItem();
    if (m_bHasEdit && !m_pSliderEdit)
    {
        m_pSliderEdit.reset(CreateSliderEdit());
        if (!m_pSliderEdit)
            throw std::bad_alloc();
    }
}

void WTavikToolBarSlider::CreateTavikToolBarItem(WTavikToolBar* pBar, ItemCreationData& data)
{
    m_pWnd = this;
    m_pParentBar = pBar;
    MeasureSlider();
    if (m_bHasEdit)
        MakeEdit();
    UpdateSliderEdit(-1);
    WTavikToolBarWindowItem::CreateTavikToolBarItem(pBar, data);
}

void WTavikToolBarSlider::DiscardTavikToolBarItem()
{
    if (HasEditWindow())
        m_pSliderEdit->DestroyWindow();
    m_pSliderEdit.reset();
    m_bEditSized = FALSE;
    WTavikToolBarWindowItem::DiscardTavikToolBarItem();
}

void WTavikToolBarSlider::UpdateSliderEdit(int nPos)
{
    if (!HasEditWindow() || !m_hWnd)
        return;
    m_pSliderEdit->SetWindowText(Formatted("%d", nPos == -1 ? GetPos() : nPos));
}

void WTavikToolBarSlider::ResizeSliderEdit()
{
    if (!HasEditWindow() || m_bEditSized || !m_hWnd)
        return;

    CString strMin = Formatted("%d ", GetRangeMin());
    CString strMax = Formatted("%d ", GetRangeMax());
    // A single digit is given the room of two.
    if (strMin.GetLength() == 2)
        strMin += "0";
    else if (strMax.GetLength() == 2)
        strMax += "0";

    CClientDC dc(m_pSliderEdit.get());
    const SelectedObject font(dc, reinterpret_cast<HFONT>(m_pSliderEdit->SendMessage(WM_GETFONT)));
    // The edges and the margins of the box come on top of its text, or the text would be cut.
    const int nFrame = m_pSliderEdit->GetWindowRect().Width() - m_pSliderEdit->GetClientRect().Width();
    const int nMargins =
        LOWORD(m_pSliderEdit->SendMessage(EM_GETMARGINS)) + HIWORD(m_pSliderEdit->SendMessage(EM_GETMARGINS));
    const int nWidest = std::max(dc.GetTextExtent(strMin).cx, dc.GetTextExtent(strMax).cx) + nFrame + nMargins;
    m_nEditWidth = std::min(nWidest, m_wEditWidthLimit * m_nSliderWidth / 100);
    m_pSliderEdit->SetWindowPos(nullptr, 0, 0, m_nEditWidth, m_nControlHeight,
                                SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    m_bEditSized = TRUE;
}

void WTavikToolBarSlider::SetOrientation(DockPosition position)
{
    WControlItem::SetOrientation(position);
    if (m_bHasEdit)
    {
        MakeEdit();
        m_bEditSized = FALSE;
        if (m_hWnd)
        {
            MeasureSlider();
            ResizeSliderEdit();
            UpdateSliderEdit(-1);
        }
    }
    if (HasEditWindow() && IsItemVisible())
        m_pSliderEdit->ShowWindow(IsVerticalPosition(position) ? SW_HIDE : SW_SHOWNA);
}

BOOL WTavikToolBarSlider::IsEditShown() const
{
    return HasEditWindow() && IsHorizontal();
}

void WTavikToolBarSlider::SetPosition(CPoint point)
{
    WControlItem::SetPosition(point);
    if (!IsEditShown() || !m_hWnd)
        return;
    CRect slider = GetWindowRect();
    m_pParentBar->ScreenToClient(&slider);
    const int y = slider.top - (m_nControlHeight - slider.Height()) / 2;
    m_pSliderEdit->SetWindowPos(nullptr, slider.right + m_nSliderEditMargin, y, 0, 0,
                                SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void WTavikToolBarSlider::GetToolBarItemRect(CRect* pRect, DockPosition position)
{
    WControlItem::GetToolBarItemRect(pRect, position);
    if (m_pSliderEdit && !IsVerticalPosition(Resolve(position)))
        pRect->right += m_nEditWidth + m_nSliderEditMargin;
}

int WTavikToolBarSlider::GetMinimumLength()
{
    const int nLength = WControlItem::GetMinimumLength();
    return m_pSliderEdit && IsHorizontal() ? nLength + m_nEditWidth : nLength;
}

void WTavikToolBarSlider::SetItemLength(int nLength)
{
    if (!IsEditShown() || !m_hWnd)
        return WControlItem::SetItemLength(nLength);

    SetRedraw(FALSE);
    WControlItem::SetItemLength(nLength);
    SetRedraw(TRUE);
    SetWindowPos(nullptr, 0, 0, std::max(0, m_rcHorz.Width() - m_nSliderEditMargin - m_nEditWidth), m_nControlHeight,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    MeasureSlider();
    CRect slider = GetWindowRect();
    m_pParentBar->ScreenToClient(&slider);
    m_pSliderEdit->SetWindowPos(nullptr, slider.right + m_nSliderEditMargin, slider.top, 0, 0,
                                SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ResizeSliderEdit();
}

void WTavikToolBarSlider::ShowItem(BOOL bShow)
{
    WControlItem::ShowItem(bShow);
    if (HasEditWindow())
        m_pSliderEdit->SetWindowPos(nullptr, 0, 0, 0, 0,
                                    (bShow && IsHorizontal() ? SWP_SHOWWINDOW : SWP_HIDEWINDOW) | SWP_NOMOVE |
                                        SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void WTavikToolBarSlider::SetItemFont(CFont* pFont)
{
    WControlItem::SetItemFont(pFont);
    if (HasEditWindow())
        m_pSliderEdit->SetFont(pFont, TRUE);
    ResizeSliderEdit();
}

void WTavikToolBarSlider::EnableItem(BOOL bEnable)
{
    WControlItem::EnableItem(bEnable);
    if (HasEditWindow())
        m_pSliderEdit->EnableWindow(bEnable);
}

BOOL WTavikToolBarSlider::ItemHasFocus()
{
    const HWND hFocus = ::GetFocus();
    return m_hWnd && hFocus && (hFocus == m_hWnd || (HasEditWindow() && hFocus == m_pSliderEdit->m_hWnd));
}

void WTavikToolBarSlider::SetItemFocus()
{
    if (ItemHasFocus())
        return;
    if (::GetKeyState(VK_SHIFT) < 0 && IsEditShown())
    {
        m_pSliderEdit->SetFocus();
        m_pSliderEdit->SetSel(0, -1);
    }
    else
        SetFocus();
}

BOOL WTavikToolBarSlider::OnTab(BOOL bForward)
{
    const HWND hFocus = ::GetFocus();
    if (bForward && hFocus == m_hWnd && IsEditShown())
    {
        m_pSliderEdit->SetFocus();
        m_pSliderEdit->SetSel(0, -1);
        return TRUE;
    }
    if (!bForward && HasEditWindow() && hFocus == m_pSliderEdit->m_hWnd)
    {
        SetFocus();
        return TRUE;
    }
    return FALSE;
}

BOOL WTavikToolBarSlider::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if ((message != WM_HSCROLL && message != WM_VSCROLL) || LOWORD(wParam) > TB_ENDTRACK)
        return CSliderCtrl::OnChildNotify(message, wParam, lParam, pResult);

    // The position in the message has only 16 bits, and no sign: the slider's own is shown.
    UpdateSliderEdit(-1);
    switch (LOWORD(wParam))
    {
    case TB_LINEUP:
        return OnTBLineUp();
    case TB_LINEDOWN:
        return OnTBLineDown();
    case TB_PAGEUP:
        return OnTBPageUp();
    case TB_PAGEDOWN:
        return OnTBPageDown();
    case TB_THUMBPOSITION:
        return OnTBThumbPosition();
    case TB_THUMBTRACK:
        return OnTBThumbTrack();
    case TB_TOP:
        return OnTBTop();
    case TB_BOTTOM:
        return OnTBBottom();
    default:
        return OnTBEndTrack();
    }
}

/// The edit box shows where the slider is once it has moved, within its range.
LRESULT WTavikToolBarSlider::OnSetPos(WPARAM, LPARAM)
{
    const LRESULT result = Default();
    UpdateSliderEdit(-1);
    return result;
}
