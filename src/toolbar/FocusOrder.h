#pragma once

#include <tvkui/toolbar/DockPosition.h>

#include <functional>
#include <vector>

class CFrameWnd;
class WTavikToolBar;

/// The visible bars of a frame in the order in which the keyboard visits them: a status bar at the top; the top, left
/// and bottom sides; a status bar at the bottom; the right side; the floating bars.
class FocusOrder
{
public:
    using BarTest = std::function<bool(const WTavikToolBar&)>;

    /// Without `bForward` the order is reversed.
    FocusOrder(CFrameWnd* pFrame, bool bForward);

    /// Gives the focus to the first bar that passes the test and has an item to take it. False when there is none.
    bool Enter(const BarTest& Accepts = {}) const;

    /// The same among the bars that follow `bar`.
    bool EnterAfter(const WTavikToolBar& bar, const BarTest& Accepts = {}) const;

    /// The place of a side in the order.
    static int RankOf(DockPosition position);

private:
    void AddDocked(CFrameWnd* pFrame, DockPosition side);

    std::vector<WTavikToolBar*> m_bars;
};

/// Gives the focus to the first item of a bar that can have it. False when it has none.
bool FocusFirstItem(WTavikToolBar& bar);

/// The status bar if it is visible and stands at that end of its frame, else null.
WTavikToolBar* VisibleStatusBar(bool bAtBottom);
