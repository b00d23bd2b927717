#pragma once

#include <tvkfwk/controls/SystemControl.h>
#include <tvkfwk/gdi/ImageList.h>

class TVKFWK_API CTreeCtrl : public SystemControl
{
    DECLARE_DYNAMIC(CTreeCtrl)

    CTreeCtrl() : SystemControl(WC_TREEVIEW) {}

    /// The list is borrowed.
    void SetImageList(CImageList* pImages, int nKind) { Send(TVM_SETIMAGELIST, nKind, HandleOf(pImages)); }
    CImageList* GetImageList(int nKind) const
    {
        return CImageList::FromHandle(Send<HIMAGELIST>(TVM_GETIMAGELIST, nKind));
    }
    void SetIndent(int nIndent) { Send(TVM_SETINDENT, nIndent); }
    int GetItemHeight() const { return Send(TVM_GETITEMHEIGHT); }
    int SetItemHeight(int nHeight) { return Send(TVM_SETITEMHEIGHT, nHeight); }

    // Items
    int GetCount() const { return Send(TVM_GETCOUNT); }
    HTREEITEM InsertItem(const TVINSERTSTRUCT* pInsert) { return Send<HTREEITEM>(TVM_INSERTITEM, 0, pInsert); }
    HTREEITEM InsertItem(const char* lpszText, HTREEITEM hParent = TVI_ROOT, HTREEITEM hAfter = TVI_LAST);
    HTREEITEM InsertItem(const char* lpszText, int nImage, int nSelectedImage, HTREEITEM hParent = TVI_ROOT,
                         HTREEITEM hAfter = TVI_LAST);
    BOOL DeleteItem(HTREEITEM hItem) { return Send(TVM_DELETEITEM, 0, hItem); }
    BOOL DeleteAllItems() { return DeleteItem(TVI_ROOT); }
    BOOL GetItem(TVITEM* pItem) const { return Send(TVM_GETITEM, 0, pItem); }
    BOOL SetItem(const TVITEM* pItem) { return Send(TVM_SETITEM, 0, pItem); }
    CString GetItemText(HTREEITEM hItem) const;
    BOOL SetItemText(HTREEITEM hItem, const char* lpszText);
    DWORD_PTR GetItemData(HTREEITEM hItem) const;
    BOOL SetItemData(HTREEITEM hItem, DWORD_PTR dwData);
    BOOL SetItemImage(HTREEITEM hItem, int nImage, int nSelectedImage);

    /// Only the bits of the mask.
    UINT GetItemState(HTREEITEM hItem, UINT nMask) const;
    BOOL SetItemState(HTREEITEM hItem, UINT nState, UINT nMask);
    BOOL ItemHasChildren(HTREEITEM hItem) const;
    BOOL SortChildren(HTREEITEM hItem) { return Send(TVM_SORTCHILDREN, 0, hItem); }

    // Finding
    HTREEITEM GetNextItem(HTREEITEM hItem, UINT nCode) const { return Send<HTREEITEM>(TVM_GETNEXTITEM, nCode, hItem); }
    HTREEITEM GetRootItem() const { return GetNextItem(nullptr, TVGN_ROOT); }
    HTREEITEM GetSelectedItem() const { return GetNextItem(nullptr, TVGN_CARET); }
    HTREEITEM GetDropHilightItem() const { return GetNextItem(nullptr, TVGN_DROPHILITE); }
    HTREEITEM GetParentItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_PARENT); }
    HTREEITEM GetChildItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_CHILD); }
    HTREEITEM GetNextSiblingItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_NEXT); }
    HTREEITEM GetPrevSiblingItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_PREVIOUS); }
    HTREEITEM HitTest(TVHITTESTINFO* pInfo) const { return Send<HTREEITEM>(TVM_HITTEST, 0, pInfo); }
    HTREEITEM HitTest(CPoint point, UINT* pFlags = nullptr) const;

    // Selecting and showing
    BOOL Select(HTREEITEM hItem, UINT nCode) { return Send(TVM_SELECTITEM, nCode, hItem); }
    BOOL SelectItem(HTREEITEM hItem) { return Select(hItem, TVGN_CARET); }
    BOOL SelectDropTarget(HTREEITEM hItem) { return Select(hItem, TVGN_DROPHILITE); }
    BOOL Expand(HTREEITEM hItem, UINT nCode) { return Send(TVM_EXPAND, nCode, hItem); }
    BOOL EnsureVisible(HTREEITEM hItem) { return Send(TVM_ENSUREVISIBLE, 0, hItem); }
    BOOL GetItemRect(HTREEITEM hItem, RECT* pRect, BOOL bTextOnly) const;

    /// The edit control of a label, or null.
    CWnd* EditLabel(HTREEITEM hItem) { return FromHandle(Send<HWND>(TVM_EDITLABEL, 0, hItem)); }
    CWnd* GetEditControl() const { return FromHandle(Send<HWND>(TVM_GETEDITCONTROL)); }
};
