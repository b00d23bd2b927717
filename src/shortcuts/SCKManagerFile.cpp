// The shortcut file: which one is active, and loading, saving, resetting and reverting it.
//
// Its body is a 32-bit count of tables, then for each table its 32-bit ID and its root (SCKTreeNodeArchive.cpp).

#include <tvkui/shortcuts/SCKManager.h>

#include "shortcuts/FileSnapshot.h"

#include <tvkctl/files/Profile.h>
#include <tvkfwk/application/WinApp.h>
#include <tvkfwk/dialogs/FileDialog.h>
#include <tvkfwk/files/Archive.h>
#include <tvkui/core/ConfigFile.h>
#include <tvkui/core/ConfigReader.h>
#include <tvkui/core/ConfigWriter.h>
#include <tvkui/core/ResourceIds.h>
#include <tvkui/core/UiData.h>
#include <tvkui/shortcuts/ResourceIds.h>

namespace
{

constexpr char DefaultFileName[] = "def";
constexpr char FileExtension[] = "sck";
constexpr char ProfileSection[] = "SHORT CUT KEYS";
constexpr char ActiveFileKey[] = "ACTIVE FILE";

CString DefaultPath()
{
    CString strPath;
    BuildConfigFilePath(strPath, DefaultFileName, FileExtension);
    return strPath;
}

// The choice of file is kept in the library's own profile, also when there is a workspace manager.
CString ActivePath()
{
    // Without an entry in the profile the default file is the active one.
    return INIReadString(GetTvkUiData()->GetProfileFile(), ProfileSection, ActiveFileKey).value_or(DefaultPath());
}

bool IsSamePath(const CString& strFirst, const CString& strSecond)
{
    // Ignores case as Windows file names do. Paths that differ in more than case, such as a
    // relative and a full one, count as different files.
    return strFirst.CompareNoCase(strSecond) == 0;
}

bool UserAgrees(const CWnd* pParent, const CString& strQuestion)
{
    return AfxMessageBox(MessageBoxRequest{.text = strQuestion,
                                           .caption = CString::FromResource(IDS_SCK_CAPTION),
                                           .type = MB_YESNO | MB_ICONWARNING,
                                           .owner = pParent ? pParent->m_hWnd : nullptr}) == IDYES;
}

} // namespace

void WSCKManager::GetDefaultFilePath(CString& strPath) const
{
    strPath = DefaultPath();
}

void WSCKManager::GetActiveFilePath(CString& strPath) const
{
    strPath = ActivePath();
}

void WSCKManager::SetActiveFile(const CString& strPath)
{
    // Choosing the file that is already active must not mark the shortcuts as modified, as a real
    // change does below.
    if (IsSamePath(strPath, ActivePath()))
        return;
    // The default path itself is never written to the profile; null goes in its place.
    const char* lpszValue = IsSamePath(strPath, DefaultPath()) ? nullptr : strPath.GetString();
    INIWriteString(GetTvkUiData()->GetProfileFile(), ProfileSection, ActiveFileKey, lpszValue);
    SetModified();
}

BOOL WSCKManager::IsActiveFileDefault() const
{
    return IsSamePath(ActivePath(), DefaultPath());
}

void WSCKManager::CheckDefaultFile()
{
    CFileStatus status;
    // Kept for CanResetToDefault, which does not look at the disk itself, so this has to run again
    // after each step that may create or delete the default file.
    m_bDefaultFileExists = CFile::GetStatus(DefaultPath(), status);
}

BOOL WSCKManager::PromptForFile(CWnd* pParent, BOOL bSave)
{
    const DWORD dwFlags =
        OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_NOREADONLYRETURN | (bSave ? 0 : OFN_FILEMUSTEXIST);
    CFileDialog dialog(!bSave, FileExtension, ActivePath(), dwFlags, CString::FromResource(IDS_SCK_FILE_FILTER),
                       pParent);
    if (dialog.DoModal() != IDOK)
        return FALSE;
    SetActiveFile(dialog.GetPathName());
    return TRUE;
}

BOOL WSCKManager::LoadShortcutKeys(CWnd* pParent, BOOL bPrompt)
{
    // The offer to save comes before the file dialog because saving writes to the active file, and
    // the dialog changes which file that is.
    if (!OfferToSave(pParent) || (bPrompt && !PromptForFile(pParent, FALSE)))
        return FALSE;

    CreateTables();
    const bool bComplete = FillTables();

    // Also after damage: a save at shut-down would write the fragment over the user's file.
    ClearModified();
    if (!bComplete)
        return FALSE;

    RefreshAllMenuShortcutTexts();
    RebuildAcceleratorTable();
    return TRUE;
}

/// False when the user wants to keep the changes and they could not be saved.
bool WSCKManager::OfferToSave(CWnd* pParent)
{
    // Unmodified shortcuts and the answer No both let the caller go on; after No, the load that
    // follows replaces the changes.
    if (!m_bModified || !UserAgrees(pParent, CString::Formatted(IDS_SCK_ASK_SAVE, ActivePath())))
        return true;
    return SaveShortcutKeys(nullptr, FALSE);
}

/// Reads the first source that there is. False when that one is damaged.
bool WSCKManager::FillTables()
{
    // Sources are tried in this order: the active file, the default file, ConfigReader's own
    // default, the resource tables.
    ConfigReader source = ConfigReader::OpenPath(kShortcutFile, ActivePath());
    // A file refused for its version skips this step, so the profile goes on naming it as the
    // active file and the shortcuts come from the sources further down. For other files that
    // cannot be opened, the choice itself falls back to the default.
    if (!source && !source.IsVersionRefused() && !IsActiveFileDefault())
    {
        SetActiveFile(DefaultPath());
        source = ConfigReader::OpenPath(kShortcutFile, DefaultPath());
    }
    if (!source)
        source = ConfigReader::OpenDefault(kShortcutFile);
    if (!source)
        return LoadResourceTables();
    return source.Read([this](CArchive& ar, int nLayoutVersion) { ReadTables(ar, nLayoutVersion); });
}

void WSCKManager::ReadTables(CArchive& ar, int nLayoutVersion)
{
    for (DWORD nLeft = ar.ReadUInt32(); nLeft > 0; --nLeft)
    {
        // A table that is not registered is still read, into a tree that is then thrown away,
        // because the next table's ID follows directly after its data.
        WSCKTree unregistered;
        WSCKTree* pTree = m_trees.Find(ar.ReadUInt32());
        (pTree ? *pTree : unregistered).Serialize(ar, nLayoutVersion);
    }
}

BOOL WSCKManager::SaveShortcutKeys(CWnd* pParent, BOOL bPrompt)
{
    // Without a prompt, unmodified shortcuts count as saved and nothing is written.
    if (!bPrompt)
        return !m_bModified || WriteActiveFile();

    // PromptForFile switches the active file before anything is written, so the path and the mark
    // are noted first and put back after a cancelled dialog or a failed write.
    const CString strEarlierFile = ActivePath();
    const BOOL bWasModified = m_bModified;
    if (PromptForFile(pParent, TRUE) && WriteActiveFile())
        return TRUE;

    SetActiveFile(strEarlierFile);
    // Must come after SetActiveFile, which may set the mark.
    m_bModified = bWasModified;
    return FALSE;
}

bool WSCKManager::WriteActiveFile()
{
    RebuildAcceleratorTable();
    const BOOL bWritten = WriteConfigPath(kShortcutFile, ActivePath(), [this](CArchive& ar) {
        ar.WriteInt32(m_trees.GetCount());
        for (auto& [nTableID, tree] : m_trees)
        {
            ar.WriteUInt32(nTableID);
            tree.Serialize(ar, kCurrentLayoutVersion);
        }
    });
    // Returns before ClearModified, so that after a failed write the changes still count as
    // unsaved.
    if (!bWritten)
        return false;

    RefreshAllMenuShortcutTexts();
    ClearModified();
    // The write may just have created the default file.
    CheckDefaultFile();
    return true;
}

BOOL WSCKManager::CanResetToDefault() const
{
    return m_bModified || m_bDefaultFileExists || !IsActiveFileDefault();
}

BOOL WSCKManager::ResetToDefault(CWnd* pParent)
{
    if (!CanResetToDefault() || !UserAgrees(pParent, CString::FromResource(IDS_SCK_ASK_RESET)))
        return TRUE;

    // The file has to go before the reload: FillTables then finds nothing at the default path and
    // moves on to ConfigReader's default or the resource tables. When it cannot be deleted, the
    // current shortcuts and the active file stay as they are.
    if (!DeleteFileIfPresent(DefaultPath()))
        ConfigFileErrorMessage(DefaultPath(), kShortcutFile.lpszTitle, FALSE, IDS_CONFIG_CANNOT_OPEN);
    else
        DiscardChangesAndLoad(pParent, DefaultPath());
    return TRUE;
}

BOOL WSCKManager::BeginCustomize()
{
    // A second call while customising is under way returns FALSE and leaves the first snapshot in
    // place.
    if (std::exchange(m_bCustomizing, TRUE))
        return FALSE;
    // With a workspace manager no snapshot is taken, and RevertChanges returns early in the same
    // case.
    if (GetTvkUiData()->GetWSManager())
        return TRUE;

    m_pSnapshot = std::make_unique<ShortcutFileSnapshot>(ActivePath(), DefaultPath());
    return m_pSnapshot->IsComplete();
}

BOOL WSCKManager::EndCustomize()
{
    m_pSnapshot.reset();
    return std::exchange(m_bCustomizing, FALSE);
}

BOOL WSCKManager::RevertChanges(CWnd* pParent)
{
    if (GetTvkUiData()->GetWSManager())
        return TRUE;
    // When the old contents cannot be put back, the shortcuts in memory are kept, too, since
    // nothing is reloaded.
    if (m_pSnapshot && !m_pSnapshot->Restore())
        return FALSE;

    DiscardChangesAndLoad(pParent, m_pSnapshot ? m_pSnapshot->GetFileToActivate() : ActivePath());
    return TRUE;
}

void WSCKManager::DiscardChangesAndLoad(CWnd* pParent, const CString& strPath)
{
    SetActiveFile(strPath);
    // Has to stand between the two calls: SetActiveFile may set the mark, and with the mark set
    // LoadShortcutKeys would offer to save the very changes that are being discarded.
    ClearModified();
    CheckDefaultFile();
    LoadShortcutKeys(pParent, FALSE);
}
