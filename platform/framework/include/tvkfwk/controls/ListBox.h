#pragma once

#include <tvkfwk/controls/SystemControl.h>

class TVKFWK_API CListBox : public SystemControl
{
    DECLARE_DYNAMIC(CListBox)

    CListBox() : SystemControl(WC_LISTBOX) {}

    int GetCount() const { return Send(LB_GETCOUNT); }
    int AddString(const char* lpszItem) { return Send(LB_ADDSTRING, 0, lpszItem); }
    int InsertString(int nIndex, const char* lpszItem) { return Send(LB_INSERTSTRING, nIndex, lpszItem); }
    int DeleteString(int nIndex) { return Send(LB_DELETESTRING, nIndex); }
    void ResetContent() { Send(LB_RESETCONTENT); }
    int FindString(int nStartAfter, const char* lpszPrefix) const
    {
        return Send(LB_FINDSTRING, nStartAfter, lpszPrefix);
    }
    int FindStringExact(int nStartAfter, const char* lpszItem) const
    {
        return Send(LB_FINDSTRINGEXACT, nStartAfter, lpszItem);
    }

    /// Empty for an index outside the list.
    CString GetText(int nIndex) const;
    void GetText(int nIndex, CString& rText) const { rText = GetText(nIndex); }

    DWORD_PTR GetItemData(int nIndex) const { return Send<DWORD_PTR>(LB_GETITEMDATA, nIndex); }
    int SetItemData(int nIndex, DWORD_PTR dwData) { return Send(LB_SETITEMDATA, nIndex, dwData); }
    void* GetItemDataPtr(int nIndex) const { return Send<void*>(LB_GETITEMDATA, nIndex); }
    int SetItemDataPtr(int nIndex, void* pData) { return Send(LB_SETITEMDATA, nIndex, pData); }

    int GetCurSel() const { return Send(LB_GETCURSEL); }
    int SetCurSel(int nIndex) { return Send(LB_SETCURSEL, nIndex); }
    int GetSel(int nIndex) const { return Send(LB_GETSEL, nIndex); }
    int SetSel(int nIndex, BOOL bSelect = TRUE) { return Send(LB_SETSEL, bSelect, nIndex); }

    int GetTopIndex() const { return Send(LB_GETTOPINDEX); }
    int GetItemRect(int nIndex, RECT* pRect) const { return Send(LB_GETITEMRECT, nIndex, pRect); }
    int GetItemHeight(int nIndex) const { return Send(LB_GETITEMHEIGHT, nIndex); }
    int SetItemHeight(int nIndex, UINT nHeight) { return Send(LB_SETITEMHEIGHT, nIndex, nHeight); }
};
