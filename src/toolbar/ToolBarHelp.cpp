// What a bar says about the item under the mouse: its tip, its text in the status line and its help topic.

#include <tvkui/toolbar/ToolBar.h>

#include "toolbar/ToolBarTips.h"

#include <tvkui/core/TipSettings.h>
#include <tvkui/toolbar/ToolBarItem.h>

#include <tvkfwk/frames/FrameWnd.h>

#include <algorithm>

namespace
{
bool MovesTheTip(UINT nMessage)
{
    return nMessage == WM_MOUSEMOVE || nMessage == WM_NCMOUSEMOVE || nMessage == WM_LBUTTONUP ||
           nMessage == WM_RBUTTONUP || nMessage == WM_MBUTTONUP;
}

bool IsAnyButtonHeld()
{
    return std::ranges::any_of(std::initializer_list{VK_LBUTTON, VK_RBUTTON, VK_MBUTTON},
                               [](int nKey) { return ::GetKeyState(nKey) < 0; });
}

/// Whether a window is the bar, or lies in it.
bool TakesTipsFrom(const WTavikToolBar& bar, HWND hWnd)
{
    while (hWnd && hWnd != bar.m_hWnd)
        hWnd = ::GetParent(hWnd);
    return hWnd != nullptr;
}

bool HasTip(WTavikToolBarItem* pItem)
{
    return pItem && !pItem->IsSpacer() && pItem->IsItemVisible() && !(pItem->IsWindow() && pItem->ItemHasFocus());
}
} // namespace

INT_PTR WTavikToolBar::OnToolHitTest(CPoint ptClient, TOOLINFO* pInfo)
{
    WTavikToolBarItem* pItem = ItemFromPoint(ptClient);
    if (!pItem)
        return NO_HIT;

    const CRect rcItem = pItem->GetRect();
    CRect rcScreen = rcItem;
    CPoint ptScreen = ptClient;
    ClientToScreen(&rcScreen);
    ClientToScreen(&ptScreen);
    const DWORD dwHit = MAKELONG(pItem->OnTBHitTest(ptScreen, &rcScreen), GetItemHandle(pItem));
    if (pInfo)
    {
        pInfo->hwnd = m_hWnd;
        pInfo->uId = dwHit;
        pInfo->rect = rcItem;
        pInfo->lpszText = LPSTR_TEXTCALLBACK;
    }
    return dwHit;
}

LRESULT WTavikToolBar::OnHelpHitTest(WPARAM, LPARAM lParam)
{
    WTavikToolBarItem* pItem = ItemFromPoint(CPoint(lParam));
    return pItem ? pItem->GetToolTipID() : 0;
}

void WTavikToolBar::FilterToolTipMessage(MSG* pMsg)
{
    if (MovesTheTip(pMsg->message) && !IsAnyButtonHeld() && TakesTipsFrom(*this, pMsg->hwnd))
        ToolBarTips::Shared().Follow(*this, *pMsg);
    else if (pMsg->message == WM_LBUTTONDOWN || pMsg->message == WM_RBUTTONDOWN)
        CancelToolTips();
}

void WTavikToolBar::CancelToolTips()
{
    ToolBarTips::Shared().Cancel();
}

BOOL WTavikToolBar::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* pHeader = reinterpret_cast<const NMHDR*>(lParam);
    if (!ToolBarTips::Shared().IsTipWindow(pHeader->hwndFrom))
        return CControlBar::OnNotify(wParam, lParam, pResult);

    if (pHeader->code == TTN_NEEDTEXTA)
        OnToolTipText(*reinterpret_cast<TOOLTIPTEXT*>(lParam));
    else if (pHeader->code == TTN_SHOW)
        ::SetWindowPos(pHeader->hwndFrom, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    *pResult = 0;
    return TRUE;
}

void WTavikToolBar::OnToolTipText(TOOLTIPTEXT& request)
{
    WTavikToolBarItem* pItem = ItemFromHandle(HIWORD(request.hdr.idFrom));
    const bool bShow = DisplayToolTips() && HasTip(pItem);
    request.lpszText =
        ToolBarTips::Shared().Hold(bShow ? ComposeTipText(*pItem, LOWORD(request.hdr.idFrom)) : CString());
    request.hinst = nullptr;
}

LRESULT WTavikToolBar::OnNotifyFormat(WPARAM, LPARAM lParam)
{
    return lParam == NF_REQUERY ? NFR_ANSI : Default();
}

BOOL WTavikToolBar::SetStatusText(INT_PTR nHit)
{
    if (nHit == NO_HIT)
        return CControlBar::SetStatusText(NO_HIT);
    if ((GetStatusTextHolder() == this && GetLastStatusHit() == nHit) || !DisplayStatusHelp())
        return FALSE;

    CFrameWnd* pOwner = GetToolBarOwner(m_pTopLevelFrame);
    if (WTavikToolBarItem* pItem = ItemFromHandle(HIWORD(nHit)); pItem && pOwner)
    {
        CString strHelp;
        if (!pItem->InCustomizeMode())
            pItem->GetHelpText(strHelp);
        if (strHelp.IsEmpty())
            pOwner->SetMessageText(AFX_IDS_IDLEMESSAGE);
        else
            pOwner->SetMessageText(strHelp);
    }
    HoldStatusText();
    return TRUE;
}

BOOL WTavikToolBar::DisplayToolTips() const
{
    return TVKUIIsToolTipsEnabled() && (!m_pFlyout || m_pFlyout == this);
}

BOOL WTavikToolBar::DisplayStatusHelp() const
{
    return m_bShowStatusHelp && (!m_pFlyout || m_pFlyout == this);
}

BOOL WTavikToolBar::IsTopFrameActive() const
{
    return m_pTopLevelFrame && ::GetForegroundWindow() == ::GetLastActivePopup(m_pTopLevelFrame->m_hWnd);
}
