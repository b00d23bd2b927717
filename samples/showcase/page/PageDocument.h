#pragma once

#include "Shape.h"

#include <functional>
#include <tvkfwk/commands/CmdUI.h>
#include <tvkfwk/documents/Document.h>
#include <vector>

/// A page of shapes, from back to front, with its selection and its history. Pages are not kept in files.
class PageDocument : public CDocument
{
    DECLARE_DYNCREATE(PageDocument)

public:
    using Shapes = std::vector<Shape>;
    static constexpr CSize kPageSize{640, 432};

    /// The page in the active window, or null.
    static PageDocument* Active();

    const Shapes& GetShapes() const { return m_shapes; }
    /// The backmost selected shape, or null.
    const Shape* FirstSelected() const;
    int CountSelected() const;
    /// The index of the frontmost shape at a point, or -1.
    int ShapeAt(CPoint point) const;
    /// Differs after every change of the shapes or the selection.
    UINT GetRevision() const { return m_nRevision; }

    /// Replaces the shapes and forgets the history.
    void Reset(Shapes shapes);
    /// Selects the shape with that index alone; -1 selects nothing.
    void Select(int nIndex);
    void ToggleSelection(int nIndex);

    /// Each of these is one step of the history. The added shapes become the selection.
    void Add(Shapes shapes);
    void EditSelection(const std::function<void(Shape&)>& edit);

    /// For a change in many small steps, such as a drag: `edit` is applied to the shapes as they were at BeginDrag.
    void BeginDrag();
    void Drag(const std::function<void(Shape&)>& edit);
    void EndDrag(bool bKeep);

private:
    void BeginStep();
    void Changed();
    void Restore(std::vector<Shapes>& from, std::vector<Shapes>& to);
    Shapes Selection() const;

    void OnUndo() { Restore(m_undo, m_redo); }
    void OnRedo() { Restore(m_redo, m_undo); }
    void OnCut();
    void OnCopy();
    void OnPaste();
    void OnDuplicate();
    void OnDelete();
    void OnSelectAll();
    void OnAlign(UINT nID);
    void OnReorder(UINT nID);
    void OnEditText();
    void OnTextStyle(UINT nID);
    void OnTextAlignment(UINT nID);
    void OnUpdateUndo(CCmdUI* pCmdUI) { pCmdUI->Enable(!m_undo.empty()); }
    void OnUpdateRedo(CCmdUI* pCmdUI) { pCmdUI->Enable(!m_redo.empty()); }
    void OnUpdatePaste(CCmdUI* pCmdUI);
    void OnUpdateNeedsSelection(CCmdUI* pCmdUI) { pCmdUI->Enable(CountSelected() > 0); }
    void OnUpdateAlign(CCmdUI* pCmdUI) { pCmdUI->Enable(CountSelected() > 1); }
    void OnUpdateTextStyle(CCmdUI* pCmdUI);
    void OnUpdateTextAlignment(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

    Shapes m_shapes;
    Shapes m_beforeDrag;
    std::vector<Shapes> m_undo;
    std::vector<Shapes> m_redo;
    UINT m_nRevision = 0;
};
