// The menu button control: a face that drops the host's menu down.

#include <tvkctl/menubuttons/MenuButton.h>

#include <tvkctl/drawing/ButtonFrame.h>
#include <tvkfwk/gdi/DC.h>
#include <tvkfwk/gdi/OffscreenSurface.h>
#include <tvkfwk/gdi/SelectedObject.h>
#include <tvkfwk/windows/WindowMessages.h>

IMPLEMENT_DYNAMIC(WMenuButton, CWnd)

BEGIN_MESSAGE_MAP(WMenuButton, CWnd)
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_KEYDOWN()
    ON_WM_SYSKEYDOWN()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_ENABLE()
    ON_WM_SIZE()
    ON_WM_GETDLGCODE()
END_MESSAGE_MAP()

namespace
{
/// The keys that drop a menu down, as in a combo box.
bool IsDropKey(UINT nChar, bool bAlt)
{
    return nChar == VK_F4 || (bAlt && (nChar == VK_DOWN || nChar == VK_UP));
}
} // namespace

BOOL WMenuButton::Create(const char* pszText, DWORD dwStyle, const RECT& rect, CWnd* pParent, UINT nID)
{
    // The caption becomes the window text, which DrawFace reads again at each paint, so no copy
    // has to be kept in step.
    return CWnd::Create(AfxRegisterWndClass(0, ::LoadCursor(nullptr, IDC_ARROW)), pszText,
                        dwStyle | WS_CHILD | WS_TABSTOP, rect, pParent, nID);
}

void WMenuButton::DDBInvalidateRect(const CRect* pRect)
{
    if (m_hWnd)
        InvalidateRect(pRect, FALSE);
}

BOOL WMenuButton::OnDDBDropDown()
{
    // Without a menu, while disabled, or right after the last menu closed, nothing drops down and
    // the result is FALSE.
    if (!m_hMenu || !IsWindowEnabled() || m_closed.ClosedJustNow())
        return FALSE;
    SetHoverMenuWnd(GetDlgCtrlID(), GetParent());
    // TrackPopupMenu returns when the menu has closed, so the hover capture lasts as long as the
    // menu. The parent is the menu's owner and gets its commands directly; the button neither
    // learns nor reports the choice.
    SetHoverCapture(this, HOVER_ANY_DROP_DOWN);
    const CRect rect = GetWindowRect();
    ::TrackPopupMenu(m_hMenu, TPM_LEFTALIGN, rect.left, rect.bottom, 0, HandleOf(GetParent()), nullptr);
    ReleaseHoverCapture();
    m_closed.RecordClose();
    DDBReset();
    return TRUE;
}

void WMenuButton::OnHoverOpen()
{
    // The request comes from hovering and not from a click, so a hidden button has to turn it down
    // itself.
    if (IsWindowVisible())
        DropDown();
}

void WMenuButton::DrawFace(CDC& dc, const CRect& rect, UINT nState)
{
    CRect face = rect;
    DDBDrawButton(dc, nState | FACE_FRAME, face);
    const SelectedObject font(dc, reinterpret_cast<HFONT>(SendMessage(WM_GETFONT)));
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(::GetSysColor((nState & FACE_DISABLED) ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
    // Just the text moves with a press; the focus rectangle is worked out from the unshifted
    // rectangle and stays in place.
    if (nState & FACE_PRESSED)
        face.OffsetRect(1, 1);
    // Without DT_NOPREFIX an ampersand in the caption underlines the next letter.
    dc.DrawText(GetWindowText(), &face, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    if (nState & FACE_FOCUS)
    {
        CRect focus = GetButtonInterior(rect);
        dc.DrawFocusRect(&focus);
    }
}

void WMenuButton::OnPaint()
{
    CPaintDC paint(this);
    const CRect client = GetClientRect();
    OffscreenSurface surface(paint, client);
    UINT nState = 0;
    if (!IsWindowEnabled())
        nState |= FACE_DISABLED;
    if (::GetFocus() == m_hWnd)
        nState |= FACE_FOCUS;
    // The window class has no background brush, so the ground is laid here, before the face is
    // drawn over it.
    surface.DC().FillSolidRect(&client, ::GetSysColor(COLOR_BTNFACE));
    DrawFace(surface.DC(), client, nState);
}

void WMenuButton::OnLButtonDown(UINT nFlags, CPoint point)
{
    SetFocus();
    OnDDBLButtonDown(nFlags, point);
}

void WMenuButton::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // Space opens the menu as well, since this button has no command of its own. Arrows without
    // Alt go on to CWnd.
    if (IsDropKey(nChar, false) || nChar == VK_SPACE)
        DropDown();
    else
        CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
}

void WMenuButton::OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (IsDropKey(nChar, true))
        DropDown();
    else
        CWnd::OnSysKeyDown(nChar, nRepCnt, nFlags);
}

void WMenuButton::OnSetFocus(CWnd* pOldWnd)
{
    CWnd::OnSetFocus(pOldWnd);
    // The focus rectangle is part of the painted face, so gaining or losing the focus needs a
    // repaint.
    Invalidate(FALSE);
}

void WMenuButton::OnKillFocus(CWnd* pNewWnd)
{
    CWnd::OnKillFocus(pNewWnd);
    Invalidate(FALSE);
}

void WMenuButton::OnEnable(BOOL)
{
    Invalidate(FALSE);
}

void WMenuButton::OnSize(UINT, int cx, int cy)
{
    DDBInitialize(CRect(0, 0, cx, cy));
    // A neighbour must know where this button is before its first menu.
    SetHoverMenuWnd(GetDlgCtrlID(), GetParent());
}

UINT WMenuButton::OnGetDlgCode()
{
    // Arrow keys then reach the button inside a dialog and do not move the focus away.
    return DLGC_WANTARROWS;
}
