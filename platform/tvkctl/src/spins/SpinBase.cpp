// The spin control: its value, its frame with the arrows, and the keyboard.

#include <tvkctl/spins/SpinBase.h>

#include <tvkctl/plugins/AppearancePlugIn.h>
#include <tvkctl/units/Units.h>
#include <tvkfwk/gdi/DC.h>
#include <tvkfwk/gdi/SelectedObject.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

IMPLEMENT_DYNAMIC(WSpinBase, CEdit)

BEGIN_MESSAGE_MAP(WSpinBase, CEdit)
    ON_WM_CREATE()
    ON_WM_NCCALCSIZE()
    ON_WM_NCHITTEST()
    ON_WM_NCPAINT()
    ON_WM_NCLBUTTONDOWN()
    ON_WM_NCLBUTTONDBLCLK()
    ON_WM_SETCURSOR()
    ON_WM_SIZE()
    ON_WM_ENABLE()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_GETDLGCODE()
    ON_WM_KEYDOWN()
    ON_WM_KEYUP()
    ON_WM_CHAR()
    ON_WM_MOUSEWHEEL()
    ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

HCURSOR WSpinBase::m_hMinibarCursor = ::LoadCursor(nullptr, IDC_SIZENS);

namespace
{
/// The three digits of the least width.
constexpr char kLeastText[] = "000";
constexpr int kTextMargin = 4;

CPoint ToWindowOf(const CWnd& wnd, CPoint ptScreen)
{
    const CPoint origin = wnd.GetWindowRect().TopLeft();
    return CPoint(ptScreen.x - origin.x, ptScreen.y - origin.y);
}

bool IsPlainStep(UINT nChar)
{
    return nChar == VK_UP || nChar == VK_DOWN || nChar == VK_PRIOR || nChar == VK_NEXT;
}
} // namespace

WSpinBase::WSpinBase() = default;

WSpinBase::~WSpinBase() = default;

std::unique_ptr<WSpinner> WSpinBase::CreateSpinner()
{
    return std::make_unique<WSpinner>(this);
}

BOOL WSpinBase::Create(UINT nStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    m_nSpinStyle = nStyle;
    const DWORD dwStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL | (nStyle & (ES_CENTER | ES_RIGHT));
    return CreateEx(WS_EX_CLIENTEDGE, WC_EDIT, "", dwStyle, rect, pParentWnd, nID);
}

BOOL WSpinBase::SubclassEdit(UINT nStyle, UINT nID, CWnd* pDialog)
{
    if (!SubclassDlgItem(nID, pDialog))
        return FALSE;
    m_nSpinStyle = nStyle;
    ModifyStyle(ES_CENTER | ES_RIGHT, nStyle & (ES_CENTER | ES_RIGHT));
    if (!m_pSpinner)
        m_pSpinner = CreateSpinner();
    // The box's frame is measured again now that the arrows are in it.
    SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    ShowValue();
    RecalcRect();
    return TRUE;
}

BOOL WSpinBase::PreCreateWindow(CREATESTRUCT& cs)
{
    return WTavikEdit::PreCreateWindow(cs);
}

int WSpinBase::OnCreate(LPCREATESTRUCT pCreate)
{
    if (WTavikEdit::OnCreate(pCreate) == -1)
        return -1;
    if (!m_pSpinner)
        m_pSpinner = CreateSpinner();
    SetSpinCtrlFont();
    ShowValue();
    RecalcRect();
    return 0;
}

void WSpinBase::SetSpinCtrlFont()
{
    if (CWnd* pParent = GetParent())
        SendMessage(WM_SETFONT, pParent->SendMessage(WM_GETFONT), TRUE);
}

void WSpinBase::SetStyle(UINT nStyle)
{
    if (std::exchange(m_nSpinStyle, nStyle) == nStyle || !m_hWnd)
        return;
    ModifyStyle(ES_CENTER | ES_RIGHT, nStyle & (ES_CENTER | ES_RIGHT));
    SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    ShowValue();
}

void WSpinBase::SetShowUnit(BOOL bShow)
{
    m_bShowUnit = bShow;
    if (m_hWnd)
        ShowValue();
}

// Value and range

BOOL WSpinBase::Initialize(double dMin, double dMax, double dIncrement, double dValue)
{
    if (!(dMin <= dValue && dValue <= dMax))
        return FALSE;
    m_dMin = dMin;
    m_dMax = dMax;
    m_dIncrement = dIncrement;
    m_dPageIncrement = 10 * dIncrement;
    m_dValue = dValue;
    m_bAmbiguous = FALSE;
    if (m_hWnd)
        ShowValue();
    return TRUE;
}

void WSpinBase::SetIncrement(double dIncrement)
{
    m_dIncrement = dIncrement;
}

void WSpinBase::SetMaxValue(double dMax)
{
    m_dMax = dMax;
}

void WSpinBase::SetMinValue(double dMin)
{
    m_dMin = dMin;
}

void WSpinBase::SetDecimals(int nDecimals)
{
    m_nDecimals = std::clamp(nDecimals, 0, 6);
    if (m_hWnd)
        ShowValue();
}

double WSpinBase::GetValue(int /*nUnit*/)
{
    return m_dValue;
}

BOOL WSpinBase::SetValue(double dValue, int /*nUnit*/)
{
    if (!IsValidValue(dValue))
        return FALSE;
    m_dValue = dValue;
    m_bAmbiguous = FALSE;
    if (m_hWnd)
        ShowValue();
    return TRUE;
}

BOOL WSpinBase::IsValidValue(double dValue)
{
    return std::isfinite(dValue) && dValue >= m_dMin && dValue <= m_dMax;
}

double WSpinBase::Rounded(double dValue) const
{
    const double dScale = std::pow(10.0, m_nDecimals);
    return std::round(dValue * dScale) / dScale;
}

BOOL WSpinBase::ValidateValue(double& dValue)
{
    dValue = Rounded(dValue);
    return IsValidValue(dValue);
}

void WSpinBase::SetAmbiguous(BOOL bAmbiguous)
{
    m_bAmbiguous = bAmbiguous;
    if (m_hWnd)
        ShowValue();
}

CString WSpinBase::FormatValue(double dValue)
{
    char szText[64];
    std::snprintf(szText, sizeof szText, "%.*f", m_nDecimals, Rounded(dValue));
    CString strText = szText;
    if (strText == "-0")
        strText = "0";
    // Trailing zeros say nothing: 2.50 is shown as 2.5.
    if (strText.Find('.') >= 0)
    {
        strText.TrimRight("0");
        strText.TrimRight(".");
    }
    return strText;
}

std::optional<double> WSpinBase::ParseText(const CString& strText)
{
    const std::optional<UnitValue> parsed = UNITParse(strText);
    if (!parsed || parsed->unit)
        return std::nullopt;
    return parsed->dValue;
}

void WSpinBase::ShowValue()
{
    SetWindowText(m_bAmbiguous ? CString() : FormatValue(m_dValue));
    SetModify(FALSE);
}

void WSpinBase::RefreshSpinCtrl()
{
    ShowValue();
}

BOOL WSpinBase::AcceptChanges(BOOL bNotify)
{
    CString strText;
    GetWindowText(strText);
    if (m_bAmbiguous && strText.IsEmpty())
        return TRUE;
    std::optional<double> value = ParseText(strText);
    if (!value || !ValidateValue(*value))
        return FALSE;
    const bool bChanged = *value != m_dValue || m_bAmbiguous;
    m_dValue = *value;
    m_bAmbiguous = FALSE;
    ShowValue();
    if (bChanged && bNotify)
        OnSCNChanged();
    return TRUE;
}

void WSpinBase::CancelChanges()
{
    ShowValue();
}

BOOL WSpinBase::Validate(BOOL bBeep)
{
    if (!GetModify())
        return TRUE;
    if (AcceptChanges(TRUE))
        return TRUE;
    CancelChanges();
    if (bBeep)
        ::MessageBeep(MB_ICONEXCLAMATION);
    return FALSE;
}

// Stepping

void WSpinBase::Step(double dStep)
{
    const double dFrom = m_bAmbiguous ? std::clamp(0.0, m_dMin, m_dMax) : m_dValue;
    const double dTo = std::clamp(Rounded(dFrom + dStep), m_dMin, m_dMax);
    m_bAmbiguous = FALSE;
    m_dValue = dTo;
    ShowValue();
    SetSel(0, -1);
    OnSCNSpinning();
}

void WSpinBase::Increment()
{
    Step(m_dIncrement);
}

void WSpinBase::Decrement()
{
    Step(-m_dIncrement);
}

void WSpinBase::OnSpinDown(UINT nHit)
{
    // Stepping starts from what has been typed, if that is a value.
    if (GetModify())
        Validate(FALSE);
    m_dSpinStart = m_dValue;
    m_nTrackedHit = nHit;
    DrawSpin(nHit, FALSE);
}

void WSpinBase::OnSpinUp(UINT nHit)
{
    m_nTrackedHit = SPIN_HIT_NONE;
    if (!m_hWnd)
        return;
    DrawSpin(nHit == SPIN_HIT_MIDDLE ? SPIN_HIT_NONE : nHit, FALSE);
    OnSCNEndSpin();
    if (m_hWnd && m_dValue != m_dSpinStart)
        OnSCNChanged();
}

void WSpinBase::NotifyParent(UINT nCode)
{
    if (const HWND hParent = m_hWnd ? ::GetParent(m_hWnd) : nullptr)
        ::SendMessage(hParent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), nCode), reinterpret_cast<LPARAM>(m_hWnd));
}

void WSpinBase::OnSCNChanged()
{
    NotifyParent(SCN_CHANGED);
}

void WSpinBase::OnSCNSpinning()
{
    NotifyParent(SCN_SPINNING);
}

void WSpinBase::OnSCNEndSpin()
{
    NotifyParent(SCN_ENDSPIN);
}

void WSpinBase::OnSCNKeystroke()
{
    NotifyParent(SCN_KEYSTROKE);
}

void WSpinBase::OnSCNUnitChanged()
{
    NotifyParent(SCN_UNITCHANGED);
}

BOOL WSpinBase::DoPopupMenu(CPoint /*ptScreen*/)
{
    return FALSE;
}

// The frame and its arrows

int WSpinBase::GetArrowsWidth() const
{
    if (m_nSpinStyle & SPS_NO_ARROWS)
        return 0;
    const int nArrow = ::GetSystemMetrics(SM_CXVSCROLL);
    return IsSpinVertical() ? nArrow : 2 * nArrow;
}

int WSpinBase::GetScrollWidth()
{
    CClientDC dc(this);
    const SelectedObject font(dc, reinterpret_cast<HFONT>(SendMessage(WM_GETFONT)));
    const int nEdges = 2 * ::GetSystemMetrics(SM_CXEDGE);
    return dc.GetTextExtent(kLeastText).cx + kTextMargin + GetArrowsWidth() + nEdges;
}

CRect WSpinBase::CalcSpinCtrlRect()
{
    CRect client = GetClientRect();
    ClientToScreen(&client);
    client.OffsetRect(-GetWindowRect().TopLeft());
    // The arrows take the strip between the client area and the frame's right edge.
    return CRect(client.right, client.top, client.right + GetArrowsWidth(), client.bottom);
}

void WSpinBase::RecalcRect()
{
    if (!m_pSpinner || !m_hWnd)
        return;
    const CRect rect = CalcSpinCtrlRect();
    m_pSpinner->Initialize(rect, rect, IsSpinVertical() ? SPINNER_STACKED : SPINNER_SIDE_BY_SIDE, 0);
}

void WSpinBase::OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* pParams)
{
    WTavikEdit::OnNcCalcSize(bCalcValidRects, pParams);
    RECT& client = pParams->rgrc[0];
    client.right = std::max(client.left, client.right - GetArrowsWidth());
}

LRESULT WSpinBase::OnNcHitTest(CPoint point)
{
    if (OnSpinHitTest(point) != SPIN_HIT_NONE)
        return HTVSCROLL;
    return WTavikEdit::OnNcHitTest(point);
}

UINT WSpinBase::OnSpinHitTest(CPoint ptScreen)
{
    if (!m_pSpinner || GetArrowsWidth() == 0)
        return SPIN_HIT_NONE;
    RecalcRect();
    return m_pSpinner->HitTest(ToWindowOf(*this, ptScreen));
}

void WSpinBase::OnNcPaint()
{
    WTavikEdit::OnNcPaint();
    DrawSpin(SPIN_HIT_NONE, TRUE);
}

void WSpinBase::DrawSpin(UINT nHit, int nState)
{
    if (!m_pSpinner || !m_hWnd || GetArrowsWidth() == 0)
        return;
    RecalcRect();
    const auto* pAppearance = FindPlugIn<WWndAppearancePlugIn>();
    CWindowDC dc(this);
    m_pSpinner->Draw(dc, nHit, IsWindowEnabled(), pAppearance && pAppearance->IsFlat(),
                     !pAppearance || pAppearance->IsBorderVisible(), nState, nullptr);
}

void WSpinBase::OnNcLButtonDown(UINT nHitTest, CPoint point)
{
    if (nHitTest == HTVSCROLL)
        return PressArrows(point);
    WTavikEdit::OnNcLButtonDown(nHitTest, point);
}

void WSpinBase::OnNcLButtonDblClk(UINT nHitTest, CPoint point)
{
    if (nHitTest == HTVSCROLL)
        return PressArrows(point);
    WTavikEdit::OnNcLButtonDblClk(nHitTest, point);
}

void WSpinBase::PressArrows(CPoint ptScreen)
{
    if (!IsWindowEnabled() || !m_pSpinner)
        return;
    if (::GetFocus() != m_hWnd)
        SetFocus();
    if (m_hWnd)
        m_pSpinner->OnLButtonDown(*this, ToWindowOf(*this, ptScreen), TRUE);
}

BOOL WSpinBase::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    CPoint point;
    ::GetCursorPos(&point);
    if (nHitTest == HTVSCROLL && OnSpinHitTest(point) == SPIN_HIT_MIDDLE)
    {
        ::SetCursor(m_hMinibarCursor);
        return TRUE;
    }
    if (nHitTest == HTVSCROLL)
    {
        ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
        return TRUE;
    }
    return WTavikEdit::OnSetCursor(pWnd, nHitTest, message);
}

void WSpinBase::OnSize(UINT nType, int cx, int cy)
{
    WTavikEdit::OnSize(nType, cx, cy);
    RecalcRect();
}

void WSpinBase::OnEnable(BOOL bEnable)
{
    WTavikEdit::OnEnable(bEnable);
    DrawSpin(SPIN_HIT_NONE, TRUE);
}

// The keyboard

void WSpinBase::OnSetFocus(CWnd* pOldWnd)
{
    WTavikEdit::OnSetFocus(pOldWnd);
    if (m_nSpinStyle & SPS_SELECT_ON_FOCUS)
        SetSel(0, -1);
}

void WSpinBase::OnKillFocus(CWnd* pNewWnd)
{
    if (m_nSpinStyle & SPS_ACCEPT_ON_KILLFOCUS)
        Validate(FALSE);
    if (m_hWnd)
        WTavikEdit::OnKillFocus(pNewWnd);
}

UINT WSpinBase::OnGetDlgCode()
{
    return static_cast<UINT>(Default()) | DLGC_WANTARROWS;
}

void WSpinBase::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (!IsPlainStep(nChar))
    {
        if (nChar == VK_RETURN && !Validate(TRUE))
            return;
        if (nChar == VK_ESCAPE)
            return CancelChanges();
        return WTavikEdit::OnKeyDown(nChar, nRepCnt, nFlags);
    }

    if (!m_bKeySpinning)
    {
        OnSpinDown(SPIN_HIT_NONE);
        m_bKeySpinning = true;
    }
    switch (nChar)
    {
    case VK_UP:
        return Increment();
    case VK_DOWN:
        return Decrement();
    case VK_PRIOR:
        return Step(m_dPageIncrement);
    default:
        return Step(-m_dPageIncrement);
    }
}

void WSpinBase::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (IsPlainStep(nChar) && m_bKeySpinning)
    {
        m_bKeySpinning = false;
        return OnSpinUp(SPIN_HIT_NONE);
    }
    WTavikEdit::OnKeyUp(nChar, nRepCnt, nFlags);
}

void WSpinBase::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // Return and Escape have been dealt with as keys; the edit box would only beep.
    if (nChar == '\r' || nChar == 27)
        return;
    WTavikEdit::OnChar(nChar, nRepCnt, nFlags);
    if (m_hWnd)
        OnSCNKeystroke();
}

BOOL WSpinBase::OnMouseWheel(UINT /*nFlags*/, short zDelta, CPoint /*point*/)
{
    if (!IsWindowEnabled())
        return FALSE;
    OnSpinDown(SPIN_HIT_NONE);
    for (int nNotches = std::abs(zDelta) / WHEEL_DELTA; nNotches > 0 && m_hWnd; --nNotches)
        zDelta > 0 ? Increment() : Decrement();
    if (m_hWnd)
        OnSpinUp(SPIN_HIT_NONE);
    return TRUE;
}

void WSpinBase::OnContextMenu(CWnd* pWnd, CPoint point)
{
    if (point.x == -1 && point.y == -1)
        point = GetWindowRect().CenterPoint();
    if (!DoPopupMenu(point))
        WTavikEdit::OnContextMenu(pWnd, point);
}
