// What a dock bar draws: caption strips with their grips, titles and close buttons, the splitters, the buttons of a
// minimised bar and the bar's own minimise button. The geometry here serves the hit test too.

#include <tvkui/docking/DockBar.h>

#include <tvkui/core/UiData.h>
#include <tvkui/docking/DockObj.h>

#include <tvkctl/drawing/StateBitmap.h>
#include <tvkctl/drawing/StockObjects.h>
#include <tvkctl/environment/Environment.h>
#include <tvkfwk/gdi/OffscreenSurface.h>
#include <tvkfwk/gdi/SelectedObject.h>

namespace
{
constexpr int STRIP = 20;    ///< From the strip's outer edge to the object.
constexpr int STRIP_GAP = 2; ///< Between the strip and the object.
constexpr int BUTTON = 18;   ///< The close and minimise buttons are square.
constexpr int SPLITTER = 8;  ///< The band of a splitter that the mouse takes hold of.
// Offsets from the strip's outer edge. Each pair of a highlight and a shadow line forms one raised
// bar of the grip, so this list and the pens below must stay the same length.
constexpr int GRIP_LINES[] = {7, 8, 10, 11};
constexpr int GRIP_PENS[] = {STOCK_PEN_BTNHIGHLIGHT, STOCK_PEN_BTNSHADOW, STOCK_PEN_BTNHIGHLIGHT, STOCK_PEN_BTNSHADOW};
constexpr int TEXT_INSET = 2;
constexpr int MINIMIZED_TEXT_INSET = 4;
constexpr UINT FACE_HOT = FACE_FRAME | FACE_FLAT | FACE_CENTER;
// The hot face is the normal one without FACE_COLD.
constexpr UINT FACE_NORMAL = FACE_HOT | FACE_COLD;

/// The glyphs of the minimise button, by position: not minimised, minimised.
constexpr CRect MINIMIZE_GLYPHS[4][2] = {
    {GLYPH_UP, GLYPH_DOWN}, {GLYPH_DOWN, GLYPH_UP}, {GLYPH_LEFT, GLYPH_RIGHT}, {GLYPH_RIGHT, GLYPH_LEFT}};

// Created at the first use and shared by all bars.
WButtonsBitmap& Glyphs()
{
    static WButtonsBitmap glyphs;
    return glyphs;
}

// Without the library's UI data the system's GUI font stands in.
HFONT DialogFont()
{
    WTvkUiData* pData = GetTvkUiData();
    return pData ? pData->GetDialogFont() : static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
}

// If there is no rotated font the dialog font is used, so a title is then drawn level rather than
// not at all.
HFONT UpwardsFont()
{
    WTvkUiData* pData = GetTvkUiData();
    HFONT hFont = pData ? pData->GetBottomToTopFont() : nullptr;
    return hFont ? hFont : DialogFont();
}

HFONT DownwardsFont()
{
    WTvkUiData* pData = GetTvkUiData();
    HFONT hFont = pData ? pData->GetTopToBottomFont() : nullptr;
    return hFont ? hFont : DialogFont();
}

void DrawLine(CDC& dc, int nPen, CPoint from, CPoint to)
{
    const SelectedObject pen(dc, GetStockPen(nPen));
    dc.MoveTo(from);
    dc.LineTo(to);
}

// The clip rectangle is also filled with the button face, so whatever lies under it is wiped.
// Callers therefore keep it as tight as the text allows.
void DrawText(CDC& dc, HFONT hFont, CPoint origin, const CRect& clip, const CString& strText)
{
    const SelectedObject font(dc, hFont);
    dc.SetBkColor(::GetSysColor(COLOR_BTNFACE));
    dc.SetTextColor(::GetSysColor(COLOR_BTNTEXT));
    dc.ExtTextOut(origin.x, origin.y, ETO_OPAQUE | ETO_CLIPPED, &clip, strText);
}

CSize TextSize(CDC& dc, HFONT hFont, const CString& strText)
{
    const SelectedObject font(dc, hFont);
    return dc.GetTextExtent(strText);
}
} // namespace

// The strip lies outside the object, left of it in a horizontal bar and above it in a vertical
// one. With a close button, an object at (100, 50)-(300, 110) has the strip (80, 68)-(98, 110) in
// a horizontal bar and (100, 30)-(280, 48) in a vertical one. The index must be valid.
CRect WTavikDockBar::GetCaptionRect(int nIndex) const
{
    const CRect r = ObjClientRect((*GetDockObjArray(DOCKTYPE_WINDOWS))[nIndex]);
    const int nClose = (*GetDockObjArray(DOCKTYPE_WINDOWS))[nIndex]->IsCloseButtonShown() ? BUTTON : 0;
    if (IsHorizontal())
        return {r.left - STRIP, r.top + nClose, r.left - STRIP_GAP, r.bottom};
    return {r.left, r.top - STRIP, r.right - nClose - STRIP_GAP, r.top - STRIP_GAP};
}

// Takes the end of the strip that GetCaptionRect leaves free. For the same object that is (80,
// 50)-(98, 68) in a horizontal bar and (280, 30)-(298, 48) in a vertical one. An object without a
// close button yields an empty rectangle, which is neither hit nor drawn.
CRect WTavikDockBar::GetCloseButtonRect(int nIndex) const
{
    WTavikDockObj* pObj = (*GetDockObjArray(DOCKTYPE_WINDOWS))[nIndex];
    if (!pObj->IsCloseButtonShown())
        return {};
    const CRect r = ObjClientRect(pObj);
    if (IsHorizontal())
        return {r.left - STRIP, r.top, r.left - STRIP_GAP, r.top + BUTTON};
    return {r.right - STRIP, r.top - STRIP, r.right - STRIP_GAP, r.top - STRIP_GAP};
}

// Each object owns the splitter that follows it, so the last one has none and gets an empty
// rectangle; the orientation is then left unset.
CRect WTavikDockBar::GetSplitterRect(int nIndex, int* pnOrientation) const
{
    const WDockObjArray& array = *GetDockObjArray(DOCKTYPE_WINDOWS);
    if (nIndex + 1 >= static_cast<int>(array.size()))
        return {};
    const CRect r = ObjClientRect(array[nIndex]);
    const CRect client = GetClientRect();
    // If the next object lies in another line, the band crosses the whole bar. Otherwise it only
    // spans this object. A vertical bar swaps the two directions.
    const bool bNextLine = array[nIndex + 1]->GetDockLine() != array[nIndex]->GetDockLine();
    int nOrientation = 0;
    CRect band;
    if (IsHorizontal())
    {
        nOrientation = bNextLine ? SPLITTER_MOVES_ACROSS_Y : SPLITTER_MOVES_ACROSS_X;
        band = bNextLine ? CRect(client.left + 2, r.bottom, client.right - 2, r.bottom + SPLITTER)
                         : CRect(r.right, r.top - 1, r.right + SPLITTER, r.bottom + 1);
    }
    else
    {
        nOrientation = bNextLine ? SPLITTER_MOVES_ACROSS_X : SPLITTER_MOVES_ACROSS_Y;
        band = bNextLine ? CRect(r.right, client.top + 2, r.right + SPLITTER, client.bottom - 2)
                         : CRect(r.left - 1, r.bottom, r.right + 1, r.bottom + SPLITTER);
    }
    if (pnOrientation)
        *pnOrientation = nOrientation;
    return band;
}

// The button sits at the bottom left of a horizontal bar and at the top left of a vertical one. A
// horizontal bar with a client area of 400 by 60 has it at (2, 40)-(20, 58).
CRect WTavikDockBar::GetBarMinButtonRect() const
{
    const CRect client = GetClientRect();
    if (IsHorizontal())
        return {client.left + 2, client.bottom - 2 - BUTTON, client.left + 2 + BUTTON, client.bottom - 2};
    return {client.left + 2, client.top + 2, client.left + 2 + BUTTON, client.top + 2 + BUTTON};
}

void WTavikDockBar::DoPaint(CDC* pDC)
{
    // Declared before the surface, so that it is destroyed after it and the surface never outlives
    // its target.
    std::optional<CClientDC> ownDC;
    CDC* pTarget = pDC;
    if (IsFullWindowDragEnabled() && IsHorizontal())
        pTarget = &ownDC.emplace(this);

    CRect clip;
    pTarget->GetClipBox(&clip);
    OffscreenSurface surface(*pTarget, clip);
    CDC& dc = surface.DC();
    dc.SetBkColor(::GetSysColor(COLOR_BTNFACE));
    // The bar is redrawn without erasing, so the background of the clipped area is filled here
    // before anything else is drawn.
    dc.ExtTextOut(0, 0, ETO_OPAQUE, &clip, CString());
    CControlBar::DoPaint(&dc);
    DrawButtons(&dc);
}

// The bar's own button comes last, so that it lies on top of the first object's strip.
void WTavikDockBar::DrawButtons(CDC* pDC)
{
    const WDockObjArray* pArray = GetDockObjArray(DOCKTYPE_WINDOWS);
    for (int i = 0; pArray && i < static_cast<int>(pArray->size()); ++i)
    {
        if (m_bMinimized)
            DrawMinimizedObject(*pDC, i);
        else
        {
            DrawObjectStrip(*pDC, i);
            DrawSplitter(*pDC, i);
        }
    }
    if (pArray && !pArray->empty())
    {
        const bool bHot = m_nHoverCode == DOCKHIT_MINIMIZE;
        // m_pos picks the row, so the rows of the table have to follow the order of DockBarPos.
        const CRect& glyph = MINIMIZE_GLYPHS[m_pos][m_bMinimized ? 1 : 0];
        Glyphs().Draw(*pDC, GetBarMinButtonRect(), glyph, bHot ? FACE_HOT : FACE_NORMAL);
    }
}

// The order matters: the grip lines run the full length of the strip, and the title's filled
// background then covers the part it needs, leaving the grip visible beyond the text.
void WTavikDockBar::DrawObjectStrip(CDC& dc, int nIndex)
{
    WTavikDockObj* pObj = (*GetDockObjArray(DOCKTYPE_WINDOWS))[nIndex];
    const CRect strip = GetCaptionRect(nIndex);
    for (int i = 0; i < 4; ++i)
    {
        if (IsHorizontal())
            DrawLine(dc, GRIP_PENS[i], {strip.left + GRIP_LINES[i], strip.top},
                     {strip.left + GRIP_LINES[i], strip.bottom});
        else
            DrawLine(dc, GRIP_PENS[i], {strip.left, strip.top + GRIP_LINES[i]},
                     {strip.right, strip.top + GRIP_LINES[i]});
    }

    if (const CString strTitle = *pObj->GetObjTitle(); !strTitle.IsEmpty())
    {
        const HFONT hFont = IsHorizontal() ? UpwardsFont() : DialogFont();
        // The dialog font gives the size for the rotated text too: cx is the length of the run and
        // cy its thickness, whichever way it is drawn.
        const CSize text = TextSize(dc, DialogFont(), strTitle);
        CRect clip = strip;
        // The bar's minimise button takes the corner of the first strip; the title starts beyond it.
        if (const CRect button = GetBarMinButtonRect(); CRect().IntersectRect(button, strip))
        {
            if (IsHorizontal())
                clip.bottom = std::min<LONG>(clip.bottom, button.top);
            else
                clip.left = std::max<LONG>(clip.left, button.right);
        }
        const CRect room = clip;
        if (IsHorizontal())
        {
            // The title runs upwards from the bottom. In a strip from 20 to 110, a text of length
            // 60 starts at 108 and clears the grip from 48 on; a longer text is cut off at the
            // strip's top.
            clip.top = std::max<LONG>(room.top, room.bottom - TEXT_INSET - text.cx);
            DrawText(dc, hFont, {strip.left + (strip.Width() - text.cy) / 2, room.bottom - TEXT_INSET}, clip, strTitle);
        }
        else
        {
            clip.right = std::min<LONG>(room.right, room.left + TEXT_INSET + text.cx + 2);
            DrawText(dc, hFont, {room.left + TEXT_INSET, strip.top + (strip.Height() - text.cy) / 2}, clip, strTitle);
        }
    }

    if (const CRect close = GetCloseButtonRect(nIndex); !close.IsRectEmpty())
    {
        // The index is compared as well, since the hover code alone would light up the close
        // buttons of all objects.
        const bool bHot = m_nHoverCode == DOCKHIT_CLOSE && m_nHitIndex == nIndex;
        Glyphs().Draw(dc, close, GLYPH_CLOSE, bHot ? FACE_HOT : FACE_NORMAL);
    }
}

// Draws the two lines inside the band that GetSplitterRect reports for the same object. Its ends
// are worked out again here and must be kept in step with that method.
void WTavikDockBar::DrawSplitter(CDC& dc, int nIndex)
{
    const WDockObjArray& array = *GetDockObjArray(DOCKTYPE_WINDOWS);
    if (nIndex + 1 >= static_cast<int>(array.size()))
        return;
    const CRect r = ObjClientRect(array[nIndex]);
    const CRect client = GetClientRect();
    const bool bNextLine = array[nIndex + 1]->GetDockLine() != array[nIndex]->GetDockLine();
    const bool bHot = m_nHoverCode == DOCKHIT_SPLITTER && m_nHitIndex == nIndex;
    // Offsets of the shadow and the highlight line. A hot splitter has its shadow at 5 and its
    // highlight at 3, against 3 and 4 normally, which reverses their order. They all stay within
    // the band, so invalidating the hit rectangle repaints them.
    const int offsets[2] = {bHot ? 5 : 3, bHot ? 3 : 4};
    const int pens[2] = {STOCK_PEN_BTNSHADOW, STOCK_PEN_BTNHIGHLIGHT};
    // A splitter between lines crosses the bar; one inside a line spans the object, a pixel more at each end.
    const bool bAcrossX = IsHorizontal() ? bNextLine : !bNextLine;
    for (int i = 0; i < 2; ++i)
    {
        if (bAcrossX)
        {
            const int y = r.bottom + offsets[i];
            const int x0 = bNextLine ? client.left + 2 : r.left - 1;
            const int x1 = bNextLine ? client.right - 2 : r.right + 1;
            DrawLine(dc, pens[i], {x0, y}, {x1, y});
        }
        else
        {
            const int x = r.right + offsets[i];
            const int y0 = bNextLine ? client.top + 2 : r.top - 1;
            const int y1 = bNextLine ? client.bottom - 2 : r.bottom + 1;
            DrawLine(dc, pens[i], {x, y0}, {x, y1});
        }
    }
}

// The object may draw its button itself, and a non-zero answer ends the work here. Otherwise it
// gets a frame and its title, turned to suit the side the bar is on.
void WTavikDockBar::DrawMinimizedObject(CDC& dc, int nIndex)
{
    WTavikDockObj* pObj = (*GetDockObjArray(DOCKTYPE_WINDOWS))[nIndex];
    CRect rect = ObjClientRect(pObj);
    if (pObj->DrawMinimizedButton(&dc, m_pos, &rect))
        return;

    // The frame and the clipping use this copy, while the text origins below are measured from the
    // full rectangle.
    CRect inside = rect;
    WStateBitmap::DrawButtonFrame(dc, inside, FACE_HOT);
    const CString strTitle = *pObj->GetObjTitle();
    const CSize text = TextSize(dc, DialogFont(), strTitle);
    switch (m_pos)
    {
    case DOCKBAR_LEFT:
    {
        // Upward text is placed by its lower end. In a button from 10 to 110 a title of length 60
        // starts at 74 and ends at 14, near the top. One of length 120 starts at 106 instead, so
        // its beginning stays readable and its end is clipped.
        const int y =
            text.cx < rect.Height() ? rect.top + text.cx + MINIMIZED_TEXT_INSET : rect.bottom - MINIMIZED_TEXT_INSET;
        DrawText(dc, UpwardsFont(), {rect.left + MINIMIZED_TEXT_INSET, y}, inside, strTitle);
        break;
    }
    case DOCKBAR_RIGHT:
        // Downward text extends to the left of its origin, hence the start at the right edge.
        DrawText(dc, DownwardsFont(), {rect.right - MINIMIZED_TEXT_INSET, rect.top + MINIMIZED_TEXT_INSET}, inside,
                 strTitle);
        break;
    default:
        DrawText(dc, DialogFont(), {rect.left + MINIMIZED_TEXT_INSET, rect.top + MINIMIZED_TEXT_INSET}, inside,
                 strTitle);
        break;
    }
}
