#include <tvkui/core/TBBitmapManager.h>

#include <tvkfwk/application/WinThread.h>
#include <tvkfwk/gdi/DC.h>
#include <tvkfwk/gdi/SelectedObject.h>
#include <tvkfwk/scopes/ScopeExit.h>
#include <tvkui/core/UiData.h>

#include <algorithm>

namespace
{

constexpr UINT kRotatedText = TBLOOK_TEXT_UPWARDS | TBLOOK_TEXT_DOWNWARDS;
/// Between the edge of a button and its image.
constexpr int kImageInset = 2;

/// Where the two parts of a face with image and text go.
struct FaceLayout
{
    CRect image;
    UINT nAlignment;
    CRect text;
};

FaceLayout LayOutFace(const CRect& button, const CRect& imageArea, UINT nStyle)
{
    FaceLayout layout{button, 0, button};
    if ((nStyle & kRotatedText) && (nStyle & TBLOOK_TEXT_BESIDE))
    {
        layout.image = imageArea;
        layout.nAlignment = FACE_CENTER;
        layout.text.top = imageArea.bottom;
    }
    else if (nStyle & TBLOOK_TEXT_DOWNWARDS)
    {
        layout.image.left = button.right - imageArea.Width();
        layout.nAlignment = FACE_CENTER;
        layout.text.right = imageArea.left;
    }
    else if (nStyle & (TBLOOK_TEXT_UPWARDS | TBLOOK_TEXT_BESIDE))
    {
        layout.image.left += kImageInset;
        // Text that runs up the button starts at its bottom: a flyout mark in the button's corner would cover it.
        if (nStyle & TBLOOK_TEXT_UPWARDS)
            layout.image.right = imageArea.right;
        layout.nAlignment = FACE_CENTER_VERT;
        layout.text.left = imageArea.right;
    }
    else
    {
        layout.image.top += kImageInset;
        layout.nAlignment = FACE_CENTER_HORZ;
        layout.text.top = imageArea.bottom;
    }
    return layout;
}

// A user image is always small, so on a large button it stands further in.
CRect PlaceUserImage(CRect image, UINT nStyle)
{
    if ((nStyle & TBLOOK_LARGE) && (nStyle & TBLOOK_TEXT_UPWARDS))
        image.left += kImageInset;
    else if ((nStyle & TBLOOK_LARGE) && !(nStyle & TBLOOK_TEXT_DOWNWARDS))
        image.top += kImageInset;
    return image;
}

HFONT RotatedFont(WTvkUiData& data, UINT nStyle)
{
    if (nStyle & TBLOOK_TEXT_DOWNWARDS)
        return data.GetTopToBottomFont();
    return (nStyle & TBLOOK_TEXT_UPWARDS) ? data.GetBottomToTopFont() : nullptr;
}

/// The point at which a rotated text starts: the top of its first letter.
CPoint RotatedTextOrigin(const CRect& rect, CSize extent, bool bDownwards)
{
    const int nAlong = (rect.Height() - extent.cx) / 2;
    if (!bDownwards)
        return {rect.left + (rect.Width() - extent.cy) / 2, rect.bottom - nAlong};
    const int nSpare = std::max<int>(0, rect.Width() - extent.cy - BUTTON_TEXT_LEADING);
    return {rect.right - nSpare / 2, rect.top + nAlong};
}

void DrawTextHelper(CDC& dc, const CString& strText, CRect rect, bool bVertical, bool bDownwards)
{
    if (bVertical)
    {
        const CPoint origin = RotatedTextOrigin(rect, dc.GetTextExtent(strText), bDownwards);
        dc.ExtTextOut(origin.x, origin.y, 0, nullptr, strText);
    }
    else
    {
        dc.DrawText(strText, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
}

} // namespace

void WTBBitmapManager::DrawButton(CDC& dc, const CRect& rect, UINT nIndex, UINT nColumn, UINT nState, UINT nStyle,
                                  HBITMAP hCustom, BOOL bLarge)
{
    const bool bLargeImage = (nStyle & TBLOOK_LARGE) && bLarge;
    if (!hCustom)
    {
        WTBStaticBitmap& strip = SelectStrip(nIndex, bLargeImage);
        strip.Draw(dc, rect, nIndex, nColumn, nState, nStyle);
        return;
    }

    WTBStaticBitmap borrowed;
    borrowed.SetButtonSize((bLargeImage ? m_CommonLarge : m_CommonSmall).GetButtonSize());
    borrowed.Attach(hCustom);
    const ScopeExit giveBack([&] { borrowed.Detach(); });
    borrowed.Draw(dc, rect, nIndex, nColumn, nState, nStyle);
}

void WTBBitmapManager::DrawButton(CDC& dc, const CRect& button, const CRect& imageArea, UINT nIndex, UINT nColumn,
                                  const void* pUserBits, UINT, const CString& strText, UINT nState, UINT nStyle,
                                  HBITMAP hCustom, BOOL bLarge)
{
    CRect frame = button;
    DrawEmptyButton(dc, frame, nState, !(nState & FACE_FRAME));
    nState &= ~FACE_FRAME;
    if (nStyle & TBLOOK_TEXT_ONLY)
    {
        DrawButtonText(dc, strText, button, nState, nStyle);
        // Without its image the button still shows that it drops something down.
        if (nState & TBFACE_FLYOUT_MARK)
        {
            CRect interior = GetButtonInterior(button);
            if (nState & FACE_CHECKED)
                interior.OffsetRect(1, 1);
            const bool bEnabled = (nState & TBFACE_MENU_BUTTON) || !(nState & FACE_DISABLED);
            WTBStateBitmap::DrawFlyoutArrow(dc, interior, bEnabled, SMALL_IMAGE_SIZE.cx * 3 / 10);
        }
        return;
    }

    const FaceLayout layout = LayOutFace(button, imageArea, nStyle);
    nState |= layout.nAlignment;
    if (pUserBits)
        DrawUserImage(dc, PlaceUserImage(layout.image, nStyle), pUserBits, nState, nStyle);
    else
        DrawButton(dc, layout.image, nIndex, nColumn, nState, nStyle, hCustom, bLarge);
    if (!(nStyle & TBLOOK_IMAGE_ONLY))
        DrawButtonText(dc, strText, layout.text, nState, nStyle);
}

void WTBBitmapManager::DrawCustomizedButton(CDC& dc, const CRect& rect, const void* pUserBits, UINT, UINT nState,
                                            UINT nStyle)
{
    DrawUserImage(dc, rect, pUserBits, nState | FACE_CENTER | FACE_FRAME, nStyle);
}

void WTBBitmapManager::DrawUserImage(CDC& dc, const CRect& rect, const void* pUserBits, UINT nState, UINT nStyle)
{
    const UINT nScale = ImageScaleOf(nStyle);
    WStateBitmap image;
    image.SetImage(*GetColorTable(), pUserBits);
    image.Draw(dc, rect, CRect(0, 0, USER_IMAGE_SIDE, USER_IMAGE_SIDE), nState, nScale, nScale);
}

void WTBBitmapManager::DrawStackedButton(CDC& dc, const CRect& rect, UINT nIndex, UINT nColumn, UINT nUpperState,
                                         UINT nLowerState, BOOL bLarge)
{
    WTBStaticBitmap& strip = SelectStrip(nIndex, bLarge);
    strip.DrawStackedButton(dc, rect, nIndex, nColumn, nUpperState, nLowerState);
}

void WTBBitmapManager::DrawEmptyButton(CDC& dc, CRect& rect, UINT nState, BOOL bMeasureOnly)
{
    WStateBitmap::DrawButtonFrame(dc, rect, nState | FACE_FRAME, bMeasureOnly);
}

void WTBBitmapManager::DrawLabel(CDC& dc, const CRect& destination, const CRect& source, BOOL bHighlighted,
                                 BOOL bHidden)
{
    if (!bHidden)
        m_Captions.Draw(dc, destination, source, bHighlighted);
}

void WTBBitmapManager::DrawButtonText(CDC& dc, const CString& strText, const CRect& rect, UINT nState, UINT nStyle)
{
    const bool bVertical = GetTvkUiData() && RotatedFont(*GetTvkUiData(), nStyle);
    const SelectedObject font(dc, GetButtonFont(nStyle));
    const int nOldMode = dc.SetBkMode(TRANSPARENT);
    const COLORREF crOld = dc.GetTextColor();

    const auto draw = [&](int nColor, CPoint offset) {
        dc.SetTextColor(::GetSysColor(nColor));
        DrawTextHelper(dc, strText, rect + offset, bVertical, nStyle & TBLOOK_TEXT_DOWNWARDS);
    };
    if (nState & FACE_DISABLED)
        draw(COLOR_BTNHIGHLIGHT, {1, 1});
    draw((nState & FACE_DISABLED) ? COLOR_BTNSHADOW : COLOR_BTNTEXT, {0, 0});

    dc.SetTextColor(crOld);
    dc.SetBkMode(nOldMode);
}

HFONT WTBBitmapManager::GetButtonFont(UINT nStyle)
{
    WTvkUiData* pData = GetTvkUiData();
    if (!pData)
        return nullptr;
    const HFONT hRotated = RotatedFont(*pData, nStyle);
    return hRotated ? hRotated : pData->GetDialogFont();
}

int WTBBitmapManager::GetButtonTextHeight(UINT nStyle)
{
    if (!GetTvkUiData())
        return 0;
    CClientDC dc(AfxGetMainWnd());
    const SelectedObject font(dc, GetButtonFont(nStyle));
    return dc.GetTextExtent("TEST").cy + BUTTON_TEXT_LEADING;
}
