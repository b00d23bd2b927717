#include <tvkfwk/controls/ListCtrl.h>

#include "controls/ItemText.h"

IMPLEMENT_DYNAMIC(CListCtrl, CWnd)

void CListCtrl::SetImageList(CImageList* pImages, int nKind)
{
    ModifyStyle(0, LVS_SHAREIMAGELISTS);
    Send(LVM_SETIMAGELIST, nKind, HandleOf(pImages));
}

int CListCtrl::InsertColumn(int nColumn, const char* lpszHeading, int nFormat, int nWidth, int nSubItem)
{
    const LVCOLUMN column{.mask = LVCF_TEXT | LVCF_FMT | (nWidth < 0 ? 0u : LVCF_WIDTH) |
                                  (nSubItem < 0 ? 0u : LVCF_SUBITEM),
                          .fmt = nFormat,
                          .cx = nWidth,
                          .pszText = const_cast<char*>(lpszHeading),
                          .iSubItem = nSubItem};
    return InsertColumn(nColumn, &column);
}

int CListCtrl::InsertItem(int nItem, const char* lpszText, int nImage)
{
    const LVITEM item{
        .mask = LVIF_TEXT | LVIF_IMAGE, .iItem = nItem, .pszText = const_cast<char*>(lpszText), .iImage = nImage};
    return InsertItem(&item);
}

CString CListCtrl::GetItemText(int nItem, int nSubItem) const
{
    return ReadItemText([&](char* pBuffer, int nSize) {
        LVITEM item{.iSubItem = nSubItem, .pszText = pBuffer, .cchTextMax = nSize};
        Send(LVM_GETITEMTEXT, nItem, &item);
        return item.pszText;
    });
}

BOOL CListCtrl::SetItemText(int nItem, int nSubItem, const char* lpszText)
{
    const LVITEM item{.iSubItem = nSubItem, .pszText = const_cast<char*>(lpszText)};
    return Send(LVM_SETITEMTEXT, nItem, &item);
}

DWORD_PTR CListCtrl::GetItemData(int nItem) const
{
    LVITEM item{.mask = LVIF_PARAM, .iItem = nItem};
    GetItem(&item);
    return item.lParam;
}

BOOL CListCtrl::SetItemData(int nItem, DWORD_PTR dwData)
{
    const LVITEM item{.mask = LVIF_PARAM, .iItem = nItem, .lParam = static_cast<LPARAM>(dwData)};
    return SetItem(&item);
}

BOOL CListCtrl::SetItemState(int nItem, UINT nState, UINT nMask)
{
    const LVITEM item{.state = nState, .stateMask = nMask};
    return Send(LVM_SETITEMSTATE, nItem, &item);
}

int CListCtrl::HitTest(CPoint point, UINT* pFlags) const
{
    LVHITTESTINFO hit{.pt = point};
    const int nItem = HitTest(&hit);
    if (pFlags)
        *pFlags = hit.flags;
    return nItem;
}

BOOL CListCtrl::GetItemRect(int nItem, RECT* pRect, UINT nPortion) const
{
    // The message takes the portion in the rectangle itself.
    pRect->left = static_cast<LONG>(nPortion);
    return Send(LVM_GETITEMRECT, nItem, pRect);
}
