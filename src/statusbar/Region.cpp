#include <tvkui/statusbar/StatusRegions.h>

#include <tvkui/statusbar/StatusBar.h>

#include <tvkfwk/application/WinApp.h>

IMPLEMENT_DYNCREATE(WSBRegion, CWnd)

BEGIN_MESSAGE_MAP(WSBRegion, CWnd)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
END_MESSAGE_MAP()

BOOL WSBRegion::CreateSBRegion(WTavikStatusBar*, DWORD_PTR)
{
    return FALSE;
}

int WSBRegion::GetWidthFromHeight(int)
{
    return -1;
}

BOOL WSBRegion::SetRegionPos(CRect rect)
{
    return SetWindowPos(&wndTop, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOACTIVATE);
}

BOOL WSBRegion::ShowRegion(int nCmdShow)
{
    return ShowWindow(nCmdShow);
}

WTavikStatusBar* WSBRegion::GetStatusBar() const
{
    return DYNAMIC_DOWNCAST(WTavikStatusBar, GetParent());
}

void WSBRegion::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (WTavikStatusBar* pBar = GetStatusBar())
        pBar->NotifyOnLButton(nFlags, point, FALSE);
}

void WSBRegion::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    if (WTavikStatusBar* pBar = GetStatusBar())
        pBar->NotifyOnLButton(nFlags, point, TRUE);
}
