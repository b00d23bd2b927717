#include "docking/DockLines.h"

#include <algorithm>

namespace docklines
{
Tiling Tile(const std::vector<Object>& objects, int nBarLength, bool bMinimized)
{
    Tiling tiling;
    if (objects.empty())
        return tiling;

    const int nLines = std::ranges::max(objects, {}, &Object::nLine).nLine + 1;
    std::vector<int> lineThickness(nLines, MIN_LINE);
    if (!bMinimized)
    {
        for (const Object& object : objects)
            lineThickness[object.nLine] = std::max(lineThickness[object.nLine], object.nThickness);
    }

    tiling.rects.reserve(objects.size());
    int nAlong = MARGIN;
    int nAcross = MARGIN;
    int nLineMax = 0;
    int nCurrentLine = -1;
    const int nCount = static_cast<int>(objects.size());
    for (int i = 0; i < nCount; ++i)
    {
        const Object& object = objects[i];
        if (object.nLine > nCurrentLine)
        {
            nAlong = CAPTION;
            nAcross += nLineMax + MARGIN;
            nLineMax = 0;
            ++nCurrentLine;
        }
        const bool bEndsLine = i == nCount - 1 || objects[i + 1].nLine != object.nLine;
        const int nLength = bEndsLine ? nBarLength - nAlong - MARGIN : object.nLength;
        const int nThickness = lineThickness[object.nLine];
        tiling.rects.emplace_back(CPoint(nAlong, nAcross), CSize(nLength, nThickness));
        nLineMax = std::max(nLineMax, nThickness);

        if (i == nCount - 1)
            break;
        if (bEndsLine)
            nAcross += LINE_GAP;
        else
            nAlong += nLength + OBJECT_GAP;
    }
    tiling.nThickness = nAcross + nLineMax + MARGIN;
    return tiling;
}
} // namespace docklines
