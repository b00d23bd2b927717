// A drop-down list of entries in groups.

#include <tvkctl/combos/GroupComboBox.h>

#include <tvkfwk/gdi/DC.h>

IMPLEMENT_DYNAMIC(WGroupComboBox, CComboBox)

namespace
{
constexpr int kLineRoom = 3; ///< Above the first entry of a group: the line and a pixel on either side of it.
} // namespace

void WGroupComboBox::PreSubclassWindow()
{
    CComboBox::PreSubclassWindow();
    // The template's measurement came before the object existed: every entry gets room for a text and a line.
    CClientDC dc(this);
    TEXTMETRIC metrics{};
    const HGDIOBJ hOld = dc.SelectObject(reinterpret_cast<HGDIOBJ>(SendMessage(WM_GETFONT)));
    ::GetTextMetrics(dc, &metrics);
    dc.SelectObject(hOld);
    SetItemHeight(0, static_cast<UINT>(metrics.tmHeight + kLineRoom + 1));
}

int WGroupComboBox::AddString(const char* lpszText, int nGroup)
{
    const int nIndex = CComboBox::AddString(lpszText);
    if (nIndex >= 0)
        SetItemData(nIndex, static_cast<DWORD_PTR>(nGroup));
    return nIndex;
}

void WGroupComboBox::DrawItem(DRAWITEMSTRUCT* pDraw)
{
    if (pDraw->itemID == static_cast<UINT>(-1))
        return;
    CDC& dc = *CDC::FromHandle(pDraw->hDC);
    CRect rect = pDraw->rcItem;
    const bool bInList = !(pDraw->itemState & ODS_COMBOBOXEDIT);
    const int nIndex = static_cast<int>(pDraw->itemID);
    const bool bNewGroup = bInList && nIndex > 0 && GetGroup(nIndex) != GetGroup(nIndex - 1);

    dc.FillSolidRect(&rect, ::GetSysColor(COLOR_WINDOW));
    if (bNewGroup)
    {
        dc.FillSolidRect(rect.left + 1, rect.top + 1, rect.Width() - 2, 1, ::GetSysColor(COLOR_GRAYTEXT));
        rect.top += kLineRoom;
    }
    const bool bSelected = (pDraw->itemState & ODS_SELECTED) != 0;
    if (bSelected)
        dc.FillSolidRect(&rect, ::GetSysColor(COLOR_HIGHLIGHT));
    const bool bEnabled = IsWindowEnabled() != FALSE;
    dc.SetTextColor(::GetSysColor(!bEnabled ? COLOR_GRAYTEXT : bSelected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    dc.SetBkMode(TRANSPARENT);
    CRect text = rect;
    text.left += 2;
    const CString strText = GetLBText(nIndex);
    ::DrawText(dc, strText, -1, &text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    if ((pDraw->itemState & ODS_FOCUS) && !(pDraw->itemState & ODS_NOFOCUSRECT))
        dc.DrawFocusRect(&rect);
}
