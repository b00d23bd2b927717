#pragma once

#include <tvkfwk/controls/SystemControl.h>
#include <tvkfwk/gdi/ImageList.h>

class TVKFWK_API CTabCtrl : public SystemControl
{
    DECLARE_DYNAMIC(CTabCtrl)

    CTabCtrl() : SystemControl(WC_TABCONTROL) {}

    int GetItemCount() const { return Send(TCM_GETITEMCOUNT); }
    BOOL GetItem(int nItem, TCITEM* pItem) const { return Send(TCM_GETITEM, nItem, pItem); }
    BOOL SetItem(int nItem, const TCITEM* pItem) { return Send(TCM_SETITEM, nItem, pItem); }
    int InsertItem(int nItem, const TCITEM* pItem) { return Send(TCM_INSERTITEM, nItem, pItem); }
    int InsertItem(int nItem, const char* lpszText, int nImage = -1);
    BOOL DeleteItem(int nItem) { return Send(TCM_DELETEITEM, nItem); }
    BOOL DeleteAllItems() { return Send(TCM_DELETEALLITEMS); }

    int GetCurSel() const { return Send(TCM_GETCURSEL); }
    int SetCurSel(int nItem) { return Send(TCM_SETCURSEL, nItem); }

    BOOL GetItemRect(int nItem, RECT* pRect) const { return Send(TCM_GETITEMRECT, nItem, pRect); }
    int GetRowCount() const { return Send(TCM_GETROWCOUNT); }
    int HitTest(TCHITTESTINFO* pInfo) const { return Send(TCM_HITTEST, 0, pInfo); }
    /// The tab at a client point, or -1.
    int ItemFromPoint(POINT point) const
    {
        TCHITTESTINFO info{point, 0};
        return HitTest(&info);
    }
    void AdjustRect(BOOL bLarger, RECT* pRect) const { Send(TCM_ADJUSTRECT, bLarger, pRect); }
    CSize SetItemSize(CSize size) { return CSize(Send<LPARAM>(TCM_SETITEMSIZE, 0, MAKELPARAM(size.cx, size.cy))); }
    void SetPadding(CSize size) { Send(TCM_SETPADDING, 0, MAKELPARAM(size.cx, size.cy)); }
    DWORD SetExtendedStyle(DWORD dwStyle, DWORD dwMask = 0)
    {
        return Send<DWORD>(TCM_SETEXTENDEDSTYLE, dwMask, dwStyle);
    }

    /// The list is borrowed.
    CImageList* GetImageList() const { return CImageList::FromHandle(Send<HIMAGELIST>(TCM_GETIMAGELIST)); }
    void SetImageList(CImageList* pImages) { Send(TCM_SETIMAGELIST, 0, HandleOf(pImages)); }
};
