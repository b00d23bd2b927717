#pragma once

#include <tvkctl/dragdrop/DragDropTarget.h>
#include <tvkctl/Export.h>
#include <tvkfwk/controls/TreeCtrl.h>

class CMenu;
class COleDataSource;
class WDragSourceManager;

/// How InsertTreeItem places a new item. The flags combine.
enum TreeInsertFlags : UINT
{
    kTreeInsertPlain = 0,  ///< As the control would: nothing is selected, expanded or scrolled.
    kTreeInsertSelect = 1, ///< The new item becomes the caret item and is scrolled into view.
    kTreeInsertExpand = 2, ///< Its parent is expanded first, so that the item can be seen.
};

/// The command of a tree's context menu that asks for help on the item. InvokeTreeContextMenu answers it itself.
inline constexpr UINT ID_TREE_WHATS_THIS = 21768;

/// The tree control of the customisation pages: the system's tree with label editing that works inside dialogs,
/// copying and moving of whole branches, a context menu bound to an item, OLE drag and drop of items, and a grey
/// look while disabled. Keyboard, scrolling and focus are the system's.
///
/// Dragging: when the user drags an item the tree asks OnDragBegin whether and what to drag, runs the drag and tells
/// OnDragEnd how it ended. Dropping: the tree accepts what IsDataAcceptable accepts, marks the item under the cursor
/// as the drop target, asks DropHitTest (item) for the effects there, and scrolls near its edges.
class TVKCTL_API WTreeCtrl : public CTreeCtrl, public WDragDropTarget
{
    DECLARE_DYNAMIC(WTreeCtrl)

public:
    WTreeCtrl();
    ~WTreeCtrl() override;

    /// Inserts an item as `insert` says. `nHow` holds TreeInsertFlags. `nChildren` is how many children the item is
    /// going to have: with more than 0 the item leaves its expand button to the tree, which shows it while the item
    /// has children and takes it away when the last one goes. Null when it fails.
    HTREEITEM InsertTreeItem(UINT nHow, TVINSERTSTRUCT& insert, int nChildren);

    /// The item's whole text, however long.
    void GetTreeItemText(HTREEITEM hItem, CString& strText) const;

    /// The item after `hItem` in tree order (depth first, children before siblings); the root item for null; null
    /// after the last.
    HTREEITEM GetNextTreeItem(HTREEITEM hItem) const;

    /// The first item in tree order, from the root, whose data or whole text is the one given; null for none.
    HTREEITEM FindItemByData(DWORD_PTR dwData) const;
    HTREEITEM FindItemByText(const char* lpszText) const;

    /// Copies an item with its subtree to the last place under `hParent` (the root for null) after `hAfter`
    /// (TVI_LAST for null). Each entry is copied by CopyItem, children in order. Returns the copy, or null.
    HTREEITEM CopyBranch(HTREEITEM hItem, HTREEITEM hParent, HTREEITEM hAfter);

    /// The same, then deletes the original, keeping the expanded state. A null parent is that of `hAfter`, or the
    /// item's own when `hAfter` is TVI_FIRST or TVI_LAST. Null, and nothing changes, when the new place would lie
    /// inside the branch itself.
    HTREEITEM MoveBranch(HTREEITEM hItem, HTREEITEM hParent, HTREEITEM hAfter);

    /// Opens a context menu for the item at the screen point, or for the caret item when the point is (-1, -1) (the
    /// keyboard) or over no item. The menu opens at the point, or below the caret item's label when the point is the
    /// keyboard's or outside the tree. The item is marked while the menu is open. A chosen command is sent to the tree
    /// as WM_COMMAND before this returns, except ID_TREE_WHATS_THIS, which shows the tree's help. Returns the item that
    /// the menu concerned, or null when the tree is empty or was destroyed by the command.
    HTREEITEM InvokeTreeContextMenu(CMenu& menu, CPoint ptScreen);
    /// The item that a context menu at a screen point concerns: the one under the point, else the caret item; null for
    /// neither. (-1, -1) is the keyboard's point, over no item.
    HTREEITEM ContextMenuItem(CPoint ptScreen);

    /// Inserts the copy of an entry for CopyBranch and MoveBranch: `pItem` is the old entry, read with its text,
    /// images, state and children count; the copy goes under `hParent` after `hAfter` with `lParam` as its data.
    virtual HTREEITEM CopyItem(TVITEM* pItem, HTREEITEM hParent, HTREEITEM hAfter, LPARAM lParam);

    /// Whether the user may drag `hItem`. An override caches its data in `pSource` (the tree's, emptied), sets the
    /// allowed effects and may put a manager of its own in `pManager`, which it keeps alive for the drag. FALSE here.
    virtual BOOL OnDragBegin(HTREEITEM hItem, COleDataSource*& pSource, DWORD& dwEffects,
                             WDragSourceManager*& pManager);

    /// The drag of `hItem` is over with `dwEffect` (0 after a cancel). Here nothing is done.
    virtual void OnDragEnd(HTREEITEM hItem, DWORD dwEffect, const WDragSourceManager& manager);

    /// The effects that the acceptable data being dragged would have on `hOver` (null: below the last item). Here
    /// copy or move over an item, none elsewhere.
    virtual DROPEFFECT DropHitTest(HTREEITEM hOver);

protected:
    DROPEFFECT DropHitTest(CPoint point, WHilite*& pHilite) override;
    void OnDragLeave() override;

    void PreSubclassWindow() override;
    int OnCreate(LPCREATESTRUCT pCreate);
    void OnEnable(BOOL bEnable);
    void OnSysColorChange();
    void OnBeginDrag(NMHDR* pHeader, LRESULT* pResult);
    BOOL OnRightClick(NMHDR* pHeader, LRESULT* pResult);
    BOOL OnGetDispInfo(NMHDR* pHeader, LRESULT* pResult);
    void OnCustomDraw(NMHDR* pHeader, LRESULT* pResult);

    DECLARE_MESSAGE_MAP()

private:
    /// The item under a screen point; null for none and for the keyboard's point.
    HTREEITEM ItemUnder(CPoint ptScreen);

    class DropMark;

    void ShowEnabledLook();
    void ClearDropHilite();
    HTREEITEM CopyChildren(HTREEITEM hFrom, HTREEITEM hTo);
    BOOL IsWithin(HTREEITEM hItem, HTREEITEM hBranch) const;
};
