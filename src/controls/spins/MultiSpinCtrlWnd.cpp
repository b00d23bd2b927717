/*
 * Runs a row of spins that share one data source, an optional unit cell and a single pair of
 * arrows. AddColumns builds the cells, and their notifications come back through OnChildNotify,
 * which sets up each new spin, points the arrows at the spin in use and passes spin events to the
 * OnSCN handlers. Columns count from 0 but values from 1, so the value in column 0 is row 1.
 * m_pCurrentSpin is borrowed from a column and has to be cleared before the columns go.
 */
#include <tvkui/controls/MultiSpin.h>

#include <tvkctl/list/ContainerListStyles.h>
#include <tvkfwk/application/WinThread.h>

#include <utility>

namespace
{
constexpr int kValueMinWidth = 20;
constexpr int kValueWidth = 50;
constexpr int kUnitMinWidth = 20;
constexpr int kUnitWidth = 30;
/// A value cell's spin: no arrows of its own, and it takes or refuses its text when it loses the focus; with a common
/// unit the unit is shown in a cell of its own.
constexpr WORD kValueStyle = SPS_NO_ARROWS | SPS_ACCEPT_ON_KILLFOCUS | SPS_SELECT_ON_FOCUS;
// Has to equal the constant of the same name in MultiSpinColumns.cpp, where BeginEditRow tests it.
constexpr WORD kLastValueColumn = 0x2;
constexpr WORD kFixedColumn = CCF_FIXEDWIDTH | kLastValueColumn;

// Valid just for notifications sent by the list itself; OnChildNotify compares the sender's window
// before it reads the record.
const CtrlColumnNotify& RecordOf(LPARAM lParam)
{
    return *reinterpret_cast<const CtrlColumnNotify*>(lParam);
}
} // namespace

IMPLEMENT_DYNAMIC(WMultiSpinCtrlWnd, WCtrlContainerList)

BEGIN_MESSAGE_MAP(WMultiSpinCtrlWnd, WCtrlContainerList)
    ON_WM_SETFOCUS()
    ON_WM_DESTROY()
    ON_WM_SIZE()
END_MESSAGE_MAP()

WMultiSpinCtrlWnd::WMultiSpinCtrlWnd() = default;

// Done here and not left to the base class, because OnDestroy of this class can't be reached once
// its destructor has finished.
WMultiSpinCtrlWnd::~WMultiSpinCtrlWnd()
{
    // The columns' spins are views of the source: they go first.
    if (m_hWnd)
        DestroyWindow();
}

void WMultiSpinCtrlWnd::AddPlugIns()
{
    AddPlugIn<WWndAppearancePlugIn>();
}

WMultiSpinCtrlWnd::ColumnConstructor WMultiSpinCtrlWnd::GetSpinCtrlColConstructor()
{
    return &WMultiSpinCtrlCol::ConstructCol;
}

// Values count from 1: 0 or a number above the count gives null, as does a column that has no
// spin.
WLinkedSpinCtrl* WMultiSpinCtrlWnd::GetSpinCtrl(UINT n) const
{
    if (n < 1 || n > m_nValueCount)
        return nullptr;
    const auto* pColumn = dynamic_cast<const WMultiSpinCtrlCol*>(GetColumn(static_cast<int>(n) - 1));
    return pColumn ? pColumn->GetSpin() : nullptr;
}

WSpinnerCol* WMultiSpinCtrlWnd::SpinnerColumn() const
{
    return dynamic_cast<WSpinnerCol*>(GetColumn(m_nSpinnerCol));
}

// Needs a value count and a window, and returns FALSE without them. The cells run from left to
// right: the values, the unit if it is shared, the arrows.
BOOL WMultiSpinCtrlWnd::AddColumns()
{
    if (m_nValueCount == 0 || !m_hWnd)
        return FALSE;

    const bool bCommonUnit = (m_dwMultiSpinStyle & MSS_COMMON_UNIT) != 0;
    // An existing source is kept, so the values survive when SetStyle rebuilds the columns.
    if (!m_pDataSrc)
        m_pDataSrc = std::make_unique<WMultiSpinCtrlDataSrc>(m_nValueCount);
    m_pDataSrc->SetCommonUnit(bCommonUnit, 1);

    std::vector<CtrlColumnData> columns;
    for (UINT n = 1; n <= m_nValueCount; ++n)
    {
        const WORD wStyle = kValueStyle | SPS_RIGHT | (bCommonUnit ? SPS_NO_UNIT_TEXT : 0);
        // The flag marks the value next to the arrows. With a common unit the unit cell lies
        // between them, and no value gets it.
        const WORD wFlags = n == m_nValueCount && !bCommonUnit ? kLastValueColumn : 0;
        columns.push_back({.nMinWidth = kValueMinWidth,
                           .nWidth = kValueWidth,
                           .pfnConstruct = GetSpinCtrlColConstructor(),
                           .pData = m_pDataSrc.get(),
                           .wStyle = wStyle,
                           .wFlags = wFlags});
    }
    if (bCommonUnit)
        columns.push_back({.nMinWidth = kUnitMinWidth,
                           .nWidth = kUnitWidth,
                           .pfnConstruct = &WMultiSpinCtrlUnitCol::ConstructCol,
                           .pData = m_pDataSrc.get(),
                           .wFlags = kFixedColumn});
    const int nArrows = ::GetSystemMetrics(SM_CXVSCROLL);
    columns.push_back(
        {.nMinWidth = nArrows, .nWidth = nArrows, .pfnConstruct = &WSpinnerCol::ConstructCol, .wFlags = kFixedColumn});

    // Three values and a common unit put the arrows in column 4, without the unit in column 3. The
    // index is set before the columns are added, because the handling of a created control looks
    // the arrows up by it.
    m_nSpinnerCol = static_cast<int>(m_nValueCount) + (bCommonUnit ? 1 : 0);
    WCtrlContainerList::AddColumns(columns);
    if (GetRowCount() == 0)
        SetRowCount(1);
    return TRUE;
}

// Before there is a window the style is just stored, and AddColumns uses it later. Afterwards a
// new style rebuilds all cells. The result is FALSE in either case.
BOOL WMultiSpinCtrlWnd::SetStyle(DWORD dwStyle)
{
    if (std::exchange(m_dwMultiSpinStyle, dwStyle) == dwStyle || !m_hWnd)
        return FALSE;
    // The edit is closed and the focus moved away first, so that no spin is removed while the user
    // is still in it.
    EndEditItem(TRUE);
    if (CWnd* pMain = AfxGetMainWnd())
        pMain->SetFocus();
    RemoveAll();
    // The old spins are gone with their columns, so the pointer must not outlive them. Numbering
    // starts again at 1 to give the new spins the same rows of the source.
    m_pCurrentSpin = nullptr;
    m_nNextRow = 1;
    AddColumns();
    LayoutCols(CCL_LAYOUT_FIT);
    return FALSE;
}

// Does nothing until both the arrows and a current spin exist. It is called after each creation,
// so the order in which the cells are created doesn't matter.
void WMultiSpinCtrlWnd::AttachSpinner()
{
    if (WSpinnerCol* pSpinner = SpinnerColumn(); pSpinner && m_pCurrentSpin)
        pSpinner->GetSpinner().SetSpinCtrl(static_cast<WSpinBase*>(m_pCurrentSpin));
}

void WMultiSpinCtrlWnd::InvalidateSpinner()
{
    if (m_hWnd && GetColumn(m_nSpinnerCol))
    {
        const CRect rect = GetCellRect(m_nSpinnerCol, 0);
        InvalidateRect(&rect, FALSE);
    }
}

// nRow counts from 1. An event without a handler here returns FALSE, which OnChildNotify passes on
// as not handled.
BOOL WMultiSpinCtrlWnd::OnSpinEvent(UINT nRow, UINT nEvent)
{
    switch (nEvent)
    {
    case SCN_SPINNING:
        return OnSCNSpinning(nRow);
    case SCN_ENDSPIN:
        return OnSCNEndSpin(nRow);
    case SCN_CHANGED:
        return OnSCNChanged(nRow);
    case SCN_KEYSTROKE:
        return OnSCNKeystroke(nRow);
    case SCN_UNITCHANGED:
        return OnSCNUnitChanged(nRow);
    case EN_KILLFOCUS:
        return OnSCNKillFocus(nRow);
    default:
        return FALSE;
    }
}

BOOL WMultiSpinCtrlWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* pHeader = reinterpret_cast<const NMHDR*>(lParam);
    // Anything that the list didn't send itself goes to the base class; lParam is no column record
    // then.
    if (message != WM_NOTIFY || !pHeader || pHeader->hwndFrom != m_hWnd)
        return WCtrlContainerList::OnChildNotify(message, wParam, lParam, pResult);

    const int nColumn = RecordOf(lParam).list.nColumn;
    const UINT nRow = static_cast<UINT>(nColumn + 1);
    auto* pColumn = dynamic_cast<WMultiSpinCtrlCol*>(GetColumn(nColumn));
    // Null for the unit cell and the arrows, which is how the cases below tell them from values.
    WLinkedSpinCtrl* pSpin = IsValueColumn(nColumn) && pColumn ? pColumn->GetSpin() : nullptr;
    switch (pHeader->code)
    {
    case CCLN_CONTROLEVENT:
        if (!pSpin)
            return FALSE;
        InvalidateSpinner();
        // The handler's answer is both the result of the message and the sign that it was handled.
        return *pResult = OnSpinEvent(nRow, RecordOf(lParam).nEvent);
    case CCLN_CONTROLCREATED:
        if (pSpin)
        {
            // The first spin created becomes the current one, which gives the arrows something to
            // turn before any cell has had the focus.
            if (!m_pCurrentSpin)
                m_pCurrentSpin = pSpin;
            InitializeSpinCtrl(nRow);
        }
        AttachSpinner();
        return TRUE;
    case CCLN_CONTROLACTIVATED:
        if (!pSpin)
            return FALSE;
        m_pCurrentSpin = pSpin;
        AttachSpinner();
        InvalidateSpinner();
        return *pResult = OnSCNSetFocus(nRow);
    default:
        return FALSE;
    }
}

BOOL WMultiSpinCtrlWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const auto hControl = reinterpret_cast<HWND>(lParam);
    if (hControl && ::IsChild(m_hWnd, hControl))
    {
        const UINT nCode = HIWORD(wParam);
        // The edit of the cell that the focus has left ends; a cell that it went to is already being edited.
        const WCtrlColumn* pEditing = GetColumn(GetEditCol());
        if (nCode == EN_KILLFOCUS && pEditing && pEditing->GetControl()->m_hWnd == hControl)
        {
            EndEditItem(TRUE);
            // The list's focus state is updated once the edit has ended.
            UpdateFocus(FALSE);
        }
        else if (nCode == SCN_UNITCHANGED)
            LayoutCols(CCL_LAYOUT_FIT);
    }
    return WCtrlContainerList::OnCommand(wParam, lParam);
}

// Coming from another window, the focus opens the current cell for editing. When it comes from one
// of the grid's own children, no new edit is started.
void WMultiSpinCtrlWnd::OnSetFocus(CWnd* pOldWnd)
{
    const bool bFromOutside = !pOldWnd || !::IsChild(m_hWnd, pOldWnd->m_hWnd);
    UpdateFocus(TRUE);
    if (bFromOutside && m_pCurrentSpin)
        EditItem();
    // The handlers run by the edit may have destroyed the window.
    if (m_hWnd)
        WCtrlContainerList::OnSetFocus(pOldWnd);
}

void WMultiSpinCtrlWnd::OnDestroy()
{
    // The current spin and the arrows' target are forgotten before the base class handles the
    // destruction, so neither is left pointing at a spin that goes with its column.
    m_pCurrentSpin = nullptr;
    if (WSpinnerCol* pSpinner = SpinnerColumn())
        pSpinner->GetSpinner().SetSpinCtrl(nullptr);
    WCtrlContainerList::OnDestroy();
}

void WMultiSpinCtrlWnd::OnSize(UINT nType, int cx, int cy)
{
    WCtrlContainerList::OnSize(nType, cx, cy);
    LayoutCols(CCL_LAYOUT_FIT);
}
