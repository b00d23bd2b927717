// The command menu button control as a toolbar item.

#include <tvkui/items/CommandMenuButtons.h>

#include <tvkctl/drawing/ButtonFrame.h>
#include <tvkfwk/gdi/DC.h>
#include <tvkfwk/gdi/OffscreenSurface.h>
#include <tvkfwk/windows/WindowMessages.h>
#include <tvkui/toolbar/ResourceIds.h>
#include <tvkui/toolbar/ToolBar.h>

#include <algorithm>

// Only painting is handled here; messages without an entry go on to the map of WCommandMenuButton.
BEGIN_MESSAGE_MAP(WTBICmdImageMenuButton, WCommandMenuButton)
    ON_WM_PAINT()
END_MESSAGE_MAP()

namespace
{
constexpr CSize kDefaultSize{24, 22};
constexpr int kImageTop = 2;
constexpr int kTextGap = 4;

int Widened(int cx, int nBy)
{
    // KEEP_SIZE is a marker and not a width; with the arrow added it would be taken for a real
    // size.
    return cx == WTavikToolBarItem::KEEP_SIZE ? cx : cx + nBy;
}
} // namespace

WTBICommandMenuButton::WTBICommandMenuButton()
{
    // Goes through this class's own function, so the arrow's width is added to the default size
    // and remembered from the start.
    SetDefaultDimensions(kDefaultSize.cx, kDefaultSize.cy, kDefaultSize.cx, kDefaultSize.cy);
}

WTavikToolBarItem* WTBICommandMenuButton::ConstructItem()
{
    return static_cast<WTavikToolBarWindowItem*>(new WTBICommandMenuButton);
}

void WTBICommandMenuButton::DestroyItem()
{
    // The window goes before the object, because messages sent during its destruction still reach
    // the object's handlers. The item must come from new, and nobody may use it after this call.
    if (m_hWnd)
        DestroyWindow();
    delete this;
}

// Callers give the width of the face alone. With an arrow of 11, a width of 24 is stored as 35,
// and GetDefaultDimensions takes the 11 off again. The width used is kept in m_nDropDownWidth, so
// the same amount is subtracted even if the system's metrics have changed in between.
void WTBICommandMenuButton::SetDefaultDimensions(int cxHorz, int cyHorz, int cxVert, int cyVert)
{
    m_nDropDownWidth = DDBGetDropDownBtnWidth();
    const int nArrow = static_cast<int>(m_nDropDownWidth);
    WTavikToolBarWindowItem::SetDefaultDimensions(Widened(cxHorz, nArrow), cyHorz, Widened(cxVert, nArrow), cyVert);
}

void WTBICommandMenuButton::GetDefaultDimensions(int& cxHorz, int& cyHorz, int& cxVert, int& cyVert)
{
    WTavikToolBarWindowItem::GetDefaultDimensions(cxHorz, cyHorz, cxVert, cyVert);
    cxHorz -= static_cast<int>(m_nDropDownWidth);
    cxVert -= static_cast<int>(m_nDropDownWidth);
}

BOOL WTBICommandMenuButton::OnTBBroadcastMessage(UINT, WPARAM, LPARAM)
{
    // The message itself is not examined: whatever was broadcast, only a changed arrow width leads
    // to work.
    const UINT nWidth = DDBGetDropDownBtnWidth();
    if (nWidth == m_nDropDownWidth)
        return FALSE;
    // Both widths are made signed first, because an unsigned difference would wrap round when the
    // arrow gets narrower. From 11 to 13 both right edges move out by 2; from 13 to 11 they move
    // back.
    const int nChange = static_cast<int>(nWidth) - static_cast<int>(m_nDropDownWidth);
    m_rcHorz.right += nChange;
    m_rcVert.right += nChange;
    m_nDropDownWidth = nWidth;
    FitControlToDefaultRect();
    return FALSE;
}

void WTBICommandMenuButton::OnCMBNSelEndOk(DWORD dwIndex)
{
    // The control finishes its own handling of the choice before the item acts on it; a cancelled
    // menu keeps the same order.
    WCommandMenuButton::OnCMBNSelEndOk(dwIndex);
    Ok();
}

void WTBICommandMenuButton::OnCMBNSelEndCancel(DWORD dwIndex)
{
    WCommandMenuButton::OnCMBNSelEndCancel(dwIndex);
    Cancel();
}

// With images above the texts

WTavikToolBarItem* WTBICmdImageMenuButton::ConstructItem()
{
    return static_cast<WTavikToolBarWindowItem*>(new WTBICmdImageMenuButton);
}

void WTBICmdImageMenuButton::SetItemSize(int cx, int cy)
{
    WTBICommandMenuButton::SetItemSize(cx, cy);
    // Before the window exists there is nothing to adjust. Only the height is brought into line;
    // the width handed over is the one that the client area already has.
    if (m_hWnd && GetClientRect().Height() != cy)
        SetWindowPos(nullptr, 0, 0, GetClientRect().Width(), cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void WTBICmdImageMenuButton::OnPaint()
{
    // Must be constructed even if little is drawn: it validates the update region, without which
    // the paint message would keep coming back.
    CPaintDC paint(this);
    CRect area;
    paint.GetClipBox(&area);
    // Declared after the paint context, so it is destroyed before it, while that context is still
    // valid.
    OffscreenSurface surface(paint, area);
    PaintControl(surface.DC());
}

void WTBICmdImageMenuButton::DrawItem(CDC& dc, int nIndex, const CRect& rect, UINT nState)
{
    // Only menu entries get a background here; on the button itself the background is left alone.
    if (nState & CMBIS_MENU)
        dc.FillSolidRect(&rect, ::GetSysColor((nState & CMBIS_SELECTED) ? COLOR_HIGHLIGHT : COLOR_MENU));
    const BOOL bImage = DrawMenuImage();
    const BOOL bBoth = bImage && IsTextOnButton();
    const CSize image = GetImageSize();
    CRect text = rect;
    if (bImage)
    {
        // An image alone stands 2 pixels from the left and is centred in height; with a text it
        // moves to the top and is centred in width. In an entry 60 wide and 50 high, a 16 by 16
        // image goes to (2,17) alone and to (22,2) with a text, whose area then starts at 20.
        CRect place(CPoint(rect.left + 2, rect.top + (rect.Height() - image.cy) / 2), image);
        if (bBoth)
            place = CRect(CPoint(rect.left + (rect.Width() - image.cx) / 2, rect.top + kImageTop), image);
        DrawItemImage(dc, nIndex, place, bBoth);
        if (bBoth)
            text.top += image.cy + kTextGap;
        else
            text.left += image.cx + kTextGap;
    }
    // An entry without an image shows its text even when texts are switched off, since it would
    // otherwise be blank.
    if (IsTextOnButton() || !bImage)
    {
        CString strText;
        GetButtonText(nIndex, strText);
        dc.SetTextColor(::GetSysColor((nState & CMBIS_SELECTED) ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT));
        DrawItemText(dc, strText, text, bBoth);
    }
}

CSize WTBICmdImageMenuButton::MeasureMenuEntry(CDC& dc, int nIndex)
{
    // Only the layout with the image above the text needs its own measure; the base handles the
    // others.
    if (!DrawMenuImage() || !IsTextOnButton())
        return WTBICommandMenuButton::MeasureMenuEntry(dc, nIndex);
    CString strText;
    GetButtonText(nIndex, strText);
    const CSize text = dc.GetTextExtent(strText);
    const CSize image = GetImageSize();
    // The wider of the two parts sets the width. A 16 by 16 image over a text of 40 by 13 gives 40
    // + 8 = 48 in width and 2 + 16 + 4 + 13 + 2 = 37 in height.
    return {std::max<int>(image.cx, text.cx) + 2 * kTextGap, kImageTop + image.cy + kTextGap + text.cy + kImageTop};
}

BOOL WTBICmdImageMenuButton::OnTBContextMenu(CPoint)
{
    if (!WTavikToolBar::InCustomizeMode() || !HasBarWindow() || m_pParentBar->IsReadOnly() || !m_hWnd)
        return FALSE;
    const WTavikToolBar& bar = *m_pParentBar;
    const BOOL bImage = DrawButtonImage(), bText = IsTextOnButton();
    const bool bImageAndTextBar = bar.IsBmpTextBtn(), bTextBar = bar.IsTextOnlyButton();
    // A bar that is neither of the two text kinds counts as one that shows images only, so exactly
    // one of the three cases applies as long as the bar does not report both.
    const bool bImageBar = !bImageAndTextBar && !bTextBar;

    CMenu menu;
    CMenu* pPopup = menu.LoadMenu(IDR_TAVIK_BUTTON_FACE_MENU) ? menu.GetSubMenu(0) : nullptr;
    if (!pPopup)
        return TRUE;
    const auto check = [&](UINT nID, bool bOn) { pPopup->CheckMenuItem(nID, MF_BYCOMMAND | (bOn ? MF_CHECKED : 0)); };
    check(ID_TAVIK_BUTTON_TEXT_ONLY, (bImageBar && bText) || (bImageAndTextBar && !bImage));
    check(ID_TAVIK_BUTTON_IMAGE_ONLY, (bTextBar && bImage) || (bImageAndTextBar && !bText));
    check(ID_TAVIK_BUTTON_DEFAULT_FACE,
          (bImageAndTextBar && bImage && bText) || (bTextBar && bText) || (bImageBar && bImage));
    pPopup->EnableMenuItem(ID_TAVIK_BUTTON_APPEARANCE, MF_BYCOMMAND | MF_GRAYED);

    const CRect window = GetWindowRect();
    // With TPM_RETURNCMD the chosen ID comes back as the result and no command message is sent.
    // Closing the menu without a choice gives 0, which ends in the default case and leaves the
    // style alone.
    const UINT nChosen = static_cast<UINT>(
        pPopup->TrackPopupMenu(TPM_RIGHTBUTTON | TPM_RETURNCMD, window.left, window.bottom, m_pParentBar));
    // Only the two face bits are cleared, so the control's other style bits survive the change.
    DWORD dwStyle = GetCMBStyle() & ~(CMBS_IMAGE_ON_BUTTON | CMBS_TEXT_ON_BUTTON);
    switch (nChosen)
    {
    case ID_TAVIK_BUTTON_TEXT_ONLY:
        SetCMBStyle(dwStyle | CMBS_TEXT_ON_BUTTON);
        break;
    case ID_TAVIK_BUTTON_IMAGE_ONLY:
        SetCMBStyle(dwStyle | CMBS_IMAGE_ON_BUTTON);
        break;
    case ID_TAVIK_BUTTON_DEFAULT_FACE:
        // The default face is not a style of its own: it is turned into the bits that match the
        // bar's kind at this moment.
        if (bImageAndTextBar)
            dwStyle |= CMBS_IMAGE_ON_BUTTON | CMBS_TEXT_ON_BUTTON;
        else
            dwStyle |= bTextBar ? CMBS_TEXT_ON_BUTTON : CMBS_IMAGE_ON_BUTTON;
        SetCMBStyle(dwStyle);
        break;
    default:
        break;
    }
    return TRUE;
}
