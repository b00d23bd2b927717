// The controls with which columns edit their cells.

#include <tvkctl/list/CtrlContainerList.h>

void WCtrlContainerList::CreateControls()
{
    // AddColumns comes here after each batch, so CreateControl is called again on the columns of
    // earlier batches.
    for (const auto& pColumn : m_columns)
        pColumn->CreateControl();
}

WCtrlColumn* WCtrlContainerList::ColumnOfControl(HWND hControl) const
{
    for (const auto& pColumn : m_columns)
    {
        // Menu and accelerator commands carry a null handle, which must not match a control that
        // has no window.
        if (hControl && pColumn->GetControl() && pColumn->GetControl()->m_hWnd == hControl)
            return pColumn.get();
    }
    return nullptr;
}

BOOL WCtrlContainerList::ColRowFromPoint(CPoint point, int& nColumn, int& nRow) const
{
    nRow = RowFromPoint(point);
    for (const auto& pColumn : m_columns)
    {
        // Only the left and right edges matter here, so beside the rows the top row's cell serves.
        // The column is therefore filled in even when the result is FALSE, and PassMouse and
        // others use it without looking at the result.
        const CRect rcCell = GetCellRect(pColumn->GetIndex(), nRow < 0 ? m_nTopRow : nRow);
        if (point.x >= rcCell.left && point.x < rcCell.right)
        {
            nColumn = pColumn->GetIndex();
            return nRow >= 0;
        }
    }
    nColumn = -1;
    return FALSE;
}

void WCtrlContainerList::SetCurrentCol(int nColumn)
{
    m_nCurrentCol = GetColumn(nColumn) ? nColumn : -1;
    Invalidate(FALSE);
}

int WCtrlContainerList::GetEditCol() const
{
    for (const auto& pColumn : m_columns)
    {
        if (pColumn->IsEditing())
            return pColumn->GetIndex();
    }
    return -1;
}

BOOL WCtrlContainerList::EditColRow(int nColumn, int nRow)
{
    WCtrlColumn* pColumn = GetColumn(nColumn);
    if (!pColumn || !pColumn->GetControl() || !IsRow(nRow))
        return FALSE;
    // Another cell's edit is ended and kept before the current row changes, as m_nCurrentRow still
    // tells which row is being edited. Asking for the cell already in edit does not end it.
    if (const int nEditing = GetEditCol(); nEditing >= 0 && (nEditing != nColumn || nRow != m_nCurrentRow))
        EndEditItem(TRUE);
    m_nCurrentCol = nColumn;
    SetCurrentRow(nRow);
    // The cell's place is asked for after SetCurrentRow, which may have scrolled the list.
    pColumn->BeginEditRow(nRow, GetCellRect(nColumn, nRow).TopLeft());
    return TRUE;
}

BOOL WCtrlContainerList::EditItem()
{
    // Without a current row the first one is tried; EditColRow turns it down if the list is empty.
    const int nRow = IsRow(m_nCurrentRow) ? m_nCurrentRow : 0;
    const WCtrlColumn* pCurrent = GetColumn(m_nCurrentCol);
    // The current column is preferred. If it has no control, the first column with one is edited
    // instead.
    if (pCurrent && pCurrent->GetControl())
        return EditColRow(m_nCurrentCol, nRow);
    for (const auto& pColumn : m_columns)
    {
        if (pColumn->GetControl())
            return EditColRow(pColumn->GetIndex(), nRow);
    }
    return FALSE;
}

void WCtrlContainerList::EndEditItem(BOOL bKeep)
{
    // When nothing is being edited, GetEditCol gives -1 and GetColumn a null pointer, so the call
    // does nothing.
    if (WCtrlColumn* pColumn = GetColumn(GetEditCol()))
    {
        pColumn->EndEditRow(bKeep);
        Invalidate(FALSE);
    }
}

void WCtrlContainerList::UpdateFocus(BOOL bShow)
{
    m_bShowFocus = bShow != FALSE;
    Invalidate(FALSE);
}

BOOL WCtrlContainerList::OnCommand(WPARAM wParam, LPARAM lParam)
{
    WCtrlColumn* pColumn = ColumnOfControl(reinterpret_cast<HWND>(lParam));
    if (!pColumn)
        return CWnd::OnCommand(wParam, lParam);

    const UINT nCode = HIWORD(wParam);
    if (nCode == EN_SETFOCUS)
    {
        // The user can get into a control without EditColRow, for instance by clicking it, so the
        // current column follows the focus.
        m_nCurrentCol = pColumn->GetIndex();
        pColumn->NotifyParent(CCLN_CONTROLACTIVATED);
    }
    else
        pColumn->NotifyParent(CCLN_CONTROLEVENT, nCode);
    return TRUE;
}

bool WCtrlContainerList::PassMouse(ColumnMouse handler, UINT nFlags, CPoint point)
{
    int nColumn = -1;
    int nRow = -1;
    ColRowFromPoint(point, nColumn, nRow);
    WCtrlColumn* pColumn = GetColumn(nColumn);
    // The row is -1 when the point is in a column but on no row; handlers are called all the same.
    return pColumn && (pColumn->*handler)(nFlags, point, nRow);
}

void WCtrlContainerList::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (PassMouse(&WCtrlColumn::OnCtrlColLButtonDown, nFlags, point))
        return;
    // The column has the first say, and a press that it takes does not move the focus. SetFocus
    // precedes EditColRow, as the other way round it would take back any focus the control had
    // just received.
    SetFocus();
    int nColumn = -1;
    int nRow = -1;
    if (ColRowFromPoint(point, nColumn, nRow) && EditColRow(nColumn, nRow))
        return;
    // The row is known even when no column was hit, so a press to the right of the last column
    // still selects.
    if (nRow >= 0)
        SelectRowForUser(nRow);
}

void WCtrlContainerList::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (!PassMouse(&WCtrlColumn::OnCtrlColLButtonUp, nFlags, point))
        CWnd::OnLButtonUp(nFlags, point);
}

void WCtrlContainerList::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    if (!PassMouse(&WCtrlColumn::OnCtrlColLButtonDblClk, nFlags, point))
        OnLButtonDown(nFlags, point);
}

void WCtrlContainerList::OnRButtonDown(UINT nFlags, CPoint point)
{
    if (!PassMouse(&WCtrlColumn::OnCtrlColRButtonDown, nFlags, point))
        CWnd::OnRButtonDown(nFlags, point);
}

void WCtrlContainerList::OnRButtonUp(UINT nFlags, CPoint point)
{
    if (!PassMouse(&WCtrlColumn::OnCtrlColRButtonUp, nFlags, point))
        return CWnd::OnRButtonUp(nFlags, point);
    // A column that has taken the release still gets its menu, as the system would have asked for it.
    CPoint ptScreen = point;
    ClientToScreen(&ptScreen);
    // The default handling of the release sends this message itself, so it is sent here only when
    // that was skipped. It wants screen coordinates.
    SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(m_hWnd), MAKELPARAM(ptScreen.x, ptScreen.y));
}

void WCtrlContainerList::OnContextMenu(CWnd* pWnd, CPoint point)
{
    CPoint client = point;
    ScreenToClient(&client);
    int nColumn = -1;
    int nRow = -1;
    ColRowFromPoint(client, nColumn, nRow);
    WCtrlColumn* pColumn = GetColumn(nColumn);
    // The hit test needs client coordinates, but the column is given the point on the screen, as
    // the message had it.
    if (!pColumn || !pColumn->OnCtrlColContextMenu(pWnd, point))
        CWnd::OnContextMenu(pWnd, point);
}

BOOL WCtrlContainerList::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    if (nHitTest == HTCLIENT)
    {
        // WM_SETCURSOR does not carry the mouse position, so it is asked for.
        CPoint point;
        ::GetCursorPos(&point);
        ScreenToClient(&point);
        int nColumn = -1;
        int nRow = -1;
        ColRowFromPoint(point, nColumn, nRow);
        if (WCtrlColumn* pColumn = GetColumn(nColumn); pColumn && pColumn->OnCtrlColSetCursor(nHitTest, message))
            return TRUE;
    }
    return CWnd::OnSetCursor(pWnd, nHitTest, message);
}
