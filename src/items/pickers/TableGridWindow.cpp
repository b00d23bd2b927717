// The grid window of a table button.

#include <tvkui/items/TableButton.h>

#include <tvkfwk/gdi/GdiObject.h>
#include <tvkfwk/gdi/OffscreenSurface.h>
#include <tvkfwk/gdi/SelectedObject.h>
#include <tvkfwk/windows/WindowMessages.h>
#include <tvkui/core/UiData.h>

#include <array>

BEGIN_MESSAGE_MAP(WColWnd, CWnd)
    ON_WM_PAINT()
    ON_WM_KEYDOWN()
END_MESSAGE_MAP()

namespace
{
constexpr int kTextLeft = 10;
constexpr int kTextTop = 4;
} // namespace

CRect WColWnd::GetGridArea() const
{
    CRect grid = GetClientRect();
    const int nHeader = m_owner.GetHeaderSize();
    if (m_owner.GetTopAligned())
        grid.bottom -= nHeader;
    else
        grid.top += nHeader;
    return grid;
}

void WColWnd::OnKeyDown(UINT, UINT, UINT)
{
    m_owner.ClearSettings();
}

void WColWnd::OnPaint()
{
    CPaintDC paint(this);
    CRect area;
    paint.GetClipBox(&area);
    OffscreenSurface surface(paint, area);
    PaintGrid(surface.DC(), GetGridArea());
}

void WColWnd::PaintGrid(CDC& dc, const CRect& grid)
{
    const CRect client = GetClientRect();
    const CSize cells = m_owner.CellsAt(m_ptLast);
    const int cxCell = m_owner.GetColSize();
    const int cyCell = m_owner.GetRowSize();

    dc.FillSolidRect(&client, ::GetSysColor(COLOR_BTNFACE));

    CBitmap tile;
    if (m_owner.GetDisplayBitmap() && tile.LoadBitmap(m_owner.GetDisplayBitmap()))
    {
        CDC source;
        source.CreateCompatibleDC(&dc);
        const SelectedObject selected(source, tile);
        for (int y = grid.top; y < grid.bottom; y += cyCell)
        {
            for (int x = grid.left; x < grid.right; x += cxCell)
                dc.BitBlt(x, y, cxCell, cyCell, &source, 0, 0, SRCCOPY);
        }
    }

    if (cells.cx > 0 && cells.cy > 0)
    {
        CRect selection = grid;
        if (m_owner.GetLeftAligned())
            selection.right = grid.left + cells.cx * cxCell;
        else
            selection.left = grid.right - cells.cx * cxCell;
        if (m_owner.GetTopAligned())
            selection.bottom = grid.top + cells.cy * cyCell;
        else
            selection.top = grid.bottom - cells.cy * cyCell;
        dc.InvertRect(&selection);
    }

    CString strText;
    m_owner.GetDisplayString(strText, m_owner.GetIsColumn() ? 0 : cells.cy, cells.cx);
    const SelectedObject font(dc, GetTvkUiData()->GetDialogFont());
    dc.SetBkMode(OPAQUE);
    dc.SetBkColor(::GetSysColor(COLOR_BTNFACE));
    dc.SetTextColor(::GetSysColor(COLOR_BTNTEXT));
    const int yHeader = m_owner.GetTopAligned() ? grid.bottom : client.top;
    dc.TextOut(client.left + kTextLeft, yHeader + kTextTop, strText);

    Draw3dBorder(&dc, grid);
}

void WColWnd::Draw3dBorder(CDC* pDC, CRect grid)
{
    CPen shadow(PS_SOLID, 1, ::GetSysColor(COLOR_BTNSHADOW));
    CPen text(PS_SOLID, 1, ::GetSysColor(COLOR_BTNTEXT));
    CPen face(PS_SOLID, 1, ::GetSysColor(COLOR_BTNFACE));
    CPen highlight(PS_SOLID, 1, ::GetSysColor(COLOR_BTNHIGHLIGHT));
    const SelectedObject brush(*pDC, static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH)));
    const SelectedObject pen(*pDC, static_cast<HPEN>(::GetStockObject(NULL_PEN)));

    const auto sunken = [&](int l, int t, int r, int b) {
        const std::array<std::pair<CPen*, std::array<POINT, 3>>, 4> lines{{
            {&shadow, {{{l, b - 2}, {l, t}, {r - 2, t}}}},
            {&text, {{{l + 1, b - 3}, {l + 1, t + 1}, {r - 3, t + 1}}}},
            {&face, {{{l + 1, b - 2}, {r - 3, b - 2}, {r - 3, t + 1}}}},
            {&highlight, {{{l, b - 1}, {r - 2, b - 1}, {r - 2, t - 1}}}},
        }};
        for (const auto& [pLinePen, points] : lines)
        {
            pDC->SelectObject(pLinePen);
            pDC->Polyline(points.data(), static_cast<int>(points.size()));
        }
    };

    const int cxCell = m_owner.GetColSize();
    const int cyCell = m_owner.GetRowSize();
    for (int c = grid.left; cxCell > 0 && c <= grid.right; c += cxCell)
        sunken(c, grid.top, c + cxCell, grid.bottom);
    if (!m_owner.GetIsColumn())
    {
        for (int t = grid.top; cyCell > 0 && t < grid.bottom; t += cyCell)
            sunken(grid.left, t, grid.right, t + cyCell);
    }
    sunken(grid.left, grid.top, grid.right, grid.bottom);

    pDC->SelectObject(&face);
    const std::array<POINT, 5> outline{{{grid.left - 1, grid.top - 1},
                                        {grid.right, grid.top - 1},
                                        {grid.right, grid.bottom + 1},
                                        {grid.left - 1, grid.bottom + 1},
                                        {grid.left - 1, grid.top - 1}}};
    pDC->Polyline(outline.data(), static_cast<int>(outline.size()));
}
