#pragma once

#include "CommandIds.h"
#include "PageDocument.h"

#include <optional>
#include <tvkfwk/documents/View.h>

/// Shows a page, and lets the user draw, select, move and size its shapes.
class PageView : public CView
{
    DECLARE_DYNCREATE(PageView)

public:
    static constexpr int kActualSize = 100;
    static constexpr int kLeastZoom = 25;
    static constexpr int kMostZoom = 400;
    /// The spacing of the grid's lines, in pixels of the page.
    static constexpr int kFineGrid = 8;
    static constexpr int kCoarseGrid = 16;

    /// The view in the active window, or null.
    static PageView* Active();

    PageDocument& Page() const { return static_cast<PageDocument&>(*GetDocument()); }

    /// The command of the tool in use.
    UINT GetTool() const { return m_nTool; }
    /// In percent.
    int GetZoom() const { return m_nZoom; }
    void SetZoom(int nZoom);
    int GetGridStep() const { return m_nGridStep; }
    /// kFineGrid or kCoarseGrid: where the grid's lines are, and where shapes snap to.
    void SetGridStep(int nStep);
    /// Where on the page the pointer is, while it is over this view.
    std::optional<CPoint> PointerOnPage() const;

private:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    // Coordinates and scrolling
    CPoint PageOrigin() const;
    CPoint ToPage(CPoint clientPoint) const;
    CRect ToClient(const CRect& pageRect) const;
    CPoint Snapped(CPoint pagePoint) const;
    void UpdateScrollBars();
    void Scroll(int nBar, UINT nCode);

    // Painting
    void OnDraw(CDC* pDC) override;
    void DrawPaper(CDC& dc) const;
    void DrawShapes(CDC& dc) const;
    void DrawHandles(CDC& dc) const;
    std::array<CRect, 4> HandlesOf(const Shape& shape) const;

    // The mouse
    int HandleAt(CPoint clientPoint) const;
    bool TrackMouse(const std::function<void(CPoint pagePoint)>& onMove);
    void DragSelection(const std::function<void(Shape&, CPoint pagePoint)>& edit);
    void DrawNewShape(CPoint start);
    void MoveSelection(CPoint start, const CRect& grabbed);
    void SizeSelection(int nCorner);

    BOOL OnEraseBkgnd(CDC*) { return TRUE; }
    void OnSize(UINT nType, int cx, int cy);
    void OnHScroll(UINT nCode, UINT, CWnd*) { Scroll(SB_HORZ, nCode); }
    void OnVScroll(UINT nCode, UINT, CWnd*) { Scroll(SB_VERT, nCode); }
    BOOL OnMouseWheel(UINT nFlags, short nDelta, CPoint point);
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT nMessage);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnContextMenu(CWnd* pWnd, CPoint point);
    void OnTool(UINT nID) { m_nTool = nID; }
    void OnZoom(UINT nID) { SetZoom(ZoomAfter(nID)); }
    void OnGrid();
    void OnSnap() { m_bSnap = !m_bSnap; }
    void OnUpdateTool(CCmdUI* pCmdUI) { pCmdUI->SetRadio(pCmdUI->m_nID == m_nTool); }
    void OnUpdateZoom(CCmdUI* pCmdUI) { pCmdUI->Enable(ZoomAfter(pCmdUI->m_nID) != m_nZoom); }
    void OnUpdateGrid(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_bGrid); }
    void OnUpdateSnap(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_bSnap); }
    int ZoomAfter(UINT nID) const;
    DECLARE_MESSAGE_MAP()

    UINT m_nTool = ID_TOOL_SELECT;
    int m_nZoom = kActualSize;
    bool m_bGrid = true;
    int m_nGridStep = kCoarseGrid;
    bool m_bSnap = true;
    std::optional<Shape> m_newShape; ///< The shape that is being drawn.
};
