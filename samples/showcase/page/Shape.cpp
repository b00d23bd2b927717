/*
 * Draws a shape in page units, its body first and its label on top, leaving zoom and position to
 * the mapping mode of the caller's device context. The text colour is not stored but derived from
 * the fill. Each drawing function creates its own pen, brush or font and declares the object that
 * selects it afterwards, so that it is deselected before it is destroyed.
 */
#include "Shape.h"

#include <tvkfwk/gdi/DC.h>
#include <tvkfwk/gdi/SelectedObject.h>

namespace
{
constexpr CPoint kRoundCorner(24, 24);
constexpr int kNoteFold = 14;
constexpr int kTextMargin = 8;
constexpr int kPointsPerInch = 72;

void DrawDiamond(CDC& dc, const CRect& r)
{
    const CPoint centre = r.CenterPoint();
    const POINT corners[] = {{centre.x, r.top}, {r.right, centre.y}, {centre.x, r.bottom}, {r.left, centre.y}};
    dc.Polygon(corners, std::size(corners));
}

void DrawNote(CDC& dc, const CRect& r)
{
    const CPoint fold(r.right - kNoteFold, r.bottom - kNoteFold);
    // The outline leaves out the bottom right corner, cut off along the fold; the crease then
    // draws the two inner edges of the flap.
    const POINT paper[] = {r.TopLeft(), {r.right, r.top}, {r.right, fold.y}, {fold.x, r.bottom}, {r.left, r.bottom}};
    const POINT crease[] = {{r.right, fold.y}, fold, {fold.x, r.bottom}};
    dc.Polygon(paper, std::size(paper));
    dc.Polyline(crease, std::size(crease));
}

void DrawBody(CDC& dc, const Shape& shape)
{
    // PS_INSIDEFRAME keeps a thick outline within the bounds. Width 0 needs PS_NULL, as a pen of
    // width 0 would still draw a thin line.
    const CPen pen(shape.nOutlineWidth > 0 ? PS_INSIDEFRAME : PS_NULL, shape.nOutlineWidth, shape.outline);
    const CBrush brush(shape.fill);
    const SelectedObject selectedPen(dc, pen);
    const SelectedObject selectedBrush(dc, brush);
    switch (shape.kind)
    {
    case ShapeKind::Box:
        dc.Rectangle(shape.bounds);
        break;
    case ShapeKind::RoundedBox:
        dc.RoundRect(shape.bounds, kRoundCorner);
        break;
    case ShapeKind::Ellipse:
        dc.Ellipse(shape.bounds);
        break;
    case ShapeKind::Diamond:
        DrawDiamond(dc, shape.bounds);
        break;
    case ShapeKind::Note:
        DrawNote(dc, shape.bounds);
        break;
    }
}

LOGFONT FontOf(const TextStyle& style)
{
    // A negative height asks for the height of the characters without internal leading: 12 points
    // at 96 dots per inch give -16.
    LOGFONT font{.lfHeight = -MulDiv(style.nPoints, USER_DEFAULT_SCREEN_DPI, kPointsPerInch),
                 .lfWeight = style.bBold ? FW_BOLD : FW_NORMAL,
                 .lfItalic = style.bItalic,
                 .lfUnderline = style.bUnderline};
    lstrcpyn(font.lfFaceName, style.strFace, LF_FACESIZE);
    return font;
}

COLORREF TextColourOn(COLORREF fill)
{
    // The weights 3, 6 and 1 add up to 10, so the result stays within 0 to 255. The note's fill
    // (255, 241, 176) gives 238 and so dark text.
    const int nBrightness = (3 * GetRValue(fill) + 6 * GetGValue(fill) + GetBValue(fill)) / 10;
    return nBrightness < 128 ? RGB(255, 255, 255) : RGB(30, 34, 40);
}

void DrawLabel(CDC& dc, const Shape& shape)
{
    const LOGFONT description = FontOf(shape.style);
    CFont font;
    font.CreateFontIndirect(&description);
    const SelectedObject selectedFont(dc, font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(TextColourOn(shape.fill));

    const UINT nFormat = shape.style.nAlignment | DT_WORDBREAK | DT_NOPREFIX;
    CRect area = shape.bounds;
    area.DeflateRect(kTextMargin, kTextMargin);
    if (shape.kind != ShapeKind::Note)
    {
        CRect needed = area;
        // DT_CALCRECT only measures, and changes `needed`, not `area`. In an area 64 high, text 20
        // high starts 22 lower; text that is too tall starts at the top, thanks to the max.
        area.top += std::max(0, (area.Height() - dc.DrawText(shape.strText, needed, nFormat | DT_CALCRECT)) / 2);
    }
    dc.DrawText(shape.strText, area, nFormat);
}
} // namespace

Shape Shape::Make(ShapeKind kind, const CRect& bounds, const CString& strText)
{
    Shape shape{.kind = kind, .bounds = bounds, .strText = strText};
    if (kind == ShapeKind::Note)
    {
        shape.fill = RGB(255, 241, 176);
        shape.outline = RGB(154, 100, 16);
        shape.style.nAlignment = DT_LEFT;
    }
    return shape;
}

void Shape::Draw(CDC& dc) const
{
    DrawBody(dc, *this);
    DrawLabel(dc, *this);
}
