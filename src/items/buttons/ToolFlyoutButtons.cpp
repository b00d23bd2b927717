// The flyout buttons that show a tool of their flyout: the state button and the timed button.

#include <tvkui/items/FlyoutButtons.h>

#include <tvkui/toolbar/ItemData.h>
#include <tvkui/toolbar/ToolBar.h>

#include <tvkfwk/frames/FrameWnd.h>

namespace
{
/// Each face shows the tool, but in customise mode the button itself, which is what the user moves and edits.
bool ShowsTool(const TFlyoutTool& tool)
{
    // A tool ID of 0 means that no tool has been adopted.
    return tool.nTool != 0 && !WTavikToolBar::InCustomizeMode();
}

/// Adopts a tool of the item table. False, and nothing changes, for a command without a row.
bool AdoptTool(TFlyoutTool& tool, WTavikToolBar* pBar, UINT nToolID)
{
    // A button without a bar has no frame whose table could be searched, which is treated like a
    // missing row.
    const ItemData* pRow = pBar ? WTavikToolBar::FindItemData(pBar->GetTopLevelFrame(), nToolID) : nullptr;
    if (!pRow)
        return false;
    // ID and image change together and only after the row is found, so the face cannot show one
    // tool's image while the button sends another's command.
    tool.nTool = nToolID;
    tool.nIndex = pRow->nImageIndex;
    tool.nColumn = pRow->nImageColumn;
    return true;
}

/// Whether the face must change because customise mode has been switched since it was painted.
bool NoteCustomizeMode(TFlyoutTool& tool)
{
    // Notes the new mode while reporting it, so a switch is reported once and later calls return
    // false until the next switch.
    const BOOL bCustomizing = WTavikToolBar::InCustomizeMode();
    if (tool.bCustomizeSeen == bCustomizing)
        return false;
    tool.bCustomizeSeen = bCustomizing;
    return true;
}

void AdoptDefaultTool(TFlyoutTool& tool, WTavikToolBar* pBar, UINT nButtonID)
{
    // Starting with TRUE makes the first check outside customise mode report a change, so the face
    // is repainted with its tool. If the flyout has no default tool, or that tool has no row, the
    // rest of the record stays as it was.
    tool.bCustomizeSeen = TRUE;
    UINT nToolID = 0;
    if (pBar && WTavikToolBar::FindFlyoutDefaultID(pBar->GetTopLevelFrame(), nButtonID, nToolID))
        AdoptTool(tool, pBar, nToolID);
}
} // namespace

WTavikToolBarItem* WTavikStateFlyoutButton::ConstructItem()
{
    return new WTavikStateFlyoutButton;
}

void WTavikStateFlyoutButton::CreateTavikToolBarItem(WTavikToolBar* pBar, ItemCreationData& data)
{
    WTavikFlyoutButton::CreateTavikToolBarItem(pBar, data);
    // The default is looked up under m_nID, which is read only after the base has created the
    // item.
    AdoptDefaultTool(m_tool, pBar, m_nID);
}

UINT WTavikStateFlyoutButton::GetToolTipID()
{
    // Uses the same test as the image, so the tip belongs to what the face shows.
    return ShowsTool(m_tool) ? m_tool.nTool : m_nID;
}

void WTavikStateFlyoutButton::GetBitmapIndex(int& nIndex, int& nColumn)
{
    if (!ShowsTool(m_tool))
        return WTavikFlyoutButton::GetBitmapIndex(nIndex, nColumn);
    nIndex = m_tool.nIndex;
    nColumn = m_tool.nColumn;
}

void WTavikStateFlyoutButton::EnableItem(BOOL bEnable)
{
    // A switch of customise mode is noticed here, before the enabled state is passed on, so the
    // face is repainted even when bEnable brings no change.
    if (NoteCustomizeMode(m_tool))
        Invalidate(TRUE);
    WTavikFlyoutButton::EnableItem(bEnable);
}

void WTavikStateFlyoutButton::SetTool(UINT nToolID)
{
    // The same tool, or a command without a row, leaves the face and the drop-down part untouched.
    if (nToolID == m_tool.nTool || !AdoptTool(m_tool, m_pParentBar, nToolID))
        return;
    Invalidate(TRUE);
    DDBReset();
}

WTavikToolBarItem* WTavikTimedFlyoutButton::ConstructItem()
{
    return new WTavikTimedFlyoutButton;
}

void WTavikTimedFlyoutButton::CreateTavikToolBarItem(WTavikToolBar* pBar, ItemCreationData& data)
{
    WTavikFlyoutButton::CreateTavikToolBarItem(pBar, data);
    AdoptDefaultTool(m_tool, pBar, m_nID);
}

UINT WTavikTimedFlyoutButton::GetToolTipID()
{
    return ShowsTool(m_tool) ? m_tool.nTool : m_nID;
}

void WTavikTimedFlyoutButton::GetBitmapIndex(int& nIndex, int& nColumn)
{
    if (!ShowsTool(m_tool))
        return WTavikFlyoutButton::GetBitmapIndex(nIndex, nColumn);
    nIndex = m_tool.nIndex;
    nColumn = m_tool.nColumn;
}

void WTavikTimedFlyoutButton::EnableItem(BOOL bEnable)
{
    if (NoteCustomizeMode(m_tool))
        Invalidate(TRUE);
    WTavikFlyoutButton::EnableItem(bEnable);
}

// TRUE means that the button shows the tool on return, also when it did so before. FALSE means
// that the command has no row and nothing has changed.
BOOL WTavikTimedFlyoutButton::ChangeFlyoutButton(UINT nToolID)
{
    if (nToolID == m_tool.nTool)
        return TRUE;
    if (!AdoptTool(m_tool, m_pParentBar, nToolID))
        return FALSE;
    Invalidate(TRUE);
    DDBReset();
    return TRUE;
}

// m_arrow is a drop-down object of its own beside the inherited one. Both are laid out in the same
// rectangle and reset together, so that neither keeps an old place or a pressed look.
void WTavikTimedFlyoutButton::InitializeDropDowns()
{
    WTavikFlyoutButton::InitializeDropDowns();
    m_arrow.DDBInitialize(GetRect());
}

void WTavikTimedFlyoutButton::ResetDropDowns()
{
    WTavikFlyoutButton::ResetDropDowns();
    m_arrow.DDBReset();
}

// A mouse press on the arrow part leaves the face up, so only m_arrow can tell that the button is
// held.
BOOL WTavikTimedFlyoutButton::IsHeldDown()
{
    return WTavikFlyoutButton::IsHeldDown() || m_arrow.IsDroppedDown();
}

BOOL WTavikTimedFlyoutButton::OnDDBDropDown()
{
    // DisplayFlyout reads m_ptPress, so the press handlers store the point before they pass the
    // press to m_arrow.
    DisplayFlyout();
    return TRUE;
}

BOOL WTavikTimedFlyoutButton::IsOnArrow(CPoint point)
{
    // With a corner arrow there is no separate arrow part, and the whole button behaves as the
    // face.
    return !ShowCornerArrow() && m_arrow.DDBHitTest(point) == DDB_HIT_ARROW;
}

void WTavikTimedFlyoutButton::OnTBButtonClicked()
{
    // Until a tool has been adopted the button sends its own ID.
    PostCommand(m_tool.nTool != 0 ? m_tool.nTool : m_nID);
}

void WTavikTimedFlyoutButton::DisplayFlyout()
{
    CreateFlyout(m_ptPress);
}

// The corner is a square whose side is a third of the button's width. A button at (0,0) that is 36
// wide and 22 high has the corner (24,10)-(36,22): a press at (30,15) opens the flyout at once,
// while one at (5,5) starts the timer.
void WTavikTimedFlyoutButton::OpenNowOrLater(CPoint point)
{
    const CRect rect = GetRect();
    const int nCorner = rect.Width() / 3;
    const CRect corner(rect.right - nCorner, rect.bottom - nCorner, rect.right, rect.bottom);
    if (corner.PtInRect(point))
        DisplayFlyout();
    else
        m_pParentBar->SetFlyoutTimer(this);
}

// A checked button swallows the click, so a tool that is already on does not send its command
// again. Otherwise the command is posted first and the check is set straight after it.
void WTavikTimedFlyoutButton::ClickUnlessChecked()
{
    if (GetCheckState() == ITEM_CHECKED)
        return;
    OnTBButtonClicked();
    CheckItem(ITEM_CHECKED);
}

BOOL WTavikTimedFlyoutButton::OnTBLButtonDown(UINT nFlags, CPoint point)
{
    if (!m_pParentBar)
        return FALSE;
    if (m_bEnabled && IsOnArrow(point))
    {
        // The arrow part opens the flyout at once, and the face stays up: the press sends no tool.
        m_ptPress = point;
        m_pParentBar->SetItemCapture(this);
        m_arrow.OnDDBLButtonDown(nFlags, point);
        return TRUE;
    }
    if (!m_bEnabled)
        return TRUE;
    m_ptPress = point;
    // Capture and push state are set before a flyout can open: the release handler needs the first
    // to finish the press and the second to tell a click from a press that was dragged off.
    m_pParentBar->SetItemCapture(this);
    SetPushState(TRUE);
    OpenNowOrLater(point);
    return TRUE;
}

BOOL WTavikTimedFlyoutButton::OnTBMouseMove(UINT nFlags, CPoint point)
{
    // With a flyout open the base decides whether the press sweeps into it. Past this line the
    // button has the capture and no flyout is open yet.
    if (WTavikToolBar::GetFlyoutBar() || !HasCapture())
        return WTavikFlyoutButton::OnTBMouseMove(nFlags, point);
    if (IsOnArrow(point))
        return TRUE;

    const BOOL bPressed = GetRect().PtInRect(point);
    // Compared as truth values, so only crossing the button's edge goes further. Moves within the
    // button do not restart the timer; leaving stops it and coming back starts it again.
    if (!bPressed == !IsPressed())
        return TRUE;
    SetPushState(bPressed);
    if (bPressed)
        m_pParentBar->SetFlyoutTimer(this);
    else
        m_pParentBar->KillFlyoutTimer();
    return TRUE;
}

BOOL WTavikTimedFlyoutButton::OnTBLButtonUp(UINT nFlags, CPoint point)
{
    if (!m_pParentBar)
        return FALSE;
    if (m_bEnabled)
    {
        // The timer goes first, so that a flyout cannot open after the button has been released.
        m_pParentBar->KillFlyoutTimer();
        if (!ShowCornerArrow())
            m_arrow.OnDDBLButtonUp(nFlags, point);
        // A short press ends here: the capture is given back, and the click counts only if the
        // button is still pushed, that is, if the mouse did not leave it. The base call below then
        // finds no capture and does nothing. With a flyout open the capture is kept, because the
        // base needs it to close or focus the flyout.
        if (!WTavikToolBar::GetFlyoutBar() && HasCapture())
        {
            m_pParentBar->ReleaseItemCapture();
            if (IsPressed())
                ClickUnlessChecked();
            SetPushState(FALSE);
        }
    }
    return WTavikFlyoutButton::OnTBLButtonUp(nFlags, point);
}

BOOL WTavikTimedFlyoutButton::OnTBPianoDown(UINT nFlags, CPoint point)
{
    if (IsPressed())
        return TRUE;
    // Clears an arrow that an earlier release left down with its flyout.
    m_arrow.DDBReset();
    if (m_bEnabled && IsOnArrow(point))
    {
        m_ptPress = point;
        m_bHot = TRUE;
        SetPushState(TRUE);
        m_arrow.OnDDBLButtonDown(nFlags, point);
        return TRUE;
    }
    if (!m_bEnabled)
        return WTavikFlyoutButton::OnTBPianoDown(nFlags, point);
    m_ptPress = point;
    m_bHot = TRUE;
    SetPushState(TRUE);
    OpenNowOrLater(point);
    UpdateNow();
    return TRUE;
}

BOOL WTavikTimedFlyoutButton::OnTBPianoUp(UINT nFlags, CPoint point)
{
    if (!m_bEnabled)
        return WTavikFlyoutButton::OnTBPianoUp(nFlags, point);
    if (IsPressed())
    {
        // On the arrow part the flyout that it opened stays, with the arrow shown down as on any bar until the
        // flyout closes and the button is left.
        if (IsOnArrow(point))
        {
            if (!WTavikToolBar::GetFlyoutBar())
                m_arrow.DDBReset();
            return TRUE;
        }
        m_arrow.DDBReset();
        const BOOL bOverButton = GetRect().PtInRect(point);
        if (!bOverButton && m_bHot)
        {
            m_bHot = FALSE;
            Invalidate();
        }
        // The order matters. A release away from both button and flyout closes the flyout first,
        // so the next test finds none and stops the timer, but the click is left out because the
        // mouse is not over the button.
        if (WTavikToolBar::GetFlyoutBar() && !IsOverFlyoutOrButton(point))
            WTavikToolBar::DeleteFlyout();
        if (!WTavikToolBar::GetFlyoutBar())
        {
            m_pParentBar->KillFlyoutTimer();
            if (bOverButton)
                ClickUnlessChecked();
        }
        // The flyout is asked for again because the lines above may have deleted it. The button
        // stays pushed only while a flyout is open and the mouse is over it or the button.
        if (!WTavikToolBar::GetFlyoutBar() || !IsOverFlyoutOrButton(point))
            SetPushState(FALSE);
        if (HasBarWindow())
            m_pParentBar->UpdateWindow();
    }
    return WTavikToolBar::GetFlyoutBar() == nullptr;
}
