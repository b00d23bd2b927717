// The tab strip of a dock sheet.

#include <tvkui/docking/DockSheet.h>

#include <tvkui/docking/DockBar.h>
#include <tvkui/docking/DockingManager.h>

#include <tvkfwk/menus/Menu.h>

IMPLEMENT_DYNAMIC(WTavikDockTab, WTavikTabCtrl)

BEGIN_MESSAGE_MAP(WTavikDockTab, WTavikTabCtrl)
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_CONTEXTMENU()
    ON_WM_WINDOWPOSCHANGED()
END_MESSAGE_MAP()

int WTavikDockTab::SideFor(DockBarPos pos)
{
    switch (pos)
    {
    case DOCKBAR_BOTTOM:
        return TABSIDE_BOTTOM;
    case DOCKBAR_LEFT:
        return TABSIDE_LEFT;
    case DOCKBAR_RIGHT:
        return TABSIDE_RIGHT;
    default:
        return TABSIDE_TOP;
    }
}

WTavikDockPSheet* WTavikDockTab::GetSheet() const
{
    return m_hWnd ? dynamic_cast<WTavikDockPSheet*>(CWnd::FromHandlePermanent(::GetParent(m_hWnd))) : nullptr;
}

void WTavikDockTab::PreSubclassWindow()
{
    if (WTavikDockPSheet* pSheet = GetSheet())
        SetTabSide(SideFor(pSheet->GetDockPos()));
    WTavikTabCtrl::PreSubclassWindow();
}

int WTavikDockTab::QueryTabSelectionOnDelete(int nItem)
{
    const int nSelected = GetSelectedItem();
    if (nSelected < nItem)
        return nSelected;
    if (nSelected > nItem)
        return nSelected - 1;
    return nItem > 0 ? nItem - 1 : 0;
}

void WTavikDockTab::RestoreMinimizedBar()
{
    WTavikDockPSheet* pSheet = GetSheet();
    WTavikDockingManager* pManager = WTavikDockObj::GetDockManager();
    WTavikDockBar* pBar = pSheet && pManager ? pManager->GetDockBar(pSheet->GetDockPos()) : nullptr;
    if (pBar && pBar->IsBarMinimized())
        pBar->MinimizeBar();
}

void WTavikDockTab::OnUpdateSelectionFromMenu(int nItem)
{
    WTavikTabCtrl::OnUpdateSelectionFromMenu(nItem);
    RestoreMinimizedBar();
}

void WTavikDockTab::OnSelChange(UINT nReason)
{
    if (WTavikDockPSheet* pSheet = GetSheet())
    {
        pSheet->WithPageKeptInPlace([&] {
            pSheet->SetActiveDockPage(GetSelectedItem());
            return LRESULT{0};
        });
    }
    WTavikTabCtrl::OnSelChange(nReason);
}

void WTavikDockTab::OnLButtonDown(UINT nFlags, CPoint point)
{
    WTavikTabCtrl::OnLButtonDown(nFlags, point);
    m_ptPress = point;
    if (TCHitTest(point) >= 0)
    {
        SetCapture();
        m_bPressedOnTab = TRUE;
    }
}

void WTavikDockTab::OnMouseMove(UINT nFlags, CPoint point)
{
    WTavikTabCtrl::OnMouseMove(nFlags, point);
    if (!m_bPressedOnTab)
        return;
    const CSize moved = point - m_ptPress;
    if (std::abs(moved.cx) <= ::GetSystemMetrics(SM_CXDRAG) && std::abs(moved.cy) <= ::GetSystemMetrics(SM_CYDRAG))
        return;
    ::ReleaseCapture();
    m_bPressedOnTab = FALSE;
    WTavikDockPSheet* pSheet = GetSheet();
    WTavikDockPPage* pPage = pSheet ? pSheet->GetDockPage(GetSelectedItem()) : nullptr;
    if (!pPage)
        return;
    CPoint ptScreen = m_ptPress;
    ClientToScreen(&ptScreen);
    // The sheet may be emptied by the drag; it goes only once the drag is over, and this strip with it.
    const DeferredDeletion::Hold hold(pSheet->Deletion());
    pPage->DoDrag(ptScreen);
}

void WTavikDockTab::OnLButtonUp(UINT nFlags, CPoint point)
{
    WTavikTabCtrl::OnLButtonUp(nFlags, point);
    if (GetCapture() == this)
        ::ReleaseCapture();
    m_bPressedOnTab = FALSE;
    if (TCHitTest(point) >= 0)
        RestoreMinimizedBar();
}

void WTavikDockTab::OnContextMenu(CWnd*, CPoint point)
{
    CPoint client = point;
    ScreenToClient(&client);
    const int nTab = TCHitTest(client);
    WTavikDockPSheet* pSheet = GetSheet();
    if (nTab < 0 || !pSheet)
        return;
    CMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, ID_CLOSE_TAB, "Close");
    const UINT nChosen = menu.TrackPopupMenu(TPM_RIGHTBUTTON | TPM_RETURNCMD, point.x, point.y, this);
    if (nChosen != ID_CLOSE_TAB)
        return;

    WTavikDockingManager* pManager = WTavikDockObj::GetDockManager();
    WTavikDockBar* pBar = pManager ? pManager->GetDockBar(pSheet->GetDockPos()) : nullptr;
    const DeferredDeletion::Hold hold(pSheet->Deletion());
    if (pSheet->GetPageCount() < 2)
    {
        // This very sheet goes, with its frame when it floats, once this handler is over.
        if (pBar)
        {
            CWnd* pFrame = pBar->IsFloatBar() ? pSheet->GetParent() : nullptr;
            pBar->RemoveDockObj(pSheet, TRUE);
            if (pFrame)
                pFrame->PostMessage(WM_CLOSE);
        }
        return;
    }
    WTavikDockPPage* pPage = pSheet->GetDockPage(nTab);
    pSheet->RemoveDockPage(pPage);
    pPage->DeleteWhenFree();
}

void WTavikDockTab::OnWindowPosChanged(WINDOWPOS* pPos)
{
    if (!((pPos->flags & SWP_NOSIZE) && (pPos->flags & SWP_NOMOVE)) && (pPos->x != 0 || pPos->y != 0))
        SetWindowPos(nullptr, 0, 0, pPos->cx, pPos->cy, SWP_NOZORDER | SWP_NOACTIVATE);
    WTavikTabCtrl::OnWindowPosChanged(pPos);
}
