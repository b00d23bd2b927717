#pragma once

#include <tvkfwk/strings/String.h>
#include <tvkui/core/TBStateBitmap.h>
#include <tvkui/core/UserImage.h>

/// Holds the button images of a toolbar manager and draws every button face.
///
/// An index below `FIRST_COMMON_IMAGE` names a row of the application's strips, any other a row of the common strips.
/// `nState` is a set of `FACE_` and `TBFACE_` bits, `nStyle` a set of `TBLOOK_` bits.
class TVKUI_API WTBBitmapManager : public CObject
{
    DECLARE_DYNAMIC(WTBBitmapManager)

public:
    WTBBitmapManager();

    /// Names the strips by their resource IDs. With `nCommonLarge` 0 the common strips are the standard ones; with
    /// `nCaption` 0 the captions come from `nCommonLarge`, or else from the standard small strip. The text is not used.
    void Initialize(UINT nAppLarge, UINT nAppSmall, UINT nCommonLarge, UINT nCommonSmall, UINT nCaption,
                    const char* pszUnused = nullptr);
    /// The same with colour maps. The caption strip takes none.
    void Initialize(UINT nAppLarge, COLORMAP* pAppLargeMap, int nAppLargeMap, UINT nAppSmall, COLORMAP* pAppSmallMap,
                    int nAppSmallMap, UINT nCommonLarge, COLORMAP* pCommonLargeMap, int nCommonLargeMap,
                    UINT nCommonSmall, COLORMAP* pCommonSmallMap, int nCommonSmallMap, UINT nCaption,
                    COLORMAP* pCaptionMap, int nCaptionMap, const char* pszUnused = nullptr);
    /// Sets the size of one image in the large and in the small strips.
    void SetButtonSizes(UINT cxLarge, UINT cyLarge, UINT cxSmall, UINT cySmall);
    void OnSysColorChange();

    /// Draws a button with an image: from `hCustom`, a strip that stays the caller's, or with null from the store.
    /// The image is large only when both the style and `bLarge` say so.
    void DrawButton(CDC& dc, const CRect& rect, UINT nIndex, UINT nColumn, UINT nState, UINT nStyle, HBITMAP hCustom,
                    BOOL bLarge);
    /// Draws a button with an image and a text. The text gets what `imageArea` leaves of `button`. A user image, when
    /// given, takes the place of the strip's.
    void DrawButton(CDC& dc, const CRect& button, const CRect& imageArea, UINT nIndex, UINT nColumn,
                    const void* pUserBits, UINT nBytes, const CString& strText, UINT nState, UINT nStyle,
                    HBITMAP hCustom, BOOL bLarge);
    /// Draws a button with a user image.
    void DrawCustomizedButton(CDC& dc, const CRect& rect, const void* pUserBits, UINT nBytes, UINT nState, UINT nStyle);
    void DrawStackedButton(CDC& dc, const CRect& rect, UINT nIndex, UINT nColumn, UINT nUpperState, UINT nLowerState,
                           BOOL bLarge);
    /// Draws the frame alone, unless `bMeasureOnly` is set, and shrinks `rect` to its interior.
    void DrawEmptyButton(CDC& dc, CRect& rect, UINT nState, BOOL bMeasureOnly);
    /// Draws a text in the middle of the rectangle, turned as the style says.
    void DrawButtonText(CDC& dc, const CString& strText, const CRect& rect, UINT nState, UINT nStyle);
    /// Draws a part of the caption strip.
    void DrawLabel(CDC& dc, const CRect& destination, const CRect& source, BOOL bHighlighted, BOOL bHidden);

    /// The font of a button's text: turned as the style says if there is such a font, else the dialog font.
    static HFONT GetButtonFont(UINT nStyle);
    /// The room that a line of button text takes; 0 before the library has been started.
    static int GetButtonTextHeight(UINT nStyle);

    // User images

    /// Turns a small image of the strips into a user image of `nBytes` bytes.
    void GetButtonDIBData(void* pBits, UINT nBytes, UINT nIndex, int nColumn);
    /// The header and the sixteen colours of a user image.
    BITMAPINFO* GetColorTable() { return reinterpret_cast<BITMAPINFO*>(&m_ColorTable); }
    /// The entry of such a table that is nearest to a colour. The colour of button text is always `USER_COLOR_TEXT`.
    static BYTE GetNearestColorIndex(COLORREF color, const BITMAPINFO* pColorTable);
    /// Write and read the colour index of pixel `x` in a row of a user image.
    static void SetPalette(UINT x, BYTE nColor, void* pRow);
    static BYTE GetPalette(UINT x, const void* pRow);

private:
    struct ColorTable
    {
        BITMAPINFOHEADER header;
        RGBQUAD colors[USER_IMAGE_COLORS];
    };

    /// The strip that holds an image. `nIndex` becomes the row within it.
    WTBStaticBitmap& SelectStrip(UINT& nIndex, bool bLarge);
    void DrawUserImage(CDC& dc, const CRect& rect, const void* pUserBits, UINT nState, UINT nStyle);
    void ReadSystemColors();

    WTBStaticBitmap m_AppLarge;
    WTBStaticBitmap m_AppSmall;
    WTBStaticBitmap m_CommonLarge;
    WTBStaticBitmap m_CommonSmall;
    WTBCaptionBitmap m_Captions;
    ColorTable m_ColorTable;
};
