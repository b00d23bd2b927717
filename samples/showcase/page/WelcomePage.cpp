#include "WelcomePage.h"

namespace
{
Shape Step(ShapeKind kind, const CRect& bounds, const char* pszText, COLORREF fill)
{
    Shape shape = Shape::Make(kind, bounds, pszText);
    shape.fill = fill;
    return shape;
}

Shape Title()
{
    Shape title =
        Step(ShapeKind::RoundedBox, {32, 32, 608, 96}, "An interface that its users can rearrange", RGB(43, 124, 211));
    title.style.nPoints = 16;
    title.style.bBold = true;
    return title;
}

Shape Selected(Shape shape)
{
    shape.bSelected = true;
    return shape;
}
} // namespace

std::vector<Shape> WelcomeShapes()
{
    return {
        Title(),
        Selected(Shape::Make(ShapeKind::Box, {32, 144, 208, 224}, "Dock and float")),
        Step(ShapeKind::Diamond, {240, 128, 400, 240}, "Customise", RGB(180, 229, 185)),
        Step(ShapeKind::Ellipse, {432, 144, 608, 224}, "Keep it all", RGB(220, 197, 244)),
        Shape::Make(ShapeKind::Note, {32, 272, 208, 400},
                    "Drag a toolbar by its gripper, or a panel by its caption, to any side of the window."),
        Shape::Make(ShapeKind::Note, {232, 272, 408, 400},
                    "Right-click a toolbar and choose Customize to change buttons, menus and shortcut keys."),
        Shape::Make(ShapeKind::Note, {432, 272, 608, 400},
                    "Close the program and start it again: everything is where you left it."),
    };
}
