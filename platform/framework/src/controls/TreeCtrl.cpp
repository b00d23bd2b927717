#include <tvkfwk/controls/TreeCtrl.h>

#include "controls/ItemText.h"

#include <cstring>

IMPLEMENT_DYNAMIC(CTreeCtrl, CWnd)

namespace
{
TVITEM ItemFields(const CTreeCtrl& tree, HTREEITEM hItem, UINT nMask)
{
    TVITEM item{.mask = nMask, .hItem = hItem};
    tree.GetItem(&item);
    return item;
}
} // namespace

HTREEITEM CTreeCtrl::InsertItem(const char* lpszText, HTREEITEM hParent, HTREEITEM hAfter)
{
    return InsertItem(lpszText, 0, 0, hParent, hAfter);
}

HTREEITEM CTreeCtrl::InsertItem(const char* lpszText, int nImage, int nSelectedImage, HTREEITEM hParent,
                                HTREEITEM hAfter)
{
    const TVINSERTSTRUCT insert{.hParent = hParent,
                                .hInsertAfter = hAfter,
                                .item = {.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE,
                                         .pszText = const_cast<char*>(lpszText),
                                         .iImage = nImage,
                                         .iSelectedImage = nSelectedImage}};
    return InsertItem(&insert);
}

CString CTreeCtrl::GetItemText(HTREEITEM hItem) const
{
    return ReadItemText([&](char* pBuffer, int nSize) {
        TVITEM item{.mask = TVIF_TEXT, .hItem = hItem, .pszText = pBuffer, .cchTextMax = nSize};
        return GetItem(&item) && item.pszText != LPSTR_TEXTCALLBACK ? item.pszText : nullptr;
    });
}

BOOL CTreeCtrl::SetItemText(HTREEITEM hItem, const char* lpszText)
{
    const TVITEM item{.mask = TVIF_TEXT, .hItem = hItem, .pszText = const_cast<char*>(lpszText)};
    return SetItem(&item);
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM hItem) const
{
    return ItemFields(*this, hItem, TVIF_PARAM).lParam;
}

BOOL CTreeCtrl::SetItemData(HTREEITEM hItem, DWORD_PTR dwData)
{
    const TVITEM item{.mask = TVIF_PARAM, .hItem = hItem, .lParam = static_cast<LPARAM>(dwData)};
    return SetItem(&item);
}

BOOL CTreeCtrl::SetItemImage(HTREEITEM hItem, int nImage, int nSelectedImage)
{
    const TVITEM item{
        .mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE, .hItem = hItem, .iImage = nImage, .iSelectedImage = nSelectedImage};
    return SetItem(&item);
}

UINT CTreeCtrl::GetItemState(HTREEITEM hItem, UINT nMask) const
{
    return Send<UINT>(TVM_GETITEMSTATE, hItem, nMask) & nMask;
}

BOOL CTreeCtrl::SetItemState(HTREEITEM hItem, UINT nState, UINT nMask)
{
    const TVITEM item{.mask = TVIF_STATE, .hItem = hItem, .state = nState, .stateMask = nMask};
    return SetItem(&item);
}

BOOL CTreeCtrl::ItemHasChildren(HTREEITEM hItem) const
{
    return ItemFields(*this, hItem, TVIF_CHILDREN).cChildren != 0 || GetChildItem(hItem) != nullptr;
}

HTREEITEM CTreeCtrl::HitTest(CPoint point, UINT* pFlags) const
{
    TVHITTESTINFO hit{.pt = point};
    const HTREEITEM hItem = HitTest(&hit);
    if (pFlags)
        *pFlags = hit.flags;
    return hItem;
}

BOOL CTreeCtrl::GetItemRect(HTREEITEM hItem, RECT* pRect, BOOL bTextOnly) const
{
    // The message takes the item in the rectangle itself.
    RECT rect{};
    std::memcpy(&rect, &hItem, sizeof hItem);
    const BOOL bVisible = Send(TVM_GETITEMRECT, bTextOnly, &rect);
    *pRect = bVisible ? rect : RECT{};
    return bVisible;
}
