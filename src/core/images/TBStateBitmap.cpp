/*
 * Paints button images taken from a strip of equal cells, adds the flyout arrow where the state
 * asks for it, and turns a cell into palette indexes. An index and a column become a source
 * rectangle in GetCell, and the drawing then goes through the Draw that takes a style, which
 * paints the image first and the arrow over it. Stacked buttons and captions end in that same
 * Draw. GetButtonDIBData calls the Draw without a style, so its pixels never contain an arrow.
 */
#include <tvkui/core/TBStateBitmap.h>

#include <tvkctl/drawing/StockObjects.h>
#include <tvkfwk/gdi/DC.h>
#include <tvkfwk/gdi/SelectedObject.h>
#include <tvkui/core/TBBitmapManager.h>

#include <algorithm>

IMPLEMENT_DYNAMIC(WTBStateBitmap, WStateBitmap)
IMPLEMENT_DYNAMIC(WTBStaticBitmap, WTBStateBitmap)
IMPLEMENT_DYNAMIC(WTBCaptionBitmap, WTBStateBitmap)

namespace
{

// Three tenths, rounded down: a side of 16 gives 4 rows. A side below 4 gives 0, and then no arrow
// is drawn.
int ArrowSizeFor(int nSide)
{
    return nSide * 3 / 10;
}

// Beside a text the button is much larger than its image, so the mark goes by the image.
int FlyoutArrowSize(UINT nStyle)
{
    if (!(nStyle & (TBLOOK_TEXT_BESIDE | TBLOOK_TEXT_BELOW)))
        return WTBStateBitmap::AUTOMATIC_ARROW;
    // The small flag is tested first, so it wins if the large one is set too.
    if (nStyle & TBLOOK_SMALL)
        return ArrowSizeFor(SMALL_IMAGE_SIZE.cx);
    return ArrowSizeFor((nStyle & TBLOOK_LARGE) ? LARGE_IMAGE_SIZE.cx : 2 * SMALL_IMAGE_SIZE.cx);
}

/// The top `nHeight` pixels of a rectangle, and the rest.
std::pair<CRect, CRect> SplitAt(const CRect& rect, int nHeight)
{
    const int y = rect.top + nHeight;
    return {CRect(rect.left, rect.top, rect.right, y), CRect(rect.left, y, rect.right, rect.bottom)};
}

} // namespace

void WTBStateBitmap::Draw(CDC& dc, const CRect& destination, const CRect& source, UINT nState, UINT nStyle,
                          UINT nScaleX, UINT nScaleY)
{
    Draw(dc, destination, source, nState, nScaleX, nScaleY);
    if (!(nState & TBFACE_FLYOUT_MARK))
        return;

    // A checked button's arrow moves one pixel right and down.
    CRect interior = GetButtonInterior(destination);
    if (nState & FACE_CHECKED)
        interior.OffsetRect(1, 1);
    // A menu button keeps the enabled arrow colour even when its face is disabled.
    const bool bEnabled = (nState & TBFACE_MENU_BUTTON) || !(nState & FACE_DISABLED);
    DrawFlyoutArrow(dc, interior, bEnabled, FlyoutArrowSize(nStyle));
}

void WTBStateBitmap::DrawFlyoutArrow(CDC& dc, const CRect& rect, BOOL bEnabled, int nSize)
{
    const int xRight = rect.right - (rect.Width() % 2 != 0 ? 1 : 2);
    const int yBottom = rect.bottom - 1;
    if (nSize == AUTOMATIC_ARROW)
        nSize = ArrowSizeFor(std::min(xRight - rect.left, yBottom - rect.top));

    const SelectedObject pen(dc, GetStockPen(bEnabled ? STOCK_PEN_BTNTEXT : STOCK_PEN_BTNSHADOW));
    // The rows go upwards and get shorter, with the right angle at the bottom right. LineTo leaves
    // out its end point, so size 4 paints 4, 3, 2 and 1 pixels.
    for (int nRow = 0; nRow < nSize; ++nRow)
    {
        dc.MoveTo(xRight, yBottom - nRow);
        dc.LineTo(xRight - (nSize - nRow), yBottom - nRow);
    }
}

CRect WTBStaticBitmap::GetCell(UINT nIndex, UINT nColumn) const
{
    // An index may come from a file. One that no strip can have must still give a rectangle, outside the strip.
    constexpr UINT lastCell = 0xFFFF;
    // The limit also catches a negative index passed as int: -1 becomes the largest UINT and is
    // cut to 65535, so the cast to int stays positive.
    const CPoint corner(m_sizeCell.cx * static_cast<int>(std::min(nColumn, lastCell)),
                        m_sizeCell.cy * static_cast<int>(std::min(nIndex, lastCell)));
    return CRect(corner, m_sizeCell);
}

void WTBStaticBitmap::Draw(CDC& dc, const CRect& destination, UINT nIndex, UINT nColumn, UINT nState, UINT nStyle)
{
    const UINT nScale = ImageScaleOf(nStyle);
    Draw(dc, destination, GetCell(nIndex, nColumn), nState, nStyle, nScale, nScale);
}

void WTBStaticBitmap::DrawStackedButton(CDC& dc, const CRect& rect, UINT nIndex, UINT nColumn, UINT nUpperState,
                                        UINT nLowerState)
{
    const int nHalfCell = m_sizeCell.cy / 2;
    const UINT nScale = m_sizeCell.cx <= rect.Width() / 2 && nHalfCell <= rect.Height() / 2 ? 2 : 1;
    // With an odd height the lower part gets the extra row: 15 splits into 7 and 8.
    const auto [upperImage, lowerImage] = SplitAt(GetCell(nIndex, nColumn), nHalfCell);
    const auto [upper, lower] = SplitAt(rect, rect.Height() / 2);
    Draw(dc, upper, upperImage, nUpperState | FACE_FRAME, 0, nScale, nScale);
    Draw(dc, lower, lowerImage, nLowerState | FACE_FRAME, 0, nScale, nScale);
}

// Reading through a bitmap of four bits would let the system choose the colours, so the image is read in full colour.
void WTBStaticBitmap::GetButtonDIBData(void* pBits, UINT nBytes, int nIndex, int nColumn, const BITMAPINFO* pColorTable)
{
    const CRect all(0, 0, USER_IMAGE_SIDE, USER_IMAGE_SIDE);
    // The negative height puts the top row first in memory, as the loop below expects. Rows of
    // 32-bit pixels have no padding, so one pointer can run through all of them.
    const BITMAPINFO format{{sizeof(BITMAPINFOHEADER), USER_IMAGE_SIDE, -USER_IMAGE_SIDE, 1, 32, BI_RGB}};
    void* pPixels = nullptr;
    CBitmap canvas;
    CDC dc;
    if (!canvas.Attach(::CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &pPixels, nullptr, 0)) ||
        !dc.CreateCompatibleDC(nullptr))
        throw std::bad_alloc();

    // Declared after the canvas and the DC, so it is destroyed before them and the bitmap is
    // deselected first.
    const SelectedObject selected(dc, canvas);
    dc.FillSolidRect(&all, ::GetSysColor(COLOR_BTNFACE));
    // GDI may hold drawing back in a batch, hence the flush before the pixels are read from
    // memory.
    Draw(dc, all, GetCell(nIndex, nColumn), 0, 1, 1);
    ::GdiFlush();

    // Only whole rows are written. A buffer shorter than one row is left untouched, and a longer
    // one than the image needs is filled only up to the image's size.
    const int nRows = static_cast<int>(std::min<UINT>(nBytes, USER_IMAGE_BYTES)) / USER_IMAGE_ROW_BYTES;
    const auto* pPixel = static_cast<const RGBQUAD*>(pPixels);
    for (int y = 0; y < nRows; ++y)
    {
        BYTE* pRow = static_cast<BYTE*>(pBits) + y * USER_IMAGE_ROW_BYTES;
        for (int x = 0; x < USER_IMAGE_SIDE; ++x, ++pPixel)
        {
            const COLORREF color = RGB(pPixel->rgbRed, pPixel->rgbGreen, pPixel->rgbBlue);
            WTBBitmapManager::SetPalette(x, WTBBitmapManager::GetNearestColorIndex(color, pColorTable), pRow);
        }
    }
}

void WTBCaptionBitmap::Draw(CDC& dc, const CRect& destination, const CRect& source, BOOL bHighlighted)
{
    // A caption that is not highlighted is drawn with the disabled face.
    Draw(dc, destination, source, bHighlighted ? FACE_CENTER : FACE_CENTER | FACE_DISABLED, 0, 1, 1);
}
