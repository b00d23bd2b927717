#pragma once

#include <tvkui/Export.h>

#include <tvkfwk/bars/DockBar.h>

/// The dock bar of one side of a library frame. With smart docking its toolbars stay where they were put, even past its
/// end, and its empty space shows the toolbars' context menu.
class TVKUI_API WDockBar : public CDockBar
{
    DECLARE_DYNCREATE(WDockBar)

public:
    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;

protected:
    void OnContextMenu(CWnd* pWnd, CPoint ptScreen);
    void OnInitMenuPopup(CMenu* pMenu, UINT nIndex, BOOL bSysMenu);
    LRESULT OnSizeParent(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    /// A border line is wanted only between two bars, not along the frame's own edge.
    void UpdateBorderStyles(const CRect& offered);
};
