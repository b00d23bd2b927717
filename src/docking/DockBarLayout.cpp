// How a dock bar lines its objects up, and how it follows the frame's layout.

#include <tvkui/docking/DockBar.h>

#include "docking/DockLines.h"

#include <tvkui/docking/DockingManager.h>
#include <tvkui/docking/DockObj.h>
#include <tvkui/toolbar/Notifications.h>

#include <tvkfwk/application/WinThread.h>
#include <tvkfwk/frames/FrameWnd.h>
#include <tvkfwk/geometry/Transposition.h>

namespace
{
// Erasing is left out because DoPaint fills the background itself.
constexpr UINT REDRAW_ALL = RDW_INVALIDATE | RDW_NOERASE | RDW_ALLCHILDREN;
} // namespace

// Only measures and moves nothing. A floating bar takes no room in the frame, and an empty one has
// full length but no thickness.
CSize WTavikDockBar::CalcFixedLayout(BOOL, BOOL)
{
    if (IsFloatBar())
        return {};
    if (NoDockObjects())
        return IsHorizontal() ? CSize(0x7FFFFFFF, 0) : CSize(0, 0x7FFFFFFF);
    return PositionObjects(FALSE);
}

// Tiles the objects from their line numbers and current sizes and returns the size the bar needs.
// With bMove it also places the windows and stores their new screen rectangles, which are the
// input of the next call; without it nothing is changed.
CSize WTavikDockBar::PositionObjects(BOOL bMove)
{
    const WDockObjArray* pArray = GetDockObjArray(DOCKTYPE_WINDOWS);
    if (!pArray)
        return {};

    const LayoutAxis axis(IsHorizontal());
    std::vector<docklines::Object> objects;
    objects.reserve(pArray->size());
    for (WTavikDockObj* pObj : *pArray)
    {
        CRect rect;
        pObj->GetCurRect(&rect);
        const CSize size = axis.Orient(rect.Size());
        objects.push_back({pObj->GetDockLine(), size.cx, size.cy});
    }
    // Before the bar has a window its length counts as 0.
    const CRect client = m_hWnd ? GetClientRect() : CRect();
    const docklines::Tiling tiling = docklines::Tile(objects, axis.Along(client.Size()), m_bMinimized != FALSE);

    if (bMove && m_hWnd)
    {
        // The screen rectangle follows from the bar's origin, which spares asking each window where it went.
        CPoint origin;
        ClientToScreen(&origin);
        for (size_t i = 0; i < pArray->size(); ++i)
        {
            WTavikDockObj* pObj = (*pArray)[i];
            const CRect rect = axis.Orient(tiling.rects[i]);
            // An object without a window still gets its rectangle below, so its place in the line
            // is kept.
            if (pObj->HasWindow())
                pObj->GetObjWnd()->SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(),
                                                SWP_NOZORDER | SWP_NOACTIVATE);
            const CRect onScreen = rect + origin;
            pObj->SetCurRect(&onScreen);
        }
        if (m_bMinimized)
            RedrawWindow(nullptr, nullptr, REDRAW_ALL);
    }
    return axis.Orient(CSize(0x7FFFFFFF, tiling.nThickness));
}

void WTavikDockBar::OnWindowPosChanged(WINDOWPOS* pPos)
{
    CControlBar::OnWindowPosChanged(pPos);
    // The frame's layout reaches the objects here: a new size of the bar tiles them again. A mere
    // move does not, as child windows travel with their parent.
    if (!(pPos->flags & SWP_NOSIZE))
        PositionObjects(TRUE);
    if (m_pos != DOCKBAR_TOP)
        return;
    // Floating objects follow the top bar, which the frame hides for a print preview or an in-place activation.
    if (WTavikDockBar* pFloat = BarOf(DOCKBAR_FLOAT))
    {
        if (pPos->flags & SWP_SHOWWINDOW)
            pFloat->OleShowFloatingDockedWindows(TRUE);
        else if (pPos->flags & SWP_HIDEWINDOW)
            pFloat->OleShowFloatingDockedWindows(FALSE);
    }
}

// Hiding notes for each floating frame whether it was visible, and showing brings back only those
// noted. A frame that was hidden beforehand therefore stays hidden.
void WTavikDockBar::OleShowFloatingDockedWindows(BOOL bShow)
{
    for (WTavikDockObj* pObj : m_objects[DOCKTYPE_WINDOWS] ? *m_objects[DOCKTYPE_WINDOWS] : WDockObjArray())
    {
        CWnd* pFrame = pObj->HasWindow() ? pObj->GetObjWnd()->GetParent() : nullptr;
        if (!pFrame)
            continue;
        if (!bShow)
        {
            pObj->SetWasVisible(pFrame->IsWindowVisible());
            pFrame->ShowWindow(SW_HIDE);
        }
        else if (pObj->GetWasVisible())
        {
            // Shown without activation, so the focus stays where it is. Clearing the note then
            // keeps a further show from acting on the frame again.
            pFrame->ShowWindow(SW_SHOWNA);
            pObj->SetWasVisible(FALSE);
        }
    }
}

// Call this after changing objects' rectangles, lines or the minimised state. The frame lays
// itself out first, as the bar's thickness may have changed.
void WTavikDockBar::UpdateTiling()
{
    if (IsFloatBar() || !m_hWnd)
        return;
    const CRect before = GetWindowRect();
    m_pMainFrame->RecalcLayout(TRUE);
    // If the bar kept its rectangle, OnWindowPosChanged had no new size to react to, so the
    // objects are placed here. This is the case when a splitter inside a line was moved.
    if (GetWindowRect() == before)
        PositionObjects(TRUE);

    CWinThread* pThread = AfxGetThread();
    if (CWnd* pActive = pThread ? pThread->m_pActiveWnd : nullptr)
    {
        // The active window is asked for its container's frame. If that is this bar's frame, the
        // layout is calculated once more for it.
        const LRESULT answer = pActive->SendMessage(WM_TAVIK_NOTIFY, TAVIKN_GET_CONTAINER_FRAME, 0);
        if (reinterpret_cast<HWND>(answer) == m_pMainFrame->m_hWnd)
            m_pMainFrame->RecalcLayout(TRUE);
    }
    RedrawWindow(nullptr, nullptr, REDRAW_ALL);
}

void WTavikDockBar::MinimizeBar()
{
    // The flag has to change first, because PositionObjects passes it to the tiling that
    // UpdateTiling sets off. The objects learn of the new state before they are moved.
    m_bMinimized = !m_bMinimized;
    for (WTavikDockObj* pObj : m_objects[DOCKTYPE_WINDOWS] ? *m_objects[DOCKTYPE_WINDOWS] : WDockObjArray())
        pObj->SetNewMinimizedState(m_bMinimized);
    SetHover(DOCKHIT_NONE, CRect());
    UpdateTiling();
}
