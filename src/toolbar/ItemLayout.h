#pragma once

#include "toolbar/LineBreaking.h"

#include <tvkui/toolbar/DockPosition.h>

#include <vector>

class WTavikToolBar;
class WTavikToolBarItem;

/// The items that a bar shows, measured once for one dock position, and the means to put them on their lines.
class ItemLayout
{
public:
    /// With `bCreate` the items' controls are made first, since only then do they know their sizes.
    ItemLayout(WTavikToolBar& bar, DockPosition position, bool bRegulated, bool bCreate);

    std::span<const ItemExtent> Extents() const { return m_extents; }
    const LineRules& Rules() const { return m_rules; }

    /// Moves and shows the items of all lines, or of one.
    void Place(const LineLayout& layout, CPoint topLeft) const;
    void Place(const ItemLine& line, CPoint topLeft) const;

private:
    void PlaceSeparator(WTavikToolBarItem& spacer, int y) const;

    WTavikToolBar& m_bar;
    LineRules m_rules;
    std::vector<WTavikToolBarItem*> m_items;
    std::vector<ItemExtent> m_extents;
};

/// The size of the screen less the task bar.
CSize WorkAreaSize();
