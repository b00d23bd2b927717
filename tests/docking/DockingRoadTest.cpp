#include "DockingTest.h"

namespace
{

class DockingRoad : public DockingTest
{
protected:
    void SetUp() override
    {
        Launch();
        CreateThree();
    }
};

TEST_F(DockingRoad, PanelsAreCreatedWhereTheHostAsks)
{
    EXPECT_EQ(Top(NOTES).GetDockPos(), DOCKBAR_LEFT);
    EXPECT_EQ(Top(SHAPES).GetDockPos(), DOCKBAR_BOTTOM);
    EXPECT_NE(&Top(SHAPES), &Obj(SHAPES)) << "a page stands in a sheet";
    EXPECT_NE(&Top(SHAPES), &Top(LAYERS));
    EXPECT_TRUE(Wnd(NOTES).IsWindowVisible());
    EXPECT_TRUE(Top(SHAPES).GetObjWnd()->IsWindowVisible());
    EXPECT_TRUE(Wnd(SHAPES).IsWindowVisible());
    Picture::OfScreen(WindowRect(frame)).Save("Z:\\tmp\\dock_road.bmp");
}

} // namespace
