#include <tvkui/customize/SCKViewDialog.h>

#include "customize/DialogControls.h"

#include <tvkctl/plugins/HelpPlugIns.h>
#include <tvkctl/plugins/TrackPlugIns.h>
#include <tvkfwk/application/WinApp.h>
#include <tvkui/core/CustomizeMgr.h>
#include <tvkui/core/UiData.h>
#include <tvkui/customize/ResourceIds.h>
#include <tvkui/customize/SckPrintDlg.h>
#include <tvkui/shortcuts/SCKManager.h>

#include <algorithm>

namespace
{

constexpr char TrackingName[] = "WSCKViewDialog";
constexpr int TableColumn = 1;
constexpr int MinColumnWidth = 24;

/// How small the user may make the dialog, in per cent of its template's size.
constexpr int MinSizePercent = 70;

std::vector<CString> CellsOf(const WShortcutKey& shortcut, bool bWithTable)
{
    const WCommandInfo command = TVKUIGetCustomizeMgr()->GetCommandInformation(shortcut.GetCommandID());
    CString strKeys;
    shortcut.GetKeyText(strKeys);

    std::vector<CString> cells{command.GetCategoryName() + " : " + command.GetCommandName(), strKeys,
                               command.GetDescription()};
    if (bWithTable)
        cells.insert(cells.begin() + TableColumn, CString::FromResource(shortcut.GetTableNameID()));
    return cells;
}

} // namespace

BEGIN_MESSAGE_MAP(WSCKViewDialog, CDialog)
    ON_NOTIFY(CCLN_HEADINGCLICKED, IDC_SCK_VIEW_LIST, &WSCKViewDialog::OnColumnClick)
    ON_WM_SIZE()
    ON_WM_GETMINMAXINFO()
    ON_BN_CLICKED(IDC_SCK_VIEW_PRINT, &WSCKViewDialog::OnPrint)
    ON_BN_CLICKED(IDC_SCK_VIEW_EXPORT, &WSCKViewDialog::OnExport)
    ON_BN_CLICKED(IDHELP, &WSCKViewDialog::OnHelp)
    ON_WM_CONTEXTMENU()
    ON_MESSAGE(WM_TVK_ENABLETRACKPLUGIN, &WSCKViewDialog::OnEnableTrackPlugIn)
END_MESSAGE_MAP()

WSCKViewDialog::WSCKViewDialog(CWnd* pParent) : WPlugInWindow(IDD_SCK_VIEW, pParent)
{
    WCtrlContainerList::Register();
}

void WSCKViewDialog::AddPlugIns()
{
    AddPlugIn<TrackDlgPlugIn>();
    AddPlugIn<WPlugInHelp>(IDD_SCK_VIEW);
}

void WSCKViewDialog::DoDataExchange(CDataExchange* pDX)
{
    DDX_Control(pDX, IDC_SCK_VIEW_LIST, m_list);
    DDX_Control(pDX, IDHELP, m_help);
    DDX_Control(pDX, IDOK, m_ok);
    DDX_Control(pDX, IDC_SCK_VIEW_PRINT, m_print);
    DDX_Control(pDX, IDC_SCK_VIEW_EXPORT, m_export);
}

BOOL WSCKViewDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    ModifyStyleEx(0, WS_EX_DLGMODALFRAME, SWP_FRAMECHANGED);
    FillList();
    RecordLayout();
    return TRUE;
}

void WSCKViewDialog::FillList()
{
    const WCustomizeMgr* pCustomizeMgr = TVKUIGetCustomizeMgr();
    const WSCKManager* pManager = pCustomizeMgr ? pCustomizeMgr->GetSckManager() : nullptr;

    m_rows.clear();
    m_list.RemoveAll();
    AddColumns(pManager && pManager->HasTables());
    if (pManager)
        CollectRows(*pManager);
    ShowRows();

    // The rows may have brought a scroll bar.
    m_list.LayoutCols(CCL_LAYOUT_FIT);
}

void WSCKViewDialog::AddColumns(bool bWithTables)
{
    const CString strTitles = CString::FromResource(IDS_SCK_VIEW_COLUMNS);
    const int nWidth = m_list.GetClientRect().Width() / (bWithTables ? FullColumnCount : FullColumnCount - 1);

    std::vector<CtrlColumnData> columns;
    for (int i = 0; i < FullColumnCount; ++i)
    {
        CtrlColumnData column{
            .nMinWidth = MinColumnWidth, .nWidth = nWidth, .pfnConstruct = WCtrlColumnStaticText::ConstructCol};
        AfxExtractSubString(column.strTitle, strTitles, i);
        if (i != TableColumn || bWithTables)
            columns.push_back(column);
    }
    m_list.AddColumns(columns);
}

void WSCKViewDialog::CollectRows(const WSCKManager& manager)
{
    TSCKIterator it;
    for (BOOL bMore = manager.GetFirstShortcutInAllTables(it); bMore;)
    {
        WShortcutKey* pShortcut = nullptr;
        bMore = manager.GetNextShortcutInAllTables(it, pShortcut);
        m_rows.push_back({pShortcut, CellsOf(*pShortcut, manager.HasTables())});
    }
}

void WSCKViewDialog::ShowRows()
{
    m_list.SetRowCount(static_cast<int>(m_rows.size()));
    for (int nRow = 0; nRow < m_list.GetRowCount(); ++nRow)
    {
        for (int nColumn = 0; nColumn < m_list.GetColumnCount(); ++nColumn)
            m_list.SetCellText(nColumn, nRow, m_rows[nRow].cells[nColumn]);
    }
}

void WSCKViewDialog::OnColumnClick(NMHDR* pHeader, LRESULT* /*pResult*/)
{
    const int nColumn = reinterpret_cast<CtrlListNotify*>(pHeader)->nColumn;
    bool& bAscending = m_sortedAscending.at(nColumn);
    bAscending = !bAscending;
    SortRows(nColumn, bAscending);
}

void WSCKViewDialog::SortRows(int nColumn, bool bAscending)
{
    const int nCurrentRow = m_list.GetCurrentRow();
    const WShortcutKey* pCurrent = nCurrentRow >= 0 ? GetRowShortcut(nCurrentRow) : nullptr;

    std::ranges::stable_sort(m_rows, [=](const Row& first, const Row& second) {
        const int nOrder = ::lstrcmp(first.cells[nColumn], second.cells[nColumn]);
        return bAscending ? nOrder < 0 : nOrder > 0;
    });
    ShowRows();
    m_list.SetSortMark(nColumn, bAscending);
    m_list.SetCurrentRow(static_cast<int>(std::ranges::find(m_rows, pCurrent, &Row::pShortcut) - m_rows.begin()));
}

void WSCKViewDialog::RecordLayout()
{
    m_firstClientSize = GetClientRect().Size();
    m_firstWindowSize = GetWindowRect().Size();
    m_placements.clear();
    for (CWnd* pControl : std::initializer_list<CWnd*>{&m_list, &m_help, &m_ok, &m_print, &m_export})
    {
        m_placements.push_back({pControl, ControlRect(*this, *pControl)});
    }
}

void WSCKViewDialog::OnSize(UINT nType, int cx, int cy)
{
    CDialog::OnSize(nType, cx, cy);
    if (m_placements.empty() || !m_list.m_hWnd || nType == SIZE_MINIMIZED)
        return;

    // The list stretches with the bottom right corner, and the buttons travel with it.
    const CSize growth = CSize(cx, cy) - m_firstClientSize;
    HDWP hMoves = ::BeginDeferWindowPos(static_cast<int>(m_placements.size()));
    for (const auto& [pControl, rect] : m_placements)
    {
        const CRect rcNew = pControl == &m_list ? CRect(rect.TopLeft(), rect.Size() + growth) : rect + growth;
        hMoves = ::DeferWindowPos(hMoves, pControl->m_hWnd, nullptr, rcNew.left, rcNew.top, rcNew.Width(),
                                  rcNew.Height(), SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
    }
    ::EndDeferWindowPos(hMoves);
    m_list.LayoutCols(CCL_LAYOUT_FIT);
}

void WSCKViewDialog::OnGetMinMaxInfo(MINMAXINFO* pInfo)
{
    if (!m_placements.empty())
        pInfo->ptMinTrackSize = {m_firstWindowSize.cx * MinSizePercent / 100,
                                 m_firstWindowSize.cy * MinSizePercent / 100};
}

void WSCKViewDialog::OnPrint()
{
    WSckPrintDlg(CString::FromResource(IDS_SCK_PRINT_TITLE), &m_list, this).DoModal();
}

void WSCKViewDialog::OnHelp()
{
    AfxGetApp()->WinHelp(IDD_SCK_VIEW);
}

void WSCKViewDialog::OnContextMenu(CWnd* pWnd, CPoint point)
{
    if (!WPlugInHelp::ShowWhatsThis(this, point))
        CDialog::OnContextMenu(pWnd, point);
}

LRESULT WSCKViewDialog::OnEnableTrackPlugIn(WPARAM /*wParam*/, LPARAM /*lParam*/)
{
    return reinterpret_cast<LRESULT>(TrackingName);
}
