#include <tvkctl/drawing/Arrows.h>

#include "drawing/Fill.h"

#include <tvkctl/drawing/ButtonFrame.h>
#include <tvkfwk/geometry/Transposition.h>

#include <algorithm>

namespace
{
constexpr int SmallestDepth = 2;
constexpr int LargestDepth = 4;

/// The lines of an arrow that points down or up.
std::vector<CRect> UprightArrowLines(const CRect& rect, bool bPointsDown, bool bEndBar)
{
    const int nDepth = std::clamp(std::min((rect.Width() - 3) / 3, rect.Height() / 2), SmallestDepth, LargestDepth);
    const int nLength = nDepth + (bEndBar ? 1 : 0);
    const int xTip = rect.left + (rect.Width() - 1) / 2;
    const int yFirst = rect.top + (rect.Height() - nLength + 1) / 2;

    std::vector<CRect> lines;
    for (int i = 0; i < nLength; ++i)
    {
        const int nReach = i < nDepth ? nDepth - 1 - i : nDepth - 1;
        const int y = yFirst + (bPointsDown ? i : nLength - 1 - i);
        lines.emplace_back(xTip - nReach, y, xTip + nReach + 1, y + 1);
    }
    return lines;
}

void PaintArrow(CDC& dc, CRect rect, UINT nFlags, int nOffset, int nColor)
{
    rect.OffsetRect(nOffset, nOffset);
    const LayoutAxis axis(!(nFlags & (ARROW_LEFT | ARROW_RIGHT)));
    const bool bForwards = nFlags & (ARROW_DOWN | ARROW_RIGHT);
    for (const CRect& line : UprightArrowLines(axis.Orient(rect), bForwards, nFlags & ARROW_END_BAR))
        FillWithSysColor(dc, axis.Orient(line), nColor);
}

UINT FaceStateOf(UINT nFlags)
{
    UINT nState = nFlags & ARROW_PRESSED ? FACE_PRESSED : 0;
    if (nFlags & ARROW_FLAT)
        nState |= nFlags & ARROW_HOT ? FACE_FLAT : FACE_FLAT | FACE_COLD;
    if (nFlags & ARROW_DIM)
        nState |= FACE_DIM;
    return nState;
}
} // namespace

void BMBDrawPlainArrow(CDC& dc, const CRect& rect, UINT nFlags)
{
    const int nOffset = nFlags & ARROW_PRESSED ? 1 : 0;
    if (nFlags & ARROW_DISABLED)
        PaintArrow(dc, rect, nFlags, nOffset + 1, COLOR_BTNHIGHLIGHT);
    PaintArrow(dc, rect, nFlags, nOffset, nFlags & ARROW_DISABLED ? COLOR_BTNSHADOW : COLOR_BTNTEXT);
}

void BMBDrawArrowButton(CDC& dc, const CRect& rect, UINT nFlags)
{
    PaintButtonFrame(dc, rect, FaceStateOf(nFlags));
    BMBDrawPlainArrow(dc, rect, nFlags);
}
