/*
 * Turns presses of the mouse into selecting, drawing, moving and sizing. OnLButtonDown picks the
 * action, and the action then runs TrackMouse, which does not return until the button is released
 * or the user cancels. Moves and sizings go through the page's BeginDrag, Drag and EndDrag, so
 * each movement edits the shapes as they were at the press. A new shape stays in the view as a
 * preview and joins the page only when it is kept.
 */
#include "PageView.h"

#include "menus/Menus.h"

#include <tvkfwk/application/WinThread.h>
#include <tvkfwk/windows/MouseLoop.h>

namespace
{
/// What a click with a drawing tool makes.
constexpr CSize kUsualShapeSize(128, 80);
constexpr int kLeastDrag = 3;

// The corners may come in any order. A rectangle below the smallest size keeps its top left corner
// and grows to the right and down.
CRect Spanning(CPoint fixed, CPoint moving)
{
    CRect rect(fixed, moving);
    rect.NormalizeRect();
    return {rect.TopLeft(),
            CSize(std::max<int>(rect.Width(), Shape::kSmallest.cx), std::max<int>(rect.Height(), Shape::kSmallest.cy))};
}

CPoint OppositeCorner(const CRect& r, int nCorner)
{
    // Indexed by HandlesOf's corner numbers: for 1, the top right, the fixed corner is the bottom
    // left.
    const CPoint opposite[] = {r.BottomRight(), {r.left, r.bottom}, r.TopLeft(), {r.right, r.top}};
    return opposite[nCorner];
}

CPoint PointerIn(const CWnd& window)
{
    CPoint point;
    GetCursorPos(&point);
    window.ScreenToClient(&point);
    return point;
}
} // namespace

std::optional<CPoint> PageView::PointerOnPage() const
{
    const CPoint point = PointerIn(*this);
    return GetClientRect().PtInRect(point) ? std::optional(ToPage(point)) : std::nullopt;
}

/// The corner of a selected shape whose handle is at the point, or -1.
int PageView::HandleAt(CPoint clientPoint) const
{
    for (const Shape& shape : Page().GetShapes())
        for (int nCorner = 0; shape.bSelected && nCorner < 4; ++nCorner)
            if (HandlesOf(shape)[nCorner].PtInRect(clientPoint))
                return nCorner;
    return -1;
}

BOOL PageView::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT nMessage)
{
    const int nCorner = HandleAt(PointerIn(*this));
    if (nHitTest != HTCLIENT || (m_nTool == ID_TOOL_SELECT && nCorner < 0))
        return CView::OnSetCursor(pWnd, nHitTest, nMessage);

    // Corners 1 and 3, top right and bottom left, are the odd ones and share the rising diagonal
    // arrow.
    SetCursor(LoadCursor(nullptr, m_nTool != ID_TOOL_SELECT ? IDC_CROSS : nCorner % 2 ? IDC_SIZENESW : IDC_SIZENWSE));
    return TRUE;
}

void PageView::OnLButtonDown(UINT nFlags, CPoint point)
{
    SetFocus();
    if (m_nTool != ID_TOOL_SELECT)
        return DrawNewShape(Snapped(ToPage(point)));
    // Handles are tried before shapes because they reach outside the bounds and may lie over
    // another shape.
    if (const int nCorner = HandleAt(point); nCorner >= 0)
        return SizeSelection(nCorner);

    const int nIndex = Page().ShapeAt(ToPage(point));
    if (nIndex >= 0 && (nFlags & (MK_SHIFT | MK_CONTROL)))
        return Page().ToggleSelection(nIndex);
    // A press on a shape that is already selected keeps the selection, so that the whole group can
    // be moved.
    if (nIndex < 0 || !Page().GetShapes()[nIndex].bSelected)
        Page().Select(nIndex);
    if (nIndex >= 0)
        MoveSelection(ToPage(point), CRect(Page().GetShapes()[nIndex].bounds));
}

void PageView::OnLButtonDblClk(UINT, CPoint)
{
    if (Page().FirstSelected())
        AfxGetMainWnd()->PostMessage(WM_COMMAND, ID_EDIT_TEXT);
}

void PageView::OnRButtonDown(UINT, CPoint point)
{
    SetFocus();
    // Selects before the menu appears, since OnContextMenu chooses the menu by the selection.
    if (const int nIndex = Page().ShapeAt(ToPage(point)); nIndex < 0 || !Page().GetShapes()[nIndex].bSelected)
        Page().Select(nIndex);
}

void PageView::OnContextMenu(CWnd*, CPoint point)
{
    const Shape* pSelected = Page().FirstSelected();
    // Windows sends (-1, -1) when the menu is asked for by keyboard; the menu then opens at the
    // middle of the first selected shape or of the view.
    if (const bool bByKeyboard = point == CPoint(-1, -1); bByKeyboard)
    {
        point = (pSelected ? ToClient(pSelected->bounds) : GetClientRect()).CenterPoint();
        ClientToScreen(&point);
    }
    ShowContextMenu(pSelected ? ContextMenu::Shape : ContextMenu::Page, point);
}

/// Follows the mouse, once it has really moved, until the button is released. False when the user cancels.
bool PageView::TrackMouse(const std::function<void(CPoint pagePoint)>& onMove)
{
    const CPoint start = GetCurrentMessage()->pt;
    bool bMoved = false;
    const auto follow = [&](const MSG& msg) {
        CPoint point = msg.pt;
        // Once true it stays true, so the pointer may come back to its start. The distances add
        // up: (1, 1) is still a click, (2, 1) is a drag. Both points are in screen coordinates, so
        // the test precedes ScreenToClient.
        bMoved = bMoved || std::abs(point.x - start.x) + std::abs(point.y - start.y) >= kLeastDrag;
        ScreenToClient(&point);
        if (bMoved)
            onMove(ToPage(point));
    };
    return MouseLoop{.onMove = follow}.Run(*this).has_value();
}

void PageView::DrawNewShape(CPoint start)
{
    // The drawing tools' commands must follow the order of ShapeKind. A plain click never calls
    // the lambda, so the shape keeps this usual size.
    Shape shape = Shape::Make(static_cast<ShapeKind>(m_nTool - ID_TOOL_BOX), CRect(start, kUsualShapeSize));
    const bool bKeep = TrackMouse([&](CPoint point) {
        shape.bounds = Spanning(start, Snapped(point));
        m_newShape = shape;
        Invalidate();
    });
    m_newShape.reset();
    m_nTool = ID_TOOL_SELECT;
    Invalidate();
    if (bKeep)
        Page().Add({shape});
}

void PageView::DragSelection(const std::function<void(Shape&, CPoint pagePoint)>& edit)
{
    Page().BeginDrag();
    // The tracking runs to its end before EndDrag is entered, and its result decides whether the
    // change is kept.
    Page().EndDrag(TrackMouse([&](CPoint point) { Page().Drag([&](Shape& shape) { edit(shape, point); }); }));
}

void PageView::MoveSelection(CPoint start, const CRect& grabbed)
{
    DragSelection([&](Shape& shape, CPoint point) {
        // Only the grabbed shape's corner is snapped, and the selection moves by the same amount,
        // keeping its arrangement. With a step of 16, a left edge at 20 dragged by 10 goes to 30,
        // snaps to 32, and each selected shape moves by 12.
        shape.bounds += Snapped(grabbed.TopLeft() + (point - start)) - grabbed.TopLeft();
    });
}

void PageView::SizeSelection(int nCorner)
{
    DragSelection([&](Shape& shape, CPoint point) {
        shape.bounds = Spanning(OppositeCorner(shape.bounds, nCorner), Snapped(point));
    });
}
