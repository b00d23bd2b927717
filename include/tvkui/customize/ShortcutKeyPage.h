#pragma once

#include <tvkctl/combos/GroupComboBox.h>
#include <tvkctl/plugins/WndPlugInClient.h>
#include <tvkfwk/controls/ComboBox.h>
#include <tvkfwk/controls/Edit.h>
#include <tvkfwk/controls/ListBox.h>
#include <tvkfwk/controls/Static.h>
#include <tvkfwk/dialogs/PropertyPage.h>
#include <tvkui/customize/CategoryMenuButton.h>
#include <tvkui/customize/Command.h>
#include <tvkui/Export.h>
#include <tvkui/shortcuts/KeySequence.h>

#include <vector>

class WCustomizeMgr;
class WIDManager;
class WSCKManager;

/// The commands that may have shortcut keys, for the shortcut-key page. Mnemonics and shortcut texts are not shown.
class TVKUI_API WSCKCmdTree : public WCommand
{
public:
    BOOL FilterCommandCategories(CString& strCategory, CString& strCommand, UINT nID) override;
};

/// The page of the customisation sheet on which the user gives commands their shortcut keys. The user picks a
/// command, types a key sequence into the key field (each key press becomes a stroke, Backspace takes one back), sees
/// which command has it already, and assigns it. Every change goes straight into the shortcut-key manager's tables;
/// OK writes the shortcut file when something changed, Cancel puts back the file as the page first found it.
///
/// Without a shortcut-key manager the page shows its controls disabled.
class TVKUI_API WShortcutKeyPage : public WPlugInWindow<CPropertyPage>
{
    DECLARE_DYNCREATE(WShortcutKeyPage)

public:
    /// How the page sees the typed sequence against the page's table.
    enum ConflictState
    {
        kKeysFree = 1,
        kKeysTaken = 2,  ///< By one shortcut, whose command GetCurrentConflictState gives.
        kKeysPrefix = 3, ///< They begin several longer shortcuts.
        kNothingTyped = 4,
    };

    /// The page that a host makes for its sheet. It opens on the command `nCommand` (0: none), unless a page shown
    /// before it in the sheet has left a command selected.
    explicit WShortcutKeyPage(UINT nCommand = 0);

    /// A page that opens on the command whose menu text is `lpszCommand`. In its key field Backspace is an ordinary
    /// key and refused keys do not beep.
    WShortcutKeyPage(const char* lpszUnused, const char* lpszCommand);

    ~WShortcutKeyPage() override;

    static WSCKManager* GetSckManager();
    static WCustomizeMgr* GetCustomizeManager();
    static WIDManager* GetIDManager();

    const WKeySequence& GetKeySequence() const { return m_sequence; }

    /// The table that the page edits, which need not be the one that translates keys.
    UINT GetTableID() const { return m_nTableID; }
    void SetTableID(UINT nTableID) { m_nTableID = nTableID; }

    /// Takes the manager's current table and tables again.
    void UpdatePage();
    /// Brings the lists, buttons and texts up to date with the selection and the typed keys.
    void UpdateUI();

    /// The selected command, 0 when a category or nothing is selected, kDynamicCommandID for a dynamic command,
    /// which `strCategory` and `strCommand` then name.
    UINT GetSelectedCommandID(CString& strCategory, CString& strCommand) const;

    /// `nCommand` is the command that has the keys, for kKeysTaken.
    int GetCurrentConflictState(UINT& nCommand) const;

    /// Whether the typed keys are taken from another command on Assign, and whether that command is selected then.
    BOOL DeleteOnConflict() const;
    BOOL NavigateToConflict() const;

    /// "Category : Command".
    static void GetCommandName(UINT nCommand, CString& strName);
    static void RemovePath(CString& strPath);
    static void RemoveUnderlines(CString& strText);

protected:
    /// A host may answer TRUE to start a new group of the table choice after `nTableID`.
    virtual BOOL AddSeparatorToTableCombo(UINT nTableID);

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    void OnOK() override;
    void OnCancel() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void AddPlugIns() override;

    int OnVKeyToItem(UINT nKey, CWnd* pListBox, UINT nIndex);
    void OnCmdTreeSelChanged(NMHDR* pHeader, LRESULT* pResult);
    void OnAssign();
    void OnDelete();
    void OnSaveAs();
    void OnResetBtn();
    void OnLoad();
    void OnViewAll();
    void OnTableComboChange();
    void OnDestroy();
    void OnEditGetsFocus();
    void OnEditLosesFocus();
    void OnContextMenu(CWnd* pWnd, CPoint point);

    DECLARE_MESSAGE_MAP()

private:
    struct SavedCaption
    {
        HWND hWnd;
        CString strText;
    };

    void FillTableCombo();
    void HideTableCombo();
    void UpdateTableCombo();
    void ClearKeyList();
    void FillKeyList();
    void AssignShortcutKey();
    void DeleteShortcutKey();
    void SetHelpText(const CString& strText);
    void SetSckEditText();
    void ResetKeySequence();
    void SelectCommand(UINT nCommand, const CString& strCategory, const CString& strName);
    void LinkOwnCommand();
    void EnableFileButtons(BOOL bEnable);
    void Enable(int nID, BOOL bEnable);

    UINT m_nTableID = 0;
    WKeySequence m_sequence;
    std::vector<SavedCaption> m_savedCaptions; ///< While the key field has the focus.
    UINT m_nLinkedCommand;
    CString m_strLinkedCommand;
    BOOL m_bFirstActivation = TRUE;

    WCategoryMenuButton m_categoryButton;
    WSCKCmdTree m_cmdTree;
    CListBox m_keyList;
    CStatic m_helpText;
    CEdit m_keyField;
    WGroupComboBox m_tableCombo;
    std::vector<UINT> m_tableIDs; ///< Of the table choice's entries, in order.
};
