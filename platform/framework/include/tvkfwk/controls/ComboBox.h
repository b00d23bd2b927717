#pragma once

#include <tvkfwk/controls/SystemControl.h>

class TVKFWK_API CComboBox : public SystemControl
{
    DECLARE_DYNAMIC(CComboBox)

    CComboBox() : SystemControl(WC_COMBOBOX) {}

    int GetCount() const { return Send(CB_GETCOUNT); }
    int AddString(const char* lpszItem) { return Send(CB_ADDSTRING, 0, lpszItem); }
    int InsertString(int nIndex, const char* lpszItem) { return Send(CB_INSERTSTRING, nIndex, lpszItem); }
    int DeleteString(int nIndex) { return Send(CB_DELETESTRING, nIndex); }
    void ResetContent() { Send(CB_RESETCONTENT); }
    int FindString(int nStartAfter, const char* lpszPrefix) const
    {
        return Send(CB_FINDSTRING, nStartAfter, lpszPrefix);
    }
    int FindStringExact(int nStartAfter, const char* lpszItem) const
    {
        return Send(CB_FINDSTRINGEXACT, nStartAfter, lpszItem);
    }

    /// Empty for an index outside the list.
    CString GetLBText(int nIndex) const;
    void GetLBText(int nIndex, CString& rText) const { rText = GetLBText(nIndex); }

    DWORD_PTR GetItemData(int nIndex) const { return Send<DWORD_PTR>(CB_GETITEMDATA, nIndex); }
    int SetItemData(int nIndex, DWORD_PTR dwData) { return Send(CB_SETITEMDATA, nIndex, dwData); }
    void* GetItemDataPtr(int nIndex) const { return Send<void*>(CB_GETITEMDATA, nIndex); }
    int SetItemDataPtr(int nIndex, void* pData) { return Send(CB_SETITEMDATA, nIndex, pData); }

    int GetCurSel() const { return Send(CB_GETCURSEL); }
    int SetCurSel(int nIndex) { return Send(CB_SETCURSEL, nIndex); }
    BOOL LimitText(int nChars) { return Send(CB_LIMITTEXT, nChars); }

    /// The index -1 stands for the selection field.
    int GetItemHeight(int nIndex) const { return Send(CB_GETITEMHEIGHT, nIndex); }
    int SetItemHeight(int nIndex, UINT nHeight) { return Send(CB_SETITEMHEIGHT, nIndex, nHeight); }

    void ShowDropDown(BOOL bShow = TRUE) { Send(CB_SHOWDROPDOWN, bShow); }
    BOOL GetDroppedState() const { return Send(CB_GETDROPPEDSTATE); }
    int SetDroppedWidth(UINT nWidth) { return Send(CB_SETDROPPEDWIDTH, nWidth); }
    int SetExtendedUI(BOOL bExtended = TRUE) { return Send(CB_SETEXTENDEDUI, bExtended); }
};
