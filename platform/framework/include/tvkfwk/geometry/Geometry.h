#pragma once

#include <windows.h>

#include <utility>

class CSize : public SIZE
{
public:
    constexpr CSize() : SIZE{} {}
    constexpr CSize(int width, int height) : SIZE{width, height} {}
    constexpr CSize(SIZE size) : SIZE(size) {}
    constexpr CSize(POINT point) : SIZE{point.x, point.y} {}

    /// Unpacks two signed 16-bit values, as messages carry them.
    constexpr explicit CSize(LPARAM packed) : SIZE{static_cast<short>(packed), static_cast<short>(packed >> 16)} {}

    constexpr CSize operator+(SIZE size) const { return {cx + size.cx, cy + size.cy}; }
    constexpr CSize operator-(SIZE size) const { return {cx - size.cx, cy - size.cy}; }
    constexpr CSize operator-() const { return {-cx, -cy}; }
    constexpr CSize& operator+=(SIZE size) { return *this = *this + size; }
    constexpr CSize& operator-=(SIZE size) { return *this = *this - size; }
    friend constexpr bool operator==(const SIZE& a, const SIZE& b) { return a.cx == b.cx && a.cy == b.cy; }
};

class CPoint : public POINT
{
public:
    constexpr CPoint() : POINT{} {}
    constexpr CPoint(int initialX, int initialY) : POINT{initialX, initialY} {}
    constexpr CPoint(POINT point) : POINT(point) {}
    constexpr CPoint(SIZE size) : POINT{size.cx, size.cy} {}

    /// Unpacks two signed 16-bit values, as messages carry them.
    constexpr explicit CPoint(LPARAM packed) : CPoint(CSize(packed)) {}

    constexpr void Offset(int dx, int dy) { *this += CSize(dx, dy); }
    constexpr void Offset(POINT offset) { *this += offset; }
    constexpr void Offset(SIZE offset) { *this += offset; }

    constexpr CPoint operator+(SIZE size) const { return {x + size.cx, y + size.cy}; }
    constexpr CPoint operator-(SIZE size) const { return {x - size.cx, y - size.cy}; }
    constexpr CPoint operator+(POINT point) const { return {x + point.x, y + point.y}; }
    constexpr CSize operator-(POINT point) const { return {x - point.x, y - point.y}; }
    constexpr CPoint operator-() const { return {-x, -y}; }
    constexpr CPoint& operator+=(SIZE size) { return *this = *this + size; }
    constexpr CPoint& operator-=(SIZE size) { return *this = *this - size; }
    constexpr CPoint& operator+=(POINT point) { return *this = *this + point; }
    constexpr CPoint& operator-=(POINT point) { return *this = *this - point; }
    friend constexpr bool operator==(const POINT& a, const POINT& b) { return a.x == b.x && a.y == b.y; }
};

/// A rectangle that holds its left and top edges, but not its right and bottom ones.
class CRect : public RECT
{
public:
    constexpr CRect() : RECT{} {}
    constexpr CRect(int l, int t, int r, int b) : RECT{l, t, r, b} {}
    constexpr CRect(const RECT& rect) : RECT(rect) {}
    constexpr CRect(const RECT* pRect) : RECT(*pRect) {}
    constexpr CRect(POINT origin, SIZE size) : RECT{origin.x, origin.y, origin.x + size.cx, origin.y + size.cy} {}
    constexpr CRect(POINT topLeft, POINT bottomRight) : RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y} {}

    constexpr operator RECT*() { return this; }
    constexpr operator const RECT*() const { return this; }

    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr CSize Size() const { return {Width(), Height()}; }

    /// Copies of the corners: constant, so that an attempt to change the rectangle through one does not compile.
    constexpr const CPoint TopLeft() const { return {left, top}; }
    constexpr const CPoint BottomRight() const { return {right, bottom}; }
    constexpr CPoint CenterPoint() const { return {Middle(left, right), Middle(top, bottom)}; }

    constexpr bool IsRectEmpty() const { return right <= left || bottom <= top; }
    constexpr bool IsRectNull() const { return *this == CRect(); }
    constexpr bool EqualRect(const RECT* pRect) const { return *this == *pRect; }
    constexpr bool PtInRect(POINT pt) const { return pt.x >= left && pt.x < right && pt.y >= top && pt.y < bottom; }

    constexpr void SetRect(int l, int t, int r, int b) { *this = CRect(l, t, r, b); }
    constexpr void SetRect(POINT topLeft, POINT bottomRight) { *this = CRect(topLeft, bottomRight); }
    constexpr void SetRectEmpty() { *this = CRect(); }

    constexpr void InflateRect(int l, int t, int r, int b) { SetRect(left - l, top - t, right + r, bottom + b); }
    constexpr void InflateRect(int dx, int dy) { InflateRect(dx, dy, dx, dy); }
    constexpr void InflateRect(SIZE size) { InflateRect(size.cx, size.cy); }
    constexpr void InflateRect(const RECT* by) { InflateRect(by->left, by->top, by->right, by->bottom); }
    constexpr void DeflateRect(int l, int t, int r, int b) { InflateRect(-l, -t, -r, -b); }
    constexpr void DeflateRect(int dx, int dy) { InflateRect(-dx, -dy); }
    constexpr void DeflateRect(SIZE size) { DeflateRect(size.cx, size.cy); }
    constexpr void DeflateRect(const RECT* by) { DeflateRect(by->left, by->top, by->right, by->bottom); }

    constexpr void OffsetRect(int dx, int dy) { SetRect(left + dx, top + dy, right + dx, bottom + dy); }
    constexpr void OffsetRect(POINT offset) { OffsetRect(offset.x, offset.y); }
    constexpr void OffsetRect(SIZE offset) { OffsetRect(offset.cx, offset.cy); }
    constexpr void MoveToX(int x) { OffsetRect(x - left, 0); }
    constexpr void MoveToY(int y) { OffsetRect(0, y - top); }
    constexpr void MoveToXY(int x, int y) { OffsetRect(x - left, y - top); }
    constexpr void MoveToXY(POINT point) { MoveToXY(point.x, point.y); }

    /// Swaps edges so that neither the width nor the height is negative.
    constexpr void NormalizeRect()
    {
        if (left > right)
            std::swap(left, right);
        if (top > bottom)
            std::swap(top, bottom);
    }

    /// These make this rectangle the result, and tell whether it is not empty.
    BOOL IntersectRect(const RECT* a, const RECT* b) { return ::IntersectRect(this, a, b); }
    BOOL UnionRect(const RECT* a, const RECT* b) { return ::UnionRect(this, a, b); }
    BOOL SubtractRect(const RECT* a, const RECT* b) { return ::SubtractRect(this, a, b); }

    constexpr CRect operator+(POINT offset) const { return {TopLeft() + offset, BottomRight() + offset}; }
    constexpr CRect operator-(POINT offset) const { return *this + -CPoint(offset); }
    constexpr CRect operator+(SIZE offset) const { return *this + CPoint(offset); }
    constexpr CRect operator-(SIZE offset) const { return *this - CPoint(offset); }
    constexpr CRect& operator+=(POINT offset) { return *this = *this + offset; }
    constexpr CRect& operator-=(POINT offset) { return *this = *this - offset; }
    constexpr CRect& operator+=(SIZE offset) { return *this = *this + offset; }
    constexpr CRect& operator-=(SIZE offset) { return *this = *this - offset; }

    CRect& operator&=(const RECT& other)
    {
        IntersectRect(this, &other);
        return *this;
    }
    CRect& operator|=(const RECT& other)
    {
        UnionRect(this, &other);
        return *this;
    }
    CRect operator&(const RECT& other) const { return CRect(*this) &= other; }
    CRect operator|(const RECT& other) const { return CRect(*this) |= other; }

    friend constexpr bool operator==(const RECT& a, const RECT& b)
    {
        return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
    }

private:
    static constexpr int Middle(long long a, long long b) { return static_cast<int>((a + b) / 2); }
};
