// What a bar does with the messages for itself and its controls before they are dispatched.

#include <tvkui/toolbar/ToolBar.h>

#include <tvkui/toolbar/ToolBarItem.h>

#include <tvkctl/hover/Hover.h>
#include <tvkfwk/frames/FrameWnd.h>

namespace
{
bool IsMouseMessage(UINT nMessage)
{
    return (nMessage >= WM_MOUSEFIRST && nMessage <= WM_MOUSELAST) ||
           (nMessage >= WM_NCMOUSEMOVE && nMessage <= WM_NCXBUTTONDBLCLK);
}

bool IsHoverMessage(UINT nMessage)
{
    return nMessage == WM_TVK_MOUSEENTER || nMessage == WM_TVK_MOUSELEAVE;
}

bool IsLeftPress(UINT nMessage)
{
    return nMessage == WM_LBUTTONDOWN || nMessage == WM_NCLBUTTONDOWN;
}

bool IsRightPress(UINT nMessage)
{
    return nMessage == WM_RBUTTONDOWN || nMessage == WM_NCRBUTTONDOWN;
}

bool IsBarKey(const MSG& msg)
{
    return msg.message == WM_KEYDOWN && (msg.wParam == VK_TAB || msg.wParam == VK_RETURN || msg.wParam == VK_ESCAPE);
}

/// Null over the background, of which spacers are a part.
WTavikToolBarItem* ItemUnder(WTavikToolBar& bar, const MSG& msg)
{
    CPoint pt = msg.pt;
    bar.ScreenToClient(&pt);
    WTavikToolBarItem* pItem = bar.ItemFromPoint(pt);
    return pItem && !pItem->IsSpacer() ? pItem : nullptr;
}

/// A press on an item that is being customised is for the bar, and never reaches the item's control.
bool TakePressForCustomizing(WTavikToolBar& bar, const MSG& msg)
{
    const WTavikToolBarItem* pItem = ItemUnder(bar, msg);
    if (!pItem || !pItem->InCustomizeMode())
        return false;

    // Wine takes the release of Alt for a wish to open the menu, unless its default procedure has seen a press since.
    ::DefWindowProc(bar.m_hWnd, WM_LBUTTONDOWN, 0, 0);
    CPoint pt = msg.pt;
    bar.ScreenToClient(&pt);
    if (!bar.DragBegin(pt) && IsRightPress(msg.message))
        bar.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(msg.hwnd), MAKELPARAM(msg.pt.x, msg.pt.y));
    return true;
}
} // namespace

BOOL WTavikToolBar::PreTranslateMessage(MSG* pMsg)
{
    const UINT nMessage = pMsg->message;
    const bool bMouse = IsMouseMessage(nMessage);
    const bool bPress = IsLeftPress(nMessage) || IsRightPress(nMessage);

    if (nMessage == WM_TVK_MOUSEENTER && m_input.bMouseInside && IsFlat())
        TrackItem(nullptr);
    if (bPress)
        PrepareForPress(*pMsg);
    if (IsBarKey(*pMsg))
    {
        ProcessItemKeyDown(pMsg);
        return TRUE;
    }

    FilterToolTipMessage(pMsg);
    if (!bMouse && PreTranslateInput(pMsg))
        return TRUE;
    if (bPress && TakePressForCustomizing(*this, *pMsg))
        return TRUE;
    if (m_bCust && (bMouse || IsHoverMessage(nMessage)) && !IsLeftPress(nMessage))
        return TRUE;
    return CControlBar::PreTranslateMessage(pMsg);
}

void WTavikToolBar::PrepareForPress(const MSG& msg)
{
    WTavikToolBarItem* pItem = ItemUnder(*this, msg);
    if (m_bCust)
        SelectItem(pItem, TRUE);
    if (CControlBar::IsFloating())
        GetDockingFrame()->SetWindowPos(&wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    if (pItem && pItem != m_input.pFocus && pItem->IsItemEnabled() && !pItem->InCustomizeMode())
        SetFocusItem(pItem);
}
