/*
 * Finds the button whose menu may open under the mouse and ends the hover state when a menu
 * closes. The button is looked up by its ID in the parent at each test, so no window handle of it
 * is kept. A hidden or disabled button is never hit.
 */
#include <tvkctl/menubuttons/MenuButtonHover.h>

#include <tvkfwk/windows/Wnd.h>

namespace
{
/// What WM_MENUSELECT says when the menu closes.
constexpr UINT MenuClosed = 0xFFFF;
} // namespace

void WMenuButtonHoverHelper::SetHoverMenuWndParent(CWnd* pParent)
{
    m_hParent = pParent ? pParent->m_hWnd : nullptr;
}

void WMenuButtonHoverHelper::OnMenuSelect(UINT, UINT nFlags, HMENU hMenu)
{
    if (nFlags == MenuClosed && !hMenu)
        ReleaseHoverCapture();
}

BOOL WMenuButtonHoverHelper::GetHoverMenuRect(CRect& rcScreen) const
{
    const HWND hButton = m_hParent ? ::GetDlgItem(m_hParent, static_cast<int>(m_nHoverMenuID)) : nullptr;
    if (!hButton || !::IsWindowVisible(hButton) || !::IsWindowEnabled(hButton))
        return FALSE;
    ::GetWindowRect(hButton, &rcScreen);
    return TRUE;
}

BOOL WMenuButtonHoverHelper::HoverHitTest(CPoint point) const
{
    CRect rect;
    if (!m_hParent || !::IsWindowVisible(m_hParent) || !GetHoverMenuRect(rect) || !rect.PtInRect(point))
        return FALSE;
    // Another window may lie over the button: the open menu, or a floating bar.
    const HWND hUnder = ::WindowFromPoint(point);
    // Points over the parent or its descendants count.
    return hUnder == m_hParent || ::IsChild(m_hParent, hUnder);
}

void WMenuButtonHoverHelper::OnHoverClose()
{
    ::EndMenu();
}
