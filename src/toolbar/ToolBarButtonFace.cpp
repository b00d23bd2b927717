// How large a button is and what it looks like.

#include <tvkui/toolbar/ToolBarButton.h>

#include <tvkfwk/application/WinThread.h>
#include <tvkfwk/gdi/DC.h>
#include <tvkfwk/gdi/SelectedObject.h>
#include <tvkui/core/TBBitmapManager.h>
#include <tvkui/toolbar/ToolBar.h>

#include "toolbar/LayoutFormat.h"

#include <algorithm>

namespace
{

/// Between the image of a button and its text.
constexpr int kImageTextGap = 3;

/// The length of a text with a letter's width of room at each end, by the height of its font.
CSize MeasureText(CDC& dc, const CString& strText, UINT nLook)
{
    const SelectedObject font(dc, WTBBitmapManager::GetButtonFont(nLook));
    TEXTMETRIC metrics{};
    dc.GetTextMetrics(&metrics);
    const int nLength = std::clamp<int>(dc.GetTextExtent(strText).cx, 0, kMaxStoredItemSize);
    return {nLength + 2 * metrics.tmAveCharWidth, metrics.tmHeight};
}

CSize HorizontalFaceSize(CSize text, CSize cell, UINT nBarStyle)
{
    if (nBarStyle & BARSTYLE_TEXT_BELOW)
        return {std::max(text.cx, cell.cx), cell.cy + text.cy + kImageTextGap};
    if (nBarStyle & BARSTYLE_TEXT_BESIDE)
        return {std::max(text.cx, cell.cx) + cell.cx + kImageTextGap, cell.cy};
    return {text.cx, cell.cy};
}

// The text is turned with the bar: "below" is then across the bar, and "beside" along it.
CSize VerticalFaceSize(CSize text, CSize cell, UINT nBarStyle)
{
    const int nThickness = text.cy + BUTTON_TEXT_LEADING;
    if (nBarStyle & BARSTYLE_TEXT_BELOW)
        return {nThickness + cell.cy, std::max(text.cx, cell.cy)};
    if (nBarStyle & BARSTYLE_TEXT_BESIDE)
        return {cell.cx, std::max(text.cx, cell.cy) + cell.cy};
    return {nThickness, text.cx};
}

UINT TextDirectionOf(DockPosition orientation)
{
    if (orientation == DOCKPOS_LEFT)
        return TBLOOK_TEXT_UPWARDS;
    return orientation == DOCKPOS_RIGHT ? TBLOOK_TEXT_DOWNWARDS : 0;
}

} // namespace

UINT WTavikToolBarButton::GetBarStyle() const
{
    return m_pParentBar ? m_pParentBar->GetTBStyle() : BARSTYLE_SMALL_BUTTONS | BARSTYLE_IMAGE_ONLY;
}

BOOL WTavikToolBarButton::BarShowsImageAndText() const
{
    return (GetBarStyle() & (BARSTYLE_TEXT_BESIDE | BARSTYLE_TEXT_BELOW)) != 0;
}

WTavikToolBarButton::Face WTavikToolBarButton::GetFace() const
{
    if (m_bTextOnly)
        return Face::Text;
    if (m_bImageOnly)
        return Face::Image;
    if (BarShowsImageAndText())
        return Face::ImageAndText;
    return (GetBarStyle() & BARSTYLE_TEXT_ONLY) ? Face::Text : Face::Image;
}

void WTavikToolBarButton::GetStandardButtonDimensions(int& cx, int& cy) const
{
    const SIZE size = ButtonSizeOfStyle(GetBarStyle());
    cx = size.cx;
    cy = size.cy;
}

void WTavikToolBarButton::SetItemSize(int, int)
{
    GetStandardButtonDimensions(m_cxItem, m_cyItem);
    CalculateItemSizes();
}

// Through the virtual function, so that a subclass adds its drop-down part again.
void WTavikToolBarButton::Remeasure()
{
    SetItemSize(m_cxItem, m_cyItem);
}

void WTavikToolBarButton::CalculateItemSizes()
{
    const CSize cell(m_cxItem, m_cyItem);
    m_rcHorz = CRect(m_rcHorz.TopLeft(), cell);
    m_rcVert = CRect(m_rcVert.TopLeft(), cell);
    m_sizeLeftText = m_sizeRightText = cell;
    if (GetFace() != Face::Image)
        MeasureTextFace();
}

void WTavikToolBarButton::MeasureTextFace()
{
    CClientDC dc(AfxGetMainWnd());
    const CString& strText = GetLargestButtonText();
    const CSize cell(m_cxItem, m_cyItem);
    const UINT nStyle = GetBarStyle();
    m_rcHorz = CRect(m_rcHorz.TopLeft(), HorizontalFaceSize(MeasureText(dc, strText, 0), cell, nStyle));
    m_sizeLeftText = VerticalFaceSize(MeasureText(dc, strText, TBLOOK_TEXT_UPWARDS), cell, nStyle);
    m_sizeRightText = VerticalFaceSize(MeasureText(dc, strText, TBLOOK_TEXT_DOWNWARDS), cell, nStyle);
}

void WTavikToolBarButton::GetToolBarItemRect(CRect* pRect, DockPosition position)
{
    position = Resolve(position);
    if (!IsVerticalPosition(position) || GetFace() == Face::Image)
    {
        *pRect = m_rcHorz;
        return;
    }
    m_rcVert = CRect(m_rcVert.TopLeft(), position == DOCKPOS_LEFT ? m_sizeLeftText : m_sizeRightText);
    *pRect = m_rcVert;
}

void WTavikToolBarButton::GetButtonAppearenceStyle(UINT& nState, UINT& nLook)
{
    nState = GetStateWord();
    nLook = GetLookWord();
}

UINT WTavikToolBarButton::GetStateWord()
{
    UINT nState = FACE_FRAME | GetBarLookState();
    if (ItemHasFocus())
        nState |= FACE_FOCUS;
    else if ((nState & FACE_FLAT) && !m_bHot)
        nState |= FACE_COLD;
    if (!m_bEnabled)
        nState |= FACE_DISABLED;

    if (m_nCheck == ITEM_INDETERMINATE)
        nState |= FACE_INDETERMINATE;
    if (m_bPressed || (m_nCheck == ITEM_CHECKED && m_bHot))
        nState |= FACE_PRESSED;
    else if (m_nCheck == ITEM_CHECKED)
        nState |= FACE_CHECKED;

    if (!BarShowsImageAndText() && !m_bTextOnly)
        nState |= FACE_CENTER;
    if (IsFlyout())
        nState = ShowCornerArrow() ? nState | TBFACE_FLYOUT_MARK : nState & ~FACE_FRAME;
    return nState;
}

UINT WTavikToolBarButton::GetLookWord() const
{
    const UINT nStyle = GetBarStyle();
    UINT nLook = TextDirectionOf(m_Orientation);
    if (nStyle & BARSTYLE_SMALL_BUTTONS)
        nLook |= TBLOOK_SMALL;
    else
        nLook |= (nStyle & BARSTYLE_LARGE_BUTTONS) ? TBLOOK_LARGE : TBLOOK_HUGE;
    if (BarShowsImageAndText())
        nLook |= (nStyle & BARSTYLE_TEXT_BELOW) ? TBLOOK_TEXT_BELOW : TBLOOK_TEXT_BESIDE;
    return nLook;
}

HBITMAP WTavikToolBarButton::GetButtonBitmapHelper(UINT nLook, BOOL& bFullSize)
{
    bFullSize = TRUE;
    if (nLook & TBLOOK_SMALL)
        return GetButtonBitmap(VTB_BTNBMP_SMALL);
    if (!(nLook & TBLOOK_LARGE))
        return GetButtonBitmap(VTB_BTNBMP_HUGE);
    if (const HBITMAP hLarge = GetButtonBitmap(VTB_BTNBMP_LARGE))
        return hLarge;

    const HBITMAP hSmall = GetButtonBitmap(VTB_BTNBMP_SMALL);
    bFullSize = hSmall == nullptr;
    return hSmall;
}

void WTavikToolBarButton::Draw(CDC* pDC)
{
    if (!m_bShown)
        return;
    CRect rect = GetRect();
    DrawButton(pDC, rect);
}

void WTavikToolBarButton::DrawButton(CDC* pDC, CRect& rect)
{
    UINT nState = 0, nLook = 0;
    GetButtonAppearenceStyle(nState, nLook);
    DrawFace(*pDC, rect, nState, nLook, GetFaceContent());
}

WTavikToolBarButton::FaceContent WTavikToolBarButton::GetFaceContent()
{
    FaceContent content;
    GetBitmapIndex(content.nIndex, content.nColumn);
    if (GetFace() != Face::Image)
        content.strText = GetButtonText();
    return content;
}

void WTavikToolBarButton::DrawFace(CDC& dc, const CRect& rect, UINT nState, UINT nLook, const FaceContent& content)
{
    WTBBitmapManager* pImages = m_pParentBar ? m_pParentBar->GetBitmapManager() : nullptr;
    if (!pImages)
        return;

    BOOL bFullSize = TRUE;
    const HBITMAP hOwnStrip = GetButtonBitmapHelper(nLook, bFullSize);
    const BYTE* pUserBits = m_CustomImage ? m_CustomImage->data() : nullptr;
    const Face face = GetFace();
    if (face != Face::Image)
        pImages->DrawButton(dc, rect, GetImageArea(rect), content.nIndex, content.nColumn, pUserBits, USER_IMAGE_BYTES,
                            content.strText, nState, face == Face::Text ? nLook | TBLOOK_TEXT_ONLY : nLook, hOwnStrip,
                            bFullSize);
    else if (pUserBits)
        pImages->DrawCustomizedButton(dc, rect, pUserBits, USER_IMAGE_BYTES, nState, nLook);
    else
        pImages->DrawButton(dc, rect, content.nIndex, content.nColumn, nState | FACE_CENTER, nLook, hOwnStrip,
                            bFullSize);
}

CRect WTavikToolBarButton::GetImageArea(const CRect& rect) const
{
    const SIZE cell = ButtonSizeOfStyle(GetBarStyle());
    const bool bTextBelow = GetBarStyle() & BARSTYLE_TEXT_BELOW;
    CRect area = rect;
    if (IsHorizontal() ? bTextBelow : !bTextBelow)
        area.bottom = rect.top + cell.cy;
    else if (m_Orientation == DOCKPOS_RIGHT)
        area.left = rect.right - cell.cy;
    else
        area.right = rect.left + (IsHorizontal() ? cell.cx : cell.cy);
    return area;
}

void WTavikToolBarButton::DrawTextButton(CDC* pDC, CRect* pRect, UINT nState)
{
    WTBBitmapManager* pImages = m_pParentBar ? m_pParentBar->GetBitmapManager() : nullptr;
    if (!pImages)
        return;

    // The frame of a checked button brings the halftone with it; a disabled one is only to look pressed.
    if ((nState & FACE_CHECKED) && (nState & FACE_DISABLED))
        nState = (nState & ~FACE_CHECKED) | FACE_PRESSED;
    CRect interior = *pRect;
    pImages->DrawEmptyButton(*pDC, interior, nState, FALSE);
    pImages->DrawButtonText(*pDC, GetButtonText(), *pRect, nState, TextDirectionOf(m_Orientation));
}
