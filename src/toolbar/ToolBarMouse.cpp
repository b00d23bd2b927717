// Which item a mouse message goes to.

#include <tvkui/toolbar/ToolBar.h>

#include "toolbar/BarWalks.h"
#include "toolbar/ToolBarTips.h"

#include <tvkui/toolbar/ToolBarNonWindowItem.h>
#include <tvkui/toolbar/ToolBarWindowItem.h>

#include <tvkctl/environment/Environment.h>
#include <tvkfwk/application/WinThread.h>
#include <tvkfwk/frames/FrameWnd.h>

#include <utility>

namespace
{
bool IsEnabled(WTavikToolBarItem* pItem)
{
    return pItem && pItem->IsItemEnabled();
}

bool IsBackground(WTavikToolBarItem* pItem)
{
    return !pItem || pItem->IsSpacer();
}

/// A window item learns from its own control that the mouse has left it.
bool IsOtherControl(WTavikToolBarItem& item, HWND hLeft)
{
    return item.IsWindow() && HandleOf(static_cast<WTavikToolBarWindowItem&>(item).GetWindowPointer()) != hLeft;
}
} // namespace

WTavikToolBarItem* WTavikToolBar::MouseTarget(CPoint ptClient)
{
    return m_input.pCapture ? m_input.pCapture : ItemFromPoint(ptClient);
}

void WTavikToolBar::OnLButtonDown(UINT nFlags, CPoint pt)
{
    if (nFlags & MK_RBUTTON)
        return;
    WTavikToolBarItem* pItem = MouseTarget(pt);
    if (IsBackground(pItem))
    {
        ClientToScreen(&pt);
        if (m_pDockBar)
            StartDrag(pt);
    }
    else if (pItem->InCustomizeMode())
    {
        DragBegin(pt);
    }
    else if (UsePianoEffect() && !pItem->KeepsItsPress())
    {
        StartPianoEffect(nFlags, pt);
    }
    else if (pItem->IsItemEnabled())
    {
        pItem->OnTBLButtonDown(nFlags, pt);
    }
}

void WTavikToolBar::OnLButtonUp(UINT nFlags, CPoint pt)
{
    WTavikToolBarItem* pItem = MouseTarget(pt);
    if ((nFlags & MK_RBUTTON) || !IsEnabled(pItem))
        return;

    // A click on a flyout deletes the bar.
    CFrameWnd* pFrame = m_pTopLevelFrame;
    const HWND hOwner = HandleOf(GetOwner());
    if (pItem->OnTBLButtonUp(nFlags, pt) && GetToolBarWithFocus(pFrame))
        ::SetFocus(hOwner);
}

void WTavikToolBar::OnLButtonDblClk(UINT nFlags, CPoint pt)
{
    WTavikToolBarItem* pItem = MouseTarget(pt);
    if (IsBackground(pItem))
        RestorePreviousDockState();
    // To an item that has no use for double clicks, the second of two quick presses is a press like the first.
    else if (pItem->IsItemEnabled() && !pItem->OnTBLButtonDblClk(nFlags, pt))
        SendMessage(WM_LBUTTONDOWN, nFlags, MAKELPARAM(pt.x, pt.y));
}

void WTavikToolBar::OnRButtonDown(UINT nFlags, CPoint pt)
{
    WTavikToolBarItem* pItem = MouseTarget(pt);
    if ((nFlags & MK_LBUTTON) || IsBackground(pItem))
        return;
    if (pItem->InCustomizeMode())
    {
        // Waiting for a drag has used the release up.
        if (!DragBegin(pt))
            SendMessage(WM_RBUTTONUP, nFlags, MAKELPARAM(pt.x, pt.y));
    }
    else if (pItem->IsItemEnabled())
    {
        pItem->OnTBRButtonDown(nFlags, pt);
    }
}

void WTavikToolBar::OnRButtonUp(UINT nFlags, CPoint pt)
{
    if (nFlags & MK_LBUTTON)
        return;
    WTavikToolBarItem* pItem = MouseTarget(pt);
    if (IsEnabled(pItem) && pItem->OnTBRButtonUp(nFlags, pt))
        return;
    // The press has given the item the focus, and asking for a menu is no wish to leave the document.
    if (::GetFocus() == m_hWnd && m_pDockBar)
        GetOwner()->SetFocus();
    Default();
}

void WTavikToolBar::OnRButtonDblClk(UINT nFlags, CPoint pt)
{
    if (WTavikToolBarItem* pItem = MouseTarget(pt); IsEnabled(pItem))
        pItem->OnTBRButtonDblClk(nFlags, pt);
}

void WTavikToolBar::OnMouseMove(UINT nFlags, CPoint pt)
{
    WTavikToolBarItem* pItem = MouseTarget(pt);
    if (pItem != m_input.pTracked && IsFlat() && m_input.bMouseInside && IsActiveAppWindow(HandleOf(m_pTopLevelFrame)))
    {
        TrackItem(pItem);
    }
    if (IsEnabled(pItem))
        pItem->OnTBMouseMove(nFlags, pt);
}

void WTavikToolBar::TrackItem(WTavikToolBarItem* pItem)
{
    if (WTavikToolBarItem* pFormer = std::exchange(m_input.pTracked, pItem); IsEnabled(pFormer))
        pFormer->OnTBMouseLeave();
    if (IsEnabled(pItem))
        pItem->OnTBMouseEnter();
}

LRESULT WTavikToolBar::OnMouseEnter(WPARAM, LPARAM)
{
    m_input.bMouseInside = TRUE;
    return 0;
}

LRESULT WTavikToolBar::OnMouseLeave(WPARAM wParam, LPARAM)
{
    m_input.bMouseInside = FALSE;
    WTavikToolBarItem* pItem = std::exchange(m_input.pTracked, nullptr);
    if (pItem && IsFlat() && !IsOtherControl(*pItem, reinterpret_cast<HWND>(wParam)))
        pItem->OnTBMouseLeave();
    ToolBarTips::Shared().Leave(*this);
    return 0;
}

void WTavikToolBar::OnCancelMode()
{
    if (m_input.pCapture)
        m_input.pCapture->OnTBCancelMode();
    Default();
}

void WTavikToolBar::OnCaptureChanged(CWnd* pNewWnd)
{
    if (pNewWnd == this || (pNewWnd && !m_input.bItemHoldsMouse))
        return;
    // An item that gave the capture up itself no longer holds it here: this one has lost it in the middle of a press.
    if (m_input.pCapture)
        m_input.pCapture->OnTBCancelMode();
    ReleaseItemCapture();

    // The next mouse move finds the item again, if the mouse is still over it.
    TrackItem(nullptr);
    if (!pNewWnd && ::GetFocus() == m_hWnd)
        ::SetFocus(HandleOf(AfxGetMainWnd()));
}

void WTavikToolBar::SetItemCapture(WTavikToolBarNonWindowItem* pItem)
{
    SetCapture();
    m_input.pCapture = pItem;
    m_input.bItemHoldsMouse = TRUE;
}

void WTavikToolBar::ReleaseItemCapture()
{
    m_input.bItemHoldsMouse = FALSE;
    // Releasing the mouse comes back here through WM_CAPTURECHANGED.
    if (WTavikToolBarItem* pItem = std::exchange(m_input.pCapture, nullptr))
        pItem->OnReleaseCapture();
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
}

BOOL WTavikToolBar::IsMouseCaptured() const
{
    return ::GetCapture() != m_hWnd;
}
