#include "controls/tabs/TabContent.h"

#include "controls/tabs/TabMetrics.h"

#include <algorithm>

namespace
{

/// The rows across the tab that something `nHeight` high takes in the middle of `line`.
CRect CentredIn(CRect line, int nHeight)
{
    line.top += (line.Height() - nHeight) / 2;
    line.bottom = line.top + nHeight;
    return line;
}

CRect Between(const CRect& rows, int xStart, int xEnd)
{
    return xStart < xEnd ? CRect(xStart, rows.top, xEnd, rows.bottom) : CRect();
}

/// Text may use all the room on the side of its descenders.
CRect TextRows(const CRect& line, const CRect& inside, int nTextHeight, int nSide)
{
    const int nInset = (line.Height() - nTextHeight) / 2;
    if (nSide == TABSIDE_RIGHT)
        return {0, inside.top, 0, line.bottom - nInset};
    return {0, line.top + nInset, 0, inside.bottom};
}

CPoint TextOrigin(const CRect& text, int nSide)
{
    return {nSide == TABSIDE_RIGHT ? text.right : text.left, nSide == TABSIDE_LEFT ? text.bottom : text.top};
}

} // namespace

TabContentLayout LayOutTabContent(const TabContent& content, const CRect& inside, int nSide)
{
    const LayoutAxis axis = AxisOfTabs(nSide);
    const CRect row = axis.Orient(inside);
    const CSize imageSize = axis.Orient(content.image);

    const bool bNearSide = nSide == TABSIDE_TOP || nSide == TABSIDE_LEFT;
    CRect line = row;
    line.top += content.padding.cy + (content.bRaised ? 1 : 0) + (bNearSide ? 1 : 0);
    line.bottom = line.top + std::max<int>(content.nTextHeight, imageSize.cy);

    const int xGrip = row.left + (content.nGripLength ? kTabGap : 0);
    const int xGripEnd = xGrip + content.nGripLength;
    const CRect grip = Between(line, xGrip, std::min<int>(xGripEnd, row.right));

    int xText = xGripEnd + content.padding.cx + kTabTextMargin;
    int xTextEnd = row.right - content.padding.cx - kTabTextMargin;
    CRect image;
    if (imageSize.cx > 0 && nSide == TABSIDE_LEFT)
    {
        const int xImageEnd = row.right - content.padding.cx - kTabGap;
        image = Between(CentredIn(line, imageSize.cy), std::max<int>(xImageEnd - imageSize.cx, xText), xImageEnd);
        xTextEnd = xImageEnd - imageSize.cx - kTabTextMargin;
    }
    else if (imageSize.cx > 0)
    {
        const int xImage = xGripEnd + content.padding.cx + kTabGap;
        image = Between(CentredIn(line, imageSize.cy), xImage, std::min(xImage + imageSize.cx, row.right));
        xText = xImage + imageSize.cx + kTabTextMargin;
    }

    const CRect text = axis.Orient(Between(TextRows(line, row, content.nTextHeight, nSide), xText, xTextEnd));
    return {axis.Orient(grip), axis.Orient(image), text, TextOrigin(text, nSide)};
}
