/*
 * Adapts the frame's dock bar to the toolbars: rows are clipped or fitted depending on smart
 * docking, borders follow the bar's position, and context menu messages go to WTavikToolBar.
 */
#include <tvkui/frames/DockBar.h>

#include <tvkui/toolbar/ToolBar.h>

#include <tvkfwk/frames/FrameWnd.h>

IMPLEMENT_DYNCREATE(WDockBar, CDockBar)

BEGIN_MESSAGE_MAP(WDockBar, CDockBar)
    ON_WM_CONTEXTMENU()
    ON_WM_INITMENUPOPUP()
    ON_MESSAGE(WM_SIZEPARENT, &WDockBar::OnSizeParent)
END_MESSAGE_MAP()

CSize WDockBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    return LayOutRows(bStretch, bHorz, WTavikToolBar::IsSmartDockingEnabled() ? RowOverflow::Clip : RowOverflow::Fit);
}

LRESULT WDockBar::OnSizeParent(WPARAM wParam, LPARAM lParam)
{
    // The borders have to be settled before the base class lays the bar out with them.
    UpdateBorderStyles(reinterpret_cast<const AFX_SIZEPARENTPARAMS*>(lParam)->rect);
    return CDockBar::OnSizeParent(wParam, lParam);
}

// An edge gets a border only when something already lies between it and the frame's client edge. A
// left bar offered 0 with the client starting at 0 has none; offered 40, it has one. Bars aligned
// to the top keep their style.
void WDockBar::UpdateBorderStyles(const CRect& offered)
{
    const auto showBorder = [this](DWORD dwBorder, bool bShow) {
        SetBarStyle(bShow ? m_dwStyle | dwBorder : m_dwStyle & ~dwBorder);
    };

    const CRect client = GetParent()->GetClientRect();
    if (m_dwStyle & CBRS_ALIGN_LEFT)
        showBorder(CBRS_BORDER_LEFT, offered.left != client.left);
    else if (m_dwStyle & CBRS_ALIGN_RIGHT)
        showBorder(CBRS_BORDER_RIGHT, offered.right != client.right);
    else if (m_dwStyle & CBRS_ALIGN_BOTTOM)
        showBorder(CBRS_BORDER_BOTTOM, offered.bottom != client.bottom);
}

void WDockBar::OnContextMenu(CWnd*, CPoint ptScreen)
{
    if (!WTavikToolBar::PopupContextMenu(this, ptScreen))
        Default();
}

void WDockBar::OnInitMenuPopup(CMenu* pMenu, UINT, BOOL)
{
    WTavikToolBar::UpdateContextMenu(*pMenu, GetTopLevelFrame());
}
