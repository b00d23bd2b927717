#include <tvkui/toolbar/ItemEditing.h>

#include <tvkfwk/gdi/DC.h>

#include <array>

namespace
{
constexpr int FOCUS_RECT_THICKNESS = 3;

using Beam = std::array<POINT, 8>;

Beam LyingBeam(int l, int t, int r, int b)
{
    return {{{l, t - 1}, {l, b}, {l + 2, b - 2}, {r - 2, b - 2}, {r, b}, {r, t - 2}, {r - 3, t + 2}, {l + 2, t + 2}}};
}

Beam UprightBeam(int l, int t, int r, int b)
{
    return {{{l, t}, {l + 2, t + 2}, {l + 2, b - 3}, {l - 1, b}, {r, b}, {r - 2, b - 3}, {r - 2, t + 2}, {r, t}}};
}
} // namespace

void DrawInsertionMark(CDC* pDC, int nLeft, int nTop, int nRight, int nBottom)
{
    const bool bLying = nBottom - nTop <= nRight - nLeft;
    const Beam beam = (bLying ? LyingBeam : UprightBeam)(nLeft, nTop, nRight, nBottom);
    pDC->Polygon(beam.data(), static_cast<int>(beam.size()));
}

void DrawThickFocusRect(CDC* pDC, CRect rect)
{
    for (int i = 0; i < FOCUS_RECT_THICKNESS && !rect.IsRectEmpty(); ++i)
    {
        pDC->DrawFocusRect(&rect);
        rect.DeflateRect(1, 1);
    }
}

WItemOutline::WItemOutline(const CRect& screenRect) : m_rect(screenRect)
{
    DrawThickFocusRect(&m_desktop.DC(), m_rect);
}

WItemOutline::~WItemOutline()
{
    DrawThickFocusRect(&m_desktop.DC(), m_rect);
}

void WItemOutline::MoveTo(const CRect& screenRect)
{
    if (screenRect == m_rect)
        return;
    DrawThickFocusRect(&m_desktop.DC(), m_rect);
    m_rect = screenRect;
    DrawThickFocusRect(&m_desktop.DC(), m_rect);
}
