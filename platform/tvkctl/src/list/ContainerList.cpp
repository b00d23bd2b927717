// The list's window class, and its columns, rows and cells.

#include <tvkctl/list/CtrlContainerList.h>

#include <algorithm>

IMPLEMENT_DYNAMIC(WCtrlContainerList, CWnd)

BEGIN_MESSAGE_MAP(WCtrlContainerList, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
    ON_WM_ENABLE()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_GETDLGCODE()
    ON_WM_KEYDOWN()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_RBUTTONDOWN()
    ON_WM_RBUTTONUP()
    ON_WM_CONTEXTMENU()
    ON_WM_SETCURSOR()
    ON_WM_MOUSEWHEEL()
    ON_WM_VSCROLL()
    ON_WM_HSCROLL()
    ON_MESSAGE(WM_SETFONT, &WCtrlContainerList::OnSetFont)
    ON_MESSAGE(WM_GETFONT, &WCtrlContainerList::OnGetFont)
END_MESSAGE_MAP()

BOOL WCtrlContainerList::Register()
{
    // Without CS_DBLCLKS the window would get no double-click messages, and OnLButtonDblClk would
    // not run.
    const WNDCLASS windowClass{.style = CS_GLOBALCLASS | CS_DBLCLKS,
                               .lpfnWndProc = ::DefWindowProc,
                               .hInstance = ::GetModuleHandle(nullptr),
                               .hCursor = ::LoadCursor(nullptr, IDC_ARROW),
                               .lpszClassName = WC_CTRLCONTAINERLIST};
    // A repeated call finds the class already there, which counts as success.
    return ::RegisterClass(&windowClass) != 0 || ::GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

void WCtrlContainerList::AddColumns(std::span<const CtrlColumnData> columns)
{
    for (const CtrlColumnData& data : columns)
    {
        WCtrlColumn& column = *m_columns.emplace_back(data.pfnConstruct());
        // The column is already in m_columns, so its index is the count less one. Headings rely on
        // this index too.
        column.Initialize(this, data, GetColumnCount() - 1);
        column.SetRowCount(m_nRows);
        if (HasStyle(CCLS_HEADINGS))
            AddHeading(column);
    }
    MeasureRows();
    LayoutCols(0);
    CreateControls();
}

WCtrlColumn* WCtrlContainerList::GetColumn(int nColumn) const
{
    return nColumn >= 0 && nColumn < GetColumnCount() ? m_columns[nColumn].get() : nullptr;
}

void WCtrlContainerList::SetRowCount(int nRows)
{
    m_nRows = std::max(0, nRows);
    for (const auto& pColumn : m_columns)
        pColumn->SetRowCount(m_nRows);
    // With row 7 current, a cut to 3 rows makes row 2 current, and a cut to none gives -1, which
    // means no row.
    m_nCurrentRow = std::min(m_nCurrentRow, m_nRows - 1);
    UpdateLayout();
}

void WCtrlContainerList::RemoveAll()
{
    // Must come before the columns are cleared, because the edited column is found among them. The
    // edit is dropped, not kept.
    EndEditItem(FALSE);
    m_headings.DestroyWindow();
    m_columns.clear();
    m_nRows = 0;
    m_nCurrentRow = m_nCurrentCol = m_nSortColumn = -1;
    MeasureRows();
    UpdateLayout();
}

CString WCtrlContainerList::GetCellText(int nColumn, int nRow) const
{
    const WCtrlColumn* pColumn = GetColumn(nColumn);
    return pColumn && IsRow(nRow) ? pColumn->GetText(nRow) : CString();
}

BOOL WCtrlContainerList::SetCellText(int nColumn, int nRow, const CString& strText)
{
    WCtrlColumn* pColumn = GetColumn(nColumn);
    // A column may refuse the text; then nothing is repainted and the caller gets FALSE.
    if (!pColumn || !IsRow(nRow) || !pColumn->SetText(nRow, strText))
        return FALSE;
    const CRect rcCell = GetCellRect(nColumn, nRow);
    InvalidateRect(&rcCell, FALSE);
    return TRUE;
}

void WCtrlContainerList::SetCurrentRow(int nRow)
{
    m_nCurrentRow = IsRow(nRow) ? nRow : -1;
    if (IsRow(nRow))
        ScrollTo(m_nScrollLeft, std::clamp(m_nTopRow, nRow - RowsPerPage() + 1, nRow));
    Invalidate(FALSE);
}

LRESULT WCtrlContainerList::NotifyParent(UINT nCode, int nColumn, int nRow)
{
    const UINT_PTR nID = GetDlgCtrlID();
    // The structure can live on the stack since SendMessage returns after the parent has handled
    // it. WM_NOTIFY expects the NMHDR part first.
    CtrlListNotify notification{{m_hWnd, nID, nCode}, nColumn, nRow};
    return ::SendMessage(::GetParent(m_hWnd), WM_NOTIFY, nID, reinterpret_cast<LPARAM>(&notification));
}
