#include "controls/tabs/TabStrip.h"

#include <algorithm>

namespace
{

constexpr int kMenuButtonSize = 16;
constexpr int kBeforeMarkLength = 1;
constexpr int kAfterMarkLength = 7;

class StripBuilder
{
public:
    StripBuilder(std::span<const TabExtent> tabs, int nSelection, const CRect& strip)
        : m_tabs(tabs), m_strip(strip), m_nLastTab(static_cast<int>(tabs.size()) - 1),
          m_nSelection(std::clamp(nSelection, 0, m_nLastTab)), m_nFree(strip.Width() - tabs[m_nSelection].minimum.cx)
    {
        m_layout.nFirstShown = m_layout.nLastShown = m_nSelection;
        for (const TabExtent& tab : tabs)
            m_layout.lengths.push_back(tab.minimum.cx);
    }

    TabStripLayout Build(bool bAdjust)
    {
        if (ShowTabsRoundSelection())
            ShareOutFreeLength();
        else if (bAdjust)
            KeepSelectionWhole();

        if (m_layout.nFirstShown == 0)
            m_layout.beforeMark.SetRectEmpty();
        return m_layout;
    }

private:
    /// False when they do not all fit.
    bool ShowTabsRoundSelection()
    {
        for (int nDistance = 1; nDistance <= m_nLastTab; ++nDistance)
        {
            for (const int nItem : {m_nSelection - nDistance, m_nSelection + nDistance})
            {
                if (nItem >= 0 && nItem <= m_nLastTab && !ItemShown(nItem))
                    return false;
            }
        }
        return true;
    }

    /// False at the tab with which the strip overflows; what the menu button and marks leave of that one still shows.
    bool ItemShown(int nItem)
    {
        const CSize size = m_tabs[nItem].minimum;
        const bool bFits = size.cx < m_nFree;
        if (m_nFree < 1)
            return false;

        m_nFree -= bFits ? size.cx : PlaceMenuButtonAndMarks(size.cy);
        if (m_nFree >= 0)
            (nItem < m_nSelection ? m_layout.nFirstShown : m_layout.nLastShown) = nItem;
        return bFits;
    }

    /// Returns the length that they take.
    int PlaceMenuButtonAndMarks(int nThickness)
    {
        CRect button = m_strip;
        button.left = button.right - std::min(nThickness, kMenuButtonSize);
        if (nThickness > kMenuButtonSize)
        {
            button.bottom -= (nThickness - kMenuButtonSize) / 2;
            button.top = button.bottom - kMenuButtonSize;
        }

        m_layout.menuButton = button;
        m_layout.afterMark = {button.left - kAfterMarkLength, m_strip.top, button.left, m_strip.bottom};
        m_layout.beforeMark = {m_strip.left, m_strip.top, m_strip.left + kBeforeMarkLength, m_strip.bottom};
        return button.Width() + kAfterMarkLength + kBeforeMarkLength;
    }

    void KeepSelectionWhole()
    {
        int& nFirst = m_layout.nFirstShown;
        int& nLast = m_layout.nLastShown;
        if (m_nSelection == nLast && nFirst < nLast)
        {
            ++nFirst;
            nLast = std::min(nLast + 1, m_nLastTab);
            if (m_nSelection == m_nLastTab)
                m_layout.afterMark.SetRectEmpty();
        }
        else if (m_nSelection == nFirst && nLast - nFirst >= 2 && nFirst > 0)
        {
            --nFirst;
        }
    }

    int RoomToGrow(int nItem) const { return std::max(m_tabs[nItem].nFullLength - m_layout.lengths[nItem], 0); }

    int CountGrowingTabs() const
    {
        int nGrowing = 0;
        for (int nItem = 0; nItem <= m_nLastTab; ++nItem)
            nGrowing += RoomToGrow(nItem) > 0;
        return nGrowing;
    }

    /// In equal shares, round after round, since a tab that reaches its full length leaves the rest to the others.
    void ShareOutFreeLength()
    {
        for (int nGrowing = CountGrowingTabs(); nGrowing > 0 && m_nFree > 0; nGrowing = CountGrowingTabs())
        {
            const int nShare = std::max(m_nFree / nGrowing, 1);
            for (int nItem = 0; nItem <= m_nLastTab; ++nItem)
            {
                const int nGrowth = std::min({nShare, RoomToGrow(nItem), m_nFree});
                m_layout.lengths[nItem] += nGrowth;
                m_nFree -= nGrowth;
            }
        }
    }

    const std::span<const TabExtent> m_tabs;
    const CRect m_strip;
    const int m_nLastTab;
    const int m_nSelection;
    int m_nFree;
    TabStripLayout m_layout;
};

} // namespace

TabStripLayout LayOutTabStrip(std::span<const TabExtent> tabs, int nSelection, const CRect& strip, bool bAdjust)
{
    return tabs.empty() ? TabStripLayout() : StripBuilder(tabs, nSelection, strip).Build(bAdjust);
}
