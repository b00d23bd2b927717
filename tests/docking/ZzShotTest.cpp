/*
 * Saves two pictures of the screen for viewing, one with the layers floating and one after the
 * bottom and left bars are minimised as well; it compares nothing with them.
 */
#include "DockingTest.h"

namespace
{
class Shot : public DockingTest
{
};

TEST_F(Shot, Take)
{
    Launch();
    CreateThree();
    Create(RUNTIME_CLASS(NotesDialog), DOCKBAR_TOP, 9);
    user.Press(TabOf(LAYERS)).MoveTo(CentreOf(ClientOnScreen(frame))).Release();
    Picture::OfScreen(CRect(0, 0, 1000, 800)).Save("Z:\\tmp\\dock_1.bmp");
    user.Click(ClientOnScreen(BarAt(DOCKBAR_BOTTOM), BarAt(DOCKBAR_BOTTOM).GetBarMinButtonRect()).CenterPoint());
    user.Click(ClientOnScreen(BarAt(DOCKBAR_LEFT), BarAt(DOCKBAR_LEFT).GetBarMinButtonRect()).CenterPoint());
    Picture::OfScreen(CRect(0, 0, 1000, 800)).Save("Z:\\tmp\\dock_2.bmp");
}
} // namespace
