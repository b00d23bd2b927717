// The three kinds of cell of a multi-spin grid.

#include <tvkui/controls/MultiSpin.h>

#include <tvkctl/list/ContainerListStyles.h>
#include <tvkctl/units/Units.h>
#include <tvkfwk/gdi/DC.h>
#include <tvkfwk/gdi/SelectedObject.h>

namespace
{
// Just the height at creation, while the spin is hidden. BeginEditRow fits it to the cell before
// showing it.
constexpr int kRowHeight = 18;
/// A column flag: the last value cell of a grid without a unit cell.
constexpr WORD kLastValueColumn = 0x2;

// Right wins when both alignment bits are set, and text with neither goes to the left.
UINT AlignmentOf(WORD wStyle)
{
    if (wStyle & ES_RIGHT)
        return DT_RIGHT;
    return wStyle & ES_CENTER ? DT_CENTER : DT_LEFT;
}

// One pixel in on all sides and one more on the left: a cell from (0, 0) to (50, 18) leaves (2, 1)
// to (49, 17) for the text.
CRect TextRect(const CRect& rcCell)
{
    CRect rect = rcCell;
    rect.DeflateRect(1, 1);
    rect.left += 1;
    return rect;
}

void DrawSpinText(CDC& dc, const CString& strText, const CRect& rcCell, WORD wStyle)
{
    CRect rect = TextRect(rcCell);
    dc.DrawText(strText, &rect, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | AlignmentOf(wStyle));
}

// Null when the list is another kind of container, so callers have to test the result.
WMultiSpinCtrlWnd* GridOf(WCtrlContainerList* pList)
{
    return dynamic_cast<WMultiSpinCtrlWnd*>(pList);
}
} // namespace

// Value cells

IMPLEMENT_DYNAMIC(WMultiSpinCtrlCol, WCtrlColumn)

std::unique_ptr<WCtrlColumn> WMultiSpinCtrlCol::ConstructCol()
{
    return std::make_unique<WMultiSpinCtrlCol>();
}

// The window is destroyed while the spin object still exists to handle its last messages.
WMultiSpinCtrlCol::~WMultiSpinCtrlCol()
{
    if (m_pSpin && m_pSpin->m_hWnd)
        m_pSpin->DestroyWindow();
}

// The cast is unchecked: pData must point to a WMultiSpinCtrlDataSrc, as the records built by
// WMultiSpinCtrlWnd::AddColumns do.
void WMultiSpinCtrlCol::Initialize(WCtrlContainerList* pList, const CtrlColumnData& data, int nIndex)
{
    WCtrlColumn::Initialize(pList, data, nIndex);
    m_pDataSrc = static_cast<WMultiSpinCtrlDataSrc*>(data.pData);
}

std::unique_ptr<WLinkedSpinCtrl> WMultiSpinCtrlCol::CreateSpinCtrl()
{
    return std::make_unique<WLinkedSpinCtrl>(m_pDataSrc);
}

// Makes the spin once and keeps it hidden until the cell is edited. If its window can't be created
// the object is dropped, which leaves the column without a spin; the other methods test for that.
BOOL WMultiSpinCtrlCol::CreateControl()
{
    if (!m_pSpin && !IsControlCreated())
    {
        m_pSpin = CreateSpinCtrl();
        // The view number is the source row, counted from 1, that the spin reads and writes. It
        // has to be set before the spin exchanges data with the source.
        if (WMultiSpinCtrlWnd* pGrid = GridOf(GetList()))
            m_pSpin->SetViewNumber(pGrid->TakeNextRow());
        const CRect rect(0, 0, GetWidth(), kRowHeight);
        const UINT nID = WMultiSpinCtrlWnd::FIRST_SPIN_ID + GetIndex();
        if (m_pSpin->Create(GetData().wStyle, rect, GetList(), nID))
        {
            m_pSpin->ShowWindow(SW_HIDE);
            SetControl(m_pSpin.get());
        }
        else
            m_pSpin.reset();
    }
    return WCtrlColumn::CreateControl();
}

// The text comes from the hidden spin and not from the data source, so the cell shows the value
// just as the spin has formatted it.
void WMultiSpinCtrlCol::DrawRow(CDC& dc, int /*nRow*/, const CRect& rcCell)
{
    if (!m_pSpin || !m_pSpin->m_hWnd)
        return;
    CString strText;
    m_pSpin->GetWindowText(strText);
    DrawSpinText(dc, strText, rcCell, GetData().wStyle);
}

// Lays the spin over the cell, whose top left corner is `point`. The result is FALSE even when
// editing has begun; SetEditing records that it has.
BOOL WMultiSpinCtrlCol::BeginEditRow(int nRow, CPoint point)
{
    if (!m_pSpin || !m_pSpin->m_hWnd)
        return FALSE;
    NotifyParent(CCLN_BEGINEDIT);
    // The parent may have destroyed the window while it handled the notification, so the handle is
    // tested again.
    if (!m_pSpin->m_hWnd)
        return FALSE;

    const DWORD dwListStyle = GetList()->GetStyle();
    CRect rect(point, CSize(GetWidth(), GetList()->GetCellRect(GetIndex(), nRow).Height()));
    // Makes room for the grid's lines. With both line styles, a 50 by 18 cell at (50, 0) that
    // isn't the last value runs to (101, 17), and after the deflation the spin covers (52, 2) to
    // (99, 15).
    if (dwListStyle & CCLS_ROWLINES)
        rect.bottom -= 1;
    if ((dwListStyle & CCLS_COLLINES) && !(GetData().wFlags & kLastValueColumn))
        rect.right += 1;
    rect.DeflateRect(2, 2);
    m_pSpin->SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_SHOWWINDOW);
    m_pSpin->SetFocus();
    // All the text is selected, so that typing replaces the old value.
    m_pSpin->SetSel(0, -1);
    SetEditing(TRUE);
    return FALSE;
}

// Keeping makes the spin take its text as the new value, otherwise it goes back to the old one.
// The base class ends the edit in both cases, even without a spin.
void WMultiSpinCtrlCol::EndEditRow(BOOL bKeep)
{
    if (m_pSpin && m_pSpin->m_hWnd)
    {
        if (bKeep)
            m_pSpin->Validate(FALSE);
        else
            m_pSpin->CancelChanges();
    }
    WCtrlColumn::EndEditRow(bKeep);
}

BOOL WMultiSpinCtrlCol::OnCtrlColContextMenu(CWnd* pWnd, CPoint point)
{
    // A copy is converted for the hit test, because the message below needs the point in screen
    // coordinates.
    CPoint client = point;
    GetList()->ScreenToClient(&client);
    int nColumn = -1;
    int nRow = -1;
    if (!GetList()->ColRowFromPoint(client, nColumn, nRow) || nColumn != GetIndex() || !m_pSpin)
        return FALSE;
    // The cell goes into editing first, so the menu belongs to a visible spin. The message is
    // posted, not sent, and so is handled after this call has returned.
    GetList()->EditColRow(nColumn, nRow);
    m_pSpin->PostMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(pWnd ? pWnd->m_hWnd : nullptr),
                         MAKELPARAM(point.x, point.y));
    return TRUE;
}

// The unit cell

IMPLEMENT_DYNAMIC(WMultiSpinCtrlUnitCol, WCtrlColumn)

std::unique_ptr<WCtrlColumn> WMultiSpinCtrlUnitCol::ConstructCol()
{
    return std::make_unique<WMultiSpinCtrlUnitCol>();
}

void WMultiSpinCtrlUnitCol::Initialize(WCtrlContainerList* pList, const CtrlColumnData& data, int nIndex)
{
    WCtrlColumn::Initialize(pList, data, nIndex);
    m_pDataSrc = static_cast<WMultiSpinCtrlDataSrc*>(data.pData);
    // Makes the column a view of the source, as the spins are, so that UpdateView can follow a new
    // unit.
    SetDataSource(m_pDataSrc);
}

// Row 1 speaks for the whole grid, since GetSpinData puts the common unit into whichever row is
// asked for. Without a source or a row the text is empty.
CString WMultiSpinCtrlUnitCol::UnitText() const
{
    WMultiSpinData data;
    if (!m_pDataSrc || !m_pDataSrc->GetSpinData(1, &data))
        return {};
    return UNITGetUnitAsString(data.nUnit, UNITFORM_SHORT);
}

void WMultiSpinCtrlUnitCol::DrawRow(CDC& dc, int /*nRow*/, const CRect& rcCell)
{
    DrawSpinText(dc, UnitText(), rcCell, GetData().wStyle);
}

// Half as much again as the unit's text, in the list's font: a text 20 pixels wide gives 30. The
// column is also set to that width. Without a window there is nothing to measure with, and the
// base class answers.
int WMultiSpinCtrlUnitCol::GetMinWidth()
{
    WCtrlContainerList* pList = GetList();
    if (!pList || !pList->m_hWnd)
        return WCtrlColumn::GetMinWidth();
    CClientDC dc(pList);
    const SelectedObject font(dc, reinterpret_cast<HFONT>(pList->SendMessage(WM_GETFONT)));
    const int nWidth = 3 * dc.GetTextExtent(UnitText()).cx / 2;
    SetWidth(nWidth);
    return nWidth;
}

BOOL WMultiSpinCtrlUnitCol::UpdateView(DWORD dwHint)
{
    // A changed value leaves the unit's text as it is, so only the unit hint causes a repaint.
    if (!IsUpdateInProgress() && (dwHint & MSH_UNIT) && GetList() && GetList()->m_hWnd)
        GetList()->Invalidate(FALSE);
    return TRUE;
}

// The arrows

IMPLEMENT_DYNAMIC(WSpinnerCol, WCtrlColumn)

std::unique_ptr<WCtrlColumn> WSpinnerCol::ConstructCol()
{
    return std::make_unique<WSpinnerCol>();
}

void WSpinnerCol::Initialize(WCtrlContainerList* pList, const CtrlColumnData& data, int nIndex)
{
    WCtrlColumn::Initialize(pList, data, nIndex);
    CRect rect = pList->GetCellRect(nIndex, 0);
    rect.DeflateRect(1, 1);
    m_spinner.Initialize(rect, rect, SPINNER_STACKED, 0);
}

// The arrows have no window of their own. The column just counts as created and says so, which
// lets the grid connect the spinner to its current spin.
BOOL WSpinnerCol::CreateControl()
{
    if (!IsControlCreated())
    {
        SetControlCreated(TRUE);
        NotifyParent(CCLN_CONTROLCREATED);
    }
    return TRUE;
}

void WSpinnerCol::DrawRow(CDC& dc, int /*nRow*/, const CRect& rcCell)
{
    // The cell may have moved or changed its size since Initialize, and hit tests use these
    // rectangles too.
    m_spinner.SetRects(rcCell, rcCell);
    const auto* pAppearance = WWndPlugInClient::FindPlugIn<WWndAppearancePlugIn>(GetList());
    // Without the appearance plug-in the arrows are drawn raised, with their border.
    m_spinner.Draw(dc, SPIN_HIT_NONE, GetList()->IsWindowEnabled(), pAppearance && pAppearance->IsFlat(),
                   !pAppearance || pAppearance->IsBorderVisible(), TRUE, nullptr);
    m_bDrawn = TRUE;
}

BOOL WSpinnerCol::OnCtrlColLButtonDown(UINT /*nFlags*/, CPoint point, int /*nRow*/)
{
    WCtrlContainerList& list = *GetList();
    const HWND hFocus = ::GetFocus();
    // The focus is taken only from outside the list. If a cell's spin has it, taking it would end
    // the edit that the arrows are to act on.
    if (hFocus != list.m_hWnd && !::IsChild(list.m_hWnd, hFocus))
        list.SetFocus();
    // Moving the focus can run handlers that destroy the list, hence the test of its window.
    if (list.m_hWnd && m_spinner.HitTest(point) != SPIN_HIT_NONE)
        m_spinner.OnLButtonDown(list, point);
    return TRUE;
}

BOOL WSpinnerCol::OnCtrlColLButtonUp(UINT /*nFlags*/, CPoint point, int /*nRow*/)
{
    m_spinner.OnLButtonUp(point);
    return TRUE;
}

// The second press of a quick pair arrives as a double click; handled as a press, it makes fast
// clicking spin every time.
BOOL WSpinnerCol::OnCtrlColLButtonDblClk(UINT nFlags, CPoint point, int nRow)
{
    return OnCtrlColLButtonDown(nFlags, point, nRow);
}

BOOL WSpinnerCol::OnCtrlColSetCursor(UINT /*nHitTest*/, UINT message)
{
    CPoint point;
    ::GetCursorPos(&point);
    GetList()->ScreenToClient(&point);
    // Only the strip between the arrows has its own cursor. FALSE leaves the choice to the caller.
    if (message == WM_MOUSEMOVE && m_spinner.HitTest(point) == SPIN_HIT_MIDDLE)
    {
        ::SetCursor(WSpinBase::m_hMinibarCursor);
        return TRUE;
    }
    return FALSE;
}
