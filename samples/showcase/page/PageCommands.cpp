// The commands that edit a page, and their update handlers.

#include "CommandIds.h"
#include "PageDocument.h"

#include <tvkfwk/dialogs/DataExchange.h>
#include <tvkfwk/dialogs/Dialog.h>

namespace
{
constexpr CSize kCopyOffset(16, 16);

/// What was cut or copied last, shared by all pages.
PageDocument::Shapes g_clipboard;

// Takes the shapes by value, so the caller's list stays as it was unless the result is assigned
// back to it, as OnPaste does.
PageDocument::Shapes OffsetCopies(PageDocument::Shapes shapes)
{
    for (Shape& shape : shapes)
        shape.bounds += kCopyOffset;
    return shapes;
}

/// How far `shape` must move to line up with `all`.
CSize AlignmentOffset(UINT nID, const CRect& shape, const CRect& all)
{
    // The offsets are indexed by the command's distance from the first of its group: near edge,
    // centre, far edge. Each group must therefore stay three consecutive numbers in that order,
    // the horizontal one first. With `all` from x 10 to 110 and a shape from 30 to 50, the three
    // horizontal offsets are -20, 20 and 60, and y is left alone.
    const CSize offsets[] = {all.TopLeft() - shape.TopLeft(), all.CenterPoint() - shape.CenterPoint(),
                             all.BottomRight() - shape.BottomRight()};
    return nID < ID_ALIGN_TOP ? CSize(offsets[nID - ID_ALIGN_LEFT].cx, 0) : CSize(0, offsets[nID - ID_ALIGN_TOP].cy);
}

// A pointer to member lets OnTextStyle and OnUpdateTextStyle share one body for three flags. A
// number that is neither bold nor italic counts as underline, so widening the range in the message
// map needs a new case here.
bool TextStyle::*StyleFlagOf(UINT nID)
{
    return nID == ID_TEXT_BOLD     ? &TextStyle::bBold
           : nID == ID_TEXT_ITALIC ? &TextStyle::bItalic
                                   : &TextStyle::bUnderline;
}

class TextDialog : public CDialog
{
public:
    explicit TextDialog(const CString& strText) : CDialog(IDD_SHAPE_TEXT), m_strText(strText) {}

    CString m_strText;

private:
    // The same exchange fills the edit box from m_strText and, on OK, writes the user's text back,
    // which is why OnEditText may read the member after DoModal.
    void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, IDC_SHAPE_TEXT, m_strText); }
};
} // namespace

BEGIN_MESSAGE_MAP(PageDocument, CDocument)
    ON_COMMAND(ID_EDIT_UNDO, &PageDocument::OnUndo)
    ON_COMMAND(ID_EDIT_REDO, &PageDocument::OnRedo)
    ON_COMMAND(ID_EDIT_CUT, &PageDocument::OnCut)
    ON_COMMAND(ID_EDIT_COPY, &PageDocument::OnCopy)
    ON_COMMAND(ID_EDIT_PASTE, &PageDocument::OnPaste)
    ON_COMMAND(ID_EDIT_DUPLICATE, &PageDocument::OnDuplicate)
    ON_COMMAND(ID_EDIT_CLEAR, &PageDocument::OnDelete)
    ON_COMMAND(ID_EDIT_SELECT_ALL, &PageDocument::OnSelectAll)
    ON_COMMAND(ID_EDIT_TEXT, &PageDocument::OnEditText)
    ON_COMMAND_RANGE(ID_ALIGN_LEFT, ID_ALIGN_BOTTOM, &PageDocument::OnAlign)
    ON_COMMAND_RANGE(ID_ARRANGE_TO_FRONT, ID_ARRANGE_TO_BACK, &PageDocument::OnReorder)
    ON_COMMAND_RANGE(ID_TEXT_BOLD, ID_TEXT_UNDERLINE, &PageDocument::OnTextStyle)
    ON_COMMAND_RANGE(ID_TEXT_LEFT, ID_TEXT_RIGHT, &PageDocument::OnTextAlignment)
    ON_UPDATE_COMMAND_UI(ID_EDIT_UNDO, &PageDocument::OnUpdateUndo)
    ON_UPDATE_COMMAND_UI(ID_EDIT_REDO, &PageDocument::OnUpdateRedo)
    ON_UPDATE_COMMAND_UI(ID_EDIT_PASTE, &PageDocument::OnUpdatePaste)
    ON_UPDATE_COMMAND_UI(ID_EDIT_CUT, &PageDocument::OnUpdateNeedsSelection)
    ON_UPDATE_COMMAND_UI(ID_EDIT_COPY, &PageDocument::OnUpdateNeedsSelection)
    ON_UPDATE_COMMAND_UI(ID_EDIT_DUPLICATE, &PageDocument::OnUpdateNeedsSelection)
    ON_UPDATE_COMMAND_UI(ID_EDIT_CLEAR, &PageDocument::OnUpdateNeedsSelection)
    ON_UPDATE_COMMAND_UI(ID_EDIT_TEXT, &PageDocument::OnUpdateNeedsSelection)
    ON_UPDATE_COMMAND_UI_RANGE(ID_ALIGN_LEFT, ID_ALIGN_BOTTOM, &PageDocument::OnUpdateAlign)
    ON_UPDATE_COMMAND_UI_RANGE(ID_ARRANGE_TO_FRONT, ID_ARRANGE_TO_BACK, &PageDocument::OnUpdateNeedsSelection)
    ON_UPDATE_COMMAND_UI_RANGE(ID_TEXT_BOLD, ID_TEXT_UNDERLINE, &PageDocument::OnUpdateTextStyle)
    ON_UPDATE_COMMAND_UI_RANGE(ID_TEXT_LEFT, ID_TEXT_RIGHT, &PageDocument::OnUpdateTextAlignment)
END_MESSAGE_MAP()

void PageDocument::OnCut()
{
    // The copy must come first, because the deletion removes the very shapes that Selection()
    // gathers.
    OnCopy();
    OnDelete();
}

void PageDocument::OnCopy()
{
    g_clipboard = Selection();
}

void PageDocument::OnPaste()
{
    // The clipboard itself is shifted, not just the pasted copies, so repeated pastes form a
    // staircase: the first lands 16 pixels right and down of the original, the second 32.
    g_clipboard = OffsetCopies(g_clipboard);
    Add(g_clipboard);
}

void PageDocument::OnUpdatePaste(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!g_clipboard.empty());
}

void PageDocument::OnDuplicate()
{
    // Leaves the clipboard untouched. Add selects the copies, so a second duplicate starts from
    // them and lands one offset further.
    Add(OffsetCopies(Selection()));
}

void PageDocument::OnDelete()
{
    // The step must be recorded before the erasure, while m_shapes still holds what undo has to
    // bring back, selection flags included.
    BeginStep();
    std::erase_if(m_shapes, std::mem_fn(&Shape::bSelected));
    Changed();
}

void PageDocument::OnSelectAll()
{
    // A change of selection is no step of the history, so BeginStep is not called; Changed still
    // tells the views.
    for (Shape& shape : m_shapes)
        shape.bSelected = true;
    Changed();
}

void PageDocument::OnAlign(UINT nID)
{
    // The common box is complete before the first shape moves, so each shape is aligned with the
    // same box, whatever its place in the list.
    CRect all;
    for (const Shape& shape : Selection())
        all |= shape.bounds;
    EditSelection([&](Shape& shape) { shape.bounds += AlignmentOffset(nID, shape.bounds, all); });
}

void PageDocument::OnReorder(UINT nID)
{
    BeginStep();
    const bool bSelectedFirst = nID == ID_ARRANGE_TO_BACK;
    // The vector runs from back to front, so the selected shapes go to its end for "to front" and
    // to its start for "to back". The partition is stable, which keeps the stacking within both
    // groups: with B and D selected, A B C D becomes A C B D or B D A C.
    std::ranges::stable_partition(m_shapes, [&](const Shape& shape) { return shape.bSelected == bSelectedFirst; });
    Changed();
}

void PageDocument::OnEditText()
{
    // Needs a selection, without which OnUpdateNeedsSelection disables the command. The dialog
    // starts with the backmost selected shape's text, and OK gives the result to the whole
    // selection.
    TextDialog dialog(FirstSelected()->strText);
    if (dialog.DoModal() == IDOK)
        EditSelection([&](Shape& shape) { shape.strText = dialog.m_strText; });
}

void PageDocument::OnTextStyle(UINT nID)
{
    // The new state is settled once, from the backmost selected shape, before any edit. A mixed
    // selection thus becomes uniform: if the first is bold and the second is not, both end up not
    // bold.
    const bool bOn = !(FirstSelected()->style.*StyleFlagOf(nID));
    EditSelection([&](Shape& shape) { shape.style.*StyleFlagOf(nID) = bOn; });
}

void PageDocument::OnUpdateTextStyle(CCmdUI* pCmdUI)
{
    const Shape* pShape = FirstSelected();
    pCmdUI->Enable(pShape != nullptr);
    pCmdUI->SetCheck(pShape && pShape->style.*StyleFlagOf(pCmdUI->m_nID));
}

void PageDocument::OnTextAlignment(UINT nID)
{
    // The difference is 0, 1 or 2, which are the values of DT_LEFT, DT_CENTER and DT_RIGHT.
    // DrawLabel puts it straight into the DrawText format, so the three commands must keep that
    // order.
    EditSelection([&](Shape& shape) { shape.style.nAlignment = nID - ID_TEXT_LEFT; });
}

void PageDocument::OnUpdateTextAlignment(CCmdUI* pCmdUI)
{
    const Shape* pShape = FirstSelected();
    pCmdUI->Enable(pShape != nullptr);
    pCmdUI->SetRadio(pShape && pShape->style.nAlignment == pCmdUI->m_nID - ID_TEXT_LEFT);
}
