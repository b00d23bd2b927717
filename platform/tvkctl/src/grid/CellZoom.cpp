/*
 * Puts up a small popup in which the grid paints one of its cells at a larger size. The popup
 * keeps a reference to the grid, so it must be destroyed before the grid is.
 */
#include "grid/CellZoom.h"

#include <tvkctl/environment/Screen.h>
#include <tvkctl/grid/GridPickerCtrl.h>

namespace
{
class ZoomWindow : public CWnd
{
public:
    ZoomWindow(WGridPickerCtrl& grid, int nCell) : m_grid(grid), m_nCell(nCell) {}

protected:
    void OnPaint()
    {
        CPaintDC dc(this);
        m_grid.PaintCell(&dc, m_nCell, GetClientRect(), 0);
    }

    DECLARE_MESSAGE_MAP()

private:
    WGridPickerCtrl& m_grid;
    int m_nCell;
};

BEGIN_MESSAGE_MAP(ZoomWindow, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()
} // namespace

std::unique_ptr<CWnd> ShowCellZoom(WGridPickerCtrl& grid, int nCell)
{
    CRect rect = grid.GetCellRect(nCell);
    grid.ClientToScreen(&rect);
    // Each side moves out by a whole cell, so a cell of 18 by 18 is shown at 54 by 54.
    rect.InflateRect(rect.Size());
    AdjustRectForMultiScreens(rect);

    auto pZoom = std::make_unique<ZoomWindow>(grid, nCell);
    const char* pszClass = AfxRegisterWndClass(CS_SAVEBITS, nullptr, ::GetSysColorBrush(COLOR_BTNFACE));
    if (pZoom->CreateEx(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, pszClass, "",
                        WS_POPUP | WS_BORDER | WS_DISABLED, rect, grid.GetParentOwner(), 0))
        pZoom->ShowWindow(SW_SHOWNA);
    // If creation failed, the caller still gets an object, but one without a window.
    return pZoom;
}
