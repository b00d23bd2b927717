// Opening, placing and closing flyouts, and the timer of timed flyout buttons.

#include <tvkui/toolbar/FlyoutBar.h>

#include "toolbar/BarWalks.h"
#include "toolbar/ToolBarSounds.h"

#include <tvkui/items/FlyoutButtons.h>
#include <tvkui/toolbar/BarData.h>
#include <tvkui/toolbar/DockRequests.h>
#include <tvkui/toolbar/ItemData.h>
#include <tvkui/toolbar/Notifications.h>

#include <tvkctl/environment/Screen.h>
#include <tvkctl/sounds/Sounds.h>
#include <tvkfwk/application/WinApp.h>
#include <tvkfwk/frames/FrameWnd.h>
#include <tvkfwk/scopes/ScopedValue.h>

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

namespace
{
constexpr UINT_PTR FLYOUT_TIMER_ID = 913;

/// The style of a flyout whose bar is not on the frame: that of a floating bar of the system's own, which nobody edits.
constexpr UINT FLYOUT_DEFAULT_STYLE = BARSTYLE_SYSTEM_DEFINED | BARSTYLE_READ_ONLY | BARSTATE_FLOATING;

/// In the style of a default bar: its flyout keeps to one line unless the flyout table gives it rows.
constexpr DWORD FLYOUT_STRIP_STYLE = 0x10000;

/// The room that a horizontal flyout's gripper takes at the left.
constexpr int FLYOUT_GRIPPER_ROOM = 8;

// A missing table or a count of zero or less becomes an empty span, so lookups simply find
// nothing.
std::span<const FlyoutData> FlyoutsOf(CFrameWnd* pFrame)
{
    const FlyoutData* pRows = WTavikToolBar::GetFlyoutDataList(pFrame);
    const int nRows = WTavikToolBar::GetFlyoutDataCount(pFrame);
    return pRows && nRows > 0 ? std::span(pRows, static_cast<size_t>(nRows)) : std::span<const FlyoutData>();
}

// The key column is passed as a pointer to member, which lets one search serve button ids and bar
// ids alike. If a value occurs twice, the first row wins.
const FlyoutData* FlyoutRow(CFrameWnd* pFrame, UINT FlyoutData::*pKey, UINT nValue)
{
    const std::span<const FlyoutData> rows = FlyoutsOf(pFrame);
    const auto row = std::ranges::find(rows, nValue, pKey);
    return row == rows.end() ? nullptr : &*row;
}

// Without a row the output is set to 0 and the result is FALSE, so a caller never keeps a stale
// value.
BOOL Answer(const FlyoutData* pRow, UINT FlyoutData::*pField, UINT& nValue)
{
    nValue = pRow ? pRow->*pField : 0;
    return pRow != nullptr;
}

// The unchecked cast relies on CreateFlyout storing a WFlyoutBar in m_pFlyout; any new assignment
// must keep to that. Null stays null.
WFlyoutBar* OpenFlyout(WTavikToolBar* pFlyout)
{
    return static_cast<WFlyoutBar*>(pFlyout);
}

/// The float width that lays `nCount` items out in `nRows` rows, or without rows the width of a strip or a block.
int FlyoutWidth(int nCount, int nRows, BOOL bVertical, BOOL bStrip, int cx, int nMargin)
{
    if (nRows > 0)
    {
        // Rounds up so that no item is left over: 10 items in 3 rows need (10 + 2) / 3 = 4
        // columns. With cells of 24 and a margin of 2 that is 100 wide, or 108 for a horizontal
        // flyout with its gripper.
        const int nColumns = (nCount + nRows - 1) / nRows;
        return nColumns * cx + 2 * nMargin + (bVertical ? 0 : FLYOUT_GRIPPER_ROOM);
    }
    if (bStrip)
        return bVertical ? 0 : TB_UNBOUNDED;
    // A block is one cell wide when vertical, and otherwise up to three quarters of the primary
    // screen: 1440 on a screen 1920 wide.
    return bVertical ? cx : ::GetSystemMetrics(SM_CXSCREEN) * 3 / 4;
}

/// Where a flyout of that size goes so that it stays on the screen. A column hangs below `pt` and a row stands to its
/// right; one that has no room there opens upwards or to the left, keeping clear of the button by `nButton`.
CPoint FlyoutPlace(CPoint pt, CSize size, BOOL bVertical, int nButton)
{
    const CRect screen = GetVirtualScreenRect();
    CRect rect(pt, size);
    // Only this copy is adjusted. It shows whether the place would be corrected for the monitors,
    // while the final position is worked out from the original rectangle.
    CRect adjusted = rect;
    const bool bMoved = AdjustRectForMultiScreens(adjusted) != FALSE;
    if (bVertical)
    {
        if (rect.right > screen.right)
            rect.MoveToX(screen.right - size.cx);
        else if (bMoved && adjusted.right != rect.right)
            rect.MoveToX(std::min(adjusted.right, screen.right) - size.cx);
        // With the screen ending at 1080, a column 200 high at y = 1000 and a button of 24 moves
        // to 1000 - 24 - 200 = 776, and so leaves the button uncovered.
        if (rect.bottom > screen.bottom)
            rect.MoveToY(pt.y - nButton - size.cy);
    }
    else
    {
        // A row goes to the other side of the button, not just back to the screen edge: at x =
        // 1800, 300 wide with a button of 24, it starts at 1476.
        if (rect.right > screen.right || (bMoved && adjusted.left != rect.left))
            rect.MoveToX(pt.x - nButton - size.cx);
        if (rect.bottom > screen.bottom)
            rect.MoveToY(screen.bottom - size.cy);
    }
    return rect.TopLeft();
}

/// The floating frame is a little larger than the bar: where the bar's size put it, its edges could still leave the
/// screen.
void KeepFrameOnScreen(WTavikToolBar& flyout, CPoint pt, BOOL bVertical, int nButton)
{
    CFrameWnd* pFrame = flyout.GetDockingFrame();
    // With the main frame as docking frame, the move below would shift the whole application
    // window.
    if (!pFrame || pFrame == flyout.GetTopLevelFrame())
        return;
    const CRect frame = pFrame->GetWindowRect();
    // Starts again from the requested point with the frame's larger size, so the decision to open
    // upwards or to the left is taken afresh and not added to the first one.
    const CPoint place = FlyoutPlace(pt, frame.Size(), bVertical, nButton);
    if (place != frame.TopLeft())
        pFrame->SetWindowPos(nullptr, place.x, place.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

/// The key flags of a mouse message, from the keys and buttons that are down now.
UINT KeyFlagsNow()
{
    constexpr std::pair<int, UINT> keys[] = {
        {VK_CONTROL, MK_CONTROL}, {VK_LBUTTON, MK_LBUTTON}, {VK_MBUTTON, MK_MBUTTON},
        {VK_RBUTTON, MK_RBUTTON}, {VK_SHIFT, MK_SHIFT},
    };
    UINT nFlags = 0;
    for (const auto& [nKey, nFlag] : keys)
    {
        // GetKeyState returns a negative value while the key is down; the toggle bit alone does
        // not make it negative.
        if (::GetKeyState(nKey) < 0)
            nFlags |= nFlag;
    }
    return nFlags;
}

CSize CellOfSystemStyle(UINT nStyle)
{
    // The small style is tested first and wins if both bits are set; with neither, the cell is the
    // huge one.
    if (nStyle & BARSTYLE_SMALL_BUTTONS)
        return TB_SMALL_BUTTON;
    return (nStyle & BARSTYLE_LARGE_BUTTONS) ? TB_LARGE_BUTTON : TB_HUGE_BUTTON;
}
} // namespace

WTavikFlyoutButton* WTavikToolBar::m_pFlyoutButton = nullptr;

BOOL WTavikToolBar::FindFlyoutDefaultID(CFrameWnd* pFrame, UINT nButtonID, UINT& nToolID)
{
    return Answer(FlyoutRow(pFrame, &FlyoutData::nButtonID, nButtonID), &FlyoutData::nDefaultTool, nToolID);
}

BOOL WTavikToolBar::GetFlyoutToolBarID(CFrameWnd* pFrame, UINT nButtonID, UINT& nBarID)
{
    return Answer(FlyoutRow(pFrame, &FlyoutData::nButtonID, nButtonID), &FlyoutData::nToolBarID, nBarID);
}

BOOL WTavikToolBar::GetFlyoutButtonIDFromToolBarID(CFrameWnd* pFrame, UINT nBarID, UINT& nButtonID)
{
    return Answer(FlyoutRow(pFrame, &FlyoutData::nToolBarID, nBarID), &FlyoutData::nButtonID, nButtonID);
}

int WTavikToolBar::FindNumFlyoutRows(CFrameWnd* pFrame, UINT nButtonID)
{
    // An unknown button gives 0, which FlyoutWidth takes as having no fixed rows.
    const FlyoutData* pRow = FlyoutRow(pFrame, &FlyoutData::nButtonID, nButtonID);
    return pRow ? pRow->nRows : 0;
}

// Closes the open flyout, builds the new one, floats it near `pt` and announces it. The items come
// from the real bar if the table names one that exists, and otherwise from `pIDs`. Returns null if
// the old flyout cannot close yet, if the window cannot be created, or if the new flyout is closed
// again while it is being shown.
WFlyoutBar* WTavikToolBar::CreateFlyout(WTavikFlyoutButton* pButton, CPoint pt, UINT nButtonID, BOOL bVertical,
                                        BOOL bStrip, BOOL bTopMost, int cx, int cy, CString& strName, UINT* pIDs,
                                        int& nCount)
{
    UINT nBarID = 0;
    const BOOL bInTable = GetFlyoutToolBarID(m_pTopLevelFrame, nButtonID, nBarID);
    WTavikToolBar* pRealBar = bInTable ? FindToolbar(nBarID, m_pTopLevelFrame) : nullptr;
    // A negative count is treated as no items.
    std::vector<UINT> ids(pIDs, pIDs + std::max(nCount, 0));
    if (pRealBar)
    {
        // The ids passed in give way to the items that the real bar holds now, so the flyout shows
        // the bar in its present state.
        ids.clear();
        for (const WTavikToolBarItem* pItem : ItemsOf(*pRealBar))
            ids.push_back(pItem->GetItem(TRUE)->GetID());
    }

    if (m_pFlyout)
    {
        // DeleteFlyout leaves a flyout alone unless it is marked for automatic destruction, so the
        // mark is forced here even on one that was to stay open.
        OpenFlyout(m_pFlyout)->SetAutoDestroy(TRUE);
        DeleteFlyout();
    }
    // A flyout that is waiting for the end of its own loop to close cannot make room for another yet.
    if (m_pFlyout)
        return nullptr;

    WFlyoutBar* pFlyout = pRealBar ? new WFlyoutBar : new WFlyoutBuddyBar;
    pFlyout->SetLeftGripper(!bVertical);
    pFlyout->SetCreateWithTopMostFrame(bTopMost);
    if (!pFlyout->CreateFlyoutWindow(m_pTopLevelFrame))
    {
        // m_pFlyout does not point to this object yet, so PostNcDestroy has requested no deletion
        // and this one is the only one.
        delete pFlyout;
        return nullptr;
    }
    // Set only once the window exists, so a failed creation never counts as the open flyout.
    m_pFlyout = pFlyout;
    m_pFlyoutButton = pButton;
    pFlyout->SetWindowText(strName);

    const UINT nStyle = pRealBar ? pRealBar->GetTBStyle() : FLYOUT_DEFAULT_STYLE;
    // The system style bits of the real bar are replaced by those of the frame, and the piano bit
    // is added whatever the source.
    pFlyout->SetTBStyle((nStyle & ~BARSTYLE_SYSTEM_STYLE_MASK) | BARSTYLE_PIANO | GetSystemStyle(m_pTopLevelFrame));
    pFlyout->SetFloatWidth(FlyoutWidth(static_cast<int>(ids.size()), FindNumFlyoutRows(m_pTopLevelFrame, nButtonID),
                                       bVertical, bStrip, cx, GetBorderSize(m_pTopLevelFrame)));
    pFlyout->SetItemSizes(cx, cy);
    pFlyout->SetItems(ids.data(), static_cast<int>(ids.size()));
    pFlyout->UpdateItemSizes();
    pFlyout->EnableDocking(CBRS_ALIGN_ANY);
    // WFlyoutBar::EndDrag looks for the bar to dock by this id, so a flyout from the table carries
    // the id of its real bar.
    pFlyout->SetToolbarID(bInTable ? nBarID : GetUniqueID(m_pTopLevelFrame));

    // The cell width serves as the button's extent in both directions. The frame's own size is not
    // used until KeepFrameOnScreen, after the flyout has been shown.
    const CPoint place = FlyoutPlace(pt, pFlyout->GetBarSize(DOCKPOS_FLOATING), bVertical, cx);
    FloatControlBarAt(m_pTopLevelFrame, pFlyout, place.x, place.y, CBRS_ALIGN_TOP);
    // Showing, updating and notifying can each run handlers that close the flyout, so it is asked
    // again before every further use.
    const LifeWatch alive(*pFlyout);
    pFlyout->Show(TRUE, FALSE);
    if (alive.IsAlive())
        KeepFrameOnScreen(*pFlyout, pt, bVertical, cx);
    if (auto* pMainFrame = DYNAMIC_DOWNCAST(CFrameWnd, AfxGetMainWnd()); pMainFrame && alive.IsAlive())
        pFlyout->OnUpdateCmdUI(pMainFrame, FALSE);
    if (alive.IsAlive())
        NotifyOwner(*pFlyout, TAVIKN_FLYOUT_OPENED);
    PLXUIPlaySound(SOUND_FLYOUT);
    return alive.IsAlive() ? pFlyout : nullptr;
}

// Closes the open flyout if it may close by itself. During one of the flyout's loops the wish is
// only noted, and SetDelayDelete(FALSE) calls here again at the loop's end.
void WTavikToolBar::DeleteFlyout()
{
    // Hiding the window can move the focus and so lead back here through OnKillFocus; the flag
    // turns such nested calls away.
    static BOOL s_bDeleting = FALSE;
    WFlyoutBar* pFlyout = OpenFlyout(m_pFlyout);
    if (!pFlyout || !pFlyout->IsAutoDestroy() || s_bDeleting)
        return;
    if (pFlyout->IsDelayDelete())
    {
        pFlyout->SetDeletePending();
        return;
    }

    const ScopedValue deleting(s_bDeleting, TRUE);
    // Must be cleared before Close, since PostNcDestroy and OnKillFocus compare it with themselves
    // to learn whether the flyout still counts as open.
    m_pFlyout = nullptr;
    pFlyout->Close();
    PLXUIPlaySound(SOUND_FLYIN);
    // The shared pointer is emptied before the button is called, so anything the button sets off
    // no longer finds it as the owner of a flyout.
    if (WTavikFlyoutButton* pButton = std::exchange(m_pFlyoutButton, nullptr))
    {
        pButton->SetPushState(FALSE);
        pButton->OnTBMouseLeave();
    }
}

// Opens a flyout without a button on screen. It needs a bar on the frame, a flyout table row for
// `nBarID` and a default record of the bar; if one of them is missing, it returns FALSE and opens
// nothing.
BOOL WTavikToolBar::LaunchFlyout(UINT nBarID, CPoint ptScreen, UINT nFlags, CWnd* pWnd)
{
    CFrameWnd* pFrame = FrameOf(pWnd);
    const std::vector<WTavikToolBar*> bars = BarsOf(pFrame);
    UINT nButtonID = 0;
    WBarData* pRecord = GetDefaultBarData(pFrame, nBarID);
    if (bars.empty() || !GetFlyoutButtonIDFromToolBarID(pFrame, nBarID, nButtonID) || !pRecord)
        return FALSE;

    const CSize cell = CellOfSystemStyle(GetSystemStyle(pFrame));
    CString strName = pRecord->m_strName;
    std::vector<UINT> ids(pRecord->m_pItemIDs, pRecord->m_pItemIDs + std::max(pRecord->m_nItemIDCount, 0));
    int nCount = static_cast<int>(ids.size());
    const BOOL bAutoDestroy = (nFlags & FLYOUT_AUTO_DESTROY) != 0;
    // The first bar merely serves as the object to call on. The null button means that
    // DeleteFlyout has no push state to reset later.
    WFlyoutBar* pFlyout = bars.front()->CreateFlyout(nullptr, ptScreen, nButtonID, !(nFlags & FLYOUT_HORIZONTAL),
                                                     (pRecord->m_dwStyle & FLYOUT_STRIP_STYLE) != 0, bAutoDestroy,
                                                     cell.cx, cell.cy, strName, ids.data(), nCount);
    if (!pFlyout)
        return FALSE;
    pFlyout->SetAutoDestroy(bAutoDestroy);

    if (nFlags & FLYOUT_PIANO)
    {
        CPoint pt = ptScreen;
        pFlyout->ScreenToClient(&pt);
        // The sweep can run to its end inside this call and close the flyout, so the pointer is
        // not used afterwards.
        pFlyout->StartPianoEffect(KeyFlagsNow(), pt);
    }
    else if (bAutoDestroy)
    {
        // The focus is what lets the flyout close by itself: OnKillFocus deletes it when the focus
        // moves on.
        pFlyout->SetFocus();
    }
    return TRUE;
}

BOOL WTavikToolBar::LaunchFlyout(UINT nBarID, CPoint ptScreen, BOOL bHorizontal, BOOL bPiano, CWnd* pFrame)
{
    // FLYOUT_AUTO_DESTROY is not passed, so a flyout opened this way stays when it loses the
    // focus.
    return LaunchFlyout(nBarID, ptScreen, (bHorizontal ? FLYOUT_HORIZONTAL : 0) | (bPiano ? FLYOUT_PIANO : 0), pFrame);
}

BOOL WTavikToolBar::LaunchFlyout(const char* pszBar, CPoint ptScreen, UINT nFlags, CWnd* pFrame)
{
    UINT nBarID = 0;
    return GetToolBarIdFromName(pszBar, nBarID, pFrame) && LaunchFlyout(nBarID, ptScreen, nFlags, pFrame);
}

BOOL WTavikToolBar::LaunchFlyout(const char* pszBar, CPoint ptScreen, BOOL bHorizontal, BOOL bPiano, CWnd* pFrame)
{
    UINT nBarID = 0;
    return GetToolBarIdFromName(pszBar, nBarID, pFrame) && LaunchFlyout(nBarID, ptScreen, bHorizontal, bPiano, pFrame);
}

// Both arguments are ignored: the call concerns whichever flyout is open. With none open the
// result is TRUE; one that closes by itself is left alone and gives FALSE. TRUE can also mean that
// the closing is still waiting for the end of a loop.
BOOL WTavikToolBar::DestroyFlyout(UINT, CWnd*)
{
    WFlyoutBar* pFlyout = OpenFlyout(m_pFlyout);
    if (!pFlyout)
        return TRUE;
    if (pFlyout->IsAutoDestroy())
        return FALSE;
    pFlyout->SetAutoDestroy(TRUE);
    DeleteFlyout();
    return TRUE;
}

BOOL WTavikToolBar::DestroyFlyout(const char* pszBar, CWnd* pFrame)
{
    UINT nBarID = 0;
    return GetToolBarIdFromName(pszBar, nBarID, pFrame) && DestroyFlyout(nBarID, pFrame);
}

BOOL WTavikToolBar::SetFlyoutTimer(WTavikTimedFlyoutButton* pButton)
{
    // Setting a timer whose id is already running restarts it, so a second button replaces the
    // first and gets the full delay.
    if (!pButton || !m_hWnd || !SetTimer(FLYOUT_TIMER_ID, m_flyoutTimer.nDelay))
        return FALSE;
    m_flyoutTimer.bRunning = TRUE;
    m_flyoutTimer.pButton = pButton;
    return TRUE;
}

BOOL WTavikToolBar::KillFlyoutTimer()
{
    // A timer that is not running counts as success. The button stays recorded, and OnTimer
    // depends on that, because it kills the timer before it fetches the button.
    if (!std::exchange(m_flyoutTimer.bRunning, FALSE))
        return TRUE;
    return KillTimer(FLYOUT_TIMER_ID);
}

void WTavikToolBar::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != FLYOUT_TIMER_ID)
    {
        CControlBar::OnTimer(nIDEvent);
        return;
    }
    // Windows timers repeat, so this one is stopped before the button opens its flyout, which
    // makes it fire once for each start.
    KillFlyoutTimer();
    if (WTavikTimedFlyoutButton* pButton = std::exchange(m_flyoutTimer.pButton, nullptr))
        pButton->DisplayFlyout();
}
