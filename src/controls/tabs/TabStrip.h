#pragma once

// The arithmetic of a tab strip, in a row's terms: x runs along the strip and y across it.

#include <tvkfwk/geometry/Geometry.h>

#include <span>
#include <vector>

struct TabExtent
{
    CSize minimum;
    int nFullLength;
};

struct TabStripLayout
{
    int nFirstShown = 0;
    int nLastShown = 0;
    std::vector<int> lengths; ///< Of every tab, shown or not.

    // Empty while all the tabs fit. A mark is also empty at an end where nothing is cut off.
    CRect menuButton;
    CRect beforeMark;
    CRect afterMark;
};

/// Shows as many tabs round the selected one as fit in `strip`, and shares out the room that is left when all do.
/// `bAdjust` moves the tabs shown so that the selected one is not at a cut-off end.
TabStripLayout LayOutTabStrip(std::span<const TabExtent> tabs, int nSelection, const CRect& strip, bool bAdjust);
