#pragma once

#include <tvkfwk/geometry/Geometry.h>

/// What goes inside a tab.
struct TabContent
{
    CSize padding; ///< Along the tab and across it.
    int nGripLength;
    CSize image;
    int nTextHeight;
    bool bRaised; ///< A hot tab has grown away from the page, and its content follows by a pixel.
};

/// A part for which there is no room is empty.
struct TabContentLayout
{
    CRect grip;
    CRect image;
    CRect text;
    CPoint textOrigin;
};

/// Arranges the content in `inside`, for a TABSIDE_ value. The grip is at the tab's start, and the image where the text
/// begins: on the left side, where text reads upwards, that is at the other end.
TabContentLayout LayOutTabContent(const TabContent& content, const CRect& inside, int nSide);
