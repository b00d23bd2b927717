#pragma once

#include <tvkctl/menus/MemMenu.h>
#include <tvkctl/tree/TreeCtrl.h>
#include <tvkfwk/gdi/ImageList.h>
#include <tvkfwk/time/Time.h>
#include <tvkui/Export.h>

class CMenu;
class WCategory;
class WToolPage;

/// The tree of the host's commands on the left of the customisation pages: the pop-ups of the master menu as
/// categories holding their commands, then the custom categories of the dynamic commands. A subclass's filter decides
/// which commands belong in its tree. The user creates, renames, deletes and opens the properties of commands of
/// custom categories through the context menu, label editing and keys; the category objects do the work.
///
/// A category item has the data 0, a command item its command ID, or 0xFFFFFFFF for a dynamic command. A command is a
/// leaf under a parent.
class TVKUI_API WCommand : public WTreeCtrl
{
    DECLARE_DYNAMIC(WCommand)

public:
    WCommand();
    ~WCommand() override;

    /// Empties and fills the tree, and selects the command `nSelect` (else the first root item).
    void FillTree(UINT nSelect);
    /// The same, selecting the dynamic command of that category when both names are given.
    void FillTree(const char* lpszCategory, const char* lpszCommand);

    BOOL SelectItem(HTREEITEM hItem);
    /// The first item whose data is the ID; TRUE when there is one.
    BOOL SelectItem(UINT nID);
    /// The first item, in tree order, whose text is the command's; the category does not narrow the search.
    BOOL SelectItem(const char* lpszCategory, const char* lpszCommand);

    /// The description of the item, or of the caret item for null. FALSE only when there is no item.
    BOOL GetHelpText(CString& strText, HTREEITEM hItem = nullptr);

    /// Selects the command that the page shown before left as the linked command.
    void SetLinkedSelection();
    /// Leaves the item as the linked command for the next page.
    void UpdateAllSelections(HTREEITEM hItem);

    /// Fills `menu` with the context menu for the item at the client point, or for the caret item without one.
    void GenerateContextMenu(CMenu& menu, CPoint* pPoint);

    /// When any command tree last changed the set of commands. A page fills its tree again when this is later than
    /// the tree's own time.
    static CTime GetUpdateTime() { return m_UpdateTime; }
    CTime GetLocalTime() const { return m_LocalTime; }
    void SetLocalTime(CTime time) { m_LocalTime = time; }
    /// What a page does when it becomes active: fills the tree again when another tree has changed the commands
    /// since this one was filled, and takes that time as its own.
    void RefillIfChangedElsewhere();

    /// Appends a category or a command under `hParent`. The UINT is not used.
    HTREEITEM AddCategory(CString strText, UINT, HTREEITEM hParent, int nImage, int nSelectedImage);
    HTREEITEM AddCommand(CString strText, UINT, HTREEITEM hParent, int nImage, int nSelectedImage, LPARAM lParam);

    /// A command was created or deleted: renews the shared time. TRUE.
    virtual BOOL OnAddRemoveCommand();
    /// Whether a category (empty command) or a command belongs in the tree; may change the text shown. Here all do.
    virtual BOOL FilterCommandCategories(CString& strCategory, CString& strCommand, UINT nID);
    /// The context menu's Copy. Here nothing.
    virtual void OnCommandCopy();

    /// The item data of a dynamic command.
    static constexpr DWORD_PTR kDynamicCommand = 0xFFFFFFFF;

    /// The images of the tree.
    enum Image
    {
        kClosedCategory = 0,
        kOpenCategory = 1,
        kCommandImage = 11,
    };

protected:
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    void OnContextMenu(CWnd* pWnd, CPoint point);
    void OnCommandCreate(UINT nID);
    void OnCommandRename();
    void OnCommandDelete();
    void OnCommandProperties();
    void OnCopyCommand();
    void OnBeginLabelEdit(NMHDR* pHeader, LRESULT* pResult);
    void OnEndLabelEdit(NMHDR* pHeader, LRESULT* pResult);
    void OnKeyDown(UINT nChar, UINT nRepeat, UINT nFlags);
    LRESULT OnRestartLabelEdit(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

    /// A leaf under a parent.
    BOOL IsCommand(HTREEITEM hItem) const;
    /// The custom category that the item's text names, or null.
    static WCategory* CustomCategory(const CString& strName);
    /// The custom category of a command item's parent, or null.
    WCategory* CategoryOfCommand(HTREEITEM hItem) const;

    WCategory* m_pContextCategory = nullptr;
    CString m_strContextCommand;
    HTREEITEM m_hContextItem = nullptr;
    CTime m_LocalTime;
    CImageList m_ImageList;
    TVINSERTSTRUCT m_Insert{};
    BOOL m_bImageListMade = FALSE;

    static CTime m_UpdateTime;

private:
    void Fill(UINT nSelect, const char* lpszCategory, const char* lpszCommand);
    HTREEITEM FillTreeEx(HMEMMENU hMenu, HTREEITEM hParent, UINT nSelect);
    void FillCustomCategories(const char* lpszCategory, const char* lpszCommand);
    HTREEITEM InsertCategory(const CString& strText, HTREEITEM hParent, int nChildren);
    void SetContext(HTREEITEM hItem);
    /// Whether the item that a menu was made for is still there as it was.
    BOOL IsContextCurrent() const;
    BOOL HasItem(HTREEITEM hItem) const;
};

/// The commands that may stand on a toolbar, for the toolbar page.
class TVKUI_API WToolBarCommand : public WCommand
{
public:
    void SetParentPage(WToolPage* pPage) { m_pParentPage = pPage; }
    WToolPage* GetParentPage() const { return m_pParentPage; }

    /// The item's text with each "&" doubled, so that taking the mnemonics out leaves a literal one.
    void GetTreeItemText(HTREEITEM hItem, CString& strText) const;

    /// Also fills the parent page's palette again, so that it shows the category's commands as they are now.
    BOOL OnAddRemoveCommand() override;
    BOOL FilterCommandCategories(CString& strCategory, CString& strCommand, UINT nID) override;

private:
    WToolPage* m_pParentPage = nullptr; ///< Borrowed.
};

/// The commands that may stand in a menu, for the menu page. They can be dragged out, copied with Ctrl+C or the
/// context menu, and added to the menu by a double click.
class TVKUI_API WMenuCommand : public WCommand
{
    DECLARE_DYNAMIC(WMenuCommand)

public:
    /// The data of a drag of menu entries: a block of four bytes.
    static const CLIPFORMAT cfTavikMenu;

    /// The command being dragged, else null.
    HTREEITEM GetDragItem() const { return m_hDragItem; }

    /// The name that a menu entry made from the command `hItem` is given: the master menu's, with its mnemonic, for
    /// a regular command (the tree shows it without), the real name for a dynamic one.
    CString GetEntryName(HTREEITEM hItem) const;

    BOOL FilterCommandCategories(CString& strCategory, CString& strCommand, UINT nID) override;
    BOOL OnDragBegin(HTREEITEM hItem, COleDataSource*& pSource, DWORD& dwEffects,
                     WDragSourceManager*& pManager) override;
    void OnDragEnd(HTREEITEM hItem, DWORD dwEffect, const WDragSourceManager& manager) override;

protected:
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnKeyDown(UINT nChar, UINT nRepeat, UINT nFlags);
    void OnChar(UINT nChar, UINT nRepeat, UINT nFlags);

    DECLARE_MESSAGE_MAP()

private:
    HTREEITEM m_hDragItem = nullptr;
};
