#pragma once

#include <tvkfwk/geometry/Geometry.h>

/// The same figure with x and y exchanged.
constexpr CPoint Transposed(POINT point)
{
    return {point.y, point.x};
}

constexpr CSize Transposed(SIZE size)
{
    return {size.cy, size.cx};
}

constexpr CRect Transposed(const RECT& rect)
{
    return {rect.top, rect.left, rect.bottom, rect.right};
}

/// Lets an algorithm written for a horizontal row serve a vertical one: orient the input, work with x along the row
/// and y across it, and orient the result. Orienting is its own inverse.
class LayoutAxis
{
public:
    constexpr explicit LayoutAxis(bool bHorizontal) : m_bHorizontal(bHorizontal) {}

    constexpr bool IsHorizontal() const { return m_bHorizontal; }

    constexpr CPoint Orient(POINT point) const { return m_bHorizontal ? CPoint(point) : Transposed(point); }
    constexpr CSize Orient(SIZE size) const { return m_bHorizontal ? CSize(size) : Transposed(size); }
    constexpr CRect Orient(const RECT& rect) const { return m_bHorizontal ? CRect(rect) : Transposed(rect); }

    constexpr int Along(POINT point) const { return Orient(point).x; }
    constexpr int Across(POINT point) const { return Orient(point).y; }
    constexpr int Along(SIZE size) const { return Orient(size).cx; }
    constexpr int Across(SIZE size) const { return Orient(size).cy; }

private:
    bool m_bHorizontal;
};

enum class RectSide
{
    top,
    bottom,
    left,
    right
};

/// Lets an algorithm written for the top side of a rectangle serve all four. It maps `bounds` so that the given side
/// is the top: x runs along that side, rightwards or downwards, and y grows inwards. A point stands for its pixel.
class SideTransform
{
public:
    constexpr SideTransform(RectSide side, const RECT& bounds)
        : m_axis(side == RectSide::top || side == RectSide::bottom),
          m_bMirrored(side == RectSide::bottom || side == RectSide::right), m_bounds(m_axis.Orient(bounds))
    {
    }

    constexpr LayoutAxis Axis() const { return m_axis; }

    /// The bounds as the algorithm sees them.
    constexpr CRect Bounds() const { return m_bounds; }

    constexpr CPoint ToTop(POINT point) const { return Mirror(m_axis.Orient(point)); }
    constexpr CRect ToTop(const RECT& rect) const { return Mirror(m_axis.Orient(rect)); }
    constexpr CPoint FromTop(POINT point) const { return m_axis.Orient(Mirror(point)); }
    constexpr CRect FromTop(const RECT& rect) const { return m_axis.Orient(Mirror(rect)); }

private:
    constexpr int MirrorEdge(int y) const { return m_bounds.bottom - (y - m_bounds.top); }
    constexpr CPoint Mirror(POINT pt) const { return m_bMirrored ? CPoint(pt.x, MirrorEdge(pt.y) - 1) : CPoint(pt); }
    constexpr CRect Mirror(const RECT& rect) const
    {
        return m_bMirrored ? CRect(rect.left, MirrorEdge(rect.bottom), rect.right, MirrorEdge(rect.top)) : CRect(rect);
    }

    LayoutAxis m_axis;
    bool m_bMirrored;
    CRect m_bounds;
};
