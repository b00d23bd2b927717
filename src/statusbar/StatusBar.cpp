// The status bar's life, its message text, its idle update and the routing of the mouse to its groups.

#include <tvkui/statusbar/StatusBar.h>

#include "statusbar/StatusGroups.h"

#include <tvkui/statusbar/ResourceIds.h>
#include <tvkui/statusbar/StatusRegions.h>
#include <tvkui/toolbar/Notifications.h>
#include <tvkui/toolbar/TBCmdUI.h>
#include <tvkui/toolbar/ToolBarItem.h>

#include <tvkfwk/application/WinApp.h>
#include <tvkfwk/controls/RangeControls.h>
#include <tvkfwk/frames/FrameWnd.h>
#include <tvkfwk/module/Module.h>

// Creates and tears down the status bar window, shows the frame's prompts in place of the items,
// keeps the items' command state current and steers the mouse. The items live in four groups,
// numbered without gaps from GROUP_FIRST_RIGHT to GROUP_SECOND_LEFT, which the loops here rely on.
// WindowProc makes the group under the mouse current before the base class dispatches a mouse
// message, so that handlers look for items in the right group. A prompt taken by OnSetText sets
// m_bMessageShown, and the idle update rests while that flag is set.
IMPLEMENT_DYNAMIC(WTavikStatusBar, WTavikToolBar)

BEGIN_MESSAGE_MAP(WTavikStatusBar, WTavikToolBar)
    ON_MESSAGE(WM_SETTEXT, &WTavikStatusBar::OnSetText)
    ON_MESSAGE(WM_TAVIK_QUERY_BAR_TYPE, &WTavikStatusBar::OnQueryStatusBarType)
    ON_WM_SETCURSOR()
    ON_WM_CONTEXTMENU()
    ON_WM_INITMENUPOPUP()
    ON_WM_WINDOWPOSCHANGED()
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

namespace
{
/// The window class that a host may register to give the size grip its own look.
constexpr char GRIP_CLASS[] = "StatusGripper";
constexpr UINT GRIP_STYLE = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | SBS_SIZEGRIP | SBS_SIZEBOXBOTTOMRIGHTALIGN;

// Asks at run time, so a host's class counts only if it is registered before Create builds the
// grip; otherwise the standard scroll bar class is used.
const char* GripClass()
{
    WNDCLASS wc;
    return ::GetClassInfo(AfxGetInstanceHandle(), GRIP_CLASS, &wc) ? GRIP_CLASS : "scrollbar";
}

/// The mouse messages that tell the bar which of its groups the mouse is over.
bool IsGroupMessage(UINT message)
{
    // WindowProc decodes lParam as a client point for the messages named here. WM_MOUSEWHEEL must
    // not join them, since it carries screen coordinates.
    switch (message)
    {
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
        return true;
    default:
        return false;
    }
}

bool IsWithin(HWND hWnd, HWND hBar)
{
    // IsChild is true for descendants at any depth but false for the window itself, hence the
    // separate comparison.
    return hWnd == hBar || ::IsChild(hBar, hWnd);
}
} // namespace

WTavikStatusBar::WTavikStatusBar() : m_pSizeGrip(std::make_unique<CScrollBar>()), m_nNameID(IDS_TAVIK_STATUS_BAR_NAME)
{
    m_nTBStyle = BARSTYLE_SYSTEM_DEFINED;
    m_nCurrentMode = GROUP_FIRST_RIGHT;
    m_placement.position = DOCKPOS_BOTTOM;
    ResetBarData();
    UpdateSystemStyle();
}

WTavikStatusBar::~WTavikStatusBar()
{
    // Cleared only while it names this bar, so that a status bar registered later stays
    // registered.
    if (m_pStatusBar == this)
        m_pStatusBar = nullptr;
    m_pSizeGrip.reset();
    while (!m_regions.IsEmpty())
    {
        // The region leaves the list before its window is destroyed, and the object is freed after
        // that, at the end of the turn.
        std::unique_ptr<WSBRegion> pRegion(m_regions.RemoveHead());
        pRegion->DestroyWindow();
    }
    // Destroyed while the object is still a WTavikStatusBar: from a base destructor, the messages
    // sent during destruction would no longer reach this class's overrides.
    if (m_hWnd)
        DestroyWindow();
    m_data.FreeItemArrays();
}

BOOL WTavikStatusBar::Create(CFrameWnd* pFrame)
{
    if (!pFrame)
        return FALSE;
    m_pTopLevelFrame = pFrame;
    m_dwStyle = CBRS_ALIGN_BOTTOM | CBRS_FLYBY;
    if (!CreateBarWindow(pFrame, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), m_data.m_nID))
        return FALSE;
    m_nID = m_data.m_nID;
    SetStatusBar(this);
    SetOwner(GetToolBarOwner(pFrame));
    return m_pSizeGrip->Create(GripClass(), nullptr, GRIP_STYLE, GetClientRect(), this, 0);
}

// Puts a record into its starting state: visible, at the bottom, with the host's style and the
// four groups present. Both LoadStatusData overloads begin with it, and ReadSource comes back to
// it after a failed read.
void WTavikStatusBar::ResetRecord(WBarData& data) const
{
    data.Reset();
    data.m_nID = AFX_IDW_STATUS_BAR;
    data.m_strName = CString::FromResource(m_nNameID);
    data.m_dwStyle = m_nHostStyle;
    data.m_bVisible = TRUE;
    data.m_cxButton = SB_ITEM_SIZE;
    data.m_cyButton = SB_ITEM_SIZE;
    data.m_PrevDockPos = static_cast<DockPosition>(SB_AT_BOTTOM);
    for (UINT nGroup = GROUP_FIRST_RIGHT; nGroup <= GROUP_SECOND_LEFT; ++nGroup)
        data.m_ItemArrays.Obtain(nGroup);
}

void WTavikStatusBar::SetStatusBarName(UINT nStringID)
{
    // Zero selects the default name. The context menu takes the name from the record when it
    // opens, so a change shows there the next time.
    m_nNameID = nStringID != 0 ? nStringID : IDS_TAVIK_STATUS_BAR_NAME;
    m_data.m_strName = CString::FromResource(m_nNameID);
}

// Removes every match in the four groups, not just the first one. The result is TRUE even when
// nothing matched.
BOOL WTavikStatusBar::RemoveItemFromStatusBar(UINT nItemID, DWORD_PTR dwData)
{
    bool bRemoved = false;
    for (UINT nGroup = GROUP_FIRST_RIGHT; nGroup <= GROUP_SECOND_LEFT; ++nGroup)
    {
        WTBIArray& items = *GetItemArray(nGroup);
        // Backwards, because a removal moves the later items down: with matches at 1 and 2, a
        // forward walk would remove 1, go on to 2 and miss the item that slid into 1.
        for (int i = static_cast<int>(items.GetSize()) - 1; i >= 0; --i)
        {
            WTavikToolBarItem* pItem = items.ItemAt(i);
            if (pItem && pItem->GetID() == nItemID && pItem->CompareItemData(dwData))
            {
                RemoveItem(pItem, nGroup);
                bRemoved = true;
            }
        }
    }
    if (bRemoved)
        UpdateToolBar();
    return TRUE;
}

void WTavikStatusBar::SwapStatusLines()
{
    WTBIArray& first = *GetItemArray(GROUP_FIRST_RIGHT);
    WTBIArray& second = *GetItemArray(GROUP_SECOND_RIGHT);
    WTBIArray& firstLeft = *GetItemArray(GROUP_FIRST_LEFT);
    WTBIArray& secondLeft = *GetItemArray(GROUP_SECOND_LEFT);
    // Right changes with right and left with left, so an item keeps its side and its order and
    // moves to the other line.
    std::swap(first, second);
    std::swap(firstLeft, secondLeft);
    UpdateToolBar();
}

void WTavikStatusBar::SetStatusBarText(BOOL bEnable)
{
    if (!bEnable && m_hWnd)
    {
        // Sent while m_bStatusText still has its old value, because OnSetText ignores a text once
        // the flag is clear; clearing it first would leave the last prompt on the bar.
        SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(CString::FromResource(AFX_IDS_IDLEMESSAGE).GetString()));
        UpdateWindow();
    }
    m_bStatusText = bEnable;
}

LRESULT WTavikStatusBar::OnQueryStatusBarType(WPARAM wParam, LPARAM)
{
    // Gives the status bar's bit if the sender asked about it, and 0 otherwise.
    return static_cast<LRESULT>(wParam & BARTYPE_STATUS_BAR);
}

// Returns 0 when the text is not taken: messages are off, the bar is hidden or it shows regions.
// The text may be null, which counts as the idle text while the mouse is over the bar and empties
// the message elsewhere.
LRESULT WTavikStatusBar::OnSetText(WPARAM, LPARAM lParam)
{
    if (!m_bStatusText || !IsWindowVisible() || HasRegions())
        return 0;

    // The position stored with the message being handled, in screen coordinates as WindowFromPoint
    // needs them.
    const MSG* pLast = CWnd::GetCurrentMessage();
    const CPoint ptCursor = pLast ? CPoint(pLast->pt) : CPoint(0, 0);
    const bool bOverBar = IsWithin(::WindowFromPoint(ptCursor), m_hWnd);
    const auto* pszText = reinterpret_cast<const char*>(lParam);
    const CString strIdle = CString::FromResource(AFX_IDS_IDLEMESSAGE);

    if (!pszText && !bOverBar)
    {
        m_strMessage.Empty();
    }
    else if (!pszText || strIdle == pszText)
    {
        // No prompt is showing, so there is nothing to put back and the repaint is spared.
        if (!m_bMessageShown)
            return 1;
        m_bMessageShown = FALSE;
        m_strMessage = strIdle;
    }
    else if (!bOverBar)
    {
        // A prompt for what the mouse points at on this bar would only hide it.
        m_strMessage = pszText;
        m_bMessageShown = TRUE;
    }
    ShowHideItems();
    ShowSizeGrip();
    Invalidate(TRUE);
    return 1;
}

void WTavikStatusBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHandler)
{
    // An update would overwrite what the user is typing into a control.
    if (!m_bMessageShown && m_bIdleUpdateOn && !::IsChild(m_hWnd, ::GetFocus()))
        UpdateItems(pTarget, bDisableIfNoHandler);
}

void WTavikStatusBar::UpdateItems(CFrameWnd* pTarget, BOOL bDisableIfNoHandler)
{
    if (!pTarget)
        return;
    VTBCmdUI cmdUI;
    for (UINT nGroup = GROUP_FIRST_RIGHT; nGroup <= GROUP_SECOND_LEFT; ++nGroup)
    {
        // Asked for each time, since a handler may change the items.
        for (int i = 0; WTavikToolBarItem* pItem = GetItemArray(nGroup)->ItemAt(i); ++i)
        {
            // Hidden items are passed over except in customise mode. A spacer, or an item not yet
            // created, is passed over in both modes.
            if (pItem->IsSpacer() || !pItem->IsCreated() || (!m_bCust && !pItem->IsItemVisible()))
                continue;
            // The index counts within the group, not across the bar.
            cmdUI.m_nIndex = static_cast<UINT>(i);
            UpdateItem(cmdUI, *pItem, pTarget, bDisableIfNoHandler);
        }
    }
}

void WTavikStatusBar::UpdateItemSizes()
{
    for (UINT nGroup = GROUP_FIRST_RIGHT; nGroup <= GROUP_SECOND_LEFT; ++nGroup)
    {
        for (WTavikToolBarItem* pItem : *GetItemArray(nGroup))
        {
            // An item without a parent gets this bar before it is sized; one that has a parent
            // keeps it.
            if (!pItem->GetParentBar())
                pItem->SetParentBar(this);
            // A spacer is shaped by its place in the layout.
            if (!pItem->IsSpacer())
                pItem->SetItemSize(m_sizeItem.cx, m_sizeItem.cy);
        }
    }
}

void WTavikStatusBar::NotifyOnLButton(UINT, CPoint, BOOL bDouble)
{
    // A double click sends the bar to the other end of the frame.
    if (bDouble)
        RestorePreviousDockState();
}

LRESULT WTavikStatusBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The region under the mouse becomes the current group before any handler of the bar or its items sees a
    // mouse message; a left press made while the right button is down is ignored altogether.
    const bool bIgnoredPress = message == WM_LBUTTONDOWN && (wParam & MK_RBUTTON);
    if (IsGroupMessage(message) && !bIgnoredPress)
        SetCurrentGroup(CPoint(lParam));
    return WTavikToolBar::WindowProc(message, wParam, lParam);
}

void WTavikStatusBar::OnLButtonDown(UINT nFlags, CPoint pt)
{
    if (nFlags & MK_RBUTTON)
        return;
    WTavikToolBarItem* pItem = MouseTarget(pt);
    // A visible item other than a spacer takes the press, even if it is disabled and does nothing
    // with it. Empty space, spacers and hidden items fall through to dragging the bar itself.
    if (pItem && pItem->IsItemVisible() && !pItem->IsSpacer())
    {
        if (pItem->InCustomizeMode())
            DragBegin(pt);
        else if (UsePianoEffect())
            StartPianoEffect(nFlags, pt);
        else if (pItem->IsItemEnabled())
            pItem->OnTBLButtonDown(nFlags, pt);
        return;
    }
    // OnSetCursor shows this cursor over the bar's sizing edge, so the cursor on the screen tells
    // whether the press resizes the bar or moves it.
    m_bResizeMode = ::GetCursor() == m_hVResizeCursor;
    ClientToScreen(&pt);
    StartDrag(pt);
}
