// A frame's layout and its control bars.

#include <tvkfwk/frames/MiniFrameWnd.h>
#include <tvkfwk/objects/Exception.h>
#include <tvkfwk/scopes/ScopedValue.h>

#include <algorithm>

namespace
{

constexpr UINT LAST_CHILD_ID = 0xFFFF;

struct DockSide
{
    UINT nID;
    DWORD dwStyle;
};

/// In the order of their creation, which gives the top and bottom the corners.
constexpr DockSide DOCK_SIDES[] = {{AFX_IDW_DOCKBAR_TOP, CBRS_TOP},
                                   {AFX_IDW_DOCKBAR_BOTTOM, CBRS_BOTTOM},
                                   {AFX_IDW_DOCKBAR_LEFT, CBRS_LEFT},
                                   {AFX_IDW_DOCKBAR_RIGHT, CBRS_RIGHT}};

// A nonzero ID selects that one side. Zero takes the first side that the bar accepts and that has
// a dock bar: if a bar accepts left and right but the frame has only a right dock bar, the left
// lookup gives null and the loop goes on to the right.
CDockBar* FindDockBar(const CFrameWnd& frame, UINT nDockBarID, DWORD dwAccepted)
{
    for (const DockSide& side : DOCK_SIDES)
    {
        const bool bWanted = nDockBarID ? side.nID == nDockBarID : (side.dwStyle & dwAccepted & CBRS_ALIGN_ANY) != 0;
        if (CDockBar* pDockBar = bWanted ? DYNAMIC_DOWNCAST(CDockBar, frame.GetControlBar(side.nID)) : nullptr)
            return pDockBar;
    }
    return nullptr;
}

} // namespace

void CFrameWnd::RecalcLayout(BOOL)
{
    // SnapToBars resizes the window, which comes back here through OnSize. The flag ends that
    // inner call at once.
    if (m_bInRecalcLayout)
        return;
    const ScopedValue inLayout(m_bInRecalcLayout, TRUE);
    // Cleared before the work, so that a layout requested meanwhile still takes place at the next
    // idle time.
    m_bLayoutPending = false;
    ShowDelayedFloatingBars();
    LayOutChildren();
}

void CFrameWnd::LayOutChildren()
{
    if (GetStyle() & FWS_SNAPTOBARS)
        SnapToBars();
    else if (!IsIconic())
        RepositionBars(0, LAST_CHILD_ID, AFX_IDW_PANE_FIRST);
}

// Measures first and sizes afterwards: the query finds the client area that the bars want,
// CalcWindowRect adds the borders around it, and the bars are placed once the window has its new
// size.
void CFrameWnd::SnapToBars()
{
    const CRect unlimited(0, 0, CControlBar::STRETCHED_LENGTH, CControlBar::STRETCHED_LENGTH);
    CRect client;
    RepositionBars(0, LAST_CHILD_ID, AFX_IDW_PANE_FIRST, reposQuery, &client, &unlimited, FALSE);

    CRect window = client;
    CalcWindowRect(&window);
    SetWindowPos(nullptr, 0, 0, window.Width(), window.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The WM_SIZE from the resize was ignored by the guard in RecalcLayout, so the bars have to be
    // placed explicitly here.
    RepositionBars(0, LAST_CHILD_ID, AFX_IDW_PANE_FIRST, reposDefault, nullptr, &client, FALSE);
}

void CFrameWnd::OnSize(UINT nType, int, int)
{
    if (nType != SIZE_MINIMIZED)
        RecalcLayout();
}

LRESULT CFrameWnd::OnIdleUpdateCmdUI(WPARAM, LPARAM)
{
    // Any number of delayed requests since the last idle time end in this one layout.
    if (m_bLayoutPending)
        RecalcLayout();
    return 0;
}

void CFrameWnd::EnableDocking(DWORD dwDockStyle)
{
    CreateDockBars(dwDockStyle, RUNTIME_CLASS(CDockBar));
}

// The class must be CDockBar or derive from it, since the cast is unchecked. Sides that already
// have a bar under their ID are skipped, so a second call adds only the missing ones.
void CFrameWnd::CreateDockBars(DWORD dwDockStyle, CRuntimeClass* pClass)
{
    constexpr DWORD windowStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
    for (const DockSide& side : DOCK_SIDES)
    {
        if (!(side.dwStyle & dwDockStyle & CBRS_ALIGN_ANY) || GetControlBar(side.nID))
            continue;
        auto* const pDockBar = static_cast<CDockBar*>(pClass->CreateObject());
        if (!pDockBar->Create(this, windowStyle | side.dwStyle, side.nID))
            throw CResourceException();
    }
    DelayRecalcLayout();
}

CControlBar* CFrameWnd::GetControlBar(UINT nID) const
{
    const auto found = std::ranges::find(m_controlBars, static_cast<int>(nID), &CWnd::GetDlgCtrlID);
    return found != m_controlBars.end() ? *found : nullptr;
}

// Does nothing when no dock bar fits; the bar then stays where it was.
void CFrameWnd::DockControlBar(CControlBar* pBar, UINT nDockBarID, LPCRECT pRect)
{
    if (CDockBar* pDockBar = FindDockBar(*this, nDockBarID, pBar->m_dwDockStyle))
        pDockBar->DockControlBar(pBar, pRect);
}

CMiniDockFrameWnd* CFrameWnd::CreateFloatingFrame(DWORD dwStyle)
{
    CRuntimeClass* const pClass = m_pFloatingFrameClass ? m_pFloatingFrameClass : RUNTIME_CLASS(CMiniDockFrameWnd);
    auto* const pFrame = static_cast<CMiniDockFrameWnd*>(pClass->CreateObject());
    // A frame whose creation fails deletes itself, so it is not deleted here.
    if (!pFrame->Create(this, dwStyle))
        throw CResourceException();
    return pFrame;
}

// A bar that is alone in a matching floating frame only has that frame moved. Otherwise a new
// frame is positioned, given the bar and laid out before it is shown, so that it appears at its
// final size and without taking the activation.
void CFrameWnd::FloatControlBar(CControlBar* pBar, CPoint point, DWORD dwStyle)
{
    if (MoveFloatingBar(*pBar, point, dwStyle))
        return;
    CMiniDockFrameWnd* const pFrame = CreateFloatingFrame(dwStyle);
    pFrame->SetWindowPos(nullptr, point.x, point.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    pFrame->m_wndDockBar.DockControlBar(pBar);
    pFrame->RecalcLayout();
    if (pBar->IsVisible())
        pFrame->ShowWindow(SW_SHOWNA);
}

bool CFrameWnd::MoveFloatingBar(CControlBar& bar, CPoint point, DWORD dwStyle)
{
    CDockBar* const pDockBar = bar.m_pDockBar;
    // IsFloating is tested first, because a bar that is not docked anywhere may have no dock bar
    // to ask. A count of 2 means that the frame holds another bar, which must not be moved along.
    if (!bar.IsFloating() || pDockBar->GetDockedCount() != 1 || !(pDockBar->GetBarStyle() & dwStyle & CBRS_ALIGN_ANY))
        return false;
    pDockBar->GetParent()->SetWindowPos(nullptr, point.x, point.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return true;
}

void CFrameWnd::ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay)
{
    // The delayed form only records the wish and leaves the window alone until the next layout.
    if (bDelay)
    {
        pBar->DelayShow(bShow);
        DelayRecalcLayout();
        return;
    }

    constexpr UINT inPlace = SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE;
    pBar->SetWindowPos(nullptr, 0, 0, 0, 0, inPlace | (bShow ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
    // The bar is told the state here too, so that it replaces an opposite one left by an earlier
    // delayed call.
    pBar->DelayShow(bShow);

    CFrameWnd* const pFrame = pBar->GetDockingFrame();
    // A floating frame with no visible bar left is hidden instead of being laid out around
    // nothing.
    if (pBar->IsFloating() && pBar->m_pDockBar->GetDockedVisibleCount() == 0)
    {
        pFrame->ShowWindow(SW_HIDE);
        return;
    }
    pFrame->RecalcLayout();
    if (pBar->IsFloating())
        pFrame->ShowWindow(SW_SHOWNA);
}

void CFrameWnd::ShowDelayedFloatingBars()
{
    // Walks a copy, so that the loop does not depend on the list staying unchanged while windows
    // are shown and laid out.
    for (CControlBar* pBar : std::vector(m_controlBars))
    {
        if (pBar->IsShowDelayed() && pBar->IsFloating())
            ShowControlBar(pBar, pBar->IsVisible(), FALSE);
    }
}

// Entering preview records the handles of the visible bars that are to be hidden, and leaving
// shows exactly those again. A bar that was already hidden is never recorded, so it stays hidden
// afterwards. The changes are delayed so that the single RecalcLayout at the end covers them
// together.
void CFrameWnd::OnSetPreviewMode(BOOL bPreview, CPrintPreviewState* pState)
{
    for (CControlBar* pBar : m_controlBars)
    {
        if (bPreview && pBar->IsVisible() && (pBar->GetBarStyle() & CBRS_HIDE_INPLACE))
            pState->hiddenBars.push_back(pBar->m_hWnd);
        if (std::ranges::find(pState->hiddenBars, pBar->m_hWnd) != pState->hiddenBars.end())
            ShowControlBar(pBar, !bPreview, TRUE);
    }
    if (!bPreview)
        pState->hiddenBars.clear();
    RecalcLayout();
}
