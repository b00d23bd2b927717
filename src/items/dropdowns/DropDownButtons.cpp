// The buttons with a drop-down part: their size, face and press.

#include <tvkui/items/DropDownButtons.h>

#include <tvkctl/drawing/ButtonFrame.h>
#include <tvkfwk/gdi/DC.h>
#include <tvkui/core/ButtonLook.h>
#include <tvkui/toolbar/ToolBar.h>

namespace
{
/// The state and look words of a button with a drop-down part.
void AddDropDownBits(UINT& nState, BOOL bCornerArrow)
{
    nState |= TBFACE_MENU_BUTTON;
    if (bCornerArrow)
        nState |= TBFACE_FLYOUT_MARK;
}
} // namespace

// Both kinds share their geometry through these templates: the drop-down object works in the current rectangle.

template <class Button>
static void SizeWithArrow(Button& button, CRect& rcHorz, CRect& rcVert, int& cxItem)
{
    // A corner arrow lies on the face and needs no room. A separate arrow part widens both
    // rectangles as the base's SetItemSize left them: 23 with an arrow of 11 becomes 34, which is
    // then the item's width too.
    if (!button.ShowCornerArrow())
    {
        const int nArrow = static_cast<int>(button.DDBGetDropDownBtnWidth());
        rcHorz.right += nArrow;
        rcVert.right += nArrow;
    }
    cxItem = rcHorz.Width();
    // Comes last, because the drop-down object must be given the widened rectangle.
    button.DDBInitialize(button.GetRect());
}

template <class Button>
static void WidenStandardRect(Button& button, CRect* pRect, CRect& rcVert, DockPosition position)
{
    if (IsVerticalPosition(position))
    {
        const WTavikToolBar* pBar = button.GetParentBar();
        // On a vertical bar a button with only its image takes the stored rectangle, to which
        // SizeWithArrow has already added the arrow.
        if (!button.IsButtonTextShown() && !(pBar && pBar->IsBmpTextBtn()))
        {
            *pRect = rcVert;
        }
        else if (!button.ShowCornerArrow())
        {
            // Measured from its text the button has no room for its arrow part, which would cover the text.
            pRect->right += static_cast<int>(button.DDBGetDropDownBtnWidth());
            // Written back so that the stored vertical rectangle matches the one reported.
            rcVert = *pRect;
        }
        return;
    }
    // Elsewhere only a rectangle of exactly the standard width lacks its arrow. With a standard of
    // 23 and an arrow of 11, 23 becomes 34, while 34 is left as it is and does not get the arrow
    // twice.
    int cxStandard = 0, cyStandard = 0;
    button.GetStandardButtonDimensions(cxStandard, cyStandard);
    if (!button.ShowCornerArrow() && pRect->Width() == cxStandard)
        pRect->right += static_cast<int>(button.DDBGetDropDownBtnWidth());
}

WTavikToolBarItem* WTBSimpleDropDownButton::ConstructItem()
{
    return new WTBSimpleDropDownButton;
}

void WTBSimpleDropDownButton::SetItemSize(int cx, int cy)
{
    WTavikToolBarButton::SetItemSize(cx, cy);
    SizeWithArrow(*this, m_rcHorz, m_rcVert, m_cxItem);
}

void WTBSimpleDropDownButton::SetPosition(CPoint point)
{
    WTavikToolBarButton::SetPosition(point);
    // The drop-down object keeps the rectangle it was given, so it has to be told after each move;
    // otherwise the arrow would be drawn and hit at the old place.
    DDBInitialize(GetRect());
}

void WTBSimpleDropDownButton::SetOrientation(DockPosition position)
{
    WTavikToolBarButton::SetOrientation(position);
    DDBInitialize(GetRect());
}

void WTBSimpleDropDownButton::GetToolBarItemRect(CRect* pRect, DockPosition position)
{
    WTavikToolBarButton::GetToolBarItemRect(pRect, position);
    WidenStandardRect(*this, pRect, m_rcVert, Resolve(position));
}

BOOL WTBSimpleDropDownButton::OnTBBroadcastMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_SETTINGCHANGE)
        SetItemSize(m_cxItem, m_cyItem);
    return WTavikToolBarButton::OnTBBroadcastMessage(message, wParam, lParam);
}

void WTBSimpleDropDownButton::GetButtonAppearenceStyle(UINT& nState, UINT& nLook)
{
    WTavikToolBarButton::GetButtonAppearenceStyle(nState, nLook);
    AddDropDownBits(nState, ShowCornerArrow());
}

BOOL WTBSimpleDropDownButton::OnTBLButtonDown(UINT nFlags, CPoint point)
{
    // The tip would stand over what drops down.
    WTavikToolBar::CancelToolTips();
    // The face is pressed wherever the button is hit, and the drop-down part gets the press after
    // that and supplies the result. The command button below asks in the opposite order.
    WTavikToolBarButton::OnTBLButtonDown(nFlags, point);
    return OnDDBLButtonDown(nFlags, point);
}

BOOL WTBSimpleDropDownButton::OnTBLButtonUp(UINT nFlags, CPoint point)
{
    // The drop-down part learns of the release before the base handler ends the press on the face.
    OnDDBLButtonUp(nFlags, point);
    return WTavikToolBarButton::OnTBLButtonUp(nFlags, point);
}

// However the capture is lost, the face must not stay pressed.
void WTBSimpleDropDownButton::OnReleaseCapture()
{
    SetPushState(FALSE);
    Invalidate();
}

void WTBSimpleDropDownButton::Draw(CDC* pDC)
{
    if (!m_bShown)
        return;
    if (ShowCornerArrow())
        WTavikToolBarButton::Draw(pDC);
    else
        DrawWithArrow(*pDC, GetFaceContent());
}

void WTBSimpleDropDownButton::DrawWithArrow(CDC& dc, const FaceContent& content)
{
    UINT nState = 0, nLook = 0;
    GetButtonAppearenceStyle(nState, nLook);
    CRect rect = GetRect();
    DDBDrawButton(dc, nState, rect);
    // The drop-down part has already drawn its share with the full state word; the frame bit is
    // removed so that the face adds no frame of its own.
    DrawFace(dc, rect, nState & ~FACE_FRAME, nLook, content);
}

void WTBSimpleDropDownButton::DDBInvalidateRect(const CRect* pRect)
{
    InvalidateBar(pRect, FALSE);
}

// Without a bar window there is nothing to convert with, and the rectangle stays in the bar's
// coordinates.
CRect WTBSimpleDropDownButton::GetScreenRect()
{
    CRect rect = GetRect();
    if (HasBarWindow())
        m_pParentBar->ClientToScreen(&rect);
    return rect;
}

WTavikToolBarItem* WTBCommandDropDownButton::ConstructItem()
{
    return new WTBCommandDropDownButton;
}

void WTBCommandDropDownButton::SetItemSize(int cx, int cy)
{
    WTavikToolBarButton::SetItemSize(cx, cy);
    SizeWithArrow(*this, m_rcHorz, m_rcVert, m_cxItem);
}

void WTBCommandDropDownButton::SetPosition(CPoint point)
{
    WTavikToolBarButton::SetPosition(point);
    DDBInitialize(GetRect());
}

void WTBCommandDropDownButton::SetOrientation(DockPosition position)
{
    WTavikToolBarButton::SetOrientation(position);
    DDBInitialize(GetRect());
}

void WTBCommandDropDownButton::GetToolBarItemRect(CRect* pRect, DockPosition position)
{
    WTavikToolBarButton::GetToolBarItemRect(pRect, position);
    WidenStandardRect(*this, pRect, m_rcVert, Resolve(position));
}

BOOL WTBCommandDropDownButton::OnTBBroadcastMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_SETTINGCHANGE)
        SetItemSize(m_cxItem, m_cyItem);
    return WTavikToolBarButton::OnTBBroadcastMessage(message, wParam, lParam);
}

void WTBCommandDropDownButton::GetButtonAppearenceStyle(UINT& nState, UINT& nLook)
{
    WTavikToolBarButton::GetButtonAppearenceStyle(nState, nLook);
    AddDropDownBits(nState, ShowCornerArrow());
}

BOOL WTBCommandDropDownButton::OnTBLButtonDown(UINT nFlags, CPoint point)
{
    // A tip left open would cover what drops down, and it is closed for a press on the face as
    // well.
    WTavikToolBar::CancelToolTips();
    // A press on the arrow has dropped down and ends there: the face is not pressed, and no command follows.
    if (OnDDBLButtonDown(nFlags, point))
        return TRUE;
    // Reached only when the drop-down part has not taken the press; from here on it is an ordinary
    // button press.
    return WTavikToolBarButton::OnTBLButtonDown(nFlags, point);
}

BOOL WTBCommandDropDownButton::OnTBLButtonUp(UINT nFlags, CPoint point)
{
    // The drop-down part is told of the release even if the press was on the face, and the base
    // handler still runs after it.
    OnDDBLButtonUp(nFlags, point);
    return WTavikToolBarButton::OnTBLButtonUp(nFlags, point);
}

void WTBCommandDropDownButton::OnReleaseCapture()
{
    SetPushState(FALSE);
    Invalidate();
}

void WTBCommandDropDownButton::Draw(CDC* pDC)
{
    if (!m_bShown)
        return;
    // There is no separate path for the corner arrow as in the simple button: the drop-down object
    // draws in both cases, and the state word tells it which kind of arrow applies.
    UINT nState = 0, nLook = 0;
    GetButtonAppearenceStyle(nState, nLook);
    CRect rect = GetRect();
    DDBDrawButton(*pDC, nState, rect);
    DrawFace(*pDC, rect, nState & ~FACE_FRAME, nLook, GetFaceContent());
}

void WTBCommandDropDownButton::DDBInvalidateRect(const CRect* pRect)
{
    InvalidateBar(pRect, FALSE);
}

CRect WTBCommandDropDownButton::GetScreenRect()
{
    CRect rect = GetRect();
    if (HasBarWindow())
        m_pParentBar->ClientToScreen(&rect);
    return rect;
}
