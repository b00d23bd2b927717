#pragma once

#include <tvkui/toolbar/ToolBarNonWindowItem.h>

/// The gap between two groups of items. A flat bar shows an etched line in it.
class TVKUI_API WTavikToolBarSpacer : public WTavikToolBarNonWindowItem
{
public:
    /// How much of the bar's length a spacer takes.
    static constexpr int LENGTH = 6;

    WTavikToolBarSpacer();

    static WTavikToolBarItem* ConstructItem();

    BOOL ItemRequiresSpacing() override { return FALSE; }
    BOOL IsSpacer() override { return TRUE; }
    BOOL IsSingleHeight(int nLines) override { return nLines; }
    void Draw(CDC* pDC) override;
    void GetToolBarItemRect(CRect* pRect, DockPosition position = DOCKPOS_CURRENT) override;
    /// Makes the spacer `cx` by `cy` on horizontal bars and `cy` by `cx` on vertical ones.
    void SetItemSize(int cx, int cy) override;
};

/// A spacer without the line.
class TVKUI_API WTavikToolBarInvisibleSpacer : public WTavikToolBarSpacer
{
public:
    static WTavikToolBarItem* ConstructItem();

    void Draw(CDC* /*pDC*/) override {}
};
