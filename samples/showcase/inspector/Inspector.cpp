/*
 * Puts controls on a toolbar through which the user sees and changes the selected shapes and the
 * page's zoom. In UpdateItem a control asks its own watch whether anything changed and, if so,
 * reloads from the first selected shape or the active view. When the user commits a value, the
 * control passes an edit to the page through EditSelected, or sets the view's zoom. The update
 * handlers at the end enable the controls by the active view or the number of selected shapes.
 */
#include "Inspector.h"

#include "InspectorIds.h"
#include "page/PageDocument.h"
#include "page/PageView.h"

#include <tvkctl/units/Units.h>
#include <tvkui/items.h>
#include <tvkui/toolbar/ToolBar.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace
{
/// Lengths on the page are pixels at actual size; the user may see them in any of these.
constexpr int kLengthUnits[] = {UNIT_PIXELS, UNIT_INCHES, UNIT_CENTIMETRES, UNIT_MILLIMETRES};
// In pixels. It bounds a shape's place on both sides of zero, and its width and height from above.
constexpr int kLargestLength = 4000;
constexpr int kZooms[] = {25, 50, 75, 100, 150, 200, 300, 400};
constexpr const char* kFaces[] = {"Tahoma", "Liberation Sans", "Liberation Serif", "Liberation Mono"};
/// The first swatches are the fills of the welcome page's shapes and of a new note, so that they show as chosen.
constexpr COLORREF kFills[] = {RGB(181, 217, 248), RGB(180, 229, 185), RGB(255, 241, 176), RGB(255, 199, 206),
                               RGB(220, 197, 244), RGB(255, 255, 255), RGB(217, 217, 217), RGB(128, 128, 128),
                               RGB(29, 78, 137),   RGB(0, 128, 96),    RGB(191, 144, 0),   RGB(192, 0, 0),
                               RGB(112, 48, 160),  RGB(0, 0, 0),       RGB(244, 176, 132), RGB(43, 124, 211)};

PageDocument* ActivePage()
{
    return PageDocument::Active();
}

// The result points to a shape of the page, so callers fetch it anew each time rather than keep it
// across edits. Null means no page or no selection.
const Shape* Selected()
{
    const PageDocument* pPage = ActivePage();
    return pPage ? pPage->FirstSelected() : nullptr;
}

// Checks for a page and a selection itself, so the controls can call it without asking first; with
// neither, the edit is never run.
void EditSelected(const std::function<void(Shape&)>& edit)
{
    if (PageDocument* pPage = ActivePage(); pPage && pPage->CountSelected() > 0)
        pPage->EditSelection(edit);
}

/// Tells an item whether what it shows may have changed since it last looked: another page, another selection or
/// another shape.
class SelectionWatch
{
public:
    // Reports a change once: the call that returns true also stores the new state, so the next
    // returns false until something differs again. This is why each control has a watch of its
    // own; with a shared one, the first to ask would hide the change from the others. The zoom is
    // read from the view because the revision belongs to the document.
    bool Changed()
    {
        const PageDocument* pPage = ActivePage();
        const UINT nRevision = pPage ? pPage->GetRevision() : 0;
        const PageView* pView = PageView::Active();
        const int nZoom = pView ? pView->GetZoom() : 0;
        if (m_bSeen && pPage == m_pPage && nRevision == m_nRevision && nZoom == m_nZoom)
            return false;
        m_bSeen = true;
        m_pPage = pPage;
        m_nRevision = nRevision;
        m_nZoom = nZoom;
        return true;
    }

private:
    // Makes the first call return true even with no page open, when null, 0 and 0 would equal the
    // initial values below. Assigning a fresh watch therefore forces a reload.
    bool m_bSeen = false;
    // Only compared, never followed, as the page may have been closed since.
    const PageDocument* m_pPage = nullptr;
    UINT m_nRevision = 0;
    int m_nZoom = 0;
};

CRect AtOrigin(CSize size)
{
    return CRect(CPoint(0, 0), size);
}

class ZoomCombo : public WTavikToolBarCombo
{
public:
    ZoomCombo()
    {
        SetDefaultDimensions(64, 22, 64, 22);
        SetLabelText(LABEL_LEFT, &m_strCaption);
    }

    void CreateTavikToolBarItem(WTavikToolBar* pBar, ItemCreationData& data) override
    {
        // The window must exist before the list can take strings, so Create comes first.
        Create(WS_CHILD | WS_VSCROLL | CBS_DROPDOWN, AtOrigin(DefaultRect().Size()), pBar, GetID());
        for (const int nZoom : kZooms)
            AddString(CString::Formatted("%d%%", nZoom));
        WTavikToolBarCombo::CreateTavikToolBarItem(pBar, data);
    }

    /// A zoom chosen from the list or typed, as "150" or "150%".
    void Ok() override
    {
        PageView* pView = PageView::Active();
        const int nChosen = GetCurSel();
        // The list's selection counts only while the list is open. Otherwise the text is read, so
        // that an entry picked earlier can't override a zoom typed since.
        const CString strZoom = nChosen >= 0 && GetDroppedState() ? GetLBText(nChosen) : GetWindowText();
        // Reading stops at the first character that is no digit, so "150%" gives 150, while "abc"
        // gives 0 and leaves the zoom as it is.
        const int nZoom = std::atoi(strZoom);
        if (pView && nZoom > 0)
            pView->SetZoom(std::clamp(nZoom, PageView::kLeastZoom, PageView::kMostZoom));
        // Makes the next UpdateItem write the text again even if the zoom stayed the same, which
        // turns "150" into "150%" and replaces unusable input by the current zoom.
        m_watch = {};
    }

    // Drops what was typed: with a fresh watch the next update restores the view's zoom.
    void Cancel() override { m_watch = {}; }

    void UpdateItem() override
    {
        // Without this test each update would overwrite the text while the user is still typing.
        if (!m_watch.Changed() || !m_hWnd)
            return;
        const PageView* pView = PageView::Active();
        SetWindowText(pView ? CString::Formatted("%d%%", pView->GetZoom()) : CString());
    }

private:
    CString m_strCaption = "Zoom:";
    SelectionWatch m_watch;
};

class TextEdit : public WTavikToolBarEdit
{
public:
    TextEdit()
    {
        SetDefaultDimensions(110, 21, 110, 21);
        SetLabelText(LABEL_LEFT, &m_strCaption);
    }

    void CreateTavikToolBarItem(WTavikToolBar* pBar, ItemCreationData& data) override
    {
        Create(WS_CHILD | ES_AUTOHSCROLL, AtOrigin(DefaultRect().Size()), pBar, GetID());
        WTavikToolBarEdit::CreateTavikToolBarItem(pBar, data);
    }

    void Ok() override
    {
        const CString strText = GetWindowText();
        // Text equal to the first selected shape's makes no edit, so just leaving the box does not
        // alter the page.
        if (const Shape* pShape = Selected(); pShape && pShape->strText != strText)
            EditSelected([&](Shape& shape) { shape.strText = strText; });
    }

    void Cancel() override { m_watch = {}; }

    void UpdateItem() override
    {
        if (!m_watch.Changed() || !m_hWnd)
            return;
        const Shape* pShape = Selected();
        SetWindowText(pShape ? pShape->strText : CString());
    }

private:
    CString m_strCaption = "Text:";
    SelectionWatch m_watch;
};

/// With a list open, resting the mouse on it, or on the fill, drops that one's list instead.
class FontCombo : public WTBHoverTimerCombo
{
public:
    FontCombo() { SetDefaultDimensions(112, 22, 112, 22); }

    void CreateTavikToolBarItem(WTavikToolBar* pBar, ItemCreationData& data) override
    {
        // This style has no edit field, so Ok needs to look only at the list's selection.
        Create(WS_CHILD | WS_VSCROLL | CBS_DROPDOWNLIST, AtOrigin(DefaultRect().Size()), pBar, GetID());
        for (const char* pszFace : kFaces)
            AddString(pszFace);
        WTBHoverTimerCombo::CreateTavikToolBarItem(pBar, data);
    }

    void Ok() override
    {
        const int nChosen = GetCurSel();
        const CString strFace = nChosen >= 0 ? GetLBText(nChosen) : CString();
        if (const Shape* pShape = Selected(); pShape && !strFace.IsEmpty() && pShape->style.strFace != strFace)
            EditSelected([&](Shape& shape) { shape.style.strFace = strFace; });
    }

    void Cancel() override { m_watch = {}; }

    void UpdateItem() override
    {
        if (!m_watch.Changed() || !m_hWnd)
            return;
        const Shape* pShape = Selected();
        // A typeface that is not in the list gives -1 from the search, which clears the selection
        // just as having no shape does.
        SetCurSel(pShape ? FindStringExact(-1, pShape->style.strFace) : -1);
    }

private:
    SelectionWatch m_watch;
};

class FontSizeSpin : public WTBSpinCtrl
{
public:
    FontSizeSpin() { SetDefaultDimensions(40, KEEP_SIZE, 40, 21); }

    void CreateTavikToolBarItem(WTavikToolBar* pBar, ItemCreationData& data) override
    {
        // Static, so that the array outlives this call should the control keep the pointer.
        static constexpr int units[] = {UNIT_POINTS};
        // A size typed and left with Tab or a click counts, as in the size grid.
        Create(SPS_RIGHT | SPS_ACCEPT_ON_KILLFOCUS, AtOrigin(DefaultRect().Size()), pBar, GetID());
        Initialize(6, 72, 1, units, 1, 10, UNIT_POINTS, 4, 1, nullptr);
        WTBSpinCtrl::CreateTavikToolBarItem(pBar, data);
    }

    void OnSCNChanged() override
    {
        WTBSpinCtrl::OnSCNChanged();
        // Adding a half before the cut rounds to the nearest point, 11.6 becoming 12; this works
        // because sizes are positive.
        const int nPoints = static_cast<int>(GetValue(UNIT_POINTS) + 0.5);
        // A size the shape already has is dropped, so a notification that merely echoes the
        // SetValue in UpdateItem makes no edit.
        if (const Shape* pShape = Selected(); pShape && pShape->style.nPoints != nPoints)
            EditSelected([&](Shape& shape) { shape.style.nPoints = nPoints; });
    }

    void UpdateItem() override
    {
        if (!m_watch.Changed() || !m_hWnd)
            return;
        // With nothing selected the last size stays in the box.
        if (const Shape* pShape = Selected())
            SetValue(pShape->style.nPoints, UNIT_POINTS);
    }

private:
    SelectionWatch m_watch;
};

class PositionSpins : public WTBStackedSpinCtrl
{
public:
    PositionSpins()
    {
        m_nSpinStyle |= SPS_ACCEPT_ON_KILLFOCUS;
        SetDefaultDimensions(62, KEEP_SIZE, KEEP_SIZE, KEEP_SIZE);
    }

    void Initialize() override
    {
        for (const UINT n : {UPPER, LOWER})
            GetSpinCtrl(n)->Initialize(-kLargestLength, kLargestLength, 1, kLengthUnits, 4, 0, UNIT_PIXELS, 10, 1,
                                       nullptr);
        SetCaption(CAPTION_UPPER_LEFT, "X");
        SetCaption(CAPTION_LOWER_LEFT, "Y");
    }

    void OnSCNChanged(UINT n) override
    {
        WTBStackedSpinCtrl::OnSCNChanged(n);
        // A place can be negative, so it takes lround: adding a half and cutting would turn -3
        // into -2.
        const int nPlace = static_cast<int>(std::lround(GetSpinCtrl(n)->GetValue(UNIT_PIXELS)));
        EditSelected([&](Shape& shape) {
            // Replaces one coordinate and keeps the other and the size. Setting X to 30 for bounds
            // from (10, 20) to (110, 70) gives (30, 20) to (130, 70). With several shapes
            // selected, each keeps its own other coordinate.
            const CPoint place = n == UPPER ? CPoint(nPlace, shape.bounds.top) : CPoint(shape.bounds.left, nPlace);
            shape.bounds = CRect(place, shape.bounds.Size());
        });
    }

    void UpdateItem() override
    {
        // Tests for a spin control instead of the window, since the loop below dereferences them.
        if (!m_watch.Changed() || !GetSpinCtrl(LOWER))
            return;
        const Shape* pShape = Selected();
        for (const UINT n : {UPPER, LOWER})
        {
            WTBUnitSpin& spin = *GetSpinCtrl(n);
            // Set on every reload, so the mark is also taken away again once a shape is selected.
            spin.SetAmbiguous(!pShape);
            if (pShape)
                spin.SetValue(n == UPPER ? pShape->bounds.left : pShape->bounds.top, UNIT_PIXELS);
        }
    }

private:
    SelectionWatch m_watch;
};

class SizeGrid : public WTBMultiSpinCtrlWnd
{
public:
    SizeGrid()
    {
        // The rows count from 1: row 1 is the width and row 2 the height, in the edits as in the
        // updates.
        SetValueCount(2);
        SetMultiSCToolTipID(ID_INSPECT_SIZE_TIPS);
        SetDefaultDimensions(150, 22, KEEP_SIZE, KEEP_SIZE);
    }

    void InitializeSpinCtrl(UINT nRow) override
    {
        // The 4 is the length of kLengthUnits, written out here and in PositionSpins; a change to
        // that table must be carried into both calls.
        GetSpinCtrl(nRow)->Initialize(Shape::kSmallest.cx, kLargestLength, 1, kLengthUnits, 4, 100, UNIT_PIXELS, 10, 1);
    }

    BOOL OnSCNChanged(UINT nRow) override
    {
        const int nLength = static_cast<int>(std::lround(GetSpinCtrl(nRow)->GetValue(UNIT_PIXELS)));
        // The left top corner stays put and the opposite side moves: with the left at 10, a width
        // of 50 puts the right at 60.
        EditSelected([&](Shape& shape) {
            if (nRow == 1)
                shape.bounds.right = shape.bounds.left + nLength;
            else
                shape.bounds.bottom = shape.bounds.top + nLength;
        });
        return TRUE;
    }

    void UpdateItem() override
    {
        if (!m_watch.Changed() || !GetSpinCtrl(2))
            return;
        const Shape* pShape = Selected();
        for (const UINT n : {1u, 2u})
        {
            WLinkedSpinCtrl& spin = *GetSpinCtrl(n);
            if (pShape)
                spin.SetValue(n == 1 ? pShape->bounds.Width() : pShape->bounds.Height(), UNIT_PIXELS);
        }
        Invalidate(FALSE);
    }

private:
    SelectionWatch m_watch;
};

class OutlineSlider : public WTavikToolBarSlider
{
public:
    static constexpr int kThickest = 12;

    OutlineSlider()
    {
        SetHasEdit(TRUE);
        SetDefaultDimensions(90, 22, 22, 90);
        SetLabelText(LABEL_LEFT, &m_strCaption);
    }

    void CreateTavikToolBarItem(WTavikToolBar* pBar, ItemCreationData& data) override
    {
        Create(WS_CHILD | TBS_HORZ | TBS_NOTICKS, AtOrigin(DefaultRect().Size()), pBar, GetID());
        SetRange(0, kThickest);
        SetPageSize(2);
        WTavikToolBarSlider::CreateTavikToolBarItem(pBar, data);
    }

    // Releasing a dragged thumb can raise both notifications. Both lead to Apply, where the second
    // finds the width already set and makes no further edit.
    BOOL OnTBEndTrack() override { return Apply(); }
    BOOL OnTBThumbPosition() override { return Apply(); }

    void UpdateItem() override
    {
        if (!m_watch.Changed() || !m_hWnd)
            return;
        if (const Shape* pShape = Selected())
            SetPos(pShape->nOutlineWidth);
    }

private:
    BOOL Apply()
    {
        // The position is the width itself, as the range starts at 0 and ends at kThickest.
        const int nWidth = GetPos();
        if (const Shape* pShape = Selected(); pShape && pShape->nOutlineWidth != nWidth)
            EditSelected([&](Shape& shape) { shape.nOutlineWidth = nWidth; });
        return FALSE;
    }

    CString m_strCaption = "Line:";
    SelectionWatch m_watch;
};

class FillCombo : public WTBIHoverTimerCellCombo
{
public:
    FillCombo()
    {
        SetFixedSizeStyle(TRUE);
        SetHCornerArrowStyle(FALSE);
        SetDefaultDimensions(28, 22, 24, 22);
        SetLabelText(LABEL_LEFT, &m_strCaption);
    }

    void CreateTavikToolBarItem(WTavikToolBar* pBar, ItemCreationData& data) override
    {
        Create(0, AtOrigin(DefaultRect().Size()), pBar, GetID());
        // The cells follow the order of kFills; UpdateItem depends on this when it uses an index
        // into the table as a cell number.
        for (const COLORREF fill : kFills)
            AddCell(fill);
        SetDroppedWidth(8);
        WTBIHoverTimerCellCombo::CreateTavikToolBarItem(pBar, data);
    }

    void Ok() override
    {
        const int nCell = GetCurSel();
        // Applied even if the first selected shape has this fill already, because the others in
        // the selection may not.
        if (nCell >= 0)
            EditSelected([&](Shape& shape) { shape.fill = static_cast<COLORREF>(GetCellData(nCell)); });
    }

    void UpdateItem() override
    {
        if (!m_watch.Changed() || !m_hWnd)
            return;
        const Shape* pShape = Selected();
        // The distance from the table's start is the cell: RGB(255, 241, 176) is the third entry
        // and selects cell 2. A fill outside the table, or no shape at all, ends at std::end and
        // selects nothing.
        const auto found = pShape ? std::ranges::find(kFills, pShape->fill) : std::end(kFills);
        SetCurSel(found == std::end(kFills) ? -1 : static_cast<int>(found - std::begin(kFills)));
    }

private:
    CString m_strCaption = "Fill:";
    SelectionWatch m_watch;
};
} // namespace

// The ranges rest on the order of the IDs: 33501 to 33505, from text to size, need exactly one
// shape, while 33506 and 33507, outline and fill, accept several. A new ID inside a range takes on
// its rule.
BEGIN_MESSAGE_MAP(Inspector, Feature)
    ON_UPDATE_COMMAND_UI(ID_INSPECT_ZOOM, &Inspector::OnUpdateZoom)
    ON_UPDATE_COMMAND_UI_RANGE(ID_INSPECT_TEXT, ID_INSPECT_SIZE, &Inspector::OnUpdateShape)
    ON_UPDATE_COMMAND_UI_RANGE(ID_INSPECT_OUTLINE, ID_INSPECT_FILL, &Inspector::OnUpdateSelection)
END_MESSAGE_MAP()

WTavikToolBarItem* Inspector::ConstructZoom()
{
    // Like the other factories, returns a new item and keeps no pointer to it, so ownership passes
    // to the caller.
    return new ZoomCombo;
}

WTavikToolBarItem* Inspector::ConstructText()
{
    return new TextEdit;
}

WTavikToolBarItem* Inspector::ConstructFont()
{
    return new FontCombo;
}

WTavikToolBarItem* Inspector::ConstructFontSize()
{
    return new FontSizeSpin;
}

WTavikToolBarItem* Inspector::ConstructPosition()
{
    return new PositionSpins;
}

WTavikToolBarItem* Inspector::ConstructSize()
{
    return new SizeGrid;
}

WTavikToolBarItem* Inspector::ConstructOutline()
{
    return new OutlineSlider;
}

WTavikToolBarItem* Inspector::ConstructFill()
{
    return new FillCombo;
}

void Inspector::OnUpdateZoom(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(PageView::Active() != nullptr);
}

void Inspector::OnUpdateShape(CCmdUI* pCmdUI)
{
    const PageDocument* pPage = ActivePage();
    // Not just any selection: text, place and size are shown from one shape, and an edit would
    // give the same value to all the selected ones.
    pCmdUI->Enable(pPage && pPage->CountSelected() == 1);
}

void Inspector::OnUpdateSelection(CCmdUI* pCmdUI)
{
    const PageDocument* pPage = ActivePage();
    pCmdUI->Enable(pPage && pPage->CountSelected() > 0);
}
