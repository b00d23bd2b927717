/*
 * Puts two small buttons, one above the other, into a single toolbar item. The up, pressed and
 * check bits of both halves share m_dwState, while the hot flags are separate members. A press
 * captures the mouse and fixes its half in m_bPressedOnTop; moves show that half pressed only
 * while the mouse is over it, and the release posts the command of the half that is still pressed
 * then. In a radio pair CheckItem also gives the other half the opposite check state. When a press
 * ends or is cancelled, both halves go back up and the check bits stay.
 */
#include <tvkui/items/StateButtons.h>

#include <tvkui/core/TBBitmapManager.h>
#include <tvkui/toolbar/ToolBar.h>

#include <tvkctl/drawing/ButtonFrame.h>

namespace
{
constexpr UINT TOP = 0;
constexpr UINT BOTTOM = 1;

// The state word: for each half whether it is up or pressed, then the check state of each half in two bits.
constexpr DWORD TOP_UP = 0x1;
constexpr DWORD TOP_PRESSED = 0x2;
constexpr DWORD BOTTOM_UP = 0x4;
constexpr DWORD BOTTOM_PRESSED = 0x8;
constexpr DWORD BOTH_UP = TOP_UP | BOTTOM_UP;
constexpr int TOP_CHECK_SHIFT = 4;
constexpr int BOTTOM_CHECK_SHIFT = 6;
// Two bits per half: 0x30 of the state word for the top half and 0xC0 for the bottom half.
constexpr DWORD CHECK_BITS = 0x3;

/// The halves together are this much higher than a button.
constexpr int EXTRA_HEIGHT = 4;

/// The cell width at which the halves show large images.
constexpr int LARGE_CELL_WIDTH = 32;

int CheckShift(UINT nHalf)
{
    return nHalf == TOP ? TOP_CHECK_SHIFT : BOTTOM_CHECK_SHIFT;
}

DWORD PressedBit(UINT nHalf)
{
    return nHalf == TOP ? TOP_PRESSED : BOTTOM_PRESSED;
}

/// The other half's check state in a radio pair.
int Opposite(int nValue)
{
    switch (nValue)
    {
    case ITEM_UNCHECKED:
        return ITEM_CHECKED;
    case ITEM_CHECKED:
        return ITEM_UNCHECKED;
    // An indeterminate half has no opposite, so the other half becomes indeterminate with it.
    default:
        return ITEM_INDETERMINATE;
    }
}
} // namespace

WTavikToolBarItem* WTBStackedButton::ConstructItem()
{
    return new WTBStackedButton;
}

WTavikToolBarItem* WTBStackedRadioButton::ConstructItem()
{
    return new WTBStackedRadioButton;
}

void WTBStackedButton::CreateTavikToolBarItem(WTavikToolBar* pBar, ItemCreationData& data)
{
    WTavikToolBarNonWindowItem::CreateTavikToolBarItem(pBar, data);
    // Assigns the whole word, so both halves start up and with a check value of 0.
    m_dwState = BOTH_UP;
}

int WTBStackedButton::GetCheckState(UINT nHalf) const
{
    return static_cast<int>((m_dwState >> CheckShift(nHalf)) & CHECK_BITS);
}

void WTBStackedButton::SetHalfCheck(UINT nHalf, int nValue)
{
    // The old bits are cleared before the new ones go in; otherwise setting 2 over 1 would read
    // back as 3. The value must fit in two bits, or it would spill into the bits above.
    m_dwState = (m_dwState & ~(CHECK_BITS << CheckShift(nHalf))) | (static_cast<DWORD>(nValue) << CheckShift(nHalf));
}

void WTBStackedButton::GetBitmapIndex(int& nIndex, int& nColumn)
{
    nIndex = m_nImageIndex;
    nColumn = m_nImageColumn;
}

void WTBStackedButton::OnTBStackedButtonClicked(UINT nHalf)
{
    // The bottom half's command is the number after the item's own: item 500 posts 500 from the
    // top and 501 from the bottom. The next ID therefore belongs to this item as well.
    PostCommand(nHalf == TOP ? m_nID : m_nID + 1);
}

// m_cyCell keeps the height that was asked for and m_cyItem the height in use, and the early
// return knows both. A request for 22 gives a cell of 22 and an item of 26; a later call with the
// same width and either 22 or 26 changes nothing. Without the second comparison, 26 handed back
// would grow to 30.
void WTBStackedButton::SetItemSize(int cx, int cy)
{
    // Creation hands the item its own size back.
    if (m_cyCell != 0 && cx == m_cxItem && (cy == m_cyCell || cy == m_cyItem))
        return;
    m_cyCell = cy;
    WTavikToolBarNonWindowItem::SetItemSize(cx, cy);
    // Set after the base call, which receives the plain cell height, so that the extra height is
    // not overwritten.
    m_cyItem = cy + EXTRA_HEIGHT;
    m_rcHorz.bottom = m_rcHorz.top + m_cyItem;
}

// The dock position plays no part: the halves stand one above the other on vertical bars too.
void WTBStackedButton::GetToolBarItemRect(CRect* pRect, DockPosition)
{
    *pRect = CRect(m_rcHorz.TopLeft(), CSize(m_cxItem, m_cyItem));
}

CRect WTBStackedButton::GetTopHalf()
{
    CRect rect = GetRect();
    // The division rounds down, so an odd height gives the spare pixel to the bottom half: 27
    // splits into 13 and 14.
    rect.bottom = rect.top + rect.Height() / 2;
    return rect;
}

UINT WTBStackedButton::GetHalfState(UINT nHalf)
{
    UINT nState = m_bEnabled ? FACE_CENTER : FACE_DISABLED;
    if (const int nCheck = GetCheckState(nHalf); nCheck == ITEM_CHECKED)
        nState |= FACE_CHECKED;
    else if (nCheck == ITEM_INDETERMINATE)
        nState |= FACE_INDETERMINATE;
    // A pressed half drops its checked look for the pressed one, while an indeterminate look stays
    // beside it.
    if (m_dwState & PressedBit(nHalf))
        nState = (nState & ~FACE_CHECKED) | FACE_PRESSED;

    const UINT nLook = GetBarLookState();
    nState |= nLook;
    // On a flat bar each half cools by itself: with the mouse on the top half the bottom one is
    // drawn cold, unless the item has the focus.
    const BOOL bHalfHot = nHalf == TOP ? m_bTopHot : m_bBottomHot;
    if (nLook == FACE_FLAT && !ItemHasFocus() && !bHalfHot)
        nState |= FACE_COLD;
    return nState;
}

void WTBStackedButton::Draw(CDC* pDC)
{
    WTBBitmapManager* pImages = m_pParentBar ? m_pParentBar->GetBitmapManager() : nullptr;
    if (!m_bShown || !pImages)
        return;
    int nIndex = 0;
    int nColumn = 0;
    GetBitmapIndex(nIndex, nColumn);
    pImages->DrawStackedButton(*pDC, GetRect(), nIndex, nColumn, GetHalfState(TOP), GetHalfState(BOTTOM),
                               m_cxItem == LARGE_CELL_WIDTH);
}

// nCheck packs two things: bit 0 names the half, and the two bits above it hold the new check
// state. So 5, binary 101, sets the bottom half to 2. A value above ITEM_INDETERMINATE, or one
// that the half already has, is ignored without a repaint.
void WTBStackedButton::CheckItem(int nCheck)
{
    const UINT nHalf = nCheck & 1;
    const int nValue = (nCheck >> 1) & CHECK_BITS;
    if (nValue > ITEM_INDETERMINATE || nValue == GetCheckState(nHalf))
        return;
    SetHalfCheck(nHalf, nValue);
    if (m_bRadio)
        SetHalfCheck(nHalf == TOP ? BOTTOM : TOP, Opposite(nValue));
    Invalidate();
}

void WTBStackedButton::LetBothUp()
{
    m_dwState = (m_dwState & ~(TOP_PRESSED | BOTTOM_PRESSED)) | BOTH_UP;
    m_bPressedOnTop = FALSE;
}

void WTBStackedButton::EnableItem(BOOL bEnable)
{
    // The negations compare truth values, because a BOOL may hold any nonzero number for true.
    if (!bEnable == !m_bEnabled)
        return;
    m_bEnabled = bEnable;
    // An item disabled in the middle of a press gives up the capture and raises both halves;
    // otherwise the release would still post the command.
    if (!bEnable && HasCapture())
        m_pParentBar->ReleaseItemCapture();
    if (!bEnable)
        LetBothUp();
    Invalidate();
}

BOOL WTBStackedButton::OnTBLButtonDown(UINT, CPoint point)
{
    if (!m_bEnabled || !m_pParentBar)
        return FALSE;
    m_pParentBar->SetItemCapture(this);
    // The half is decided once, here. Later moves compare against it, so a press that slides to
    // the other half does not press that one.
    m_bPressedOnTop = GetTopHalf().PtInRect(point);
    m_dwState =
        (m_dwState & ~(m_bPressedOnTop ? TOP_UP : BOTTOM_UP)) | (m_bPressedOnTop ? TOP_PRESSED : BOTTOM_PRESSED);
    Invalidate();
    return TRUE;
}

void WTBStackedButton::SetHot(BOOL bHot, BOOL bTopHot, BOOL bBottomHot)
{
    // Mouse moves arrive in quick succession, so the item is repainted only when one of the three
    // flags really changes.
    if (!m_bHot == !bHot && !m_bTopHot == !bTopHot && !m_bBottomHot == !bBottomHot)
        return;
    m_bHot = bHot;
    m_bTopHot = bTopHot;
    m_bBottomHot = bBottomHot;
    Invalidate();
}

BOOL WTBStackedButton::OnTBMouseMove(UINT, CPoint point)
{
    const BOOL bOnTop = GetTopHalf().PtInRect(point);
    if (!HasCapture())
    {
        SetHot(TRUE, bOnTop, !bOnTop);
        return FALSE;
    }

    const UINT nHalf = m_bPressedOnTop ? TOP : BOTTOM;
    // bOnTop is also false for a point outside the item, so the item's whole rectangle has to be
    // tested too; otherwise a press on the bottom half would stay down wherever the mouse went.
    const BOOL bOverHalf = GetRect().PtInRect(point) && !bOnTop == !m_bPressedOnTop;
    m_dwState = (m_dwState & ~(TOP_PRESSED | BOTTOM_PRESSED)) | BOTH_UP;
    if (bOverHalf)
        m_dwState = (m_dwState & ~(nHalf == TOP ? TOP_UP : BOTTOM_UP)) | PressedBit(nHalf);
    Invalidate();
    return TRUE;
}

BOOL WTBStackedButton::OnTBLButtonUp(UINT, CPoint)
{
    if (!HasCapture())
        return FALSE;
    // Read before the capture is released, because OnReleaseCapture lets both halves up and would
    // wipe these bits. They are 0 when the mouse has left the pressed half, and then neither a
    // command nor a check follows.
    const DWORD dwPressed = m_dwState & (TOP_PRESSED | BOTTOM_PRESSED);
    m_pParentBar->ReleaseItemCapture();
    if (dwPressed & TOP_PRESSED)
        OnTBStackedButtonClicked(TOP);
    else if (dwPressed & BOTTOM_PRESSED)
        OnTBStackedButtonClicked(BOTTOM);
    // Twice the check state plus the half is the packing that CheckItem takes apart.
    if (m_bRadio && dwPressed)
        CheckItem((dwPressed & TOP_PRESSED) ? 2 * ITEM_CHECKED + TOP : 2 * ITEM_CHECKED + BOTTOM);
    LetBothUp();
    Invalidate();
    return TRUE;
}

void WTBStackedButton::OnTBMouseEnter()
{
    // Entering does not say which half the mouse is on, so the half flags are passed on unchanged
    // and the next move sets them.
    SetHot(TRUE, m_bTopHot, m_bBottomHot);
}

void WTBStackedButton::OnTBMouseLeave()
{
    SetHot(FALSE, FALSE, FALSE);
}

void WTBStackedButton::OnTBCancelMode()
{
    if (HasCapture())
        m_pParentBar->ReleaseItemCapture();
    LetBothUp();
    Invalidate();
}

void WTBStackedButton::OnReleaseCapture()
{
    // However the press ends, neither half stays down.
    LetBothUp();
    Invalidate();
}
