#include "cellbar/CellBarGeometry.h"

#include <tvkui/cellbar/CellBarTypes.h>

#include <algorithm>

namespace
{

/// The buttons of a style at the start of the line, then those at its end from the end inwards.
struct ButtonOrder
{
    bool bBackAtStart;
    bool bForwardAtStart;
    bool bScroll;
};

ButtonOrder OrderOf(UINT nStyle)
{
    switch (nStyle)
    {
    case CBS_SCROLL_AT_START:
        return {true, true, true};
    case CBS_ALL_AT_END:
        return {false, false, true};
    case CBS_SCROLL_APART:
        return {true, false, true};
    default:
        return {false, false, false};
    }
}

bool HasButtons(UINT nStyle)
{
    return nStyle == CBS_POPUP_AT_END || nStyle == CBS_SCROLL_AT_START || nStyle == CBS_ALL_AT_END ||
           nStyle == CBS_SCROLL_APART;
}

class ButtonPlacer
{
public:
    ButtonPlacer(const CRect& line, int nCell) : m_cells(line), m_nCell(nCell) {}

    void AtStart(CRect& button)
    {
        if (!Fits())
            return Fail(button);
        button = CRect(m_cells.left, m_cells.top, m_cells.left + m_nCell, m_cells.bottom);
        m_cells.left = button.right;
    }

    void AtEnd(CRect& button)
    {
        if (!Fits())
            return Fail(button);
        const int nRight = m_cells.right - m_cells.Width() % m_nCell;
        button = CRect(nRight - m_nCell, m_cells.top, nRight, m_cells.bottom);
        m_cells.right = button.left;
    }

    const CRect& Cells() const { return m_cells; }

private:
    bool Fits() const { return m_cells.Width() >= m_nCell && !m_cells.IsRectEmpty(); }
    void Fail(CRect& button)
    {
        button.SetRectEmpty();
        m_cells.SetRectEmpty();
    }

    CRect m_cells;
    int m_nCell;
};

} // namespace

CellBarButtons PlaceCellBarButtons(const CRect& line, int nCell, UINT nStyle, bool bAllFit)
{
    CellBarButtons buttons{.cells = line};
    if (bAllFit || !HasButtons(nStyle) || nCell <= 0)
        return buttons;

    const ButtonOrder order = OrderOf(nStyle);
    ButtonPlacer placer(line, nCell);
    if (order.bBackAtStart)
        placer.AtStart(buttons.back);
    if (order.bForwardAtStart)
        placer.AtStart(buttons.forward);
    placer.AtEnd(buttons.popup);
    if (order.bScroll && !order.bForwardAtStart)
        placer.AtEnd(buttons.forward);
    if (order.bScroll && !order.bBackAtStart)
        placer.AtEnd(buttons.back);
    buttons.cells = placer.Cells();
    return buttons;
}

PopupLines FitPopupLines(int nExtent, int nCell, int nCells, int nScrollBar, int nLineLimit)
{
    nCell = std::max(1, nCell);
    const int nRoughPerLine = nExtent / nCell;
    const bool bScrollBar = static_cast<long long>(nRoughPerLine) * nLineLimit <= nCells;
    const int nPerLine = std::max(1, (nExtent - (bScrollBar ? nScrollBar : 0)) / nCell);
    const int nLines = std::min(nLineLimit, (std::max(1, nCells) - 1) / nPerLine + 1);
    return {nPerLine, nLines, bScrollBar};
}

CPoint RescaleFloatPosition(CPoint position, CSize saved, CSize now)
{
    if (saved.cx <= 0 || saved.cy <= 0 || now.cx <= 0 || now.cy <= 0)
        return position;
    // Done in 64 bits: a position and a width multiplied may not fit in an int.
    const auto rescale = [](int nValue, int nSaved, int nNow) {
        return nSaved == nNow ? nValue : static_cast<int>(static_cast<long long>(nNow) * nValue / nSaved);
    };
    return {rescale(position.x, saved.cx, now.cx), rescale(position.y, saved.cy, now.cy)};
}
