// The menu that lists the bars.

#include <tvkui/toolbar/ToolBar.h>

#include "toolbar/BarWalks.h"

#include <tvkui/toolbar/Notifications.h>
#include <tvkui/toolbar/ResourceIds.h>

#include <tvkfwk/frames/FrameWnd.h>
#include <tvkfwk/frames/MenuUpdate.h>
#include <tvkfwk/menus/Menu.h>

namespace
{
// With 16 bars to show, the first 15 are listed and the entry for the full list switches to its
// other text.
constexpr size_t MOST_BARS_LISTED = 15;

/// The command of a bar's entry is its ID plus this.
constexpr UINT BAR_COMMAND_OFFSET = 3;

/// A name that a menu shows as it is written. A pair of ampersands already stands for one.
CString Literally(const CString& strName)
{
    // The pairs are folded first, so "A&B" and "A&&B" both end as "A&&B". Doubling alone would
    // turn the second into "A&&&&B", which a menu shows with two ampersands.
    CString strText = strName;
    strText.Replace("&&", "&");
    strText.Replace("&", "&&");
    return strText;
}

class BarMenu
{
public:
    explicit BarMenu(CWnd& wnd) : m_wnd(wnd)
    {
        // The menu can also open over a window that is not a bar. The owner is then told
        // TB_NO_BAR, and the frame is found from the window itself.
        const auto* pBar = DYNAMIC_DOWNCAST(WTavikToolBar, &wnd);
        m_nBarID = pBar ? pBar->GetID() : TB_NO_BAR;
        m_pFrame = pBar ? pBar->GetTopLevelFrame() : wnd.GetTopLevelFrame();

        std::vector<WTavikToolBar*> bars = BarsOf(m_pFrame);
        // A bar that the user may not show is still listed while it is visible, so it can be
        // hidden from here.
        std::erase_if(bars, [](const WTavikToolBar* pEach) { return pEach->IsNoUserShow() && !pEach->IsVisible(); });
        // This has to be known before the resize, after which the size no longer tells.
        const bool bCut = bars.size() > MOST_BARS_LISTED;
        if (bCut)
            bars.resize(MOST_BARS_LISTED);

        m_menu.CreatePopupMenu();
        // The order matters. The owner fills an empty menu, the menu's own entries are then
        // inserted above at position 0, and the bars go to the end.
        AppendHostEntries();
        InsertOwnEntries(bCut);
        AppendBars(bars);
    }

    void Track(CPoint ptScreen)
    {
        // TrackPopupMenu runs its own message loop, in which the window may be destroyed. The
        // handle is copied beforehand so that the check afterwards does not touch m_wnd. The
        // result is 0 when the user picks nothing.
        const HWND hWnd = m_wnd.m_hWnd;
        const UINT nCommand = m_menu.TrackPopupMenu(TPM_RIGHTBUTTON | TPM_RETURNCMD, ptScreen.x, ptScreen.y, &m_wnd);
        if (nCommand != 0 && ::IsWindow(hWnd))
            Execute(nCommand);
    }

private:
    void EndSection()
    {
        // A separator has the ID 0, so this adds none at the top of an empty menu and none
        // directly after another.
        const int nCount = m_menu.GetMenuItemCount();
        if (nCount > 0 && m_menu.GetMenuItemID(nCount - 1) != 0)
            m_menu.AppendMenu(MF_SEPARATOR);
    }

    void AppendHostEntries()
    {
        TContextMenuNotification notification{m_nBarID, m_menu.m_hMenu};
        NotifyOwner(m_wnd, TAVIKN_CONTEXT_MENU, &notification);
        EndSection();
    }

    void InsertOwnEntries(bool bListIsCut)
    {
        UINT nPosition = 0;
        CString strText;
        strText.LoadString(IDS_TAVIK_LIST_TOOLBARS);
        // The resource holds two texts parted by a line break: the left one for a complete list,
        // the right one for a cut one. Without a break, or with nothing before it, the entry is
        // left out.
        if (const int nBreak = strText.Find('\n'); nBreak > 0)
        {
            m_menu.InsertMenu(nPosition++, MF_BYPOSITION, ID_TAVIK_LIST_TOOLBARS,
                              bListIsCut ? strText.Mid(nBreak + 1) : strText.Left(nBreak));
        }
        if (WTavikToolBar::IsCustomizingAllowed(m_pFrame) && strText.LoadString(IDS_TAVIK_CUSTOMIZE))
            m_menu.InsertMenu(nPosition++, MF_BYPOSITION, ID_TAVIK_CUSTOMIZE, strText);
        if (nPosition > 0)
            m_menu.InsertMenu(nPosition, MF_BYPOSITION | MF_SEPARATOR);
    }

    void AppendBars(const std::vector<WTavikToolBar*>& bars)
    {
        CString strName;
        for (const WTavikToolBar* pBar : bars)
        {
            pBar->GetBarName(strName);
            AppendBar(*pBar, Literally(strName));
        }
        if (const WTavikToolBar* pStatusBar = WTavikToolBar::GetStatusBar())
        {
            EndSection();
            pStatusBar->GetBarName(strName);
            AppendBar(*pStatusBar, strName);
        }
    }

    void AppendBar(const WTavikToolBar& bar, const CString& strText)
    {
        m_menu.AppendMenu(bar.IsVisible() ? MF_CHECKED : MF_UNCHECKED, bar.GetID() + BAR_COMMAND_OFFSET, strText);
    }

    void Execute(UINT nCommand)
    {
        // The branches are tried in order, and whatever is neither a host command nor one of the
        // two own commands is taken for a bar's entry.
        if (nCommand >= TB_FIRST_HOST_COMMAND && nCommand <= TB_LAST_HOST_COMMAND)
        {
            TContextCommandNotification notification{m_nBarID, nCommand};
            NotifyOwner(m_wnd, TAVIKN_CONTEXT_COMMAND, &notification);
        }
        else if (nCommand == ID_TAVIK_LIST_TOOLBARS)
        {
            // The owner is asked first; the built-in dialog opens if it returns zero.
            if (!NotifyOwner(m_wnd, TAVIKN_LIST_TOOLBARS))
                WTavikToolBar::LaunchTavikToolBarListDlg(m_pFrame);
        }
        else if (nCommand == ID_TAVIK_CUSTOMIZE)
        {
            if (!NotifyOwner(m_wnd, TAVIKN_CUSTOMIZE))
                PostToolBarCommand(*m_pFrame, ID_TAVIK_CUSTOMIZE);
        }
        else
        {
            // The check mark is read from the menu and not from the bar, so the command reverses
            // what the user saw even if the bar changed meanwhile. A bar with ID 100 was appended
            // as 103 and is turned back into 100 here.
            const bool bWasShown = (m_menu.GetMenuState(nCommand, MF_BYCOMMAND) & MF_CHECKED) != 0;
            WTavikToolBar::ShowTavikToolBar(nCommand - BAR_COMMAND_OFFSET, !bWasShown, m_pFrame);
        }
    }

    CWnd& m_wnd;
    CFrameWnd* m_pFrame;
    UINT m_nBarID;
    CMenu m_menu;
};
} // namespace

// TRUE means that the menu was offered, even if the user chose nothing. pWnd must not be null.
BOOL WTavikToolBar::PopupContextMenu(CWnd* pWnd, CPoint ptScreen)
{
    if (m_bDockingDisabled)
        return FALSE;
    BarMenu(*pWnd).Track(ptScreen);
    return TRUE;
}

void WTavikToolBar::UpdateContextMenu(CMenu& menu, CFrameWnd* pFrame)
{
    static constexpr UINT OWN_COMMANDS[] = {ID_TAVIK_CUSTOMIZE, ID_TAVIK_LIST_TOOLBARS};
    if (pFrame)
        UpdateMenuCommands(menu, *pFrame, TRUE, OWN_COMMANDS);
}

void WTavikToolBar::OnContextMenu(CWnd*, CPoint ptScreen)
{
    // A menu asked for by key arrives with -1 as its coordinates, so it opens at the middle of the
    // focused window instead.
    const bool bByKeyboard = ptScreen.x == -1 || ptScreen.y == -1;
    if (const CWnd* pFocus = GetFocus(); bByKeyboard && pFocus)
        ptScreen = pFocus->GetWindowRect().CenterPoint();

    CPoint ptClient = ptScreen;
    ScreenToClient(&ptClient);
    WTavikToolBarItem* pItem = ItemFromPoint(ptClient);
    // The item's handler may destroy this bar, so the handle is kept in a local and tested before
    // the bar is used again.
    const HWND hWnd = m_hWnd;
    if (pItem && pItem->IsItemEnabled() && pItem->OnTBContextMenu(ptScreen))
    {
        if (::IsWindow(hWnd))
            UpdateToolBar();
    }
    else if (!PopupContextMenu(this, ptScreen))
    {
        Default();
    }
}
