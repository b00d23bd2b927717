/*
 * Runs the one tooltip control that all bars share. Follow takes a mouse message, makes sure that
 * the control exists, swaps its tool when another item is hit and relays the message. The last
 * hit, its bar and its tool are remembered, so that the tool can be taken out again, and an active
 * flag lets a cancelled tip stay hidden. The text of a tip is put together from the item's name,
 * its tip and its shortcuts.
 */
#include "toolbar/ToolBarTips.h"

#include <tvkui/core/CustomizeMgr.h>
#include <tvkui/core/IDManager.h>
#include <tvkui/core/ResourceIds.h>
#include <tvkui/core/TipSettings.h>
#include <tvkui/core/UiData.h>
#include <tvkui/toolbar/ToolBar.h>
#include <tvkui/toolbar/ToolBarItem.h>

#include <utility>

namespace
{
// Built anew for adding, finding and deleting, which works because the control identifies a tool
// by its window and ID.
TOOLINFO WholeWindowTool(const WTavikToolBar& bar)
{
    TOOLINFO tool{};
    tool.uFlags = TTF_IDISHWND;
    tool.hwnd = bar.m_hWnd;
    tool.uId = reinterpret_cast<UINT_PTR>(bar.m_hWnd);
    return tool;
}

/// Every shortcut of a dynamic command, and the first of any other.
CString KeysOf(UINT nCommand)
{
    WCustomizeMgr* pCustomizeMgr = TVKUIGetCustomizeMgr();
    if (!pCustomizeMgr || !GetTvkUiData()->UsingSckManager())
        return {};
    CString strKeys;
    pCustomizeMgr->GetShortCutKeyStrings(nCommand, strKeys);
    const WIDManager* pIDManager = TVKUIGetIDManager();
    // The shortcuts come one to a line, and SpanExcluding keeps what stands before the first
    // break.
    return pIDManager && pIDManager->IsAllocatedID(nCommand) ? strKeys : strKeys.SpanExcluding("\r\n");
}

CString WithName(WTavikToolBarItem& item, const CString& strTip)
{
    CString strName;
    // An item that already shows its name gets only the tip. A name equal to the tip is not
    // repeated either.
    if (!item.IsItemNameShown())
        item.GetItemName(strName);
    if (strName.IsEmpty() || strName == strTip)
        return strTip;
    return strTip.IsEmpty() ? strName : CString::Formatted(IDS_NAME_AND_TIP_FORMAT, strName, strTip);
}
} // namespace

CString ComposeTipText(WTavikToolBarItem& item, WORD wHitCode)
{
    CString strTip;
    // Without a hit code the text is that of the item as a whole.
    item.GetToolTipText(strTip, wHitCode == TB_NO_HIT_CODE ? WTavikToolBarItem::WHOLE_ITEM : wHitCode);
    strTip = WithName(item, strTip);

    const CString strKeys = KeysOf(item.GetUpdateUIID());
    if (strKeys.IsEmpty())
        return strTip;
    // Shortcuts get a line of their own below the text, or stand alone if there is none.
    return strTip.IsEmpty() ? strKeys : strTip + "\n" + strKeys;
}

BEGIN_MESSAGE_MAP(WTBToolTip, WMultiLineTip)
    ON_MESSAGE(TTM_WINDOWFROMPOINT, &WTBToolTip::OnWindowFromPoint)
END_MESSAGE_MAP()

int WTBToolTip::GetTipWidth() const
{
    return TVKUIGetTipWidth();
}

LRESULT WTBToolTip::OnWindowFromPoint(WPARAM, LPARAM lParam)
{
    // The control asks this again when its delay is over, and would show a tip that was cancelled meanwhile, over
    // the menu or the window that a button has dropped down: a cancelled tip has no window under the mouse.
    if (!ToolBarTips::Shared().IsActive())
        return 0;
    // Answers with the bar even if the mouse is over a control inside it, since the tools are
    // registered for the bar's window.
    return reinterpret_cast<LRESULT>(BarWindowAt(*reinterpret_cast<const POINT*>(lParam)));
}

HWND WTBToolTip::BarWindowAt(POINT ptScreen)
{
    const WTavikToolBar* pBar = WTavikToolBar::ToolBarFromPoint(ptScreen);
    return pBar ? pBar->m_hWnd : nullptr;
}

ToolBarTips& ToolBarTips::Shared()
{
    static ToolBarTips tips;
    return tips;
}

// Over the background the last tool is dropped and nothing is relayed. Over an item every message
// is relayed, changed tool or not, since the control times its tips by them.
void ToolBarTips::Follow(WTavikToolBar& bar, const MSG& msg)
{
    if (!ObtainControl(bar))
        return;

    CPoint pt = msg.pt;
    bar.ScreenToClient(&pt);
    TOOLINFO tool{};
    const INT_PTR nHit = bar.OnToolHitTest(pt, &tool);
    // Both must match, as items of two bars can have the same hit number.
    const bool bSameHit = nHit == m_nLastToolTipId && &bar == m_pLastToolTipWindow;
    // The flag is read and cleared only for the same item, so the tool taken out by Refresh is put
    // back once.
    if (bSameHit && std::exchange(m_bLastToolMoved, false))
    {
        // The same item, in its new place and with its text asked for again. A cancelled tip stays away.
        tool.uFlags &= ~(TTF_NOTBUTTON | TTF_ALWAYSTIP);
        m_pToolTip->AddTool(tool);
        m_lastToolTipInfo = tool;
    }
    else if (!bSameHit)
    {
        DropLastTool();
        if (nHit == CControlBar::NO_HIT)
            return;
        // Must be read before the next line clears it. Both flags belong to the framework, not to
        // the tooltip control.
        const bool bAlways = (tool.uFlags & TTF_ALWAYSTIP) != 0;
        tool.uFlags &= ~(TTF_NOTBUTTON | TTF_ALWAYSTIP);
        m_pToolTip->AddTool(tool);
        // Only a new item wakes the tips again, and in an inactive frame only if it asks for tips
        // at any time.
        Activate(bAlways || bar.IsTopFrameActive());
        m_pLastToolTipWindow = &bar;
        m_nLastToolTipId = nHit;
        m_lastToolTipInfo = tool;
    }
    Relay(msg);
}

bool ToolBarTips::ObtainControl(WTavikToolBar& bar)
{
    CWnd* pOwner = bar.GetParentOwner();
    // The control belongs to its owner window, so a bar with another owner needs a new one. The
    // owner is kept as a handle, which can be compared even after that window is gone.
    if (!m_pToolTip || !m_pToolTip->m_hWnd || m_hOwner != pOwner->m_hWnd)
    {
        Destroy();
        auto pToolTip = std::make_unique<WTBToolTip>();
        // On failure no control is kept, and the next message tries again.
        if (!pToolTip->Create(pOwner, TTS_ALWAYSTIP))
            return false;
        m_pToolTip = std::move(pToolTip);
        Activate(false);
        m_hOwner = pOwner->m_hWnd;
    }
    if (!m_pToolTip->HasTool(WholeWindowTool(bar)))
        m_pToolTip->AddTool(WholeWindowTool(bar));
    return true;
}

// Works on a copy, because the window and position are rewritten to fit the bar's tool.
void ToolBarTips::Relay(MSG msg)
{
    msg.hwnd = WTBToolTip::BarWindowAt(msg.pt);
    CPoint pt = msg.pt;
    // Client messages carry client coordinates and non-client ones screen coordinates, so only the
    // former are converted.
    if (msg.message >= WM_MOUSEFIRST && msg.message <= WM_MOUSELAST)
        ::ScreenToClient(msg.hwnd, &pt);
    msg.lParam = MAKELPARAM(pt.x, pt.y);
    m_pToolTip->RelayEvent(&msg);
}

void ToolBarTips::DropLastTool()
{
    // A tool that Refresh has already deleted is not deleted again. A remembered bar implies that
    // the control object exists, since Follow sets it only after ObtainControl.
    if (m_pLastToolTipWindow && !std::exchange(m_bLastToolMoved, false) && m_pToolTip->m_hWnd)
        m_pToolTip->DelTool(m_lastToolTipInfo);
    m_pLastToolTipWindow = nullptr;
    m_nLastToolTipId = CControlBar::NO_HIT;
}

void ToolBarTips::Refresh(const WTavikToolBar& bar)
{
    if (m_pLastToolTipWindow != &bar || m_bLastToolMoved || !m_pToolTip || !m_pToolTip->m_hWnd)
        return;
    // Taking the tool away hides its tip; the item under the mouse gets a tool of its own at the next move.
    m_pToolTip->DelTool(m_lastToolTipInfo);
    // The last hit is kept, so that Follow recognises the item and adds its tool again.
    m_bLastToolMoved = true;
}

void ToolBarTips::Leave(const WTavikToolBar& bar)
{
    if (m_pLastToolTipWindow == &bar)
        DropLastTool();
}

// Has to be called while the bar still has its window, whose handle identifies the tool.
void ToolBarTips::Forget(const WTavikToolBar& bar)
{
    Leave(bar);
    if (m_pToolTip && m_pToolTip->m_hWnd)
        m_pToolTip->DelTool(WholeWindowTool(bar));
}

// Keeps the last tool, so the tip stays away for as long as the mouse is on the same item.
void ToolBarTips::Cancel()
{
    if (m_pToolTip && m_pToolTip->m_hWnd)
        Activate(false);
}

// Needs an existing control. The flag is kept beside it for OnWindowFromPoint to ask.
void ToolBarTips::Activate(bool bActive)
{
    m_bActive = bActive;
    m_pToolTip->Activate(bActive);
}

void ToolBarTips::Destroy()
{
    // Comes first because it may still need the control.
    DropLastTool();
    m_pToolTip.reset();
    m_strTipText = CString();
    m_bActive = false;
}

// The text lives in a member, so the pointer stays good after the call, until the next Hold or
// Destroy.
char* ToolBarTips::Hold(const CString& strText)
{
    m_strTipText = strText;
    return const_cast<char*>(m_strTipText.GetString());
}
