/*
 * Holds the shapes of a page and funnels changes through a small protocol: BeginStep saves a full
 * copy for undo, the shapes are altered, and Changed raises the revision and repaints the views.
 * Selection flags live in the shapes, so undo brings them back too, though selecting alone records
 * no step. Drags work from a separate snapshot and enter the history once, at their end.
 */
#include "PageDocument.h"

#include "PageView.h"

IMPLEMENT_DYNCREATE(PageDocument, CDocument)

namespace
{
void EditSelected(PageDocument::Shapes& shapes, const std::function<void(Shape&)>& edit)
{
    for (Shape& shape : shapes)
        if (shape.bSelected)
            edit(shape);
}
} // namespace

PageDocument* PageDocument::Active()
{
    const PageView* pView = PageView::Active();
    return pView ? &pView->Page() : nullptr;
}

const Shape* PageDocument::FirstSelected() const
{
    const auto found = std::ranges::find_if(m_shapes, &Shape::bSelected);
    return found == m_shapes.end() ? nullptr : &*found;
}

int PageDocument::CountSelected() const
{
    return static_cast<int>(std::ranges::count_if(m_shapes, &Shape::bSelected));
}

int PageDocument::ShapeAt(CPoint point) const
{
    // Searches from the end, where the frontmost shape is; running out of shapes leaves -1.
    int nIndex = static_cast<int>(m_shapes.size()) - 1;
    while (nIndex >= 0 && !m_shapes[nIndex].bounds.PtInRect(point))
        --nIndex;
    return nIndex;
}

PageDocument::Shapes PageDocument::Selection() const
{
    Shapes selection;
    std::ranges::copy_if(m_shapes, std::back_inserter(selection), &Shape::bSelected);
    return selection;
}

void PageDocument::Reset(Shapes shapes)
{
    m_shapes = std::move(shapes);
    m_undo.clear();
    m_redo.clear();
    Changed();
}

void PageDocument::Select(int nIndex)
{
    for (int i = 0; i < std::ssize(m_shapes); ++i)
        m_shapes[i].bSelected = i == nIndex;
    Changed();
}

void PageDocument::ToggleSelection(int nIndex)
{
    m_shapes[nIndex].bSelected = !m_shapes[nIndex].bSelected;
    Changed();
}

void PageDocument::Add(Shapes shapes)
{
    // Recorded before Select(-1), so that undo also restores the old selection.
    BeginStep();
    Select(-1);
    for (Shape& shape : shapes)
    {
        shape.bSelected = true;
        m_shapes.push_back(std::move(shape));
    }
    Changed();
}

void PageDocument::EditSelection(const std::function<void(Shape&)>& edit)
{
    // Without a selection, an empty step would be recorded and the redo list lost.
    if (!FirstSelected())
        return;
    BeginStep();
    EditSelected(m_shapes, edit);
    Changed();
}

void PageDocument::BeginDrag()
{
    m_beforeDrag = m_shapes;
}

void PageDocument::Drag(const std::function<void(Shape&)>& edit)
{
    // Starting afresh from the snapshot keeps movements from adding up: offsets of 20 and then 25
    // leave a shape 25 away, not 45.
    m_shapes = m_beforeDrag;
    EditSelected(m_shapes, edit);
    Changed();
}

void PageDocument::EndDrag(bool bKeep)
{
    // The old shapes go back first, so that BeginStep records the state before the drag. A
    // cancelled drag, or one that ends with the same bounds, adds no step.
    Shapes dragged = std::exchange(m_shapes, std::move(m_beforeDrag));
    if (bKeep && !std::ranges::equal(dragged, m_shapes, {}, &Shape::bounds, &Shape::bounds))
    {
        BeginStep();
        m_shapes = std::move(dragged);
    }
    Changed();
}

void PageDocument::BeginStep()
{
    m_undo.push_back(m_shapes);
    m_redo.clear();
}

void PageDocument::Changed()
{
    ++m_nRevision;
    UpdateAllViews(nullptr);
}

void PageDocument::Restore(std::vector<Shapes>& from, std::vector<Shapes>& to)
{
    // `from` must not be empty; the update handlers disable undo and redo when it is.
    to.push_back(std::exchange(m_shapes, std::move(from.back())));
    from.pop_back();
    Changed();
}
