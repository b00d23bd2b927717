/*
 * Lists a frame's bars in keyboard order once, in the constructor, and then offers the focus to
 * them one after another until one takes it. Candidates are gathered with nulls and hidden bars
 * among them, filtered in one sweep and reversed last if asked. The list is a snapshot of plain
 * pointers, so it must not be used after one of its bars is gone.
 */
#include "toolbar/FocusOrder.h"

#include "toolbar/BarWalks.h"

#include <tvkfwk/bars/DockBar.h>
#include <tvkfwk/frames/FrameWnd.h>

#include <algorithm>
#include <span>

namespace
{
constexpr DockPosition SIDES_IN_ORDER[] = {DOCKPOS_TOP, DOCKPOS_LEFT, DOCKPOS_BOTTOM, DOCKPOS_RIGHT};

bool EnterFirstOf(std::span<WTavikToolBar* const> bars, const FocusOrder::BarTest& Accepts)
{
    for (WTavikToolBar* pBar : bars)
    {
        // The test comes first, so a bar that fails it keeps its focus item unchanged. A bar that
        // passes but has no item is skipped.
        if ((!Accepts || Accepts(*pBar)) && FocusFirstItem(*pBar))
            return true;
    }
    return false;
}
} // namespace

bool FocusFirstItem(WTavikToolBar& bar)
{
    WTavikToolBarItem* pItem = bar.GetFirstItem();
    if (pItem)
        bar.SetFocusItem(pItem);
    return pItem != nullptr;
}

WTavikToolBar* VisibleStatusBar(bool bAtBottom)
{
    WTavikToolBar* pBar = WTavikToolBar::GetStatusBar();
    // Comparing the style bit with bAtBottom answers for both ends: a bar without
    // CBRS_ALIGN_BOTTOM counts as standing at the top.
    return pBar && pBar->IsVisible() && ((pBar->GetBarStyle() & CBRS_ALIGN_BOTTOM) != 0) == bAtBottom ? pBar : nullptr;
}

FocusOrder::FocusOrder(CFrameWnd* pFrame, bool bForward)
{
    m_bars.push_back(VisibleStatusBar(false));
    for (const DockPosition side : SIDES_IN_ORDER)
    {
        if (side == DOCKPOS_RIGHT)
            m_bars.push_back(VisibleStatusBar(true));
        AddDocked(pFrame, side);
    }
    for (WTavikToolBar* pBar : BarsOf(pFrame))
    {
        if (pBar->IsFloating())
            m_bars.push_back(pBar);
    }

    // Nulls come from a status bar that did not qualify and from dock bar slots that hold no
    // WTavikToolBar.
    std::erase_if(m_bars, [](const WTavikToolBar* pBar) { return !pBar || !pBar->IsVisible(); });
    if (!bForward)
        std::ranges::reverse(m_bars);
}

void FocusOrder::AddDocked(CFrameWnd* pFrame, DockPosition side)
{
    const CDockBar* pDockBar = pFrame ? WTavikToolBar::GetDockBar(pFrame, side) : nullptr;
    for (int i = 0; pDockBar && i < pDockBar->GetSlotCount(); ++i)
        m_bars.push_back(DYNAMIC_DOWNCAST(WTavikToolBar, pDockBar->GetDockedControlBar(i)));
}

bool FocusOrder::Enter(const BarTest& Accepts) const
{
    return EnterFirstOf(m_bars, Accepts);
}

bool FocusOrder::EnterAfter(const WTavikToolBar& bar, const BarTest& Accepts) const
{
    // A bar that is not in the list, such as a hidden one, has no successors. The search stops at
    // the end and does not wrap round.
    const auto found = std::ranges::find(m_bars, &bar);
    return found != m_bars.end() && EnterFirstOf({found + 1, m_bars.end()}, Accepts);
}

int FocusOrder::RankOf(DockPosition position)
{
    // Top gives 0, left 1, bottom 2 and right 3. A position outside the table, such as
    // DOCKPOS_FLOATING, gives 4 and so ranks after the sides.
    return static_cast<int>(std::ranges::find(SIDES_IN_ORDER, position) - std::begin(SIDES_IN_ORDER));
}
