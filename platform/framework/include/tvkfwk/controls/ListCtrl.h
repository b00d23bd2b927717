#pragma once

#include <tvkfwk/controls/SystemControl.h>
#include <tvkfwk/gdi/ImageList.h>

class TVKFWK_API CListCtrl : public SystemControl
{
    DECLARE_DYNAMIC(CListCtrl)

    CListCtrl() : SystemControl(WC_LISTVIEW) {}

    DWORD SetExtendedStyle(DWORD dwStyle) { return Send<DWORD>(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, dwStyle); }

    /// The list is borrowed: the control is given LVS_SHAREIMAGELISTS, so that it does not destroy it.
    void SetImageList(CImageList* pImages, int nKind);
    CImageList* GetImageList(int nKind) const
    {
        return CImageList::FromHandle(Send<HIMAGELIST>(LVM_GETIMAGELIST, nKind));
    }

    // Columns
    int InsertColumn(int nColumn, const LVCOLUMN* pColumn) { return Send(LVM_INSERTCOLUMN, nColumn, pColumn); }
    int InsertColumn(int nColumn, const char* lpszHeading, int nFormat = LVCFMT_LEFT, int nWidth = -1,
                     int nSubItem = -1);
    BOOL SetColumnWidth(int nColumn, int nWidth) { return Send(LVM_SETCOLUMNWIDTH, nColumn, nWidth); }
    int GetStringWidth(const char* lpszText) const { return Send(LVM_GETSTRINGWIDTH, 0, lpszText); }

    // Items
    int GetItemCount() const { return Send(LVM_GETITEMCOUNT); }
    int InsertItem(const LVITEM* pItem) { return Send(LVM_INSERTITEM, 0, pItem); }
    int InsertItem(int nItem, const char* lpszText, int nImage = 0);
    BOOL DeleteItem(int nItem) { return Send(LVM_DELETEITEM, nItem); }
    BOOL DeleteAllItems() { return Send(LVM_DELETEALLITEMS); }
    BOOL GetItem(LVITEM* pItem) const { return Send(LVM_GETITEM, 0, pItem); }
    BOOL SetItem(const LVITEM* pItem) { return Send(LVM_SETITEM, 0, pItem); }
    CString GetItemText(int nItem, int nSubItem) const;
    BOOL SetItemText(int nItem, int nSubItem, const char* lpszText);
    DWORD_PTR GetItemData(int nItem) const;
    BOOL SetItemData(int nItem, DWORD_PTR dwData);
    UINT GetItemState(int nItem, UINT nMask) const { return Send<UINT>(LVM_GETITEMSTATE, nItem, nMask); }
    BOOL SetItemState(int nItem, UINT nState, UINT nMask);

    // Finding
    int GetNextItem(int nItem, int nFlags) const { return Send(LVM_GETNEXTITEM, nItem, nFlags); }
    int FindItem(const LVFINDINFO* pInfo, int nStart = -1) const { return Send(LVM_FINDITEM, nStart, pInfo); }
    int HitTest(LVHITTESTINFO* pInfo) const { return Send(LVM_HITTEST, 0, pInfo); }
    int HitTest(CPoint point, UINT* pFlags = nullptr) const;

    // Showing
    BOOL GetItemRect(int nItem, RECT* pRect, UINT nPortion) const;
    int GetTopIndex() const { return Send(LVM_GETTOPINDEX); }
    BOOL EnsureVisible(int nItem, BOOL bPartialOK) { return Send(LVM_ENSUREVISIBLE, nItem, bPartialOK); }
    BOOL RedrawItems(int nFirst, int nLast) { return Send(LVM_REDRAWITEMS, nFirst, nLast); }

    /// The edit control of a label, or null.
    CWnd* EditLabel(int nItem) { return FromHandle(Send<HWND>(LVM_EDITLABEL, nItem)); }
    CWnd* GetEditControl() const { return FromHandle(Send<HWND>(LVM_GETEDITCONTROL)); }
};
