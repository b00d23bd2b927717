#include "rig/UiTest.h"

#include <tvkfwk/framework.h>

namespace
{
constexpr COLORREF red = RGB(255, 0, 0);
constexpr COLORREF blue = RGB(0, 0, 255);

Picture Drawn(const std::function<void(CDC&)>& draw)
{
    return Picture::OfDrawing(CSize(60, 60), [&](HDC hDC) { draw(*CDC::FromHandle(hDC)); });
}

CRect Painted(const Picture& picture)
{
    return picture.BoundsOfAllBut(GetSysColor(COLOR_BTNFACE));
}
} // namespace

TEST(Drawing, AnOffscreenSurfaceHasTheTargetsCoordinatesAndShowsOnlyAtTheEnd)
{
    const CRect area(10, 20, 30, 50);
    const Picture picture = Drawn([&](CDC& dc) {
        OffscreenSurface surface(dc, area);
        surface.DC().FillSolidRect(0, 0, 60, 60, red);
        surface.DC().SetPixel(11, 22, blue);
        EXPECT_NE(dc.GetPixel(15, 25), red);
    });
    EXPECT_EQ(Painted(picture), area);
    EXPECT_EQ(picture.At({11, 22}), blue);
}

TEST(Drawing, ADragOutlineLeavesNoTrace)
{
    const CRect first(5, 5, 30, 30);
    const CRect second(10, 6, 50, 40);
    CBrush solid(RGB(255, 255, 255));
    for (CBrush* pSecondBrush : {static_cast<CBrush*>(nullptr), &solid})
    {
        const auto move = [&](CDC& dc) {
            dc.DrawDragRect(first, CSize(3, 3), nullptr, CSize());
            dc.DrawDragRect(second, CSize(2, 2), first, CSize(3, 3), pSecondBrush);
        };
        const auto moveAndErase = [&](CDC& dc) {
            move(dc);
            dc.DrawDragRect(CRect(), CSize(), second, CSize(2, 2), nullptr, pSecondBrush);
        };
        EXPECT_EQ(Painted(Drawn(move)), second);
        EXPECT_TRUE(Painted(Drawn(moveAndErase)).IsRectEmpty());
    }
}

TEST(Drawing, OwnersDeleteTheirHandlesAndTemporaryWrappersDoNot)
{
    const UniqueMenu foreign(CreatePopupMenu());
    EXPECT_TRUE(LeakCheck::Around([&] {
        CPen pen(PS_SOLID, 1, red);
        pen.CreatePen(PS_SOLID, 1, blue);
        EXPECT_EQ(CPen::FromHandle(pen), &pen);

        CClientDC screen(nullptr);
        OffscreenSurface surface(screen, CRect(0, 0, 1, 1));
        const SelectedObject selected(surface.DC(), pen);

        EXPECT_EQ(CMenu::FromHandle(foreign.get())->Detach(), foreign.get());
        EXPECT_EQ(CMenu::FromHandle(foreign.get())->m_hMenu, foreign.get());
        HandleMap::DeleteTemporaries();
    }));
    EXPECT_TRUE(IsMenu(foreign.get()));
}

TEST(Transposition, AStripAlongTheTopBecomesOneAlongEachSide)
{
    const CRect bounds(10, 20, 110, 70);
    const std::pair<RectSide, CRect> strips[] = {{RectSide::top, {10, 20, 110, 25}},
                                                 {RectSide::bottom, {10, 65, 110, 70}},
                                                 {RectSide::left, {10, 20, 15, 70}},
                                                 {RectSide::right, {105, 20, 110, 70}}};
    for (const auto& [side, expected] : strips)
    {
        const SideTransform transform(side, bounds);
        CRect strip = transform.Bounds();
        strip.bottom = strip.top + 5;
        EXPECT_EQ(transform.FromTop(strip), expected);
        EXPECT_EQ(transform.ToTop(expected), strip);
        EXPECT_TRUE(expected.PtInRect(transform.FromTop(strip.TopLeft())));
    }
}
