#pragma once

// What the layout and the painting of a WTavikTabCtrl agree on.

#include <tvkfwk/geometry/Transposition.h>
#include <tvkui/controls/TabCtrl.h>

/// How far the selected tab stands out on every side, and a hot one away from the page.
inline constexpr int kTabRise = 2;
/// The thickness of the lines round a tab or the page.
inline constexpr int kTabBorder = 2;

// Along a tab: border, gap, grip, padding, gap, image, margin, text, margin, padding, border.
inline constexpr int kTabGap = 2;
inline constexpr int kTabGripLength = 5;
inline constexpr int kTabTextMargin = 4;
inline constexpr int kTabMaxImageSize = 16;

constexpr RectSide ToRectSide(int nTabSide)
{
    switch (nTabSide)
    {
    case TABSIDE_LEFT:
        return RectSide::left;
    case TABSIDE_RIGHT:
        return RectSide::right;
    case TABSIDE_BOTTOM:
        return RectSide::bottom;
    default:
        return RectSide::top;
    }
}

constexpr LayoutAxis AxisOfTabs(int nTabSide)
{
    return LayoutAxis(nTabSide != TABSIDE_LEFT && nTabSide != TABSIDE_RIGHT);
}

/// `rect` with its edge on the side of the tabs moved outwards by `nDistance`, or inwards for a negative one.
constexpr CRect GrownOnSide(const CRect& rect, int nTabSide, int nDistance)
{
    const SideTransform side(ToRectSide(nTabSide), rect);
    CRect grown = side.Bounds();
    grown.top -= nDistance;
    return side.FromTop(grown);
}

/// `rect` with its ends along the strip moved outwards.
constexpr CRect Lengthened(const CRect& rect, int nTabSide, int nAtStart, int nAtEnd)
{
    const LayoutAxis axis = AxisOfTabs(nTabSide);
    CRect lengthened = axis.Orient(rect);
    lengthened.InflateRect(nAtStart, 0, nAtEnd, 0);
    return axis.Orient(lengthened);
}

/// The font in which text reads properly on that side; upright when the system can turn none.
HFONT GetTabFont(int nTabSide);
