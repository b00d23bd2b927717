#include "controls/tabs/TabOutline.h"

#include "controls/tabs/TabMetrics.h"

#include <tvkctl/drawing/StockObjects.h>
#include <tvkfwk/gdi/SelectedObject.h>

#include <algorithm>
#include <span>
#include <vector>

namespace
{

/// The depth of the edge that faces the page.
constexpr int kOpen = -1;

struct Corner
{
    int nAlong;        ///< From the tab's start or, when negative, back from its end.
    int nDepth;        ///< From the edge furthest from the page, or kOpen.
    int nPullBack = 0; ///< How far it gives way when that end of the tab lies under the selected one.
};

/// The flags that concern one end of a tab.
struct TabEnd
{
    UINT nCut;
    UINT nCovered;
    UINT nFlush;
};

constexpr TabEnd kStart{TABF_CUT_START, TABF_AFTER_SELECTED, TABF_FLUSH_START};
constexpr TabEnd kEnd{TABF_CUT_END, TABF_BEFORE_SELECTED, TABF_FLUSH_END};
// The inner of two lines never has to reach the page's border.
constexpr TabEnd kInsideStart{kStart.nCut, kStart.nCovered, 0};
constexpr TabEnd kInsideEnd{kEnd.nCut, kEnd.nCovered, 0};

/// A line that finishes by running down one end of the tab to the page.
struct Stroke
{
    int nColor;
    TabEnd end;
    size_t nCornersWithoutEnd; ///< What is left of it when that end is cut off or covered.
    std::vector<Corner> corners;
};

struct Outline
{
    int nSide;
    bool bFlat;
    std::vector<Stroke> strokes;
};

// The light comes from the top left, so that the sides are not quite mirror images of one another.
// clang-format off
const Outline kOutlines[] = {
    {TABSIDE_TOP, false, {
        {COLOR_3DLIGHT,      kInsideStart, 2, {{-3, 1}, {2, 1}, {1, 2}, {1, kOpen}}},
        {COLOR_BTNSHADOW,    kInsideEnd,   0, {{-2, 2}, {-2, kOpen}}},
        {COLOR_BTNHIGHLIGHT, kStart,       3, {{-3, 0}, {2, 0}, {1, 1}, {0, 2}, {0, kOpen}}},
        {COLOR_BTNTEXT,      kEnd,         0, {{-2, 1}, {-1, 2}, {-1, kOpen}}}}},
    {TABSIDE_LEFT, false, {
        {COLOR_3DLIGHT,      kInsideStart, 2, {{-3, 1}, {2, 1}, {1, 2}, {1, kOpen}}},
        {COLOR_BTNSHADOW,    kInsideEnd,   0, {{-2, 1}, {-1, 2}, {-2, 3}, {-2, kOpen}}},
        {COLOR_BTNHIGHLIGHT, kStart,       3, {{-3, 0}, {2, 0}, {1, 1}, {0, 2}, {0, kOpen}}},
        {COLOR_BTNTEXT,      kEnd,         0, {{-2, 2}, {-1, 3}, {-1, kOpen}}}}},
    {TABSIDE_BOTTOM, false, {
        {COLOR_3DLIGHT,      kInsideStart, 0, {{1, 2}, {1, kOpen}}},
        {COLOR_BTNSHADOW,    kInsideEnd,   4, {{1, 1}, {2, 0}, {3, 1}, {-3, 1}, {-2, 2}, {-2, kOpen}}},
        {COLOR_BTNHIGHLIGHT, kStart,       0, {{0, 2}, {0, kOpen}}},
        {COLOR_BTNTEXT,      kEnd,         4, {{2, 1}, {3, 0}, {-3, 0}, {-2, 1}, {-1, 2}, {-1, kOpen}}}}},
    {TABSIDE_RIGHT, false, {
        {COLOR_3DLIGHT,      kInsideStart, 0, {{1, 2}, {1, kOpen}}},
        {COLOR_BTNSHADOW,    kInsideEnd,   2, {{2, 1}, {-3, 1}, {-2, 2}, {-2, kOpen}}},
        {COLOR_BTNHIGHLIGHT, kStart,       0, {{0, 2}, {0, kOpen}}},
        {COLOR_BTNTEXT,      kEnd,         4, {{1, 1}, {2, 0}, {-3, 0}, {-2, 1}, {-1, 2}, {-1, kOpen}}}}},
    {TABSIDE_TOP, true, {
        {COLOR_BTNSHADOW,    kEnd,         0, {{-1, 0}, {-1, kOpen}}},
        {COLOR_BTNHIGHLIGHT, kStart,       2, {{-2, 0, 1}, {0, 0, 1}, {0, kOpen}}}}},
    {TABSIDE_LEFT, true, {
        {COLOR_BTNSHADOW,    kEnd,         0, {{-1, 0}, {-1, kOpen}}},
        {COLOR_BTNHIGHLIGHT, kStart,       2, {{-2, 0, 1}, {0, 0, 1}, {0, kOpen}}}}},
    {TABSIDE_BOTTOM, true, {
        {COLOR_BTNSHADOW,    kEnd,         2, {{0, 0, 1}, {-1, 0, 2}, {-1, kOpen}}},
        {COLOR_BTNHIGHLIGHT, kStart,       0, {{0, 1}, {0, kOpen}}}}},
    {TABSIDE_RIGHT, true, {
        {COLOR_BTNSHADOW,    kEnd,         2, {{1, 0, 1}, {-1, 0, 2}, {-1, kOpen}}},
        {COLOR_BTNHIGHLIGHT, kStart,       0, {{0, 0}, {0, kOpen}}}}},
};
// clang-format on

constexpr int kZigzagStep = 3;
constexpr int kZigzagOffsets[] = {0, 1, 0, -1};
constexpr int kGripRidgePitch = 3;

void DrawLines(CDC& dc, int nColor, const std::vector<CPoint>& points)
{
    const SelectedObject pen(dc, GetStockObject(DC_PEN));
    SetDCPenColor(dc, GetSysColor(nColor));
    dc.Polyline(points.data(), static_cast<int>(points.size()));
}

void DrawLine(CDC& dc, int nStockPen, CPoint from, CPoint to)
{
    const SelectedObject pen(dc, GetStockPen(nStockPen));
    dc.MoveTo(from);
    dc.LineTo(to);
}

int PlaceAlong(const Corner& corner, const CRect& tab, UINT nFlags)
{
    if (corner.nAlong < 0)
        return tab.right + corner.nAlong - (nFlags & kEnd.nCovered ? corner.nPullBack : 0);
    return tab.left + corner.nAlong + (nFlags & kStart.nCovered ? corner.nPullBack : 0);
}

void PaintStroke(CDC& dc, const Stroke& stroke, const SideTransform& side, UINT nFlags, bool bSelected)
{
    const CRect tab = side.Bounds();
    const int yOpen = tab.bottom - (bSelected ? 1 : 0) + (nFlags & stroke.end.nFlush ? 1 : 0);

    std::span corners(stroke.corners);
    if (nFlags & (stroke.end.nCut | stroke.end.nCovered))
        corners = corners.first(stroke.nCornersWithoutEnd);

    std::vector<CPoint> points;
    for (const Corner& corner : corners)
    {
        const CPoint point(PlaceAlong(corner, tab, nFlags), corner.nDepth == kOpen ? yOpen : tab.top + corner.nDepth);
        points.push_back(side.FromTop(point));
    }
    if (!points.empty())
        DrawLines(dc, stroke.nColor, points);
}

} // namespace

void PaintTabOutline(CDC& dc, const CRect& rect, int nSide, int nLook, UINT nFlags, bool bSelected)
{
    const SideTransform side(ToRectSide(nSide), rect);
    for (const Outline& outline : kOutlines)
    {
        if (outline.nSide != nSide || outline.bFlat != (nLook == TABLOOK_FLAT))
            continue;
        for (const Stroke& stroke : outline.strokes)
            PaintStroke(dc, stroke, side, nFlags, bSelected);
    }
}

void PaintTabCutOff(CDC& dc, const CRect& rect, int nSide, bool bAtEnd, bool bSelected)
{
    const SideTransform side(ToRectSide(nSide), rect);
    CRect shortOfPage = side.Bounds();
    shortOfPage.bottom -= bSelected ? 1 : 0;

    const LayoutAxis axis = side.Axis();
    const CRect tab = axis.Orient(side.FromTop(shortOfPage));
    for (int y = tab.top, nStep = 0; y < tab.bottom; y += kZigzagStep, ++nStep)
    {
        const int nOffset = kZigzagOffsets[nStep % std::size(kZigzagOffsets)];
        const int x = bAtEnd ? tab.right - 1 + nOffset : tab.left + 1 - nOffset;
        const int yEnd = std::min<int>(y + kZigzagStep, tab.bottom);
        DrawLine(dc, STOCK_PEN_BTNSHADOW, axis.Orient(CPoint(x, y)), axis.Orient(CPoint(x, yEnd)));
    }
}

void PaintTabGrip(CDC& dc, const CRect& rect, int nSide)
{
    const LayoutAxis axis = AxisOfTabs(nSide);
    const CRect grip = axis.Orient(rect);
    const auto paintLine = [&](int nOffset, int nStockPen) {
        const int x = grip.left + nOffset;
        if (x < grip.right)
            DrawLine(dc, nStockPen, axis.Orient(CPoint(x, grip.top)), axis.Orient(CPoint(x, grip.bottom)));
    };

    for (const int nRidge : {0, kGripRidgePitch})
    {
        paintLine(nRidge, STOCK_PEN_BTNHIGHLIGHT);
        paintLine(nRidge + 1, STOCK_PEN_BTNSHADOW);
    }
}

void PaintPageBorder(CDC& dc, const CRect& page, int nLook)
{
    const int l = page.left, t = page.top, r = page.right, b = page.bottom;
    if (nLook == TABLOOK_FLAT)
    {
        DrawLines(dc, COLOR_BTNHIGHLIGHT, {{l, b - 1}, {l, t}, {r - 1, t}});
        DrawLines(dc, COLOR_BTNSHADOW, {{l + 1, b - 1}, {r - 1, b - 1}, {r - 1, t - 1}});
        return;
    }
    DrawLines(dc, COLOR_3DLIGHT, {{l + 1, b - 3}, {l + 1, t + 1}, {r - 3, t + 1}});
    DrawLines(dc, COLOR_BTNHIGHLIGHT, {{l, b - 2}, {l, t}, {r - 2, t}});
    DrawLines(dc, COLOR_BTNSHADOW, {{l + 1, b - 2}, {r - 2, b - 2}, {r - 2, t}});
    DrawLines(dc, COLOR_BTNTEXT, {{l, b - 1}, {r - 1, b - 1}, {r - 1, t - 1}});
}
