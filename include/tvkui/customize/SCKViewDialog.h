#pragma once

#include <tvkctl/list/CtrlContainerList.h>
#include <tvkctl/plugins/WndPlugInClient.h>
#include <tvkfwk/controls/Button.h>
#include <tvkfwk/dialogs/Dialog.h>
#include <tvkui/Export.h>

#include <array>
#include <vector>

class WSCKManager;
class WShortcutKey;

/// Lists the shortcuts of all tables by command, table, keys and description; the table column is left out when the
/// host has only the default table. The user can sort, print and export the list, and resize the dialog.
class TVKUI_API WSCKViewDialog : public WPlugInWindow<CDialog>
{
public:
    /// The columns with the table among them, and the fields of each printed or exported row.
    static constexpr int FullColumnCount = 4;

    explicit WSCKViewDialog(CWnd* pParent = nullptr);

    WCtrlContainerList& GetList() { return m_list; }
    WShortcutKey* GetRowShortcut(int nRow) const { return m_rows.at(nRow).pShortcut; }

    /// Writes the rows, in the order shown, as comma-separated values. After a failure the user has been told, and a
    /// file that was there is as it was.
    BOOL ExportTo(const CString& strPath) const;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void AddPlugIns() override;

    void OnColumnClick(NMHDR* pHeader, LRESULT* pResult);
    void OnSize(UINT nType, int cx, int cy);
    void OnGetMinMaxInfo(MINMAXINFO* pInfo);
    void OnPrint();
    void OnExport();
    void OnHelp();
    void OnContextMenu(CWnd* pWnd, CPoint point);
    LRESULT OnEnableTrackPlugIn(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    struct Row
    {
        WShortcutKey* pShortcut;
        std::vector<CString> cells;
    };

    /// A control, and where it lay when the client area had its first size.
    struct Placement
    {
        CWnd* pControl;
        CRect rect;
    };

    void FillList();
    void AddColumns(bool bWithTables);
    void CollectRows(const WSCKManager& manager);
    void ShowRows();
    void SortRows(int nColumn, bool bAscending);
    void RecordLayout();

    WCtrlContainerList m_list;
    CButton m_help;
    CButton m_ok;
    CButton m_print;
    CButton m_export;
    std::vector<Row> m_rows; ///< In the order shown.
    std::array<bool, FullColumnCount> m_sortedAscending{};

    std::vector<Placement> m_placements; ///< Empty until the dialog is initialised.
    CSize m_firstClientSize;
    CSize m_firstWindowSize;
};
