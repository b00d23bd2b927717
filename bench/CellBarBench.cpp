/*
 * Checks that repainting and paging a cell bar do not grow dearer with its number of cells. Two
 * bars in one frame, of 1,000 and 100,000 cells, are filled and scrolled to their middle before
 * any timing; then the larger may take at most 1.5 times as long as the smaller.
 */
#include "support/BenchHost.h"
#include "support/Harness.h"

#include <tvkui/cellbar.h>

namespace
{
constexpr int FEW_CELLS = 1'000;
constexpr int MANY_CELLS = 100'000;

/// A bar of so many swatches along the bottom of the frame, scrolled into the middle.
class BenchCellBar
{
public:
    BenchCellBar(CFrameWnd& frame, const char* pszSection, int nCells)
    {
        m_bar.Create(pszSection, pszSection, CBS_SCROLL_APART, &frame, 1, &frame);
        WGPFixedCell& grid = *m_bar.GetGridPicker();
        grid.SetNumberOfCells(nCells);
        for (int nCell = 0; nCell < nCells; ++nCell)
            grid.SetCellData(nCell, RGB(nCell % 256, 128, 255 - nCell % 256));
        m_bar.SetNumberOfCells(nCells);
        m_bar.InitialUpdate();
        frame.RecalcLayout();
        // Index 500 of 1,000, or 50,000 of 100,000, leaves cells on both sides for a page either
        // way.
        grid.SetStartIndex(nCells / 2);
        PumpMessages();
    }

    HWND Window() const { return m_bar.m_hWnd; }

    /// Moves a page on or back, in turns, and paints what that shows.
    void Scroll()
    {
        // The flag flips before it is read: the first call pages right, the second left, so the
        // bar stays near the middle however many rounds run.
        m_bar.GetGridPicker()->HorzScroll((m_bForward = !m_bForward) ? SB_PAGERIGHT : SB_PAGELEFT);
        m_bar.UpdateCellBar();
    }

    bool ShowsCells() const { return m_bar.GetMaxIndex() > m_bar.GetMinIndex(); }

private:
    WTavikCellBar m_bar;
    bool m_bForward = false;
};
} // namespace

BENCHMARK(cellbar, Growth)
{
    BenchHost host;
    BenchCellBar few(host.Frame(), "Few", FEW_CELLS);
    BenchCellBar many(host.Frame(), "Many", MANY_CELLS);
    report.Require(few.ShowsCells() && many.ShowsCells(), "both bars show cells");

    report.Compare("repaint a bar of 100,000 cells / one of 1,000", 1.5, Repeated(30, [&] { Repaint(many.Window()); }),
                   Repeated(30, [&] { Repaint(few.Window()); }));
    report.Compare("scroll a bar of 100,000 cells by a page / one of 1,000", 1.5, Repeated(30, [&] { many.Scroll(); }),
                   Repeated(30, [&] { few.Scroll(); }));
}
