#include "drawing/Picture.h"

#include <tvkfwk/gdi/DC.h>

BITMAPINFO PixelFormatOf(CSize size)
{
    return {{sizeof(BITMAPINFOHEADER), size.cx, -size.cy, 1, sizeof(Pixel) * CHAR_BIT, BI_RGB}};
}

std::optional<Picture> ReadPicture(HBITMAP hBitmap)
{
    BITMAP bitmap{};
    if (!hBitmap || !GetObject(hBitmap, sizeof bitmap, &bitmap))
        return std::nullopt;

    Picture picture(CSize(bitmap.bmWidth, bitmap.bmHeight));
    BITMAPINFO format = PixelFormatOf(picture.size);
    const CClientDC screen(nullptr);
    if (!GetDIBits(screen.m_hDC, hBitmap, 0, bitmap.bmHeight, picture.pixels.data(), &format, DIB_RGB_COLORS))
        return std::nullopt;
    for (Pixel& pixel : picture.pixels)
        pixel |= OpaqueAlpha;
    return picture;
}

HBITMAP CreateScreenBitmap(const Picture& picture)
{
    const BITMAPINFO format = PixelFormatOf(picture.size);
    const CClientDC screen(nullptr);
    return CreateDIBitmap(screen.m_hDC, &format.bmiHeader, CBM_INIT, picture.pixels.data(), &format, DIB_RGB_COLORS);
}
