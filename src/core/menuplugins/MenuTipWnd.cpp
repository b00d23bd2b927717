/*
 * The tip's window, created hidden once and then reused: ShowTip stores the text, measures it,
 * places the window and shows it, and OnPaint draws the stored text with the same font that it was
 * measured with.
 */
#include <tvkui/core/MenuTipPlugin.h>

#include <tvkctl/drawing/StockObjects.h>
#include <tvkctl/environment/Screen.h>
#include <tvkctl/tips/TipPainting.h>
#include <tvkfwk/gdi/DC.h>
#include <tvkui/core/TipSettings.h>

#include "core/menuplugins/PopupMenuWindow.h"

namespace
{

constexpr int kGapRightOfMenu = 5;

CRect PlaceTip(CSize size, const CRect& rcBeside, const CRect& rcScreen)
{
    const int nRightOfMenu = rcBeside.right + kGapRightOfMenu;
    // With a row from 1700 to 1900 and a screen that ends at 1920, a tip 150 wide would end at
    // 1905 + 150 = 2055, so it goes to the left of the row, at 1700 - 150 = 1550.
    const int nLeft = nRightOfMenu + size.cx <= rcScreen.right ? nRightOfMenu : rcBeside.left - size.cx;
    return MoveRectInside(CRect(CPoint(nLeft, rcBeside.top), size), rcScreen);
}

} // namespace

BEGIN_MESSAGE_MAP(WMenuTipWnd, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

WMenuTipWnd::WMenuTipWnd()
{
    const char* lpszClass = AfxRegisterWndClass(CS_SAVEBITS, LoadCursor(nullptr, IDC_ARROW));
    CreateEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, lpszClass, "", WS_POPUP, CRect(), nullptr, 0);
}

WMenuTipWnd::~WMenuTipWnd()
{
    if (m_hWnd)
        DestroyWindow();
}

void WMenuTipWnd::ShowTip(const CString& strText, const CRect& rcBeside)
{
    HideTip();
    m_strText = strText;
    const CSize size = GetTipRequiredSize(m_strText, GetStockFont(STOCK_FONT_TIP), TVKUIGetTipWidth());
    const CRect rcTip = PlaceTip(size, rcBeside, GetScreenAround(rcBeside));
    // The tip must not take the activation from the window whose menu is open.
    SetWindowPos(&wndTopMost, rcTip.left, rcTip.top, size.cx, size.cy, SWP_NOACTIVATE | SWP_SHOWWINDOW);
    Invalidate();
}

void WMenuTipWnd::HideTip()
{
    if (m_hWnd)
        ShowWindow(SW_HIDE);
}

void WMenuTipWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect rcClient;
    GetClientRect(&rcClient);
    PaintTipWindow(dc, rcClient, m_strText, GetStockFont(STOCK_FONT_TIP));
}
