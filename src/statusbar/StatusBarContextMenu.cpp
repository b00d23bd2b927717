// The status bar's own context menu.

#include <tvkui/statusbar/StatusBar.h>

#include <tvkui/statusbar/ResourceIds.h>
#include <tvkui/toolbar/Notifications.h>
#include <tvkui/toolbar/ToolBarItem.h>

#include <tvkfwk/frames/FrameWnd.h>
#include <tvkfwk/menus/Menu.h>

namespace
{
// Builds the status bar's context menu, opens it and carries out the chosen command. OnContextMenu
// first offers the click to an enabled item under the mouse; if the item declines, it loads the
// menu, fits its entries to the bar's state and tracks it. TrackPopupMenu returns the command
// instead of sending it, and RunContextCommand then acts on it, provided that the bar outlived the
// menu. While regions are shown, the entries that would change the items or the lines are grayed.
CString NamedEntry(UINT nStringID, const CString& strName)
{
    return CString::FromResource(nStringID) + " " + strName;
}

void RemoveTrailingSeparator(CMenu& menu)
{
    // An empty menu gives -1 here and is left as it is.
    const int nLast = menu.GetMenuItemCount() - 1;
    if (nLast >= 0 && (menu.GetMenuState(nLast, MF_BYPOSITION) & MF_SEPARATOR))
        menu.DeleteMenu(nLast, MF_BYPOSITION);
}
} // namespace

void WTavikStatusBar::OnContextMenu(CWnd*, CPoint ptScreen)
{
    // From the keyboard the menu opens over the bar.
    if (ptScreen.x == -1 && ptScreen.y == -1)
        ptScreen = GetWindowRect().CenterPoint();
    // The item lookup needs client coordinates, while the item's handler and the menu take screen
    // coordinates, so both points are kept.
    CPoint ptClient = ptScreen;
    ScreenToClient(&ptClient);
    WTavikToolBarItem* pItem = ItemFromPoint(ptClient);
    if (pItem && pItem->IsItemEnabled() && pItem->OnTBContextMenu(ptScreen))
        return;
    if (HasModalRegion())
        return;

    // Owns the loaded menu; pMenu merely points into it, so this object has to live until tracking
    // ends.
    CMenu menus;
    if (!menus.LoadMenu(IDR_TAVIK_STATUS_BAR_MENU))
        return;
    CMenu* pMenu = menus.GetSubMenu(0);
    if (!pMenu)
        return;

    const UINT nWhileRegions = HasRegions() ? MF_GRAYED : MF_ENABLED;
    pMenu->ModifyMenu(ID_TAVIK_STATUS_HIDE, MF_BYCOMMAND | MF_STRING, ID_TAVIK_STATUS_HIDE,
                      NamedEntry(IDS_TAVIK_STATUS_HIDE, m_data.m_strName));
    if (!IsCustomizingAllowed(m_pTopLevelFrame))
    {
        pMenu->DeleteMenu(ID_TAVIK_CUSTOMIZE, MF_BYCOMMAND);
        pMenu->DeleteMenu(ID_TAVIK_STATUS_RESET, MF_BYCOMMAND);
        // With the two customising entries gone, the separator before them could be left dangling
        // at the end.
        RemoveTrailingSeparator(*pMenu);
    }
    else
    {
        pMenu->EnableMenuItem(ID_TAVIK_CUSTOMIZE, MF_BYCOMMAND | (HasRegions() || m_bCust ? MF_GRAYED : 0));
        pMenu->ModifyMenu(ID_TAVIK_STATUS_RESET, MF_BYCOMMAND | MF_STRING, ID_TAVIK_STATUS_RESET,
                          NamedEntry(IDS_TAVIK_STATUS_RESET, m_data.m_strName));
        pMenu->EnableMenuItem(ID_TAVIK_STATUS_RESET, MF_BYCOMMAND | nWhileRegions);
    }
    // The submenus are found by position, counting plain entries and separators too, so an entry
    // put before them in the resource would shift these numbers.
    if (CMenu* pPlaces = pMenu->GetSubMenu(1))
    {
        pPlaces->CheckMenuItem(ID_TAVIK_STATUS_TOP, MF_BYCOMMAND | (IsPositionedBottom() ? 0 : MF_CHECKED));
        pPlaces->CheckMenuItem(ID_TAVIK_STATUS_BOTTOM, MF_BYCOMMAND | (IsPositionedBottom() ? MF_CHECKED : 0));
    }
    if (CMenu* pLines = pMenu->GetSubMenu(2))
    {
        pLines->CheckMenuItem(ID_TAVIK_STATUS_ONE_LINE, MF_BYCOMMAND | (HasTwoLines() ? 0 : MF_CHECKED));
        pLines->CheckMenuItem(ID_TAVIK_STATUS_TWO_LINES, MF_BYCOMMAND | (HasTwoLines() ? MF_CHECKED : 0));
        pLines->EnableMenuItem(ID_TAVIK_STATUS_ONE_LINE, MF_BYCOMMAND | nWhileRegions);
        pLines->EnableMenuItem(ID_TAVIK_STATUS_TWO_LINES, MF_BYCOMMAND | nWhileRegions);
    }

    AppendContextMenu(pMenu);
    // The menu runs its own message loop, during which the bar can be destroyed; no member may be
    // touched afterwards until this has been asked.
    const LifeWatch bar(*this);
    const UINT nCommand =
        static_cast<UINT>(pMenu->TrackPopupMenu(TPM_RETURNCMD | TPM_RIGHTBUTTON, ptScreen.x, ptScreen.y, this));
    if (nCommand != 0 && bar.IsAlive())
        RunContextCommand(nCommand);
}

void WTavikStatusBar::OnInitMenuPopup(CMenu* pMenu, UINT nIndex, BOOL bSysMenu)
{
    // The entries of the bar's own menu were set as it was made; the frame's update handlers know nothing of regions.
    if (m_input.pMenuCapture)
        m_input.pMenuCapture->OnTBInitMenuPopup(pMenu, nIndex, bSysMenu);
}

void WTavikStatusBar::RunContextCommand(UINT nCommand)
{
    CFrameWnd* pFrame = GetParentFrame();
    switch (nCommand)
    {
    case ID_TAVIK_STATUS_HIDE:
        ShowWindow(SW_HIDE);
        // Lets the frame lay itself out again without the hidden bar.
        if (pFrame)
            pFrame->RecalcLayout(TRUE);
        Invalidate(TRUE);
        break;
    case ID_TAVIK_STATUS_RESET:
        ResetItems();
        NotifyOwner(*this, TAVIKN_STATUS_BAR_RESET);
        break;
    case ID_TAVIK_STATUS_ONE_LINE:
    case ID_TAVIK_STATUS_TWO_LINES:
        // Choosing the number of lines that the bar already has changes nothing.
        if (HasTwoLines() != (nCommand == ID_TAVIK_STATUS_TWO_LINES))
            SetLines(nCommand == ID_TAVIK_STATUS_TWO_LINES);
        break;
    case ID_TAVIK_STATUS_TOP:
    case ID_TAVIK_STATUS_BOTTOM:
        // The call below toggles, so it runs only for a real change. At the bottom, choosing the
        // top compares TRUE with true and moves the bar; choosing the bottom compares TRUE with
        // false and leaves it.
        if (IsPositionedBottom() == (nCommand == ID_TAVIK_STATUS_TOP))
            RestorePreviousDockState();
        break;
    case ID_TAVIK_CUSTOMIZE:
        // An owner that returns nonzero has dealt with the request itself; otherwise the command
        // is posted to the top-level frame.
        if (NotifyOwner(*this, TAVIKN_CUSTOMIZE) == 0 && m_pTopLevelFrame)
            PostToolBarCommand(*m_pTopLevelFrame, ID_TAVIK_CUSTOMIZE);
        break;
    default:
        HandleContextMenu(static_cast<int>(nCommand));
        break;
    }
}

void WTavikStatusBar::SetLines(BOOL bTwo)
{
    // Both line bits are cleared before one is set, so that exactly one remains.
    m_data.m_dwStyle = (m_data.m_dwStyle & ~(SB_ONE_LINE | SB_TWO_LINES)) | (bTwo ? SB_TWO_LINES : SB_ONE_LINE);
    CRect rect = GetWindowRect();
    // MoveWindow takes a child's rectangle in the parent's client coordinates.
    GetParent()->ScreenToClient(&rect);
    const int nHeight = GetItemHeight();
    // With an item height of 20, a bar from 480 to 500 grows upwards to 460 to 500; going back to
    // one line keeps the top and gives 460 to 480. The frame's layout then follows.
    if (bTwo)
        rect.top = rect.bottom - 2 * nHeight;
    else
        rect.bottom = rect.top + nHeight;
    MoveWindow(rect);
    if (CFrameWnd* pFrame = GetParentFrame())
        pFrame->RecalcLayout(TRUE);
    Invalidate(TRUE);
}
