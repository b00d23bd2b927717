#pragma once

#include <tvkctl/tree/TreeCtrl.h>
#include <tvkfwk/gdi/ImageList.h>
#include <tvkui/core/MenuFromTree.h>
#include <tvkui/Export.h>

#include <memory>

class WCustomizeMgr;
class WMenuPage;
class WRunningDrag;
struct WMemMenu;

/// The drag of a menu entry, from the menu tree or the command tree, for as long as the object lives. What is dragged
/// is the menu page's clipboard item. The data, in the format "Tavik Menu", holds after the drag's ticket four bytes:
/// 1 when a branch of the menu tree is dragged, else 0.
class TVKUI_API WMenuDrag
{
public:
    /// `hBranch` is the dragged entry of the menu tree when it has children, else null.
    WMenuDrag(COleDataSource& source, HTREEITEM hBranch);
    ~WMenuDrag();

    static CLIPFORMAT GetClipboardFormat();

    /// The drag that the data stands for; null unless it is one that this process is running.
    static const WMenuDrag* Find(COleDataObject* pDataObject);

    HTREEITEM GetBranch() const { return m_hBranch; }

private:
    HTREEITEM m_hBranch;
    std::unique_ptr<WRunningDrag> m_pRunning;
};

/// The editable tree that mirrors one menu. Each command entry owns a MenuItemData as its item data; pop-ups,
/// separators and the marker of an empty pop-up have none and are told apart by their texts. The user cuts, copies,
/// pastes, renames and deletes entries through the context menu or the keys, and drags them within the tree or from
/// the command tree. Its parent is the menu page, whose clipboard it uses.
class TVKUI_API WMenuTreeCtrl : public WTreeCtrl
{
    DECLARE_DYNAMIC(WMenuTreeCtrl)

public:
    /// The images of the entries, as normal (also selected) and cut.
    enum Image
    {
        kSeparatorImage = 2,
        kMenuImage = 7,
        kMenuSelectedImage = 8,
        kMenuCutImage = 9,
        kMenuCutSelectedImage = 10,
        kCommandImage = 11,
        kCommandCutImage = 12,
        kPlaceHolderImage = 13,
        kPlaceHolderCutImage = 14,
    };

    /// How InsertTreeItem is told to place an entry.
    static constexpr UINT kInsertAfterCaret = kTreeInsertSelect;
    static constexpr UINT kInsertInContextMenu = kTreeInsertSelect | kTreeInsertExpand;

    WMenuTreeCtrl();
    ~WMenuTreeCtrl() override;

    /// Adds the items of `pMenu` under `hParent`. With `bSkipSystem` the items that a maximised document window lends
    /// the menu bar are left out.
    void FillFromMenu(WMemMenu* pMenu, HTREEITEM hParent, BOOL bSkipSystem);
    /// Deletes every entry.
    void DeleteMenuTree();

    /// The help line of a command entry (the caret item for null). FALSE, with an empty text, for other entries.
    BOOL GetItemHelpText(CString& strText, HTREEITEM hItem = nullptr) const;
    /// FALSE for the only entry of the tree, and for the only entry at the top.
    BOOL CanRemoveItem(HTREEITEM hItem = nullptr) const;
    static void GetPlaceHolderText(UINT nID, CString& strText);
    BOOL RegisterDropTarget();

    const MenuItemData* GetRecord(HTREEITEM hItem) const;
    BOOL IsEmptyMarker(HTREEITEM hItem) const;
    BOOL IsSeparator(HTREEITEM hItem) const;
    BOOL IsPlaceHolder(HTREEITEM hItem) const;
    BOOL IsMenu(HTREEITEM hItem) const;
    /// Whether `hAncestor` is `hItem` or lies above it.
    BOOL IsWithinBranch(HTREEITEM hItem, HTREEITEM hAncestor) const;

    /// Inserts an entry that takes `pRecord`, which may be null.
    HTREEITEM InsertEntry(UINT nHow, const CString& strText, int nImage, int nSelectedImage, HTREEITEM hParent,
                          HTREEITEM hAfter, std::unique_ptr<MenuItemData> pRecord, int nChildren = 0);
    HTREEITEM InsertEmptyMarker(HTREEITEM hParent);

    /// Gives an entry the images of its kind, as normal or as cut.
    void ShowAsCut(HTREEITEM hItem, BOOL bCut);
    /// Inserts a copy of the page's clipboard item at the target, or moves it there when it is cut. Returns the new
    /// entry, or null when nothing was inserted.
    HTREEITEM Paste();

    HTREEITEM m_hTarget = nullptr; ///< The entry that a context menu, a drag or a drop acts on.
    BOOL m_bCut = FALSE;           ///< An entry of this tree is marked as cut.
    BOOL m_bMoving = FALSE;        ///< Moved entries take their records with them.

    HTREEITEM CopyItem(TVITEM* pItem, HTREEITEM hParent, HTREEITEM hAfter, LPARAM lParam) override;
    BOOL OnDragBegin(HTREEITEM hItem, COleDataSource*& pSource, DWORD& dwEffects,
                     WDragSourceManager*& pManager) override;
    void OnDragEnd(HTREEITEM hItem, DWORD dwEffect, const WDragSourceManager& manager) override;
    DROPEFFECT DropHitTest(HTREEITEM hOver) override;

protected:
    using WTreeCtrl::DropHitTest;
    BOOL IsDataAcceptable(COleDataObject* pDataObject) override;
    void OnDragLeave() override;
    BOOL OnDrop(COleDataObject* pDataObject, DROPEFFECT dwEffect, CPoint point) override;

    void OnCut();
    void OnCopy();
    void OnPaste();
    void OnRename();
    void OnDelete();
    void OnContextMenu(CWnd* pWnd, CPoint point);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnDestroy();
    void OnDeleteItem(NMHDR* pHeader, LRESULT* pResult);

    DECLARE_MESSAGE_MAP()

private:
    WMenuPage* GetPage() const;
    HTREEITEM Entry() const;
    void ResetPendingCut();
    void MakeImages();
    HTREEITEM PasteBranch(HTREEITEM hItem, HTREEITEM hTarget);
    HTREEITEM PasteEntry(HTREEITEM hItem, const CTreeCtrl& source, HTREEITEM hTarget);
    void MarkIfEmpty(HTREEITEM hParent);

    WCustomizeMgr* m_pCustomizeMgr;
    UINT m_nBitmapID;
    BOOL m_bImageListMade = FALSE;
    CImageList m_ImageList;
    CString m_strSeparator;
    CString m_strEmpty;
    std::unique_ptr<WMenuDrag> m_pDrag;
};
