#pragma once

#include "drawing/Picture.h"

#include <tvkfwk/gdi/DC.h>
#include <tvkfwk/gdi/GdiObject.h>

/// The one bitmap in which all faces are put together before they go to a device context. It only ever grows.
class Canvas
{
public:
    /// The canvas, transparent and of that size; null when there is no memory for it.
    static Canvas* Begin(CSize size);

    /// Lays the opaque pixels of `source` in `picture` over the canvas, enlarged, with their corner at `at`. A `tint`
    /// other than Transparent replaces their colours.
    void Lay(const Picture& picture, const CRect& source, CPoint at, CSize scale, Pixel tint = Transparent);

    /// Draws the opaque pixels.
    void CopyTo(CDC& dc, CPoint at) const;

    /// The pixels of a device-independent bitmap of any format, all opaque.
    static std::optional<Picture> Decode(const BITMAPINFO& info, const void* pBits);

    ~Canvas();

private:
    Canvas() = default;
    bool Reserve(CSize size);
    Pixel* Row(int y) const { return m_pPixels + static_cast<size_t>(y) * m_capacity.cx; }

    CBitmap m_bitmap;
    CDC m_dc;
    Pixel* m_pPixels = nullptr;
    CSize m_capacity{0, 0};
    CSize m_size{0, 0};
};
