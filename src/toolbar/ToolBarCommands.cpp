// What a host does to whole bars: makes, renames, resets, deletes, shows and hides them.

#include <tvkui/toolbar/ToolBar.h>

#include "toolbar/BarWalks.h"
#include "toolbar/editing/ItemNotifications.h"

#include <tvkui/toolbar/DockRequests.h>

#include <tvkfwk/frames/FrameWnd.h>

#include <memory>

namespace
{
/// The bars named by a list of IDs that ends with 0.
std::vector<WTavikToolBar*> BarsNamedBy(const UINT* pIDs, CWnd* pFrame)
{
    std::vector<WTavikToolBar*> bars;
    for (; pIDs && *pIDs != 0; ++pIDs)
    {
        if (WTavikToolBar* pBar = WTavikToolBar::FindToolbar(*pIDs, pFrame))
            bars.push_back(pBar);
    }
    return bars;
}
} // namespace

WTavikToolBar* WTavikToolBar::CreateUserBar(CFrameWnd* pFrame, UINT nID, const char* pszName, CSize cell, BOOL bVisible)
{
    auto pBar = std::make_unique<WTavikToolBar>();
    if (!pBar->Create(pFrame, nID, WS_CHILD | (bVisible ? WS_VISIBLE : 0), AFX_IDW_TOOLBAR))
        return nullptr;
    pBar->EnableDocking(CBRS_ALIGN_ANY);
    pBar->SetItemSizes(cell.cx, cell.cy);
    pBar->SetWindowText(pszName);
    pBar->UpdateSystemStyle();
    pBar->UpdateItemSizes();
    return pBar.release();
}

BOOL WTavikToolBar::CreateNewToolBar(CString strName, UINT nID, CRect& rect, UINT& nPosition, CWnd* pWnd)
{
    if (nID == 0)
        nID = GetUniqueID(pWnd);
    if (strName.IsEmpty())
        GetUniqueName(pWnd, strName);
    const bool bValidPosition = nPosition >= DOCKPOS_FLOATING && nPosition <= DOCKPOS_RIGHT;
    if (nID == 0 || !bValidPosition || FindToolbar(nID, pWnd) || FindToolbar(strName, pWnd))
        return FALSE;

    CFrameWnd* pFrame = FrameOf(pWnd);
    WTavikToolBar* pBar = CreateUserBar(pFrame, nID, strName, CellOfFirstBar(pFrame), TRUE);
    if (!pBar)
        return FALSE;
    pBar->m_drag.rcFloat = rect;
    if (nPosition == DOCKPOS_FLOATING)
    {
        FloatControlBarAt(pFrame, pBar, rect.left, rect.top, CBRS_ALIGN_TOP);
    }
    else if (!DockToolBar(nID, nPosition, -1, -1, pFrame))
    {
        pBar->DeleteBar();
        return FALSE;
    }
    pBar->m_placement.rcLastDocked.SetRectEmpty();
    pBar->m_placement.previous = DOCKPOS_TOP;
    return TRUE;
}

BOOL WTavikToolBar::NewToolBar(CFrameWnd* pWnd, const char* pszName, int cx, int cy, CPoint ptScreen, BOOL bVisible,
                               WTavikToolBarItem* pItem)
{
    CFrameWnd* pFrame = FrameOf(pWnd);
    const UINT nID = GetUniqueID(pFrame);
    WTavikToolBar* pBar = nID == 0 ? nullptr : CreateUserBar(pFrame, nID, pszName, {cx, cy}, bVisible);
    if (!pBar)
        return FALSE;

    WTavikToolBarItem* pCopy = pBar->AddItem(TB_UNBOUNDED, pItem, FALSE);
    pBar->UpdateItemSizes();
    FloatControlBarAt(pFrame, pBar, ptScreen.x, ptScreen.y, CBRS_ALIGN_TOP);
    pBar->m_placement.rcLastDocked.SetRectEmpty();
    pBar->m_placement.previous = DOCKPOS_TOP;
    if (pCopy)
        NotifyOwnerOfItem(*pBar, TAVIKN_ITEM_ADDED, *pCopy);
    return TRUE;
}

BOOL WTavikToolBar::RenameToolBar(UINT nID, const CString& strNewName, CWnd* pFrame)
{
    WTavikToolBar* pBar = FindToolbar(nID, pFrame);
    if (!pBar || pBar->IsSystemDefined() || FindToolbar(strNewName, pFrame))
        return FALSE;
    pBar->SetCaption(strNewName);
    return TRUE;
}

BOOL WTavikToolBar::ResetToolBar(UINT nID, CWnd* pFrame)
{
    // Like showing, resetting by ID reaches the status bar too, which resets itself in its own way.
    WTavikToolBar* pBar = FindToolbar(nID, pFrame);
    if (!pBar && m_pStatusBar && m_pStatusBar->GetID() == nID)
        pBar = m_pStatusBar;
    return pBar && pBar->ResetItems();
}

BOOL WTavikToolBar::DeleteToolBar(UINT nID, CWnd* pFrame)
{
    WTavikToolBar* pBar = FindToolbar(nID, pFrame);
    return pBar && pBar->DeleteBar();
}

BOOL WTavikToolBar::ShowTavikToolBar(UINT nID, BOOL bShow, CWnd* pFrame)
{
    WTavikToolBar* pBar = FindToolbar(nID, pFrame);
    if (!pBar && m_pStatusBar && m_pStatusBar->GetID() == nID)
        pBar = m_pStatusBar;
    if (pBar)
        pBar->Show(bShow, FALSE);
    return pBar != nullptr;
}

BOOL WTavikToolBar::ShowTavikToolBars(const UINT* pShow, const UINT* pHide, CFrameWnd* pFrame)
{
    for (WTavikToolBar* pBar : BarsNamedBy(pShow, pFrame))
        pBar->Show(TRUE, !pBar->IsFloating());
    for (WTavikToolBar* pBar : BarsNamedBy(pHide, pFrame))
        pBar->Show(FALSE, TRUE);
    if (CFrameWnd* pHost = FrameOf(pFrame))
        pHost->RecalcLayout(TRUE);
    FlowBars(pFrame);
    return TRUE;
}

BOOL WTavikToolBar::IsTavikToolBarVisible(UINT nID, CWnd* pFrame)
{
    const WTavikToolBar* pBar = FindToolbar(nID, pFrame);
    return pBar && pBar->IsVisible();
}

void WTavikToolBar::SetVisibleStates(BOOL bSave, CWnd* pFrame)
{
    for (WTavikToolBar* pBar : BarsOf(pFrame))
    {
        if (bSave == TRUE)
            pBar->m_bVisibleState = pBar->IsVisible();
        else
            pBar->m_pTopLevelFrame->ShowControlBar(pBar, pBar->m_bVisibleState, FALSE);
    }
    FlowBars(pFrame);
}
