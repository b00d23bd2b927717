#include "support/BenchHost.h"
#include "support/Harness.h"

#include <tvkui/docking.h>

#include <vector>

namespace
{
constexpr int FEW_PANELS = 12;
constexpr int PANELS_IN_A_LINE = 12;
/// Small enough that every panel of the larger bar lies inside the frame, as every bare window does: a window moved
/// outside what is shown costs nothing to paint.
constexpr CSize PANEL(40, 40);

/// Puts so many plain panels on a bar, a few to a line.
void AddPanels(WTavikDockingManager& docking, DockBarPos pos, int nPanels)
{
    for (int i = 0; i < nPanels; ++i)
        docking.CreateDockingObject(RUNTIME_CLASS(WTavikDockDialog), pos, CPoint(0, -1));
    WDockObjArray& panels = *docking.GetDockBar(pos)->GetDockObjArray(DOCKTYPE_WINDOWS);
    for (int i = 0; i < static_cast<int>(panels.size()); ++i)
    {
        panels[i]->SetDockLine(i / PANELS_IN_A_LINE);
        const CRect rect(CPoint(), PANEL);
        panels[i]->SetCurRect(&rect);
    }
    docking.GetDockBar(pos)->UpdateTiling();
    PumpMessages();
}

/// Whether every panel of a bar is inside the frame's client area.
bool AllInside(WTavikDockBar& bar, CWnd& frame)
{
    CRect client = frame.GetClientRect();
    frame.ClientToScreen(&client);
    for (WTavikDockObj* pObj : *bar.GetDockObjArray(DOCKTYPE_WINDOWS))
    {
        CRect rect = pObj->GetObjWnd()->GetWindowRect();
        if ((rect & client) != rect)
            return false;
    }
    return true;
}

/// Lays the bar out with every panel a pixel wider or narrower than the last time, so that each window moves.
Round Tiling(WTavikDockBar& bar)
{
    return [&bar, nStep = 0]() mutable {
        const int nGrowth = (nStep++ % 2) ? -1 : 1;
        for (WTavikDockObj* pObj : *bar.GetDockObjArray(DOCKTYPE_WINDOWS))
        {
            CRect rect;
            pObj->GetCurRect(&rect);
            rect.right += nGrowth;
            pObj->SetCurRect(&rect);
        }
        PumpMessages();
        return Time([&] { bar.UpdateTiling(); });
    };
}

/// The same number of bare child windows of a panel's size, in lines as the panels are, each moved and sized by one
/// call as a column that grows by a pixel moves and sizes its panels.
Round BareMoves(std::vector<HWND>& windows)
{
    return [&windows, nStep = 0]() mutable {
        const int nGrowth = (nStep++ % 2) ? 1 : 0;
        PumpMessages();
        return Time([&] {
            for (int i = 0; i < static_cast<int>(windows.size()); ++i)
            {
                const int nLine = i / PANELS_IN_A_LINE;
                ::SetWindowPos(windows[i], nullptr, nLine * (PANEL.cx + 8 + nGrowth),
                               (i % PANELS_IN_A_LINE) * (PANEL.cy + 26), PANEL.cx + nGrowth, PANEL.cy,
                               SWP_NOZORDER | SWP_NOACTIVATE);
            }
        });
    };
}

/// Plain windows, as the panels are, in a window that clips them, as a bar does.
std::vector<HWND> MakeWindows(CWnd& container, int nCount)
{
    const LPCSTR lpszClass =
        AfxRegisterWndClass(0, ::LoadCursor(nullptr, IDC_ARROW), ::GetSysColorBrush(COLOR_BTNFACE));
    std::vector<HWND> windows;
    for (int i = 0; i < nCount; ++i)
        windows.push_back(::CreateWindowEx(0, lpszClass, "", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, container.m_hWnd,
                                           nullptr, nullptr, nullptr));
    return windows;
}

Round Growth(Round many, Round few)
{
    return [many, few] { return many() - few(); };
}
} // namespace

BENCHMARK(docking, Tiling)
{
    BenchHost host;
    WTavikDockingManager docking;
    docking.InitializeDockingManager(&host.Frame());
    AddPanels(docking, DOCKBAR_LEFT, FEW_PANELS);
    AddPanels(docking, DOCKBAR_RIGHT, 10 * FEW_PANELS);
    CWnd container;
    container.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(70, 20, 690, 860), &host.Frame(),
                     0);
    report.Require(AllInside(*docking.GetDockBar(DOCKBAR_RIGHT), host.Frame()), "every panel is shown whole");
    for (const DockBarPos pos : {DOCKBAR_LEFT, DOCKBAR_RIGHT})
        report.Require(!CRect().IntersectRect(container.GetWindowRect(), docking.GetDockBar(pos)->GetWindowRect()),
                       "the bare windows cover no panel");
    std::vector<HWND> fewWindows = MakeWindows(container, FEW_PANELS);
    std::vector<HWND> manyWindows = MakeWindows(container, 10 * FEW_PANELS);
    report.Require(docking.GetDockBar(DOCKBAR_RIGHT)->GetDockObjArray(DOCKTYPE_WINDOWS)->size() == 10 * FEW_PANELS,
                   "every panel is placed");

    report.Compare("tiling 120 panels less 12 / as many bare window moves", 1.5,
                   Growth(Tiling(*docking.GetDockBar(DOCKBAR_RIGHT)), Tiling(*docking.GetDockBar(DOCKBAR_LEFT))),
                   Growth(BareMoves(manyWindows), BareMoves(fewWindows)));
}

BENCHMARK(docking, SplitterRepaints)
{
    BenchHost host;
    auto pDocking = std::make_unique<WTavikDockingManager>();
    pDocking->InitializeDockingManager(&host.Frame());
    for (const DockBarPos pos : {DOCKBAR_TOP, DOCKBAR_TOP, DOCKBAR_LEFT, DOCKBAR_BOTTOM, DOCKBAR_RIGHT})
        pDocking->CreateDockingObject(RUNTIME_CLASS(WTavikDockDialog), pos, CPoint(0, -1));
    PumpMessages();
    host.Frame().UpdateWindow();
    Repaint(host.Frame().m_hWnd);

    // What a splitter inside the top line does when it is let go: the first panel narrower, the second wider.
    WDockObjArray& line = *pDocking->GetDockBar(DOCKBAR_TOP)->GetDockObjArray(DOCKTYPE_WINDOWS);
    report.Require(line.size() == 2 && line[0]->GetDockLine() == line[1]->GetDockLine(), "two panels in one line");
    CRect first;
    CRect second;
    line[0]->GetCurRect(&first);
    line[1]->GetCurRect(&second);
    first.right -= 30;
    second.left -= 30;
    line[0]->SetCurRect(&first);
    line[1]->SetCurRect(&second);
    pDocking->GetDockBar(DOCKBAR_TOP)->UpdateTiling();
    for (const DockBarPos pos : {DOCKBAR_LEFT, DOCKBAR_BOTTOM, DOCKBAR_RIGHT})
        report.Require(!::GetUpdateRect(pDocking->GetDockBar(pos)->m_hWnd, nullptr, FALSE),
                       "moving a splitter within a line repaints no other dock bar");
}
