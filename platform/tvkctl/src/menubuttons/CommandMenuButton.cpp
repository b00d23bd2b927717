// The command menu button control: a split button with entries of its own.

#include <tvkctl/menubuttons/MenuButton.h>

#include <tvkctl/drawing/ButtonFrame.h>
#include <tvkctl/drawing/Text.h>
#include <tvkfwk/gdi/DC.h>
#include <tvkfwk/gdi/OffscreenSurface.h>
#include <tvkfwk/gdi/SelectedObject.h>
#include <tvkfwk/windows/WindowMessages.h>

#include <algorithm>

IMPLEMENT_DYNAMIC(WCommandMenuButton, CWnd)

BEGIN_MESSAGE_MAP(WCommandMenuButton, CWnd)
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_CAPTURECHANGED()
    ON_WM_KEYDOWN()
    ON_WM_SYSKEYDOWN()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_ENABLE()
    ON_WM_SIZE()
    ON_WM_GETDLGCODE()
    ON_WM_MEASUREITEM()
    ON_WM_DRAWITEM()
END_MESSAGE_MAP()

namespace
{
constexpr int kGap = 4;
constexpr int kMenuPadding = 2;
} // namespace

BOOL WCommandMenuButton::Create(DWORD dwStyle, const RECT& rect, CWnd* pParent, UINT nID)
{
    // The class gets a cursor but no background brush, so PaintControl has to fill the whole
    // client area. The window text stays empty because the face shows the text of the selected
    // entry.
    return CWnd::Create(AfxRegisterWndClass(0, ::LoadCursor(nullptr, IDC_ARROW)), "", dwStyle | WS_CHILD | WS_TABSTOP,
                        rect, pParent, nID);
}

// Returns the index of the new entry. The first one added becomes the selection, so the face has
// something to show; later ones leave the selection alone.
int WCommandMenuButton::AddEntry(const char* pszText, UINT nCommandID, int nImage)
{
    m_entries.push_back({pszText ? pszText : "", nCommandID, nImage});
    if (m_nSelected < 0)
        m_nSelected = 0;
    DDBInvalidateRect(nullptr);
    return GetEntryCount() - 1;
}

// An index out of range, such as the -1 of no selection, gives 0, for which SendCommand does
// nothing.
UINT WCommandMenuButton::GetEntryCommand(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetEntryCount() ? m_entries[static_cast<size_t>(nIndex)].nCommandID : 0;
}

// An index out of range clears the selection to -1 and is not clamped to a neighbour.
void WCommandMenuButton::SetCurSel(int nIndex)
{
    m_nSelected = nIndex >= 0 && nIndex < GetEntryCount() ? nIndex : -1;
    DDBInvalidateRect(nullptr);
}

// The strip holds the images side by side, each imageSize wide. Just the handle is kept, so the
// bitmap must stay valid for as long as the button may paint.
void WCommandMenuButton::SetImageStrip(HBITMAP hStrip, CSize imageSize)
{
    m_hStrip = hStrip;
    m_sizeImage = imageSize;
    DDBInvalidateRect(nullptr);
}

void WCommandMenuButton::SetCMBStyle(DWORD dwStyle)
{
    m_dwStyle = dwStyle;
    DDBInvalidateRect(nullptr);
}

void WCommandMenuButton::GetButtonText(int nIndex, CString& strText) const
{
    strText = nIndex >= 0 && nIndex < GetEntryCount() ? m_entries[static_cast<size_t>(nIndex)].strText : CString();
}

// Entries, images and style can be set before the window exists; without the check they would
// invalidate through a null handle.
void WCommandMenuButton::DDBInvalidateRect(const CRect* pRect)
{
    if (m_hWnd)
        InvalidateRect(pRect, FALSE);
}

// A control notification: the button's ID in the low word, the code in the high word and its
// window in lParam. It is sent, so the parent has handled it on return.
void WCommandMenuButton::Notify(UINT nCode) const
{
    if (CWnd* pParent = GetParent())
        pParent->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), nCode), reinterpret_cast<LPARAM>(m_hWnd));
}

// Looks to the parent like a menu command, with no code and no window. It is posted, so its
// handler runs after the present input has been dealt with.
void WCommandMenuButton::SendCommand(UINT nCommandID) const
{
    if (CWnd* pParent = nCommandID ? GetParent() : nullptr)
        pParent->PostMessage(WM_COMMAND, nCommandID);
}

BOOL WCommandMenuButton::OnDDBCommand()
{
    SendCommand(GetEntryCommand(m_nSelected));
    return TRUE;
}

void WCommandMenuButton::OnCMBNSelEndOk(DWORD)
{
    Notify(CMBN_SELENDOK);
}

void WCommandMenuButton::OnCMBNSelEndCancel(DWORD)
{
    Notify(CMBN_SELENDCANCEL);
}

// The menu

BOOL WCommandMenuButton::OnDDBDropDown()
{
    // Pairs with RecordClose below: the click that dismisses an open menu would otherwise drop it
    // down again at once.
    if (!IsWindowEnabled() || m_closed.ClosedJustNow())
        return FALSE;
    CMenu menu;
    if (!menu.CreatePopupMenu())
        return FALSE;
    {
        // Windows asks for item sizes while TrackPopupMenu runs, so they are measured beforehand,
        // in the font that DrawItemText uses. The block ends the device context's life before the
        // menu's message loop starts.
        CClientDC dc(this);
        const SelectedObject font(dc, reinterpret_cast<HFONT>(SendMessage(WM_GETFONT)));
        m_sizeMenuEntry = {0, 0};
        for (int i = 0; i < GetEntryCount(); ++i)
        {
            // The ID is the index plus one, because TrackPopupMenu returns 0 for a cancelled menu.
            // The item data is the plain index: the third entry has ID 3 and data 2.
            menu.AppendMenu(MF_OWNERDRAW, static_cast<UINT_PTR>(i + 1), reinterpret_cast<const char*>(INT_PTR{i}));
            const CSize entry = MeasureMenuEntry(dc, i);
            m_sizeMenuEntry.cx = std::max<int>(m_sizeMenuEntry.cx, entry.cx);
            m_sizeMenuEntry.cy = std::max<int>(m_sizeMenuEntry.cy, entry.cy);
        }
    }
    const CRect rect = GetWindowRect();
    // The button itself is the menu's owner, so the measure and draw messages arrive here.
    // TPM_RETURNCMD hands back the choice as the result instead of sending a command.
    const UINT nChosen =
        static_cast<UINT>(menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RETURNCMD, rect.left, rect.bottom, this));
    m_closed.RecordClose();
    DDBReset();
    if (nChosen == 0)
    {
        // A cancelled menu leaves the selection as it was. The result is still TRUE, as the menu
        // did drop down.
        OnCMBNSelEndCancel(static_cast<DWORD>(m_nSelected));
        return TRUE;
    }
    // The selection changes first, so the parent finds the new entry when it is told. The command
    // is posted and the notification sent, so the parent handles CMBN_SELENDOK before the command,
    // although the calls stand the other way round.
    SetCurSel(static_cast<int>(nChosen) - 1);
    SendCommand(GetEntryCommand(m_nSelected));
    OnCMBNSelEndOk(static_cast<DWORD>(m_nSelected));
    return TRUE;
}

CSize WCommandMenuButton::MeasureMenuEntry(CDC& dc, int nIndex)
{
    CString strText;
    GetButtonText(nIndex, strText);
    const CSize text = dc.GetTextExtent(strText);
    const int nImage = DrawMenuImage() ? m_sizeImage.cx + kGap : 0;
    // An image 16 by 16 and a text 60 by 13 give 16 + 4 + 60 + 8 = 88 pixels in width and 16 + 2 =
    // 18 in height.
    return {nImage + text.cx + 2 * kGap, std::max<int>(m_sizeImage.cy, text.cy) + kMenuPadding};
}

void WCommandMenuButton::OnMeasureItem(int, MEASUREITEMSTRUCT* pMeasure)
{
    // All entries get the same size, that of the widest and the tallest, so the item asked about
    // does not matter.
    pMeasure->itemWidth = static_cast<UINT>(m_sizeMenuEntry.cx);
    pMeasure->itemHeight = static_cast<UINT>(m_sizeMenuEntry.cy);
}

void WCommandMenuButton::OnDrawItem(int, DRAWITEMSTRUCT* pDraw)
{
    if (pDraw->CtlType != ODT_MENU || pDraw->itemID == static_cast<UINT>(-1))
        return;
    UINT nState = CMBIS_MENU;
    if (pDraw->itemState & ODS_SELECTED)
        nState |= CMBIS_SELECTED;
    if (pDraw->itemState & ODS_DISABLED)
        nState |= CMBIS_DISABLED;
    DrawItem(*CDC::FromHandle(pDraw->hDC), static_cast<int>(pDraw->itemData), pDraw->rcItem, nState);
}

// Drawing

void WCommandMenuButton::DrawItem(CDC& dc, int nIndex, const CRect& rect, UINT nState)
{
    const bool bSelected = nState & CMBIS_SELECTED;
    dc.FillSolidRect(&rect, ::GetSysColor(bSelected ? COLOR_HIGHLIGHT : COLOR_MENU));
    CRect text = rect;
    text.left += kGap;
    // The room for an image is kept even when this entry has none, so the texts of the menu line
    // up.
    if (DrawMenuImage())
    {
        const CRect image(CPoint(text.left, rect.top + (rect.Height() - m_sizeImage.cy) / 2), m_sizeImage);
        DrawItemImage(dc, nIndex, image, FALSE);
        text.left = image.right + kGap;
    }
    CString strText;
    GetButtonText(nIndex, strText);
    dc.SetTextColor(::GetSysColor(bSelected ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT));
    DrawItemText(dc, strText, text, FALSE);
}

void WCommandMenuButton::DrawItemImage(CDC& dc, int nIndex, const CRect& rect, BOOL)
{
    if (!m_hStrip || nIndex < 0 || nIndex >= GetEntryCount() || m_entries[static_cast<size_t>(nIndex)].nImage < 0)
        return;
    CDC source;
    source.CreateCompatibleDC(&dc);
    // Declared after the memory DC and so destroyed before it, which lets the bitmap be deselected
    // while that DC still exists.
    const SelectedObject strip(source, m_hStrip);
    // Image 2 of a strip with images 16 wide starts at x = 32. Pixels in the COLOR_BTNFACE colour
    // are left out, so the strip's background must have that colour.
    const int x = m_entries[static_cast<size_t>(nIndex)].nImage * m_sizeImage.cx;
    ::TransparentBlt(dc.m_hDC, rect.left, rect.top, m_sizeImage.cx, m_sizeImage.cy, source.m_hDC, x, 0, m_sizeImage.cx,
                     m_sizeImage.cy, ::GetSysColor(COLOR_BTNFACE));
}

void WCommandMenuButton::DrawItemText(CDC& dc, const CString& strText, const CRect& rect, BOOL bBoth)
{
    const SelectedObject font(dc, reinterpret_cast<HFONT>(SendMessage(WM_GETFONT)));
    dc.SetBkMode(TRANSPARENT);
    // Fitting works on a copy, which leaves the caller's text whole.
    CString strShown = strText;
    FitTextToRect(dc, strShown, rect, FALSE);
    CRect place = rect;
    dc.DrawText(strShown, &place, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | (bBoth ? DT_CENTER : DT_LEFT));
}

UINT WCommandMenuButton::GetButtonAppearenceStyle()
{
    UINT nState = FACE_FRAME;
    if (!IsWindowEnabled())
        nState |= FACE_DISABLED;
    if (m_bPressed)
        nState |= FACE_PRESSED;
    if (::GetFocus() == m_hWnd)
        nState |= FACE_FOCUS;
    return nState;
}

void WCommandMenuButton::DrawButtonFace(CDC& dc, int nSel, const CRect& rect)
{
    CRect face = GetButtonInterior(rect);
    if (m_bPressed)
        face.OffsetRect(1, 1);
    const bool bImage =
        DrawButtonImage() && nSel >= 0 && nSel < GetEntryCount() && m_entries[static_cast<size_t>(nSel)].nImage >= 0;
    // An entry without a usable image shows its text whatever the style says, so the face does not
    // stay blank.
    const bool bText = IsTextOnButton() || !bImage;
    if (bImage)
    {
        // Alone, the image is centred: on a face 40 wide that starts at 2, an image of 16 lands at
        // 2 + 12 = 14. Beside text it moves to the left edge.
        const int x = bText ? face.left + kGap : face.left + (face.Width() - m_sizeImage.cx) / 2;
        const CRect image(CPoint(x, face.top + (face.Height() - m_sizeImage.cy) / 2), m_sizeImage);
        DrawItemImage(dc, nSel, image, FALSE);
        face.left = bText ? image.right + kGap : face.left;
    }
    if (bText)
    {
        CString strText;
        GetButtonText(nSel, strText);
        dc.SetTextColor(::GetSysColor(IsWindowEnabled() ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
        DrawItemText(dc, strText, face, !bImage);
    }
}

void WCommandMenuButton::PaintControl(CDC& dc)
{
    const CRect client = GetClientRect();
    dc.FillSolidRect(&client, ::GetSysColor(COLOR_BTNFACE));
    const UINT nState = GetButtonAppearenceStyle();
    CRect face = client;
    DDBDrawButton(dc, nState, face);
    DrawButtonFace(dc, m_nSelected, face);
    if (nState & FACE_FOCUS)
    {
        CRect focus = face;
        focus.DeflateRect(1, 1);
        dc.DrawFocusRect(&focus);
    }
}

void WCommandMenuButton::OnPaint()
{
    CPaintDC paint(this);
    CRect area;
    paint.GetClipBox(&area);
    OffscreenSurface surface(paint, area);
    PaintControl(surface.DC());
}

// Input

void WCommandMenuButton::OnLButtonDown(UINT nFlags, CPoint point)
{
    SetFocus();
    // A nonzero result ends the press here. Otherwise the capture is taken, so the moves and the
    // release arrive even when the mouse leaves the button.
    if (OnDDBLButtonDown(nFlags, point) || !IsWindowEnabled())
        return;
    SetCapture();
    m_bTracking = TRUE;
    m_bPressed = TRUE;
    DDBInvalidateRect(nullptr);
}

void WCommandMenuButton::OnMouseMove(UINT, CPoint point)
{
    if (!m_bTracking)
        return;
    // The face springs up when the mouse is dragged off it and goes down again on return.
    // Comparing with the old state saves a repaint for each move.
    const BOOL bOnFace = DDBHitTest(point) == DDB_HIT_FACE;
    if (bOnFace != m_bPressed)
    {
        m_bPressed = bOnFace;
        DDBInvalidateRect(nullptr);
    }
}

void WCommandMenuButton::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (!m_bTracking)
        return;
    // The flag must go before ReleaseCapture, which sends WM_CAPTURECHANGED at once:
    // OnCaptureChanged would otherwise take this normal release for a lost one and reset the
    // helper.
    m_bTracking = FALSE;
    m_bPressed = FALSE;
    ReleaseCapture();
    DDBInvalidateRect(nullptr);
    OnDDBLButtonUp(nFlags, point);
}

void WCommandMenuButton::OnCaptureChanged(CWnd* pWnd)
{
    // Another window took the capture in the middle of a press, so the press is dropped without a
    // command.
    if (pWnd != this && m_bTracking)
    {
        m_bTracking = FALSE;
        m_bPressed = FALSE;
        WCommandDropDownButtonHelper::DDBReset();
        DDBInvalidateRect(nullptr);
    }
}

void WCommandMenuButton::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == VK_F4)
        DropDown();
    else if (nChar == VK_SPACE || nChar == VK_RETURN)
        OnDDBCommand();
    else
        CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
}

void WCommandMenuButton::OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // Keys pressed with Alt come as WM_SYSKEYDOWN, not WM_KEYDOWN. The others must go on to CWnd,
    // or the system's Alt shortcuts would stop working here.
    if (nChar == VK_DOWN || nChar == VK_UP)
        DropDown();
    else
        CWnd::OnSysKeyDown(nChar, nRepCnt, nFlags);
}

void WCommandMenuButton::OnSetFocus(CWnd* pOldWnd)
{
    CWnd::OnSetFocus(pOldWnd);
    DDBInvalidateRect(nullptr);
}

void WCommandMenuButton::OnKillFocus(CWnd* pNewWnd)
{
    CWnd::OnKillFocus(pNewWnd);
    DDBInvalidateRect(nullptr);
}

void WCommandMenuButton::OnEnable(BOOL)
{
    DDBInvalidateRect(nullptr);
}

void WCommandMenuButton::OnSize(UINT, int cx, int cy)
{
    DDBInitialize(CRect(0, 0, cx, cy));
}

UINT WCommandMenuButton::OnGetDlgCode()
{
    // Keeps a dialog from using the arrow keys to move to another control.
    return DLGC_WANTARROWS;
}
