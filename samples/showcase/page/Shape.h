#pragma once

#include <tvkfwk/geometry/Geometry.h>
#include <tvkfwk/strings/String.h>

class CDC;

enum class ShapeKind
{
    Box,
    RoundedBox,
    Ellipse,
    Diamond,
    Note
};

struct TextStyle
{
    CString strFace = "Tahoma";
    int nPoints = 10;
    bool bBold = false;
    bool bItalic = false;
    bool bUnderline = false;
    UINT nAlignment = DT_CENTER;
};

/// Something on a page. Its lengths are in pixels at actual size, 96 to the inch.
struct Shape
{
    static constexpr CSize kSmallest{16, 16};

    /// A shape in the colours that are usual for its kind.
    static Shape Make(ShapeKind kind, const CRect& bounds, const CString& strText = {});

    void Draw(CDC& dc) const;

    ShapeKind kind = ShapeKind::Box;
    CRect bounds;
    COLORREF fill = RGB(181, 217, 248);
    COLORREF outline = RGB(29, 78, 137);
    int nOutlineWidth = 1;
    CString strText;
    TextStyle style;
    bool bSelected = false;
};
