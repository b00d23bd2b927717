#pragma once

#include <tvkui/shortcuts/SCKTableData.h>
#include <tvkui/shortcuts/SCKTree.h>

#include <memory>

class CWnd;
class ShortcutFileSnapshot;

/// A place in the walk over the shortcuts of all tables.
struct TSCKIterator
{
    POSITION posTable = nullptr;
    POSITION posCommand = nullptr;
    POSITION posShortcut = nullptr;
    UINT nTableID = 0;
    UINT nCommand = 0;
};

/// The shortcut tables of the process: a default table and any number of further ones, of which one is current. It
/// turns key messages into commands, supplies the texts for menus and tips, and loads and saves the shortcut file.
///
/// WCustomizeMgr::RegisterShortcutKeys makes it. WTvkUiData::GetSckManager hands it out only once that registration
/// has succeeded, and from then on it belongs to the user-interface thread. A table ID of 0 means the default table.
class TVKUI_API WSCKManager
{
public:
    WSCKManager();
    ~WSCKManager();
    WSCKManager(const WSCKManager&) = delete;
    WSCKManager& operator=(const WSCKManager&) = delete;

    // Tables.

    /// `nFlags` are the default table's; `pTables` is borrowed. FALSE without a default table, and the second time.
    BOOL RegisterTables(UINT nFlags, UINT nDefaultTableID, TSCKTableData* pTables, int nCount);
    void GetTables(UINT& nDefaultTableID, TSCKTableData*& pTables, int& nCount) const;
    void ResolveTableID(UINT& nTableID) const;
    BOOL HasDefaultTable() const { return m_nDefaultTableID != 0; }

    /// Whether there are tables besides the default one.
    BOOL HasTables() const { return !m_furtherTables.empty(); }

    /// SCK_TABLE_MULTI_STROKE or 0.
    UINT GetTableFlags(UINT nTableID) const;

    /// Also brings the menus' shortcut texts up to date. FALSE for a table that is not registered.
    BOOL ChangeCurrentTable(UINT nTableID);
    UINT GetCurrentTable() const { return m_nCurrentTableID; }

    /// Replaces every table by an empty one.
    void CreateTables();
    void RemoveAllTables();

    // Keys.

    /// Sends the main window the command of a shortcut that the message completes, looking in the current table and
    /// then in the default one. TRUE when the message is used up: it completed a shortcut or began one.
    BOOL TranslateMessage(MSG* pMsg);

    /// `nMode` is an SCKLookupMode. In a table that is not registered everything is free.
    SCKLookupResult Lookup(UINT nTableID, const WKeySequence* pSequence, int nMode, UINT* pCommand) const;
    SCKLookupResult IsAssigned(UINT nTableID, const WKeySequence* pSequence, int nMode) const;

    // Editing. Adding fails in a table that is not registered, and as WSCKTreeNode::InsertSequence does; removing
    // always answers TRUE.

    BOOL AddShortcutToTable(UINT nTableID, const WKeySequence* pSequence, UINT nCommand, const CString& strCategory,
                            const CString& strName);
    BOOL AddShortcut(UINT nTableID, const WKeySequence* pSequence, UINT nCommand);
    BOOL AddDynamicShortcut(UINT nTableID, const WKeySequence* pSequence, const CString& strCategory,
                            const CString& strName);
    BOOL RemoveShortcut(UINT nTableID, const WKeySequence* pSequence);
    BOOL RemoveAllShortcutsOfCommand(UINT nTableID, UINT nCommand);
    BOOL RemoveCommandFromAllTables(UINT nCommand);

    /// Whether the tables differ from the active file.
    BOOL IsModified() const { return m_bModified; }
    void SetModified() { m_bModified = TRUE; }
    void ClearModified() { m_bModified = FALSE; }

    // Listing, as in WSCKTree.

    POSITION GetFirstCommandPosition(UINT nTableID) const;
    void GetNextCommand(UINT nTableID, POSITION& pos, UINT& nCommand) const;
    POSITION GetFirstShortcutPosition(UINT nTableID, UINT nCommand) const;
    void GetNextShortcut(UINT nTableID, UINT nCommand, POSITION& pos, WShortcutKey*& pShortcut) const;

    /// FALSE when there is no shortcut at all.
    BOOL GetFirstShortcutInAllTables(TSCKIterator& it) const;

    /// Gives the shortcut at `it` and steps on. FALSE when that shortcut, which is valid, was the last.
    BOOL GetNextShortcutInAllTables(TSCKIterator& it, WShortcutKey*& pShortcut) const;

    // What the user sees.

    /// The shortcuts that run the command now, one a line: those of the default table that the current table does
    /// not hide, then those of the current table, each with the fewest strokes and then the shortest text first.
    void GetShortcutStrings(UINT nCommand, CString& strKeys) const;

    /// Leaves `strKeys` as it is when the command has no ID.
    void GetDynamicShortcutStrings(const CString& strCategory, const CString& strCommand, CString& strKeys) const;
    void RefreshAllMenuShortcutTexts() const;

    /// Gives the document template, as its in-place accelerators, the default table's one-stroke shortcuts of
    /// container commands.
    void RebuildAcceleratorTable();

    // Files. `pParent` owns the questions and dialogs, and may be nullptr.

    /// Offers to save changes, with `bPrompt` asks for a file, and fills the tables from the first of: the active
    /// file, the default file, the host's factory file, its key-table resources. After a damaged source the result
    /// is FALSE and the tables hold what came before the damage, not marked modified.
    BOOL LoadShortcutKeys(CWnd* pParent, BOOL bPrompt);

    /// Writes the active file if the tables are modified; with `bPrompt`, the file that the user chooses. After a
    /// failure the file, the choice of the active file and the modified state are as they were.
    BOOL SaveShortcutKeys(CWnd* pParent, BOOL bPrompt);

    /// After asking, deletes the default file and loads the host's defaults. Always TRUE.
    BOOL ResetToDefault(CWnd* pParent);

    /// Whether ResetToDefault has anything to do.
    BOOL CanResetToDefault() const;

    /// Lets the user choose the active file. FALSE when the dialog is cancelled.
    BOOL PromptForFile(CWnd* pParent, BOOL bSave);
    void GetDefaultFilePath(CString& strPath) const;
    void GetActiveFilePath(CString& strPath) const;

    /// Remembers the choice in the profile. A change of file marks the tables modified.
    void SetActiveFile(const CString& strPath);
    BOOL IsActiveFileDefault() const;

    /// Looks again whether the default file exists.
    void CheckDefaultFile();

    /// Adds the shortcuts of the table's resource (see KeyTableResource.h), if it has one. FALSE at the first bad
    /// entry; an entry that conflicts with an earlier one is passed over.
    BOOL LoadResourceTable(UINT nTableID);
    BOOL ParseResourceTable(const void* pData, int nSize, UINT nTableID);

    // Customising. With a workspace manager, which looks after the files itself, nothing is noted or restored.

    /// Notes the state of the files for RevertChanges. FALSE when a customisation is in progress already, and when
    /// the active file cannot be read, though the customisation has then begun.
    BOOL BeginCustomize();
    BOOL EndCustomize();
    BOOL IsCustomizing() const { return m_bCustomizing; }

    /// Puts the active file back as BeginCustomize found it and loads it. FALSE when it cannot be written.
    BOOL RevertChanges(CWnd* pParent);

private:
    const TSCKTableData* FindFurtherTable(UINT nTableID) const;
    WSCKTree* FindTree(UINT nTableID);
    const WSCKTree* FindTree(UINT nTableID) const;
    void CreateTree(UINT nTableID);
    bool SeekShortcut(TSCKIterator& it) const;
    SCKLookupResult LookUpPendingSequence(UINT& nCommand) const;
    bool IsHiddenByCurrentTable(const WShortcutKey& shortcut) const;

    bool OfferToSave(CWnd* pParent);
    bool FillTables();
    bool LoadResourceTables();
    void ReadTables(CArchive& ar, int nLayoutVersion);
    bool WriteActiveFile();
    void DiscardChangesAndLoad(CWnd* pParent, const CString& strPath);

    UINT m_nFlags = 0;
    UINT m_nDefaultTableID = 0;
    std::span<TSCKTableData> m_furtherTables;
    BOOL m_bModified = FALSE;
    BOOL m_bDefaultFileExists = FALSE;
    UINT m_nCurrentTableID = 0;
    CMapOf<UINT, WSCKTree> m_trees;
    WKeySequence m_pending;  ///< The strokes typed so far towards a shortcut.
    bool m_bInPlace = false; ///< Whether an in-place frame was active when they were typed.
    BOOL m_bCustomizing = FALSE;
    std::unique_ptr<ShortcutFileSnapshot> m_pSnapshot;
};
