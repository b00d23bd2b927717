#pragma once

#include <tvkctl/drawing/StateBitmap.h>
#include <tvkui/core/ButtonLook.h>
#include <tvkui/Export.h>

/// A state bitmap that can also draw the flyout mark.
class TVKUI_API WTBStateBitmap : public WStateBitmap
{
    DECLARE_DYNAMIC(WTBStateBitmap)

public:
    /// The size that lets `DrawFlyoutArrow` follow the rectangle.
    static constexpr int AUTOMATIC_ARROW = -1;

    using WStateBitmap::Draw;
    void Draw(CDC& dc, const CRect& destination, const CRect& source, UINT nState, UINT nStyle, UINT nScaleX,
              UINT nScaleY);

    /// Draws a triangle of `nSize` rows into the lower right corner.
    static void DrawFlyoutArrow(CDC& dc, const CRect& rect, BOOL bEnabled, int nSize = AUTOMATIC_ARROW);
};

/// A strip of images of one size: an image to a row, its variants in the columns.
class TVKUI_API WTBStaticBitmap : public WTBStateBitmap
{
    DECLARE_DYNAMIC(WTBStaticBitmap)

public:
    CSize GetButtonSize() const { return m_sizeCell; }
    void SetButtonSize(const CSize& size) { m_sizeCell = size; }

    using WTBStateBitmap::Draw;
    void Draw(CDC& dc, const CRect& destination, UINT nIndex, UINT nColumn, UINT nState, UINT nStyle);
    /// Draws the two halves of an image as two buttons, one above the other.
    void DrawStackedButton(CDC& dc, const CRect& rect, UINT nIndex, UINT nColumn, UINT nUpperState, UINT nLowerState);
    /// Turns an image into a user image of `nBytes` bytes, with the nearest colours of the table.
    void GetButtonDIBData(void* pBits, UINT nBytes, int nIndex, int nColumn, const BITMAPINFO* pColorTable);

private:
    CRect GetCell(UINT nIndex, UINT nColumn) const;

    CSize m_sizeCell{0, 0};
};

/// The strip that holds the caption images of window items.
class TVKUI_API WTBCaptionBitmap : public WTBStateBitmap
{
    DECLARE_DYNAMIC(WTBCaptionBitmap)

public:
    using WTBStateBitmap::Draw;
    /// A caption that is not highlighted is drawn disabled.
    void Draw(CDC& dc, const CRect& destination, const CRect& source, BOOL bHighlighted);
};
