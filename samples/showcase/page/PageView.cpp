/*
 * Paints a page and converts between page units and client pixels. The zoom and the scroll
 * positions determine PageOrigin, on which ToPage, ToClient and the painting rely, so that what is
 * drawn and what the mouse hits agree. A change of zoom or window size goes through
 * UpdateScrollBars, which sets the ranges anew and repaints. Painting runs from back to front:
 * desk and paper, then the shapes under a scaled mapping mode, then the handles in plain client
 * pixels.
 */
#include "PageView.h"

#include <tvkfwk/application/WinApp.h>
#include <tvkfwk/frames/FrameWnd.h>
#include <tvkfwk/gdi/OffscreenSurface.h>
#include <tvkfwk/gdi/SelectedObject.h>

IMPLEMENT_DYNCREATE(PageView, CView)

namespace
{
constexpr int kPageMargin = 20;
constexpr int kScrollLine = 32;
constexpr int kZoomStep = 25;
constexpr int kHandleRadius = 3;
constexpr CSize kShadowOffset(3, 3);
constexpr COLORREF kDeskColour = RGB(205, 210, 218);
constexpr COLORREF kShadowColour = RGB(170, 176, 186);
constexpr COLORREF kPaperColour = RGB(255, 255, 255);
constexpr COLORREF kGridColour = RGB(234, 238, 244);
constexpr COLORREF kHandleColour = RGB(29, 78, 137);

CSize ZoomedPageSize(int nZoom)
{
    return {MulDiv(PageDocument::kPageSize.cx, nZoom, PageView::kActualSize),
            MulDiv(PageDocument::kPageSize.cy, nZoom, PageView::kActualSize)};
}
} // namespace

BEGIN_MESSAGE_MAP(PageView, CView)
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_WM_MOUSEWHEEL()
    ON_WM_SETCURSOR()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_RBUTTONDOWN()
    ON_WM_CONTEXTMENU()
    ON_COMMAND_RANGE(ID_TOOL_SELECT, ID_TOOL_NOTE, &PageView::OnTool)
    ON_COMMAND_RANGE(ID_VIEW_ZOOM_IN, ID_VIEW_ACTUAL_SIZE, &PageView::OnZoom)
    ON_COMMAND(ID_VIEW_GRID, &PageView::OnGrid)
    ON_COMMAND(ID_VIEW_SNAP, &PageView::OnSnap)
    ON_UPDATE_COMMAND_UI_RANGE(ID_TOOL_SELECT, ID_TOOL_NOTE, &PageView::OnUpdateTool)
    ON_UPDATE_COMMAND_UI_RANGE(ID_VIEW_ZOOM_IN, ID_VIEW_ACTUAL_SIZE, &PageView::OnUpdateZoom)
    ON_UPDATE_COMMAND_UI(ID_VIEW_GRID, &PageView::OnUpdateGrid)
    ON_UPDATE_COMMAND_UI(ID_VIEW_SNAP, &PageView::OnUpdateSnap)
END_MESSAGE_MAP()

PageView* PageView::Active()
{
    auto* pFrame = DYNAMIC_DOWNCAST(CFrameWnd, AfxGetApp()->m_pMainWnd);
    return pFrame ? DYNAMIC_DOWNCAST(PageView, pFrame->GetActiveFrame()->GetActiveView()) : nullptr;
}

BOOL PageView::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style |= WS_HSCROLL | WS_VSCROLL;
    return CView::PreCreateWindow(cs);
}

void PageView::SetZoom(int nZoom)
{
    m_nZoom = std::clamp(nZoom, kLeastZoom, kMostZoom);
    UpdateScrollBars();
}

// OnUpdateZoom uses this as well, to disable a command that would change nothing: at 400 percent,
// zooming in gives 425, which is clamped back to 400.
int PageView::ZoomAfter(UINT nID) const
{
    if (nID == ID_VIEW_ACTUAL_SIZE)
        return kActualSize;
    return std::clamp(m_nZoom + (nID == ID_VIEW_ZOOM_IN ? kZoomStep : -kZoomStep), kLeastZoom, kMostZoom);
}

void PageView::SetGridStep(int nStep)
{
    // Any value other than kFineGrid becomes kCoarseGrid. Snapping uses the step even while the
    // grid is hidden, so only the repaint depends on m_bGrid.
    m_nGridStep = nStep == kFineGrid ? kFineGrid : kCoarseGrid;
    if (m_bGrid)
        Invalidate();
}

void PageView::OnGrid()
{
    m_bGrid = !m_bGrid;
    Invalidate();
}

/// A page that fits is centred; a larger one is scrolled.
CPoint PageView::PageOrigin() const
{
    // At 100 percent a client area 1000 wide leaves 360 spare, so the page starts at 180. At 500
    // wide the spare is -140, the margin of 20 wins, and the scroll position is taken off it.
    const CSize spare = GetClientRect().Size() - ZoomedPageSize(m_nZoom);
    return {std::max<int>(spare.cx / 2, kPageMargin) - GetScrollPos(SB_HORZ),
            std::max<int>(spare.cy / 2, kPageMargin) - GetScrollPos(SB_VERT)};
}

CPoint PageView::ToPage(CPoint clientPoint) const
{
    const CSize offset = clientPoint - PageOrigin();
    return {MulDiv(offset.cx, kActualSize, m_nZoom), MulDiv(offset.cy, kActualSize, m_nZoom)};
}

CRect PageView::ToClient(const CRect& pageRect) const
{
    const auto zoomed = [&](int nLength) { return MulDiv(nLength, m_nZoom, kActualSize); };
    return CRect(zoomed(pageRect.left), zoomed(pageRect.top), zoomed(pageRect.right), zoomed(pageRect.bottom)) +
           PageOrigin();
}

CPoint PageView::Snapped(CPoint pagePoint) const
{
    const int nStep = m_bSnap ? m_nGridStep : 1;
    // MulDiv rounds to the nearest whole number, so points snap to the nearest line, not the one
    // before: with a step of 16, 23 becomes 16 and 24 becomes 32. A step of 1 leaves the point as
    // it is.
    return {MulDiv(pagePoint.x, 1, nStep) * nStep, MulDiv(pagePoint.y, 1, nStep) * nStep};
}

void PageView::UpdateScrollBars()
{
    const auto setRange = [&](int nBar, int nPageLength, int nVisible) {
        SCROLLINFO info{.cbSize = sizeof info,
                        .fMask = SIF_RANGE | SIF_PAGE,
                        .nMax = nPageLength + 2 * kPageMargin - 1,
                        .nPage = static_cast<UINT>(nVisible)};
        SetScrollInfo(nBar, &info);
    };
    setRange(SB_HORZ, ZoomedPageSize(m_nZoom).cx, GetClientRect().Width());
    setRange(SB_VERT, ZoomedPageSize(m_nZoom).cy, GetClientRect().Height());
    Invalidate();
}

void PageView::Scroll(int nBar, UINT nCode)
{
    SCROLLINFO info{};
    GetScrollInfo(nBar, &info);
    if (nCode == SB_LINEUP || nCode == SB_LINEDOWN)
        info.nPos += nCode == SB_LINEUP ? -kScrollLine : kScrollLine;
    else if (nCode == SB_PAGEUP || nCode == SB_PAGEDOWN)
        info.nPos += static_cast<int>(info.nPage) * (nCode == SB_PAGEUP ? -1 : 1);
    else if (nCode == SB_THUMBTRACK)
        info.nPos = info.nTrackPos;
    // Windows clamps the position to the range, so the sums above may overshoot. Codes not handled
    // there keep the position.
    SetScrollPos(nBar, info.nPos);
    Invalidate();
}

void PageView::OnSize(UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    UpdateScrollBars();
}

BOOL PageView::OnMouseWheel(UINT nFlags, short nDelta, CPoint)
{
    if (nFlags & MK_CONTROL)
        OnZoom(nDelta > 0 ? ID_VIEW_ZOOM_IN : ID_VIEW_ZOOM_OUT);
    else
        Scroll(SB_VERT, nDelta > 0 ? SB_LINEUP : SB_LINEDOWN);
    return TRUE;
}

void PageView::OnDraw(CDC* pDC)
{
    // OnEraseBkgnd erases nothing, so the drawing must cover the whole background itself;
    // DrawPaper's desk fill does that and has to come first.
    OffscreenSurface surface(*pDC, ClipBox(*pDC));
    DrawPaper(surface.DC());
    DrawShapes(surface.DC());
    DrawHandles(surface.DC());
}

void PageView::DrawPaper(CDC& dc) const
{
    const CRect paper(PageOrigin(), ZoomedPageSize(m_nZoom));
    dc.FillSolidRect(GetClientRect(), kDeskColour);
    dc.FillSolidRect(paper + kShadowOffset, kShadowColour);
    dc.FillSolidRect(paper, kPaperColour);
    if (!m_bGrid)
        return;

    // Starts one step in and stops before the far edge, so no line lies on the paper's border.
    // Positions are zoomed but the thickness is not: lines stay one pixel wide at any zoom.
    for (int x = m_nGridStep; x < PageDocument::kPageSize.cx; x += m_nGridStep)
        dc.FillSolidRect(paper.left + MulDiv(x, m_nZoom, kActualSize), paper.top, 1, paper.Height(), kGridColour);
    for (int y = m_nGridStep; y < PageDocument::kPageSize.cy; y += m_nGridStep)
        dc.FillSolidRect(paper.left, paper.top + MulDiv(y, m_nZoom, kActualSize), paper.Width(), 1, kGridColour);
}

void PageView::DrawShapes(CDC& dc) const
{
    // Restores the mapping on return; DrawHandles depends on that, since it draws in client
    // pixels.
    const SavedDC unzoomed(dc);
    // The surface may have origins of its own, so the page's place is worked out from them before
    // the calls below replace them.
    const CPoint origin = dc.GetViewportOrg() + (PageOrigin() - dc.GetWindowOrg());
    // The extents take effect only in a mode that lets them be set, so this must precede them. At
    // a zoom of 150, 100 page units then cover 150 pixels, and text and outlines scale along.
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowOrg(0, 0);
    dc.SetViewportOrg(origin);
    SetWindowExtEx(dc, kActualSize, kActualSize, nullptr);
    SetViewportExtEx(dc, m_nZoom, m_nZoom, nullptr);

    for (const Shape& shape : Page().GetShapes())
        shape.Draw(dc);
    // Drawn last because Add will put the finished shape in front of the others.
    if (m_newShape)
        m_newShape->Draw(dc);
}

void PageView::DrawHandles(CDC& dc) const
{
    for (const Shape& shape : Page().GetShapes())
    {
        if (!shape.bSelected)
            continue;
        for (const CRect& handle : HandlesOf(shape))
        {
            dc.FillSolidRect(handle, kPaperColour);
            dc.Draw3dRect(handle, kHandleColour, kHandleColour);
        }
    }
}

/// Clockwise from the top left corner.
std::array<CRect, 4> PageView::HandlesOf(const Shape& shape) const
{
    // The extra 1 makes up for the exclusive right and bottom edges: a radius of 3 gives a square
    // of 7 by 7 centred on the pixel.
    const auto at = [](int x, int y) {
        return CRect(x - kHandleRadius, y - kHandleRadius, x + kHandleRadius + 1, y + kHandleRadius + 1);
    };
    const CRect r = ToClient(shape.bounds);
    // The index is the corner number that OppositeCorner and OnSetCursor rely on, so the order
    // must not change. The -1 puts the handle on the last pixel inside the bounds.
    return {at(r.left, r.top), at(r.right - 1, r.top), at(r.right - 1, r.bottom - 1), at(r.left, r.bottom - 1)};
}
