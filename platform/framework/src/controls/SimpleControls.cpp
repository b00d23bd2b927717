// The wrappers that are nearly all in their headers.

#include <tvkfwk/controls/AnimateCtrl.h>
#include <tvkfwk/controls/Button.h>
#include <tvkfwk/controls/ComboBox.h>
#include <tvkfwk/controls/Edit.h>
#include <tvkfwk/controls/ListBox.h>
#include <tvkfwk/controls/RangeControls.h>
#include <tvkfwk/controls/Static.h>
#include <tvkfwk/controls/TabCtrl.h>
#include <tvkfwk/module/Resources.h>

IMPLEMENT_DYNAMIC(CAnimateCtrl, CWnd)
IMPLEMENT_DYNAMIC(CButton, CWnd)
IMPLEMENT_DYNAMIC(CComboBox, CWnd)
IMPLEMENT_DYNAMIC(CEdit, CWnd)
IMPLEMENT_DYNAMIC(CListBox, CWnd)
IMPLEMENT_DYNAMIC(CProgressCtrl, CWnd)
IMPLEMENT_DYNAMIC(CScrollBar, CWnd)
IMPLEMENT_DYNAMIC(CSliderCtrl, CWnd)
IMPLEMENT_DYNAMIC(CSpinButtonCtrl, CWnd)
IMPLEMENT_DYNAMIC(CStatic, CWnd)
IMPLEMENT_DYNAMIC(CTabCtrl, CWnd)

namespace
{
/// The text of an entry of a list box or a combo box. Read wide, for only then is the reported length exact.
CString EntryText(HWND hList, int nIndex, UINT lengthMessage, UINT textMessage)
{
    const LRESULT nLength = ::SendMessageW(hList, lengthMessage, nIndex, 0);
    if (nLength <= 0)
        return {};

    std::wstring text(nLength, L'\0');
    ::SendMessageW(hList, textMessage, nIndex, reinterpret_cast<LPARAM>(text.data()));
    return CString(text.c_str());
}
} // namespace

BOOL CAnimateCtrl::Open(UINT nID)
{
    return Send(ACM_OPEN, AfxFindResourceHandle(MAKEINTRESOURCE(nID), "AVI"), MAKEINTRESOURCE(nID));
}

CString CComboBox::GetLBText(int nIndex) const
{
    return EntryText(m_hWnd, nIndex, CB_GETLBTEXTLEN, CB_GETLBTEXT);
}

CString CListBox::GetText(int nIndex) const
{
    return EntryText(m_hWnd, nIndex, LB_GETTEXTLEN, LB_GETTEXT);
}

void CEdit::SetSel(int nStart, int nEnd, BOOL bNoScroll)
{
    Send(EM_SETSEL, nStart, nEnd);
    if (!bNoScroll)
        Send(EM_SCROLLCARET);
}

void CProgressCtrl::GetRange(int& nLower, int& nUpper) const
{
    nLower = Send(PBM_GETRANGE, TRUE);
    nUpper = Send(PBM_GETRANGE, FALSE);
}

void CSliderCtrl::GetRange(int& nMin, int& nMax) const
{
    nMin = GetRangeMin();
    nMax = GetRangeMax();
}

void CSliderCtrl::SetRange(int nMin, int nMax, BOOL bRedraw)
{
    SetRangeMin(nMin);
    SetRangeMax(nMax, bRedraw);
}

int CTabCtrl::InsertItem(int nItem, const char* lpszText, int nImage)
{
    const TCITEM item{.mask = TCIF_TEXT | TCIF_IMAGE, .pszText = const_cast<char*>(lpszText), .iImage = nImage};
    return InsertItem(nItem, &item);
}
