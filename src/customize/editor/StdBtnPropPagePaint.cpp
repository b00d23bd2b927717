// How the button editor shows the picture: the pixel grid, the three preview faces, and the scroll bars.

#include <tvkui/customize/StdBtnPropPage.h>

#include <tvkctl/drawing/ButtonFrame.h>
#include <tvkfwk/gdi/DC.h>
#include <tvkfwk/gdi/OffscreenSurface.h>
#include <tvkfwk/gdi/SelectedObject.h>

namespace
{

constexpr int kPreviewSide = 22;
constexpr int kPreviewStep = 32;
/// Up, disabled and checked.
constexpr UINT kPreviewStates[] = {FACE_FRAME | FACE_CENTER, FACE_FRAME | FACE_CENTER | FACE_DISABLED,
                                   FACE_FRAME | FACE_CENTER | FACE_CHECKED};

} // namespace

CRect WStdBtnPropPage::GetPixelRect(int x, int y) const
{
    const int nCell = m_rcGrid.Width() / USER_IMAGE_SIDE;
    const CPoint corner(m_rcGrid.left + x * nCell, m_rcGrid.top + y * nCell);
    // With the lines on either side.
    return {corner, CSize(nCell + 1, nCell + 1)};
}

void WStdBtnPropPage::InvalidateGrid()
{
    if (!m_hWnd)
        return;
    CRect rect = m_rcGrid;
    rect.InflateRect(0, 0, 1, 1);
    InvalidateRect(&rect, FALSE);
}

void WStdBtnPropPage::InvalidatePreview()
{
    if (m_hWnd)
        InvalidateRect(&m_rcPreview, FALSE);
}

void WStdBtnPropPage::UpdateScrollBars()
{
    for (auto [pBar, nPosition] : {std::pair{m_pHScroll, m_nViewX}, std::pair{m_pVScroll, m_nViewY}})
    {
        if (!pBar || !pBar->m_hWnd)
            continue;
        ::SetScrollPos(pBar->m_hWnd, SB_CTL, nPosition, TRUE);
        const UINT nArrows = nPosition <= 0          ? ESB_DISABLE_LTUP
                             : nPosition >= MAX_VIEW ? ESB_DISABLE_RTDN
                                                     : ESB_ENABLE_BOTH;
        ::EnableScrollBar(pBar->m_hWnd, SB_CTL, ESB_ENABLE_BOTH);
        if (nArrows != ESB_ENABLE_BOTH)
            ::EnableScrollBar(pBar->m_hWnd, SB_CTL, nArrows);
    }
}

void WStdBtnPropPage::OnPaint()
{
    CPaintDC dc(this);
    if (!m_pColorTable)
        return;
    CRect grid = m_rcGrid;
    grid.InflateRect(0, 0, 1, 1);
    {
        OffscreenSurface surface(dc, grid);
        PaintGrid(surface.DC());
    }
    OffscreenSurface surface(dc, m_rcPreview);
    PaintPreview(surface.DC());
}

void WStdBtnPropPage::PaintGrid(CDC& dc)
{
    for (int y = 0; y < USER_IMAGE_SIDE; ++y)
    {
        for (int x = 0; x < USER_IMAGE_SIDE; ++x)
        {
            const CRect cell = GetPixelRect(x, y);
            dc.FillSolidRect(&cell, m_pColorTable->GetColor(GetPixel(y * USER_IMAGE_SIDE + x)));
        }
    }
    const int nCell = m_rcGrid.Width() / USER_IMAGE_SIDE;
    const SelectedObject pen(dc, ::GetStockObject(BLACK_PEN));
    for (int i = 0; i <= USER_IMAGE_SIDE; ++i)
    {
        dc.MoveTo(m_rcGrid.left + i * nCell, m_rcGrid.top);
        dc.LineTo(m_rcGrid.left + i * nCell, m_rcGrid.bottom + 1);
        dc.MoveTo(m_rcGrid.left, m_rcGrid.top + i * nCell);
        dc.LineTo(m_rcGrid.right + 1, m_rcGrid.top + i * nCell);
    }
}

void WStdBtnPropPage::PaintPreview(CDC& dc)
{
    dc.FillSolidRect(&m_rcPreview, ::GetSysColor(COLOR_BTNFACE));
    if (!m_pBitmapInfo || !m_preview.SetImage(*m_pBitmapInfo, m_Image.data()))
        return;
    const CRect source(0, 0, USER_IMAGE_SIDE, USER_IMAGE_SIDE);
    CRect target(m_rcPreview.TopLeft(), CSize(kPreviewSide, kPreviewSide));
    for (UINT nState : kPreviewStates)
    {
        m_preview.Draw(dc, target, source, m_dwPreviewStyle | nState);
        target.OffsetRect(kPreviewStep, 0);
    }
}
