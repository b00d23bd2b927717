#pragma once

#include <tvkui/customize/CategoryMenuButton.h>
#include <tvkui/customize/Command.h>
#include <tvkui/customize/DialogToolBar.h>
#include <tvkui/Export.h>

#include <tvkctl/combos/GroupComboBox.h>
#include <tvkctl/dragdrop/DragDropTarget.h>
#include <tvkctl/plugins/WndPlugInClient.h>
#include <tvkfwk/controls/Static.h>
#include <tvkfwk/dialogs/PropertyPage.h>

class WIDManager;

/// The toolbar page of the customisation sheet: the tree of toolbar commands, and a palette of the buttons of the
/// category chosen, which the user drags onto the frame's toolbars. While it is the active page the toolbars are in
/// customise mode and the frame takes input although the sheet is modal. It also chooses the application mode whose
/// toolbars are customised and opens the toolbars dialog.
class TVKUI_API WToolPage : public WPlugInWindow<CPropertyPage>, public WDragDropTarget
{
    DECLARE_DYNAMIC(WToolPage)

public:
    /// A label for the combo box of application modes; null or empty keeps the template's.
    explicit WToolPage(const char* pszModeLabel = nullptr);
    ~WToolPage() override;

    /// The frame whose toolbars are customised: the sheet's frame, or the frame above it.
    CFrameWnd* GetTopLevelFrame() const;
    void SetHelpText(const CString& strText);

    void StartCustomize();
    /// Ends customise mode; with `bRestore` the frame is disabled again under the sheet.
    void StopCustomize(BOOL bRestore);

    /// A command item gives its category and text, a category item its text and no command.
    void _GetCategoryAndCommandFromItem(HTREEITEM hItem, CString& strCategory, CString& strCommand) const;
    void _UpdateRegularCategory(const CString& strOldCategory);
    void _UpdateCustomCategory(const CString& strOldCategory, BOOL bForce);
    /// Selects in the tree the command of a button of the palette.
    void _SynchronizeCommandTree(WTavikToolBarItem* pItem);
    /// Shows what a button of the palette does.
    void OnPaletteItemSelected(WTavikToolBarItem* pItem);
    void UpdateCategoryMenuButton(BOOL bForce);
    void FillModeCombo();
    void HideModeCombo();

    static WIDManager* GetIDManager();
    /// Whether a window of the page lies over the palette, so that it shares the palette's help.
    BOOL IsWindowInItemsGroup(HWND hWnd) const;

    /// Whether the mode combo starts a new group after that mode. Here never.
    virtual BOOL AddSeparatorToModeCombo(UINT nModeID);

    WToolBarCommand& GetCommandTree() { return m_CmdTree; }
    WTavikDialogToolBar& GetPalette() { return m_DlgToolBar; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    void AddPlugIns() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    /// Nothing is dropped on the page: a button let go over it is not let go outside the sheet.
    DROPEFFECT DropHitTest(CPoint point, WHilite*& pHilite) override;

    void OnSelchangedCommands(NMHDR* pHeader, LRESULT* pResult);
    void OnModeComboChange();
    void OnListToolbars();
    void OnContextMenu(CWnd* pWnd, CPoint point);
    void OnDestroy();
    LRESULT OnCmHelpInfo(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    /// The category of an item for the comparison of one selection with the next.
    CString CategoryOfItem(HTREEITEM hItem) const;
    void ShowNoButtons(BOOL bShow);
    void Idle();

    WToolBarCommand m_CmdTree;
    CStatic m_NoButtonsText;
    CStatic m_HelpText;
    WGroupComboBox m_ModeCombo;
    WCategoryMenuButton m_CategoryButton;
    WTavikDialogToolBar m_DlgToolBar;
    CString m_strModeLabel;
};
