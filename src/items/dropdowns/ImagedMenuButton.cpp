// The menu button with entries of its own, which it draws in its menu and on its face.

#include <tvkui/items/ImagedMenuButton.h>

#include <tvkctl/drawing/ButtonFrame.h>
#include <tvkctl/drawing/Text.h>
#include <tvkfwk/gdi/DC.h>
#include <tvkfwk/gdi/SelectedObject.h>
#include <tvkfwk/scopes/ScopedValue.h>
#include <tvkui/core/TBBitmapManager.h>
#include <tvkui/core/UiData.h>
#include <tvkui/toolbar/ToolBar.h>

#include <algorithm>

namespace
{
constexpr int kImageGap = 2; ///< Between the image and the highlight of the text.
constexpr int kTextGap = 4;  ///< Between the image and the text.
constexpr CSize kPlainSize{33, 13};
constexpr int kFacePadding = 4;
/// Images larger than this come from the large strips.
constexpr int kSmallImage = 16;

/// The image store's state word of an entry's image.
constexpr UINT kEntryImageState = FACE_FLAT;

/// Keeps the bar's menu messages coming to the button while its menu is tracked.
class MenuCapture
{
public:
    MenuCapture(WTavikToolBar& bar, WTavikToolBarItem& item) : m_bar(bar) { bar.SetMenuItemCapture(&item); }
    ~MenuCapture() { m_bar.ReleaseMenuItemCapture(); }
    MenuCapture(const MenuCapture&) = delete;
    MenuCapture& operator=(const MenuCapture&) = delete;

private:
    WTavikToolBar& m_bar;
};

void FillWith(CDC& dc, const CRect& rect, int nColor)
{
    dc.FillSolidRect(&rect, ::GetSysColor(nColor));
}
} // namespace

void WTBImagedMenuButton::IMBMenu::MeasureItem(MEASUREITEMSTRUCT* pMeasure) const
{
    pMeasure->itemWidth = static_cast<UINT>(m_nItemWidth);
    pMeasure->itemHeight = static_cast<UINT>(m_nItemHeight);
}

void WTBImagedMenuButton::IMBMenu::DrawItem(DRAWITEMSTRUCT* pDraw)
{
    if (pDraw->itemID == static_cast<UINT>(-1))
        return;
    UINT nFlags = IMB_MENU_ENTRY;
    if (pDraw->itemState & ODS_SELECTED)
        nFlags |= IMB_SELECTED;
    if (pDraw->itemState & ODS_DISABLED)
        nFlags |= IMB_DISABLED;
    if (pDraw->itemState & ODS_CHECKED)
        nFlags |= IMB_CHECKED;
    if (m_button.IsImageOnMenu())
        nFlags |= IMB_IMAGES;
    m_button.DrawItem(*CDC::FromHandle(pDraw->hDC), static_cast<int>(pDraw->itemData), pDraw->rcItem, nFlags);
}

WTBImagedMenuButton::WTBImagedMenuButton()
{
    m_dwFlags |= FLAG_HAS_UPDATE_ITEM;
}

WTavikToolBarItem* WTBImagedMenuButton::ConstructItem()
{
    return new WTBImagedMenuButton;
}

BOOL WTBImagedMenuButton::TrackMenu(CMenu* pMenu, int x, int y, CWnd* pWnd, const RECT* pRect)
{
    return pMenu->TrackPopupMenu(0, x, y, pWnd, pRect);
}

// Entries

int WTBImagedMenuButton::AddItem(const TIMBData& data)
{
    m_Items.push_back(data);
    return GetItemCount() - 1;
}

BOOL WTBImagedMenuButton::InsertItem(int nIndex, const TIMBData& data)
{
    if (nIndex < 0)
        return FALSE;
    const auto nPlace = static_cast<size_t>(nIndex);
    if (nPlace >= m_Items.size())
    {
        m_Items.resize(nPlace + 1);
        m_Items[nPlace] = data;
    }
    else
        m_Items.insert(m_Items.begin() + nIndex, data);
    return TRUE;
}

BOOL WTBImagedMenuButton::RemoveItem(UINT nIndex)
{
    if (nIndex >= m_Items.size())
        return FALSE;
    m_Items.erase(m_Items.begin() + nIndex);
    return TRUE;
}

BOOL WTBImagedMenuButton::GetItemData(int nIndex, TIMBData& data) const
{
    if (nIndex < 0 || nIndex >= GetItemCount())
    {
        data = {};
        return FALSE;
    }
    data = m_Items[static_cast<size_t>(nIndex)];
    return TRUE;
}

void WTBImagedMenuButton::GetButtonText(int nIndex, CString& strText)
{
    TIMBData data;
    GetItemData(nIndex, data);
    strText = data.strText;
}

void WTBImagedMenuButton::SetSelectedItem(int nIndex)
{
    if (nIndex == m_nSelected)
        return;
    m_nSelected = nIndex;
    Invalidate(TRUE);
}

TIMBData WTBImagedMenuButton::SelectedEntry() const
{
    TIMBData data;
    GetItemData(m_nSelected, data);
    return data;
}

const CString& WTBImagedMenuButton::GetLargestButtonText()
{
    if (m_Items.empty())
        return GetButtonText();
    // The first of the longest.
    const auto longest = std::ranges::max_element(
        m_Items, [](const TIMBData& a, const TIMBData& b) { return a.strText.GetLength() < b.strText.GetLength(); });
    return longest->strText;
}

// Creation

void WTBImagedMenuButton::CreateTavikToolBarItem(WTavikToolBar* pBar, ItemCreationData& data)
{
    CSize size = kPlainSize;
    if (IsImageOnButton())
    {
        CClientDC dc(pBar);
        const SelectedObject font(dc, GetTvkUiData()->GetDialogFont());
        for (const TIMBData& entry : m_Items)
        {
            const CSize text = dc.GetTextExtent(entry.strText);
            size.cx = std::max<int>(size.cx, m_sizeImage.cx + text.cx + kFacePadding);
            size.cy = std::max<int>(size.cy, std::max<int>(m_sizeImage.cy, text.cy) + kFacePadding);
        }
    }
    SetDefaultDimensions(size.cx, size.cy, KEEP_SIZE, KEEP_SIZE);
    WTBSimpleDropDownButton::CreateTavikToolBarItem(pBar, data);
}

// The menu

BOOL WTBImagedMenuButton::OnDDBDropDown()
{
    if (!IsItemEnabled() || m_closed.ClosedJustNow() || !HasBarWindow())
    {
        DDBReset();
        return TRUE;
    }
    return TrackEntries();
}

BOOL WTBImagedMenuButton::TrackEntries()
{
    IMBMenu menu(*this);
    if (!menu.CreatePopupMenu())
        return FALSE;

    CSize largest(0, 0);
    {
        CClientDC dc(m_pParentBar);
        const SelectedObject font(dc, GetTvkUiData()->GetDialogFont());
        for (int i = 0; i < GetItemCount(); ++i)
        {
            const TIMBData& entry = m_Items[static_cast<size_t>(i)];
            menu.AppendMenu(MF_OWNERDRAW, entry.nCommandID, reinterpret_cast<const char*>(static_cast<INT_PTR>(i)));
            const CSize text = dc.GetTextExtent(entry.strText);
            largest.cx = std::max<int>(largest.cx, m_sizeImage.cx + text.cx + kTextGap);
            largest.cy = std::max<int>(largest.cy, std::max<int>(m_sizeImage.cy, text.cy));
        }
    }
    menu.SetItemWidth(largest.cx);
    menu.SetItemHeight(largest.cy);

    CheckItem(ITEM_CHECKED);
    CRect rect = GetScreenRect();
    if (!IsHorizontal())
        rect.OffsetRect(rect.Width(), 0);
    {
        const MenuCapture capture(*m_pParentBar, *this);
        const ScopedValue open(m_pOpenMenu, &menu);
        TrackMenu(&menu, rect.left, rect.bottom, m_pParentBar, nullptr);
    }
    m_closed.RecordClose();
    CheckItem(ITEM_UNCHECKED);
    DDBReset();
    menu.DestroyMenu();
    return TRUE;
}

BOOL WTBImagedMenuButton::OnTBMeasureItem(int, MEASUREITEMSTRUCT* pMeasure)
{
    if (!m_pOpenMenu || pMeasure->CtlType != ODT_MENU)
        return FALSE;
    m_pOpenMenu->MeasureItem(pMeasure);
    return TRUE;
}

BOOL WTBImagedMenuButton::OnTBDrawItem(int, DRAWITEMSTRUCT* pDraw)
{
    if (!m_pOpenMenu || pDraw->CtlType != ODT_MENU || pDraw->hwndItem != reinterpret_cast<HWND>(m_pOpenMenu->m_hMenu))
        return FALSE;
    m_pOpenMenu->DrawItem(pDraw);
    return TRUE;
}

// Drawing an entry

void WTBImagedMenuButton::DrawItem(CDC& dc, int nIndex, const CRect& rect, UINT nFlags)
{
    const int nSaved = dc.SaveDC();
    TIMBData entry;
    GetItemData(nIndex, entry);
    const bool bMenuEntry = nFlags & IMB_MENU_ENTRY;
    if (bMenuEntry)
    {
        FillWith(dc, rect, COLOR_BTNFACE);
        CRect textPart = rect;
        if (entry.HasImage())
            textPart.left += m_sizeImage.cx + kImageGap;
        FillWith(dc, textPart, (nFlags & IMB_SELECTED) ? COLOR_HIGHLIGHT : COLOR_MENU);
    }
    if (nFlags & IMB_IMAGES)
    {
        const CRect image(CPoint(rect.left, rect.top + (rect.Height() - m_sizeImage.cy) / 2), m_sizeImage);
        DrawItemImage(dc, nIndex, image, nFlags);
    }
    CRect text = rect;
    if (bMenuEntry || (nFlags & IMB_IMAGES))
        text.left += m_sizeImage.cx + kTextGap;
    CString strText = entry.strText;
    if (!bMenuEntry)
        GetButtonText(nIndex, strText);
    DrawItemText(dc, strText, text, nFlags);
    dc.RestoreDC(nSaved);
}

void WTBImagedMenuButton::DrawItemImage(CDC& dc, int nIndex, const CRect& rect, UINT nFlags)
{
    TIMBData entry;
    WTBBitmapManager* pImages = m_pParentBar ? m_pParentBar->GetBitmapManager() : nullptr;
    if (!pImages || !GetItemData(nIndex, entry) || !entry.HasImage())
        return;
    UINT nState = kEntryImageState;
    if ((nFlags & IMB_CHECKED) || nIndex == m_nSelected)
        nState |= FACE_CHECKED;
    if (nFlags & IMB_DISABLED)
        nState |= FACE_DISABLED;
    if (nFlags & IMB_SELECTED)
        nState |= FACE_FRAME;
    pImages->DrawButton(dc, rect, LOWORD(entry.dwImage), HIWORD(entry.dwImage), nState, 0, nullptr,
                        m_sizeImage.cx > kSmallImage);
}

void WTBImagedMenuButton::DrawItemText(CDC& dc, const CString& strText, const CRect& rect, UINT nFlags)
{
    const SelectedObject font(dc, GetTvkUiData()->GetDialogFont());
    dc.SetBkMode(TRANSPARENT);
    CString strShown = strText;
    FitTextToRect(dc, strShown, rect, FALSE);
    UINT nFormat = DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
    if (!(nFlags & IMB_MENU_ENTRY))
        nFormat |= DT_CENTER;

    const bool bSelected = nFlags & IMB_SELECTED;
    if ((nFlags & IMB_DISABLED) && !bSelected)
        return DrawDisabledText(dc, strShown, rect, nFormat, COLOR_BTNSHADOW);
    if (!(nFlags & IMB_DISABLED))
        dc.SetTextColor(::GetSysColor(bSelected ? COLOR_HIGHLIGHTTEXT : COLOR_BTNTEXT));
    else
        dc.SetTextColor(::GetSysColor(COLOR_BTNFACE));
    CRect place = rect;
    dc.DrawText(strShown, &place, nFormat);
}

// The face

void WTBImagedMenuButton::Draw(CDC* pDC)
{
    if (!IsImageOnButton())
        WTBSimpleDropDownButton::Draw(pDC);
    else if (m_bShown)
        DrawSelectedEntry(*pDC);
}

void WTBImagedMenuButton::DrawSelectedEntry(CDC& dc)
{
    UINT nState = 0, nLook = 0;
    GetButtonAppearenceStyle(nState, nLook);
    CRect rect = GetRect();
    if (IsHorizontal())
        DDBDrawButton(dc, nState, rect);
    else if (WTBBitmapManager* pImages = m_pParentBar ? m_pParentBar->GetBitmapManager() : nullptr)
        pImages->DrawEmptyButton(dc, rect, nState, FALSE);
    nState &= ~FACE_FRAME;

    const TIMBData entry = SelectedEntry();
    const bool bInRange = m_nSelected >= 0 && m_nSelected < GetItemCount();
    FaceContent content;
    if (entry.HasImage())
    {
        content.nIndex = LOWORD(entry.dwImage);
        content.nColumn = HIWORD(entry.dwImage);
    }
    else
        GetBitmapIndex(content.nIndex, content.nColumn);
    if (GetFace() != Face::Image)
        content.strText = bInRange ? entry.strText : GetButtonText();
    DrawFace(dc, rect, nState, nLook, content);
}

// With hover

WTavikToolBarItem* WTBIHoverTimerImagedMenuButton::ConstructItem()
{
    return new WTBIHoverTimerImagedMenuButton;
}

BOOL WTBIHoverTimerImagedMenuButton::OnDDBDropDown()
{
    if (!HasBarWindow())
        return TRUE;
    NameHoverMenu();
    return WTBImagedMenuButton::OnDDBDropDown();
}
