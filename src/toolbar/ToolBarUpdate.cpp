// Keeping the items in step with the application: idle and forced updates, modes and system-wide messages.

#include <tvkui/toolbar/ToolBar.h>

#include "toolbar/BarWalks.h"
#include "toolbar/FrameRegistry.h"

#include <tvkui/core/UiData.h>
#include <tvkui/toolbar/ResourceIds.h>
#include <tvkui/toolbar/TBCmdUI.h>
#include <tvkui/toolbar/ToolBarManager.h>

#include <tvkfwk/frames/FrameWnd.h>
#include <tvkfwk/scopes/ScopedValue.h>

namespace
{
bool IsShuttingDown(CFrameWnd* pFrame)
{
    const WTavikToolBarManager* pManager = WTavikToolBar::GetToolBarManager(pFrame);
    return pManager && pManager->IsShutdownInProgress();
}

CString InspectorCaption(const WTavikToolBar& bar, UINT nMode)
{
    CString strName;
    bar.GetBarName(strName);
    CString strMode;
    // Without a default record the name is the caption itself, which would grow with every change.
    if (!WTavikToolBar::GetDefaultBarData(bar.GetTopLevelFrame(), bar.GetID()) || !strMode.LoadString(nMode))
        return strName;
    return CString::Formatted(IDS_TAVIK_INSPECTOR_CAPTION, strName, strMode);
}

/// These come with every activation of the frame, and change no item's size.
bool IsPaletteMessage(UINT nMessage)
{
    return nMessage == WM_QUERYNEWPALETTE || nMessage == WM_PALETTEISCHANGING || nMessage == WM_PALETTECHANGED;
}

void RemapAllImages()
{
    for (CWnd* pFrame : FrameRegistry::Shared().GetFrames())
    {
        if (WTBBitmapManager* pImages = WTavikToolBar::GetBitmapManager(pFrame))
            pImages->OnSysColorChange();
    }
}
} // namespace

void WTavikToolBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHandler)
{
    if (IsInspector() && UpdateMode())
        UpdateToolBar();
    // An update would overwrite what the user is typing into a control.
    if (m_bIdleUpdateOn && !::IsChild(m_hWnd, ::GetFocus()))
        UpdateItems(pTarget, bDisableIfNoHandler);
}

void WTavikToolBar::UpdateForOwner()
{
    if (!m_bInLoadTavikToolBars)
        OnUpdateCmdUI(GetToolBarOwner(m_pTopLevelFrame), TRUE);
}

void WTavikToolBar::UpdateItems(CFrameWnd* pTarget, BOOL bDisableIfNoHandler)
{
    if (!pTarget)
        return;
    VTBCmdUI cmdUI;
    // The array is asked for each time, since a handler may change the bar's items.
    for (; WTavikToolBarItem* pItem = ItemsOf(*this).ItemAt(static_cast<int>(cmdUI.m_nIndex)); ++cmdUI.m_nIndex)
    {
        if (!pItem->IsSpacer() && pItem->IsCreated())
            UpdateItem(cmdUI, *pItem, pTarget, bDisableIfNoHandler);
    }
}

void WTavikToolBar::UpdateItem(VTBCmdUI& cmdUI, WTavikToolBarItem& item, CFrameWnd* pTarget, BOOL bDisableIfNoHandler)
{
    cmdUI.m_pItem = &item;
    cmdUI.m_nID = item.GetUpdateUIID();
    if (m_bCust)
    {
        cmdUI.Enable(TRUE);
        cmdUI.SetCheck(ITEM_UNCHECKED);
        return;
    }
    if (!m_bIdleUpdateOn && m_dwHint != 0 && !(item.GetUpdateHints() & m_dwHint))
        return;
    cmdUI.DoUpdate(pTarget, bDisableIfNoHandler);
    if (item.HasUpdateItem())
        item.UpdateItem();
}

BOOL WTavikToolBar::UpdateMode()
{
    WTavikToolBarManager* pManager = GetToolBarManager();
    if (!pManager)
        return FALSE;
    const UINT nMode = m_bCust ? pManager->GetCustomizeMode() : pManager->GetCurrentPropertyBarMode(m_pTopLevelFrame);
    if (nMode == m_nCurrentMode)
        return FALSE;

    SetCaption(InspectorCaption(*this, nMode));
    if (HoldsFocus(*this))
        GetOwner()->SetFocus();
    TrackItem(nullptr);
    for (WTavikToolBarItem* pItem : AllVariantsOf(m_items))
    {
        ForgetItem(pItem);
        pItem->ShowItem(FALSE);
    }
    DiscardAllItems();
    m_nCurrentMode = nMode;
    CreateAllItems();
    return TRUE;
}

void WTavikToolBar::ForceUpdate(DWORD dwHint, CFrameWnd* pFrame)
{
    if (IsShuttingDown(pFrame))
        return;
    const ScopedValue idleUpdate(m_bIdleUpdateOn, FALSE);
    const ScopedValue hint(m_dwHint, dwHint);

    std::vector<WTavikToolBar*> bars = BarsOf(pFrame);
    bars.insert(bars.begin(), {m_pStatusBar, m_pFlyout});
    for (WTavikToolBar* pBar : bars)
    {
        if (!pBar || !pBar->IsVisible())
            continue;
        if (dwHint == 0 && pBar->IsInspector() && pBar->UpdateMode())
            pBar->UpdateToolBar();
        pBar->UpdateItems(GetToolBarOwner(pFrame), TRUE);
        pBar->UpdateWindow();
    }
}

void WTavikToolBar::BroadcastSystemMessage(CFrameWnd* pFrame)
{
    if (m_bInLoadTavikToolBars || IsShuttingDown(pFrame))
        return;

    const MSG msg = *GetCurrentMessage();
    if (msg.message == WM_SETTINGCHANGE)
        TVKUI_OnSettingChange(msg.wParam, msg.lParam);
    if (msg.message == WM_SYSCOLORCHANGE)
        RemapAllImages();
    for (WTavikToolBar* pBar : BarsOf(pFrame))
    {
        for (WTavikToolBarItem* pItem : AllVariantsOf(pBar->m_items))
            pItem->OnTBBroadcastMessage(msg.message, msg.wParam, msg.lParam);
        // The font may have changed, and the text buttons with it.
        if (msg.message == WM_SETTINGCHANGE)
            pBar->m_bItemSizesStale = TRUE;
        if (IsPaletteMessage(msg.message))
            pBar->Invalidate(FALSE);
        else
            pBar->UpdateToolBar();
    }
}
