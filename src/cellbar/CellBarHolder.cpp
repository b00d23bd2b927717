#include <tvkui/cellbar/CellBarHolder.h>

#include <tvkui/cellbar/CellBar.h>

IMPLEMENT_DYNAMIC(WCellBarHolder, CControlBar)

BEGIN_MESSAGE_MAP(WCellBarHolder, CControlBar)
    ON_MESSAGE(WM_SIZEPARENT, &WCellBarHolder::OnSizeParent)
    ON_WM_WINDOWPOSCHANGED()
    ON_WM_WINDOWPOSCHANGING()
END_MESSAGE_MAP()

bool WCellBarHolder::HoldsCellBar() const
{
    return m_pCellBar && m_pCellBar->m_hWnd && ::GetParent(m_pCellBar->m_hWnd) == m_hWnd;
}

CSize WCellBarHolder::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    CSize size;
    if (!m_pCellBar)
        return size;
    if (!m_pCellBar->IsFloating())
        size = m_pCellBar->CalcFixedLayout(bStretch, bHorz);
    else if (m_pCellBar->InPopupMode())
        // The palette opens over the docked place, which stays as it was.
        size = GetWindowRect().Size();
    return bHorz ? CSize(STRETCHED_LENGTH, size.cy) : CSize(size.cx, STRETCHED_LENGTH);
}

LRESULT WCellBarHolder::OnSizeParent(WPARAM wParam, LPARAM lParam)
{
    if (m_pCellBar)
        m_pCellBar->SetFrameLayoutRect(reinterpret_cast<AFX_SIZEPARENTPARAMS*>(lParam)->rect);
    return CControlBar::OnSizeParent(wParam, lParam);
}

void WCellBarHolder::OnWindowPosChanged(WINDOWPOS* pPosition)
{
    if (HoldsCellBar())
    {
        if (!(pPosition->flags & SWP_NOSIZE))
        {
            const CRect client = GetClientRect();
            m_pCellBar->SetWindowPos(nullptr, 0, 0, client.Width(), client.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
        }
        else if (!(pPosition->flags & SWP_NOMOVE))
            m_pCellBar->RepositionControls();
    }
    CControlBar::OnWindowPosChanged(pPosition);
}

void WCellBarHolder::OnWindowPosChanging(WINDOWPOS* pPosition)
{
    CControlBar::OnWindowPosChanging(pPosition);
    if (!m_pCellBar || !m_pCellBar->m_hWnd)
        return;
    if (pPosition->flags & SWP_SHOWWINDOW)
    {
        m_pCellBar->ShowWindow(SW_SHOWNA);
        if (m_pCellBar->IsFloating())
            m_pCellBar->ShowFloatingFrame(true);
    }
    else if (pPosition->flags & SWP_HIDEWINDOW)
    {
        if (m_pCellBar->IsFloating())
            m_pCellBar->ShowFloatingFrame(false);
        m_pCellBar->ShowWindow(SW_HIDE);
    }
}
