#include <tvkctl/drawing/ButtonFrame.h>

#include "drawing/Fill.h"

#include <tvkctl/drawing/StockObjects.h>

namespace
{
constexpr int FrameRoom = 2;
constexpr UINT Sunken = FACE_PRESSED | FACE_CHECKED;

CRect Deflated(CRect rect, int nPixels)
{
    rect.DeflateRect(nPixels, nPixels);
    return rect;
}

void PaintBackground(CDC& dc, const CRect& rect, UINT nState)
{
    FillWithSysColor(dc, rect, COLOR_BTNFACE);
    if ((nState & (FACE_CHECKED | FACE_INDETERMINATE)) && !(nState & FACE_PRESSED))
    {
        const CRect interior = GetButtonInterior(rect);
        FillRect(dc.m_hDC, &interior, static_cast<HBRUSH>(TavikGetStockObject(STOCK_BRUSH_CHECKED)));
    }
}

void PaintThinFrame(CDC& dc, const CRect& rect, UINT nState)
{
    if (nState & Sunken)
        PaintEdge(dc, rect, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT);
    else if (!(nState & FACE_FLAT) || !(nState & FACE_COLD))
        PaintEdge(dc, rect, COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW);
}

void PaintThickFrame(CDC& dc, const CRect& rect, UINT nState)
{
    const bool bSunken = nState & Sunken;
    PaintEdge(dc, rect, bSunken ? COLOR_3DDKSHADOW : COLOR_BTNHIGHLIGHT,
              bSunken ? COLOR_BTNHIGHLIGHT : COLOR_3DDKSHADOW);
    PaintEdge(dc, Deflated(rect, 1), bSunken ? COLOR_BTNSHADOW : COLOR_3DLIGHT,
              bSunken ? COLOR_3DLIGHT : COLOR_BTNSHADOW);
}
} // namespace

void PaintEdge(CDC& dc, const CRect& rect, int nTopLeftColor, int nBottomRightColor)
{
    if (rect.IsRectEmpty())
        return;
    FillWithSysColor(dc, {rect.left, rect.top, rect.right - 1, rect.top + 1}, nTopLeftColor);
    FillWithSysColor(dc, {rect.left, rect.top, rect.left + 1, rect.bottom - 1}, nTopLeftColor);
    FillWithSysColor(dc, {rect.left, rect.bottom - 1, rect.right, rect.bottom}, nBottomRightColor);
    FillWithSysColor(dc, {rect.right - 1, rect.top, rect.right, rect.bottom}, nBottomRightColor);
}

CRect GetButtonInterior(const CRect& rect)
{
    return Deflated(rect, FrameRoom);
}

void PaintButtonFrame(CDC& dc, const CRect& rect, UINT nState)
{
    PaintBackground(dc, rect, nState);
    if (nState & (FACE_FLAT | FACE_DIM))
        PaintThinFrame(dc, rect, nState);
    else
        PaintThickFrame(dc, rect, nState);
    if (nState & FACE_FOCUS)
    {
        const CRect interior = GetButtonInterior(rect);
        DrawFocusRect(dc.m_hDC, &interior);
    }
}
