/*
 * Runs a toolbar button that opens a flyout bar, and follows the mouse from the press, through a
 * sweep into the flyout, to the release. A press captures the mouse, asks for the flyout and then
 * shows the button or its arrow part down. A move off the button hands the press over to the
 * flyout, while a release that still finds the capture here closes the flyout or gives it the
 * focus. The open flyout and its button are read from static functions of WTavikToolBar, so the
 * handlers ask for them afresh. The arrow part is laid out again after a change of size, position
 * or orientation. The buddy variant differs in its initialisation and in where the flyout's tool
 * comes from.
 */
#include <tvkui/items/FlyoutButtons.h>

#include <tvkui/core/ButtonLook.h>
#include <tvkui/toolbar/BarData.h>
#include <tvkui/toolbar/FlyoutBar.h>
#include <tvkui/toolbar/ItemData.h>
#include <tvkui/toolbar/ToolBar.h>

#include <tvkctl/drawing/ButtonFrame.h>
#include <tvkfwk/frames/FrameWnd.h>
#include <tvkfwk/gdi/DC.h>

#include <algorithm>
#include <vector>

namespace
{
/// In the style of a default bar: its flyout keeps to one line unless the flyout table gives it rows.
constexpr DWORD FLYOUT_STRIP_STYLE = 0x10000;
} // namespace

WTavikToolBarItem* WTavikFlyoutButton::ConstructItem()
{
    return new WTavikFlyoutButton;
}

void WTavikFlyoutButton::GetButtonAppearenceStyle(UINT& nState, UINT& nLook)
{
    WTavikToolBarButton::GetButtonAppearenceStyle(nState, nLook);
    nState |= TBFACE_MENU_BUTTON;
}

void WTavikFlyoutButton::CreateTavikToolBarItem(WTavikToolBar* pBar, ItemCreationData& data)
{
    WTavikToolBarButton::CreateTavikToolBarItem(pBar, data);
    // Comes after the base call, because the arrow part is laid out in the rectangle that GetRect
    // returns for the created item.
    InitializeDropDowns();
}

void WTavikFlyoutButton::InitializeDropDowns()
{
    DDBInitialize(GetRect());
}

void WTavikFlyoutButton::ResetDropDowns()
{
    DDBReset();
}

// Both signs are needed: a press taken by the arrow part drops that part down and leaves the push
// state alone, so IsPressed by itself would miss it.
BOOL WTavikFlyoutButton::IsHeldDown()
{
    return IsPressed() || IsDroppedDown();
}

void WTavikFlyoutButton::SetItemSize(int cx, int cy)
{
    WTavikToolBarButton::SetItemSize(cx, cy);
    if (!ShowCornerArrow())
    {
        const int nArrow = static_cast<int>(ArrowPart().DDBGetDropDownBtnWidth());
        m_rcHorz.right += nArrow;
        m_rcVert.right += nArrow;
        // The item width includes the arrow part: a horizontal rectangle of 23 with an arrow of 11
        // gives 34. The arrow part is laid out only after this, so that it sees the final
        // rectangle.
        m_cxItem = m_rcHorz.Width();
    }
    InitializeDropDowns();
}

void WTavikFlyoutButton::SetPosition(CPoint point)
{
    WTavikToolBarButton::SetPosition(point);
    InitializeDropDowns();
}

void WTavikFlyoutButton::SetOrientation(DockPosition position)
{
    WTavikToolBarButton::SetOrientation(position);
    InitializeDropDowns();
}

void WTavikFlyoutButton::GetToolBarItemRect(CRect* pRect, DockPosition position)
{
    WTavikToolBarButton::GetToolBarItemRect(pRect, position);
    if (!IsVerticalPosition(Resolve(position)))
        return;
    const WTavikToolBar* pBar = GetParentBar();
    // On a vertical bar a button that shows only its image takes the stored rectangle, which
    // SetItemSize has already widened for the arrow.
    if (!IsButtonTextShown() && !(pBar && pBar->IsBmpTextBtn()))
    {
        *pRect = m_rcVert;
    }
    else if (!ShowCornerArrow())
    {
        // Measured from its text the button has no room for its arrow part, which would cover the text.
        pRect->right += static_cast<int>(ArrowPart().DDBGetDropDownBtnWidth());
        // Stored as well as returned, so that the button's own vertical rectangle agrees with the
        // size reported to the caller.
        m_rcVert = *pRect;
    }
}

void WTavikFlyoutButton::Draw(CDC* pDC)
{
    if (!m_bShown)
        return;
    if (ShowCornerArrow())
        return WTavikToolBarButton::Draw(pDC);

    // Without a corner mark the state word leaves the frame out: the arrow part draws it, around the face as well.
    UINT nState = 0, nLook = 0;
    GetButtonAppearenceStyle(nState, nLook);
    CRect rect = GetRect();
    ArrowPart().DDBDrawButton(*pDC, nState | FACE_FRAME, rect);
    // The frame bit is masked out here because the arrow part has just drawn the frame; the face
    // must not draw a second one inside it.
    DrawFace(*pDC, rect, nState & ~FACE_FRAME, nLook, GetFaceContent());
}

void WTavikFlyoutButton::DDBInvalidateRect(const CRect* pRect)
{
    InvalidateBar(pRect, FALSE);
}

void WTavikFlyoutButton::OnTBMouseLeave()
{
    WTavikToolBarButton::OnTBMouseLeave();
    // The mouse leaves the button on its way into the flyout, so the arrow part stays down while
    // the open flyout is this button's own. With no flyout, or with another button's, it is let
    // up.
    if (!WTavikToolBar::GetFlyoutBar() || WTavikToolBar::GetFlyoutButton() != this)
        ResetDropDowns();
}

// Gives the flyout's top left corner in screen coordinates, overlapping the button by one pixel. A
// button at (100,50)-(124,72) on the screen gives (100,71), below it, on a horizontal bar and
// (123,50), beside it, on a vertical one. A floating bar is judged by its shape, and a square one
// counts as vertical. The parent bar is used without a test, so callers check HasBarWindow first.
CPoint WTavikFlyoutButton::GetFlyoutOrigin(BOOL& bColumn)
{
    const CRect bar = m_pParentBar->GetWindowRect();
    bColumn = IsFloating() ? bar.Width() > bar.Height() : m_pParentBar->IsHorizontal();
    CRect button = GetRect();
    m_pParentBar->ClientToScreen(&button);
    if (bColumn)
        return {button.left, button.bottom - 1};
    return {button.right - 1, button.top};
}

// FALSE means that no flyout was asked for, because there is no bar window or no record for the
// flyout's bar. TRUE means only that the request was made; the mouse handlers therefore look at
// GetFlyoutBar and not at this result.
BOOL WTavikFlyoutButton::CreateFlyout(CPoint)
{
    if (!HasBarWindow())
        return FALSE;
    CFrameWnd* pFrame = m_pParentBar->GetTopLevelFrame();
    UINT nBarID = 0;
    WTavikToolBar::GetFlyoutToolBarID(pFrame, m_nID, nBarID);
    WBarData* pRecord = WTavikToolBar::GetDefaultBarData(pFrame, nBarID);
    if (!pRecord)
        return FALSE;

    BOOL bColumn = FALSE;
    const CPoint origin = GetFlyoutOrigin(bColumn);
    // The name and the IDs are copied, so the new bar is built from local storage and not from the
    // table's record. A negative item count becomes 0 and gives an empty list.
    CString strName = pRecord->m_strName;
    std::vector<UINT> ids(pRecord->m_pItemIDs, pRecord->m_pItemIDs + std::max(pRecord->m_nItemIDCount, 0));
    int nCount = static_cast<int>(ids.size());
    m_pParentBar->CreateFlyout(this, origin, m_nID, bColumn, (pRecord->m_dwStyle & FLYOUT_STRIP_STYLE) != 0, FALSE,
                               m_pParentBar->GetItemWidth(), m_pParentBar->GetItemHeight(), strName, ids.data(),
                               nCount);
    return TRUE;
}

// Expects the point in client coordinates of the parent bar. The button is tested with it as it
// is; for the flyout's window rectangle it is first turned into screen coordinates. It is passed
// by value, so the caller's point does not change.
BOOL WTavikFlyoutButton::IsOverFlyoutOrButton(CPoint point)
{
    if (GetRect().PtInRect(point))
        return TRUE;
    WTavikToolBar* pFlyout = WTavikToolBar::GetFlyoutBar();
    if (!pFlyout || !HasBarWindow())
        return FALSE;
    m_pParentBar->ClientToScreen(&point);
    return pFlyout->GetWindowRect().PtInRect(point);
}

// Paints the bar and the flyout at once. Ordinary paint messages wait until other input is dealt
// with, so the pressed look could otherwise lag behind the mouse.
void WTavikFlyoutButton::UpdateNow()
{
    if (HasBarWindow())
        m_pParentBar->UpdateWindow();
    if (WTavikToolBar* pFlyout = WTavikToolBar::GetFlyoutBar())
        pFlyout->UpdateWindow();
}

BOOL WTavikFlyoutButton::OnTBLButtonDown(UINT nFlags, CPoint point)
{
    if (!m_bEnabled || !m_pParentBar)
        return TRUE;
    // The capture is taken before anything else, because the move and release handlers ignore a
    // press that has none.
    m_pParentBar->SetItemCapture(this);
    CreateFlyout(point);
    // A press taken by the arrow part shows that part down, not the face.
    if (!ShowCornerArrow() && OnDDBLButtonDown(nFlags, point))
        return TRUE;
    SetPushState(TRUE);
    return TRUE;
}

BOOL WTavikFlyoutButton::OnTBMouseMove(UINT nFlags, CPoint point)
{
    WTavikToolBar* pFlyout = WTavikToolBar::GetFlyoutBar();
    const bool bMine = pFlyout && WTavikToolBar::GetFlyoutButton() == this;
    // All four conditions are needed for a sweep: the press belongs to this button, the mouse has
    // left it, the open flyout is its own, and the button still shows as held. Another button's
    // flyout is thus never taken over.
    if (!HasCapture() || GetRect().PtInRect(point) || !bMine || !IsHeldDown())
        return TRUE;

    // The press goes on as a sweep over the flyout, so that letting go on a tool picks it.
    m_pParentBar->ReleaseItemCapture();
    // The point is relative to the parent bar, while the flyout continues the press in its own
    // client coordinates.
    m_pParentBar->MapWindowPoints(pFlyout, &point, 1);
    pFlyout->StartPianoEffect(nFlags, point);
    return TRUE;
}

BOOL WTavikFlyoutButton::OnTBLButtonUp(UINT nFlags, CPoint point)
{
    // Once the press has been handed to the flyout there is no capture here, and a release changes
    // nothing. The timed button also relies on this test when it has finished a click itself and
    // then calls this handler.
    if (!HasCapture())
        return TRUE;
    m_pParentBar->ReleaseItemCapture();
    if (!ShowCornerArrow())
        OnDDBLButtonUp(nFlags, point);
    WTavikToolBar* pFlyout = WTavikToolBar::GetFlyoutBar();
    // There are three ways to end: with no flyout the button and its arrow go up; a release away
    // from both button and flyout closes the flyout; a release over either leaves it open and
    // gives it the focus.
    if (!pFlyout)
    {
        SetPushState(FALSE);
        ResetDropDowns();
    }
    else if (!IsOverFlyoutOrButton(point))
        WTavikToolBar::DeleteFlyout();
    else
        pFlyout->SetFocus();
    return TRUE;
}

BOOL WTavikFlyoutButton::OnTBPianoDown(UINT, CPoint point)
{
    // A button that is already pressed returns here, so its flyout is not created a second time.
    if (IsPressed())
        return TRUE;
    m_bHot = TRUE;
    SetPushState(TRUE);
    CreateFlyout(point);
    UpdateNow();
    return TRUE;
}

BOOL WTavikFlyoutButton::OnTBPianoUp(UINT, CPoint point)
{
    if (IsPressed())
    {
        const bool bOverButton = GetRect().PtInRect(point) != FALSE;
        if (!WTavikToolBar::GetFlyoutBar())
        {
            SetPushState(FALSE);
        }
        else if (!IsOverFlyoutOrButton(point))
        {
            WTavikToolBar::DeleteFlyout();
            SetPushState(FALSE);
        }
        if (!bOverButton && m_bHot)
        {
            m_bHot = FALSE;
            Invalidate();
        }
        if (HasBarWindow())
            m_pParentBar->UpdateWindow();
    }
    // TRUE tells the caller that no flyout is open any more. It is asked afresh, since the flyout
    // may just have been deleted, and it is answered for an unpressed button too.
    return WTavikToolBar::GetFlyoutBar() == nullptr;
}

BOOL WTavikFlyoutButton::OnTBBroadcastMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The width of the flyout part follows the system's metrics.
    if (message == WM_SETTINGCHANGE)
        SetItemSize(m_cxItem, m_cyItem);
    WTavikToolBarButton::OnTBBroadcastMessage(message, wParam, lParam);
    return FALSE;
}

WTavikToolBarItem* WTavikFlyoutBuddyButton::ConstructItem()
{
    return new WTavikFlyoutBuddyButton;
}

// Takes on the ID and image of the item it accompanies. The button's own ID is saved first,
// because m_nID is overwritten next, and the base initialisation runs last so that it works with
// the adopted values. Without a buddy, or when GetItem returns this button itself, the own ID and
// image stay; a buddy without a table row passes on its ID only.
void WTavikFlyoutBuddyButton::InitItem()
{
    m_nCustomizingID = m_nID;
    if (WTavikToolBarItem* pBuddy = GetItem(TRUE); pBuddy && pBuddy != this)
    {
        m_nID = pBuddy->GetID();
        if (const ItemData* pRow = pBuddy->GetDefaultItemData())
        {
            m_nImageIndex = pRow->nImageIndex;
            m_nImageColumn = pRow->nImageColumn;
        }
    }
    WTavikFlyoutButton::InitItem();
}

BOOL WTavikFlyoutBuddyButton::CreateFlyout(CPoint)
{
    WTavikToolBarItem* pBuddy = GetItem(TRUE);
    if (!HasBarWindow() || !pBuddy || pBuddy == this)
        return FALSE;
    BOOL bColumn = FALSE;
    const CPoint origin = GetFlyoutOrigin(bColumn);
    // The flyout holds exactly one tool, the buddy, so the flyout table is not consulted and the
    // bar gets an empty name.
    UINT ids[] = {pBuddy->GetID()};
    int nCount = 1;
    CString strName;
    m_pParentBar->CreateFlyout(this, origin, m_nID, bColumn, TRUE, FALSE, m_pParentBar->GetItemWidth(),
                               m_pParentBar->GetItemHeight(), strName, ids, nCount);
    return TRUE;
}
