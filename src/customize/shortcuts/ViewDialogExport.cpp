// The list of shortcuts as comma-separated values: no heading line, always four fields to a line, each in double
// quotes and followed by a comma.

#include <tvkui/customize/SCKViewDialog.h>

#include "customize/shortcuts/TextBuffer.h"

#include <tvkfwk/application/WinApp.h>
#include <tvkfwk/dialogs/FileDialog.h>
#include <tvkfwk/files/WholeFile.h>

namespace
{

constexpr char DefaultExtension[] = "csv";
constexpr char DefaultFileName[] = "shortcuts.csv";
constexpr char ExportFailed[] = "An error occured during export";
constexpr char LineEnd[] = "\r\n";
constexpr int InitialCapacity = 2048;
constexpr int GrowthStep = 1024;

CString Field(CString strText)
{
    strText.Replace("\"", "\"\"");
    strText.Replace("\n", LineEnd);
    return "\"" + strText + "\",";
}

} // namespace

void WSCKViewDialog::OnExport()
{
    CFileDialog dialog(FALSE, DefaultExtension, DefaultFileName, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, nullptr, this);
    if (dialog.DoModal() == IDOK)
        ExportTo(dialog.GetPathName());
}

BOOL WSCKViewDialog::ExportTo(const CString& strPath) const
{
    WTextBuffer text(InitialCapacity, GrowthStep);
    for (int nRow = 0; nRow < m_list.GetRowCount(); ++nRow)
    {
        for (int nColumn = 0; nColumn < FullColumnCount; ++nColumn)
            text += Field(m_list.GetCellText(nColumn, nRow));
        text += LineEnd;
    }

    if (ReplaceWholeFile(strPath, text.GetBytes()))
        return TRUE;
    AfxMessageBox(ExportFailed);
    return FALSE;
}
