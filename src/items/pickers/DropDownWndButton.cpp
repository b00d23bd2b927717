// The button that drops a window of the host's down.

#include <tvkui/items/DropDownWndButton.h>

#include <tvkui/toolbar/ItemData.h>
#include <tvkui/toolbar/ToolBar.h>

WTBIDropDownWndButton::WTBIDropDownWndButton()
{
    m_dwFlags |= FLAG_HAS_UPDATE_ITEM;
}

WTavikToolBarItem* WTBIDropDownWndButton::ConstructItem()
{
    return new WTBIDropDownWndButton;
}

BOOL WTBIDropDownWndButton::OnDDBDropDown()
{
    const ItemData* pRow = GetDefaultItemData();
    const auto* pData = pRow ? reinterpret_cast<const TBIDropDownWndButtonData*>(pRow->dwInstanceData) : nullptr;
    if (!pData || !HasBarWindow() || !IsItemEnabled())
        return FALSE;
    SetDropDownWindowClass(pData->pWindowClass);
    return LaunchDropDown(m_pParentBar, GetRect());
}

void WTBIDropDownWndButton::UpdateItem()
{
    if (!HasCapture())
        SetPushState(IsWindowDroppedDown());
}

BOOL WTBIDropDownWndButton::OnTBMouseMove(UINT, CPoint)
{
    // The button follows the window, not the mouse.
    if (HasCapture())
        SetPushState(IsWindowDroppedDown());
    return TRUE;
}

BOOL WTBIDropDownWndButton::OnTBLButtonUp(UINT nFlags, CPoint point)
{
    OnDDBLButtonUp(nFlags, point);
    if (HasCapture())
        m_pParentBar->ReleaseItemCapture();
    SetPushState(IsWindowDroppedDown());
    return TRUE;
}

void WTBIDropDownWndButton::OnReleaseCapture()
{
    SetPushState(IsWindowDroppedDown());
}

void WTBIDropDownWndButton::OnDropDownClosed()
{
    DDBReset();
    if (!HasCapture())
        SetPushState(FALSE);
}
