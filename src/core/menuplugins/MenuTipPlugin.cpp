/*
 * Shows a tip beside the selected command of an open popup menu. WM_MENUSELECT takes away the last
 * tip and its timer and notes the new command with its row; WM_ENTERIDLE starts the delay or shows
 * the tip; WM_TIMER ends the delay. A noted command of 0 means that there is nothing to show. Once
 * the delay has run out in an open menu, later items get their tips at the next idle message,
 * until the menu closes.
 */
#include <tvkui/core/MenuTipPlugin.h>

#include <tvkui/core/CmdStringParser.h>
#include <tvkui/core/CustomizeMgr.h>
#include <tvkui/core/IDManager.h>
#include <tvkui/core/MenuShortcuts.h>
#include <tvkui/core/TipSettings.h>
#include <tvkui/core/UiData.h>

#include "core/menuplugins/PopupMenuWindow.h"

namespace
{

// The timer is set on the client window, so the ID must differ from those of that window's other
// timers: SetTimer with an ID in use replaces the timer.
constexpr UINT_PTR kTipTimerID = 12345;
constexpr UINT kTipDelayMs = 500;

/// The flags of the WM_MENUSELECT that says that the menu has closed.
constexpr UINT kMenuClosedFlags = 0xFFFF;

/// From the edge of a popup's window to its items.
constexpr int kPopupBorder = 2;

int FindCommandPosition(HMENU hMenu, UINT nID)
{
    for (int i = 0; i < GetMenuItemCount(hMenu); ++i)
        if (GetMenuItemID(hMenu, i) == nID)
            return i;
    return -1;
}

std::optional<CRect> FindOpenPopup(bool bUnderCursor)
{
    CPoint ptCursor;
    GetCursorPos(&ptCursor);
    // After a key press the cursor can be anywhere, so the topmost visible popup is taken. After a
    // mouse move the popup must also lie under the cursor, since a parent popup stays open beside
    // its child.
    return GetTopMenuWindowRect([&](HWND hWnd, const CRect& rect) {
        return IsWindowVisible(hWnd) && (!bUnderCursor || rect.PtInRect(ptCursor));
    });
}

/// The item's row on the screen, from the popup's left edge to the end of the item's column.
std::optional<CRect> LocateCommand(HWND hOwner, HMENU hMenu, UINT nID, bool bByMouse)
{
    const std::optional<CRect> rcPopup = FindOpenPopup(bByMouse);
    CRect rcFirst;
    CRect rcItem;
    // An ID that is not in the menu gives position -1, for which GetMenuItemRect fails, so the
    // command gets no tip.
    if (!rcPopup || !GetMenuItemRect(hOwner, hMenu, 0, &rcFirst) ||
        !GetMenuItemRect(hOwner, hMenu, FindCommandPosition(hMenu, nID), &rcItem))
        return std::nullopt;

    // The item rectangles serve only for differences; the popup's window gives the origin. With
    // the popup at (100, 200), the first item at left 12 and top 10, and this item at top 54 and
    // right 212, the row starts at (100, 244) and is 212 - 12 + 2 = 202 wide.
    const CPoint ptRow(rcPopup->left, rcPopup->top + rcItem.top - rcFirst.top);
    return CRect(ptRow, CSize(rcItem.right - rcFirst.left + kPopupBorder, rcItem.Height()));
}

CString JoinLines(const CString& strFirst, const CString& strSecond)
{
    return strFirst.IsEmpty() || strSecond.IsEmpty() ? strFirst + strSecond : strFirst + '\n' + strSecond;
}

} // namespace

std::span<const WPlugInTrap> WMenuTipPlugin::PLGINGetMsgMap() const
{
    static constexpr WPlugInTrap kTraps[] = {
        {WM_MENUSELECT, WPlugInStage::After},
        {WM_ENTERIDLE, WPlugInStage::After},
        {WM_TIMER, WPlugInStage::After},
    };
    return kTraps;
}

BOOL WMenuTipPlugin::PLGINHandlePostTrapMessage(UINT nMessage, WPARAM wParam, LPARAM lParam, LRESULT&)
{
    if (nMessage == WM_MENUSELECT)
        OnMenuSelect(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HMENU>(lParam));
    else if (nMessage == WM_ENTERIDLE && wParam == MSGF_MENU)
        OnEnterMenuIdle();
    else if (nMessage == WM_TIMER && wParam == kTipTimerID)
        OnTimer();
    return FALSE;
}

BOOL WMenuTipPlugin::GetShortcutKeyString(UINT, CString&)
{
    return FALSE;
}

void WMenuTipPlugin::OnMenuSelect(UINT nID, UINT nFlags, HMENU hMenu)
{
    m_TipWnd.HideTip();
    StopTimer();
    m_nCommand = 0;

    if (!hMenu && (nFlags == kMenuClosedFlags || (nID == 0 && nFlags == 0)))
        m_bTipAlreadyShown = false;
    // For an item that opens a popup the low word of the message is a position, not a command ID,
    // so it must not get as far as LocateCommand.
    if (!hMenu || (nFlags & (MF_POPUP | MF_SEPARATOR | MF_SYSMENU)))
        return;

    if (const std::optional<CRect> rcRow = LocateCommand(GetClientHwnd(), hMenu, nID, nFlags & MF_MOUSESELECT))
    {
        m_nCommand = nID;
        m_rcBeside = *rcRow;
    }
}

void WMenuTipPlugin::OnEnterMenuIdle()
{
    if (m_nCommand == 0)
        return;

    // The menu goes idle again after every message, which must not put the tip off each time.
    if (m_bTipAlreadyShown)
        ShowMenuTip();
    else if (!m_bTimerRunning)
        m_bTimerRunning = SetTimer(GetClientHwnd(), kTipTimerID, kTipDelayMs, nullptr) != 0;
}

void WMenuTipPlugin::OnTimer()
{
    // KillTimer does not take back a WM_TIMER that is already in the queue, so one can still
    // arrive after the selection has moved on.
    if (!m_bTimerRunning)
        return;
    StopTimer();
    m_bTipAlreadyShown = true;
    ShowMenuTip();
}

void WMenuTipPlugin::StopTimer()
{
    if (std::exchange(m_bTimerRunning, false))
        KillTimer(GetClientHwnd(), kTipTimerID);
}

void WMenuTipPlugin::ShowMenuTip()
{
    // Idle messages keep coming while the tip is up, and without the visibility check each would
    // show it anew.
    if (!TVKUIIsToolTipsEnabled() || m_TipWnd.IsWindowVisible())
        return;

    CString strText;
    GetTvkUiData()->GetCmdStringParser().GetMenuTipText(m_nCommand, strText);
    if (CString strKeys; !IsTavikMenuShortcutsShown() && GetShortcutKeyString(m_nCommand, strKeys))
        strText = JoinLines(strText, strKeys);
    if (!strText.IsEmpty())
        m_TipWnd.ShowTip(strText, m_rcBeside);
}

BOOL WMenuTipWithSCKeysPlugin::GetShortcutKeyString(UINT nID, CString& strText)
{
    const WIDManager* pIDManager = TVKUIGetIDManager();
    if (!GetTvkUiData()->UsingSckManager() || !pIDManager)
        return FALSE;

    // A dynamic command has no string resource, so its help text comes with its keys.
    CString strHelp;
    if (pIDManager->IsAllocatedID(nID))
        pIDManager->GetHelpText(pIDManager->GetCategoryNameFromID(nID), pIDManager->GetCmdNameFromID(nID), strHelp);

    CString strKeys;
    TVKUIGetCustomizeMgr()->GetShortCutKeyStrings(nID, strKeys);
    strText = JoinLines(strHelp, strKeys);
    return !strText.IsEmpty();
}
