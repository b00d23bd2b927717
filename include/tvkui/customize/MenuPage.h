#pragma once

#include <tvkctl/combos/GroupComboBox.h>
#include <tvkctl/dragdrop/DragDropTarget.h>
#include <tvkctl/plugins/WndPlugInClient.h>
#include <tvkfwk/controls/ComboBox.h>
#include <tvkfwk/controls/Static.h>
#include <tvkfwk/dialogs/PropertyPage.h>
#include <tvkui/customize/CategoryMenuButton.h>
#include <tvkui/customize/Command.h>
#include <tvkui/customize/MenuTreeCtrl.h>
#include <tvkui/Export.h>

class CMenu;
class WMenuPage;

/// The menu commands on the left of the menu page. What the user copies or drags from it becomes the page's clipboard
/// item, and a drag of it is one that the menu tree takes.
class TVKUI_API WMenuPageCommandTree : public WMenuCommand
{
public:
    void OnCommandCopy() override;
    /// A dynamic command came or went, and the live menus with it: the menu tree shows them again.
    BOOL OnAddRemoveCommand() override;
    BOOL OnDragBegin(HTREEITEM hItem, COleDataSource*& pSource, DWORD& dwEffects,
                     WDragSourceManager*& pManager) override;
    void OnDragEnd(HTREEITEM hItem, DWORD dwEffect, const WDragSourceManager& manager) override;

private:
    WMenuPage* GetPage() const;

    std::unique_ptr<WMenuDrag> m_pDrag;
};

/// The page of the customisation sheet on which the user edits the main menu and the context menus. The command tree
/// on the left offers the commands; the menu tree on the right mirrors the menu chosen above it. OK, or switching to
/// another menu and keeping the changes, writes the tree back into the live menu. The host saves the menu file.
class TVKUI_API WMenuPage : public WPlugInWindow<CPropertyPage>, public WDragDropTarget
{
    DECLARE_DYNCREATE(WMenuPage)

public:
    /// The arguments name the positions of the context-menu bar after which the choice of menus starts a new group
    /// (copied; a position named twice starts two).
    explicit WMenuPage(const UINT* pGroupEnds = nullptr, int nGroupEnds = 0);
    ~WMenuPage() override;

    /// The page's clipboard: one entry of either tree. `pSource` is borrowed.
    void SetClipboardItem(HTREEITEM hItem, CTreeCtrl* pSource, BOOL bCut);
    HTREEITEM GetClipboardItem() const { return m_hClipboardItem; }
    CTreeCtrl* GetClipboardSource() const { return m_pClipboardSource; }
    BOOL IsClipboardCut() const { return m_bClipboardCut; }
    void ClearClipboard() { SetClipboardItem(nullptr, nullptr, FALSE); }
    /// A tree tells the page of each entry that it deletes, so that the clipboard never names a deleted one.
    void OnEntryDeleted(const CTreeCtrl& tree, HTREEITEM hItem);

    /// Removes an entry of the menu tree once the current message is done with, as Remove does; `bQuietly` asks
    /// nothing. Nothing happens when the entry has gone meanwhile.
    void PostRemoval(HTREEITEM hItem, BOOL bQuietly);

    /// The entry that the next Remove acts on; null for the menu tree's caret item.
    void SetTargetHandle(HTREEITEM hItem) { m_hTargetHandle = hItem; }
    HTREEITEM GetTargetHandle() const { return m_hTargetHandle; }

    void SetChangedFlag(BOOL bChanged, BOOL bEnableReset);
    BOOL GetChangedFlag() const { return m_bChanged; }
    BOOL IsContextMenuEdit() const { return m_nCurrentMenu != 0; }
    /// Gives the cut entry of the menu tree its normal images.
    void ResetCutItem();

    /// Shows the live menu again; edits that were not applied are gone.
    void UpdatePage();

    /// Whether the page was ever shown, and whether a dynamic command left the main menu meanwhile.
    static BOOL HasMenusChanged() { return m_bDirtyFlag; }
    static void SetDynamicMenusChanged(BOOL bChanged) { m_bDynamicMenusChanged = bChanged; }
    static BOOL HasDynamicMenusChanged() { return m_bDynamicMenusChanged; }

    WMenuTreeCtrl& GetMenuTree() { return m_MenuTree; }
    WMenuCommand& GetCommandTree() { return m_CmdTree; }
    int GetCurrentMenu() const { return m_nCurrentMenu; }

    /// The layout version whose default menu file Reset All reads.
    static constexpr int kResetLayoutVersion = 7;

    /// Set around the removal that ends a move by drag and drop.
    BOOL m_bNoConfirm = FALSE;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void AddPlugIns() override;
    LRESULT _PLGINBaseClassWindowProc(UINT nMessage, WPARAM wParam, LPARAM lParam) override;

    BOOL IsDataAcceptable(COleDataObject* pDataObject) override;
    DROPEFFECT DropHitTest(CPoint point, WHilite*& pHilite) override;
    BOOL OnDrop(COleDataObject* pDataObject, DROPEFFECT dwEffect, CPoint point) override;

    void OnAdd();
    void OnRemove();
    void OnSeparator();
    void OnAddMenu();
    void OnMoveUp();
    void OnMoveDown();
    void OnResetAll();
    void OnMenuComboChange();
    void OnSetFocusCmdTree(NMHDR* pHeader, LRESULT* pResult);
    void OnSetFocusMenuTree(NMHDR* pHeader, LRESULT* pResult);
    void OnSelchangedCommandTree(NMHDR* pHeader, LRESULT* pResult);
    void OnSelchangedMenuTree(NMHDR* pHeader, LRESULT* pResult);
    void OnCmdTreeDeleteItem(NMHDR* pHeader, LRESULT* pResult);
    void OnBeginLabelEdit(NMHDR* pHeader, LRESULT* pResult);
    void OnEndLabelEdit(NMHDR* pHeader, LRESULT* pResult);
    void OnDestroy();
    void OnContextMenu(CWnd* pWnd, CPoint point);

    DECLARE_MESSAGE_MAP()

private:
    void FillMenuCombo();
    void FillMenuTree(CMenu* pMenu);
    void GetMenuName(CString& strText, int nIndex) const;
    void ChangeMenuA(WMenuTreeCtrl& tree, int nIndex);
    void ShowHelpText(const CString& strText);
    HTREEITEM InsertAfterCaret(const CString& strText, int nImage, int nSelectedImage,
                               std::unique_ptr<MenuItemData> pRecord, int nChildren = 0, UINT nHow = 0);
    void StartNewMenuName(HTREEITEM hItem);
    void SelectFirstRoot();
    BOOL IsInMenuTree(HTREEITEM hItem) const;
    void Enable(int nID, BOOL bEnable);
    WMemMenu* ReadDefaultMenu() const;
    BOOL IsReadOnlyCommand(UINT nID) const;

    static BOOL m_bDirtyFlag;
    static BOOL m_bDynamicMenusChanged;

    WCategoryMenuButton m_CategoryButton;
    WMenuPageCommandTree m_CmdTree;
    WMenuTreeCtrl m_MenuTree;
    WGroupComboBox m_MenuCombo;
    std::vector<UINT> m_GroupEnds;
    UINT m_nResetMenuResID = 0;
    HTREEITEM m_hClipboardItem = nullptr;
    HTREEITEM m_hTargetHandle = nullptr;
    CTreeCtrl* m_pClipboardSource = nullptr;
    BOOL m_bClipboardCut = FALSE;
    BOOL m_bChanged = FALSE;
    int m_nCurrentMenu = 0;
    CString m_strSeparator;
    CString m_strEmpty;
    CString m_strNewMenu;
};
