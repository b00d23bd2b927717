#include "rig/Targets.h"

#include <tvkfwk/bars/DockRows.h>

#include <gmock/gmock.h>

namespace
{

constexpr DockSlot BREAK{};

DockSlot BarAt(int x, int y, int nWidth, int nHeight = 30)
{
    return {DockSlot::Kind::Bar, CRect(CPoint(x, y), CSize(nWidth, nHeight))};
}

DockSlot HiddenAt(int x, int y)
{
    return {DockSlot::Kind::HiddenBar, CRect(x, y, x + 100, y + 30)};
}

TEST(DockRows, NeighboursAndRowsShareTheirBorders)
{
    const DockSlot slots[] = {BREAK,
                              BarAt(-50, 9, 100),
                              BarAt(0, 0, 50, 40),
                              BarAt(300, 0, 20),
                              BREAK,
                              HiddenAt(0, 0),
                              BREAK,
                              BarAt(10, 0, 60),
                              BREAK};
    const DockRowLayout layout = LayOutDockRows(slots, 500, RowOverflow::Fit);

    EXPECT_EQ(layout.rects[1], CRect(-2, -2, 98, 28));
    EXPECT_EQ(layout.rects[2], CRect(96, -2, 146, 38));
    EXPECT_EQ(layout.rects[3], CRect(300, -2, 320, 28));
    EXPECT_EQ(layout.rects[7], CRect(10, 36, 70, 66));
    EXPECT_EQ(layout.extent, CSize(318, 64));
}

TEST(DockRows, ABarPastTheEndIsPulledBackOrWrappedUnlessClipped)
{
    const DockSlot slots[] = {BREAK, BarAt(150, 0, 100), BarAt(400, 0, 80), BREAK};

    const DockRowLayout fitted = LayOutDockRows(slots, 200, RowOverflow::Fit);
    EXPECT_EQ(fitted.rects[1].TopLeft(), CPoint(102, -2));
    EXPECT_EQ(fitted.rects[2].TopLeft(), CPoint(-2, 26));
    EXPECT_THAT(fitted.rowStarts, testing::ElementsAre(2));

    const DockRowLayout clipped = LayOutDockRows(slots, 200, RowOverflow::Clip);
    EXPECT_EQ(clipped.rects[1].TopLeft(), CPoint(150, -2));
    EXPECT_EQ(clipped.rects[2].TopLeft(), CPoint(400, -2));
    EXPECT_THAT(clipped.rowStarts, testing::IsEmpty());
}

TEST(DockRows, ADropJoinsTheRowThatHoldsItsCentre)
{
    const DockSlot slots[] = {BREAK, HiddenAt(0, 26),    BREAK, BarAt(-2, -2, 100), BarAt(200, -2, 100),
                              BREAK, BarAt(-2, 26, 100), BREAK, HiddenAt(0, 54),    BREAK};
    const struct
    {
        const char* what;
        CRect drop;
        DockInsertion expected;
    } cases[] = {
        {"above the first row", {0, -30, 50, 0}, {3, true}},
        {"before its first bar", {-2, 0, 50, 30}, {3, false}},
        {"between its bars", {10, 0, 60, 30}, {4, false}},
        {"after its last bar, without end", {250, 0, INT_MAX, 30}, {5, false}},
        {"in the second row, where a hidden bar once was", {50, 20, 100, 50}, {7, false}},
        {"in the hidden last row", {50, 54, 100, 84}, {9, false}},
        {"below all", {0, 90, 50, INT_MAX}, {10, true}},
    };
    for (const auto& [what, drop, expected] : cases)
        EXPECT_EQ(FindDockInsertion(slots, drop), expected) << what;
}

} // namespace
