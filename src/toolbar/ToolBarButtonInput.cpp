// What the mouse and the keyboard do to a button.

#include <tvkui/toolbar/ToolBarButton.h>

#include <tvkfwk/menus/Menu.h>
#include <tvkui/toolbar/FlyoutBar.h>
#include <tvkui/toolbar/ResourceIds.h>
#include <tvkui/toolbar/ToolBar.h>

namespace
{
/// A button on a flyout has done its work once it is clicked: the flyout closes.
bool CloseFlyoutOf(const WTavikToolBar* pBar)
{
    if (!pBar || !pBar->IsKindOf(RUNTIME_CLASS(WFlyoutBar)))
        return false;
    WTavikToolBar::DeleteFlyout();
    return true;
}
} // namespace

void WTavikToolBarButton::ClickIfPressed()
{
    if (m_bPressed)
        OnTBButtonClicked();
    SetPushState(FALSE);
}

/// Ends a press by the mouse or by the space bar without a click.
void WTavikToolBarButton::CancelPress()
{
    const bool bSpaceWasDown = std::exchange(m_bSpaceDown, FALSE);
    if (HasCapture())
        m_pParentBar->ReleaseItemCapture();
    else if (!bSpaceWasDown)
        return;
    SetPushState(FALSE);
}

void WTavikToolBarButton::SetHot(BOOL bHot)
{
    if (bHot == m_bHot)
        return;
    m_bHot = bHot;
    Invalidate();
}

BOOL WTavikToolBarButton::OnTBLButtonDown(UINT, CPoint)
{
    if (m_bEnabled && m_pParentBar)
    {
        m_pParentBar->SetItemCapture(this);
        SetPushState(TRUE);
    }
    return TRUE;
}

BOOL WTavikToolBarButton::OnTBMouseMove(UINT nFlags, CPoint point)
{
    if (!HasCapture())
        return TRUE;
    // The button is up without its release: that went to another window before this bar took the mouse.
    if (!(nFlags & MK_LBUTTON))
        CancelPress();
    else
        SetPushState(GetRect().PtInRect(point));
    return TRUE;
}

BOOL WTavikToolBarButton::OnTBLButtonUp(UINT, CPoint)
{
    if (HasCapture())
    {
        ClickIfPressed();
        // Released on a flyout too, which stays open when it does not close by itself.
        WTavikToolBar* pBar = m_pParentBar;
        pBar->ReleaseItemCapture();
        CloseFlyoutOf(pBar);
    }
    return TRUE;
}

void WTavikToolBarButton::OnTBCancelMode()
{
    CancelPress();
}

void WTavikToolBarButton::OnTBMouseEnter()
{
    SetHot(TRUE);
}

void WTavikToolBarButton::OnTBMouseLeave()
{
    SetHot(FALSE);
}

BOOL WTavikToolBarButton::OnTBPianoDown(UINT, CPoint)
{
    SetHot(TRUE);
    SetPushState(TRUE);
    return TRUE;
}

BOOL WTavikToolBarButton::OnTBPianoUp(UINT, CPoint point)
{
    if (GetRect().PtInRect(point))
    {
        const bool bClicked = IsPressed();
        ClickIfPressed();
        if (bClicked && CloseFlyoutOf(m_pParentBar))
            return TRUE;
    }
    else
    {
        SetHot(FALSE);
        SetPushState(FALSE);
    }
    return TRUE;
}

void WTavikToolBarButton::OnTBKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == VK_SPACE && m_bEnabled)
    {
        m_bSpaceDown = TRUE;
        SetPushState(TRUE);
    }
    WTavikToolBarNonWindowItem::OnTBKeyDown(nChar, nRepCnt, nFlags);
}

void WTavikToolBarButton::OnTBKeyUp(UINT nChar, UINT, UINT)
{
    if (nChar != VK_SPACE || !m_bEnabled)
        return;
    m_bSpaceDown = FALSE;
    const bool bClicked = IsPressed();
    ClickIfPressed();
    if (bClicked)
        CloseFlyoutOf(m_pParentBar);
}

void WTavikToolBarButton::OnTBKillFocus(CWnd* pNewWnd)
{
    // The key will come up somewhere else.
    if (m_bSpaceDown)
        CancelPress();
    WTavikToolBarNonWindowItem::OnTBKillFocus(pNewWnd);
}

void WTavikToolBarButton::Ok()
{
    if (ItemHasFocus())
        OnTBButtonClicked();
}

BOOL WTavikToolBarButton::OnTBContextMenu(CPoint ptScreen)
{
    if (!WTavikToolBar::InCustomizeMode() || !HasBarWindow() || m_pParentBar->IsReadOnly())
        return FALSE;

    UINT nCurrent = ID_TAVIK_BUTTON_DEFAULT_FACE;
    if (m_bTextOnly || m_bImageOnly)
        nCurrent = m_bTextOnly ? ID_TAVIK_BUTTON_TEXT_ONLY : ID_TAVIK_BUTTON_IMAGE_ONLY;
    BOOL bFullSize = TRUE;
    const bool bHasOwnStrip = GetButtonBitmapHelper(GetLookWord(), bFullSize) != nullptr;

    switch (const UINT nChosen = TrackFaceMenu(*m_pParentBar, ptScreen, nCurrent, !bHasOwnStrip))
    {
    case ID_TAVIK_BUTTON_TEXT_ONLY:
    case ID_TAVIK_BUTTON_IMAGE_ONLY:
    case ID_TAVIK_BUTTON_DEFAULT_FACE:
        SetFaceChoice(nChosen == ID_TAVIK_BUTTON_TEXT_ONLY, nChosen == ID_TAVIK_BUTTON_IMAGE_ONLY);
        break;
    case ID_TAVIK_BUTTON_APPEARANCE:
        EditAppearance();
        break;
    }
    return TRUE;
}

UINT WTavikToolBarButton::TrackFaceMenu(CWnd& owner, CPoint ptScreen, UINT nChecked, BOOL bCanEditImage)
{
    CMenu menu;
    CMenu* pPopup = menu.LoadMenu(IDR_TAVIK_BUTTON_FACE_MENU) ? menu.GetSubMenu(0) : nullptr;
    if (!pPopup)
        return 0;
    pPopup->CheckMenuItem(nChecked, MF_BYCOMMAND | MF_CHECKED);
    if (!bCanEditImage)
        pPopup->EnableMenuItem(ID_TAVIK_BUTTON_APPEARANCE, MF_BYCOMMAND | MF_GRAYED);
    return pPopup->TrackPopupMenu(TPM_RIGHTBUTTON | TPM_RETURNCMD, ptScreen.x, ptScreen.y, &owner);
}
