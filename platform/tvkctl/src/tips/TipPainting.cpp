#include <tvkctl/tips/TipPainting.h>

#include "drawing/Fill.h"

#include <tvkctl/drawing/ButtonFrame.h>
#include <tvkfwk/gdi/SelectedObject.h>

namespace
{
// Both include the border.
constexpr int HorzMargin = 4;
constexpr int VertMargin = 2;

constexpr UINT TextFormat = DT_LEFT | DT_NOPREFIX | DT_EXPANDTABS;
} // namespace

CSize GetTipRequiredSize(const char* pszText, HFONT hFont, int nWrapWidth)
{
    CClientDC screen(nullptr);
    const SelectedObject font(screen, hFont);
    CRect text(0, 0, std::max(nWrapWidth, 0), 0);
    DrawText(screen.m_hDC, pszText, -1, &text, TextFormat | DT_CALCRECT | (nWrapWidth > 0 ? DT_WORDBREAK : 0));
    text.InflateRect(HorzMargin, VertMargin);
    return text.Size();
}

void PaintTipWindow(CDC& dc, const CRect& rect, const char* pszText, HFONT hFont)
{
    FillWithSysColor(dc, rect, COLOR_INFOBK);
    PaintEdge(dc, rect, COLOR_INFOTEXT, COLOR_INFOTEXT);

    const SavedDC saved(dc);
    SelectObject(dc.m_hDC, hFont);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(GetSysColor(COLOR_INFOTEXT));
    CRect text = rect;
    text.DeflateRect(HorzMargin, VertMargin);
    DrawText(dc.m_hDC, pszText, -1, &text, TextFormat | DT_WORDBREAK);
}
