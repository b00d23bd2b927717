#include "drawing/Canvas.h"

#include <algorithm>

namespace
{
constexpr LONG SmallestSide = 128;
constexpr BLENDFUNCTION PerPixelAlpha = {AC_SRC_OVER, 0, 0xFF, AC_SRC_ALPHA};
} // namespace

Canvas::~Canvas()
{
    // The bitmap cannot be deleted while it is selected.
    m_dc.DeleteDC();
}

Canvas* Canvas::Begin(CSize size)
{
    static Canvas canvas;
    if (size.cx <= 0 || size.cy <= 0 || !canvas.Reserve(size))
        return nullptr;
    GdiFlush();
    canvas.m_size = size;
    for (int y = 0; y < size.cy; ++y)
        std::fill_n(canvas.Row(y), size.cx, Transparent);
    return &canvas;
}

bool Canvas::Reserve(CSize size)
{
    if (size.cx <= m_capacity.cx && size.cy <= m_capacity.cy)
        return true;
    if (!m_dc.m_hDC && !m_dc.CreateCompatibleDC(nullptr))
        return false;

    const CSize capacity(std::max({size.cx, m_capacity.cx, SmallestSide}),
                         std::max({size.cy, m_capacity.cy, SmallestSide}));
    const BITMAPINFO format = PixelFormatOf(capacity);
    void* pBits = nullptr;
    const HBITMAP hBitmap = CreateDIBSection(m_dc.m_hDC, &format, DIB_RGB_COLORS, &pBits, nullptr, 0);
    if (!hBitmap)
        return false;

    SelectObject(m_dc.m_hDC, hBitmap);
    m_bitmap.Attach(hBitmap);
    m_pPixels = static_cast<Pixel*>(pBits);
    m_capacity = capacity;
    return true;
}

void Canvas::Lay(const Picture& picture, const CRect& source, CPoint at, CSize scale, Pixel tint)
{
    // Where the whole picture would lie; only the part that is asked for and is on the canvas gets copied.
    const CPoint origin(at.x - source.left * scale.cx, at.y - source.top * scale.cy);
    CRect area(at, CSize(source.Width() * scale.cx, source.Height() * scale.cy));
    area &= CRect(origin, CSize(picture.size.cx * scale.cx, picture.size.cy * scale.cy));
    area &= CRect(CPoint(0, 0), m_size);

    for (int y = area.top; y < area.bottom; ++y)
    {
        const Pixel* pFrom = picture.Row((y - origin.y) / scale.cy);
        Pixel* pTo = Row(y);
        for (int x = area.left; x < area.right; ++x)
        {
            if (const Pixel pixel = pFrom[(x - origin.x) / scale.cx])
                pTo[x] = tint ? tint : pixel;
        }
    }
}

void Canvas::CopyTo(CDC& dc, CPoint at) const
{
    GdiAlphaBlend(dc.m_hDC, at.x, at.y, m_size.cx, m_size.cy, m_dc.m_hDC, 0, 0, m_size.cx, m_size.cy, PerPixelAlpha);
}

std::optional<Picture> Canvas::Decode(const BITMAPINFO& info, const void* pBits)
{
    const CSize size(info.bmiHeader.biWidth, std::abs(info.bmiHeader.biHeight));
    const Canvas* pCanvas = Begin(size);
    if (!pCanvas ||
        !SetDIBitsToDevice(pCanvas->m_dc.m_hDC, 0, 0, size.cx, size.cy, 0, 0, 0, size.cy, pBits, &info, DIB_RGB_COLORS))
        return std::nullopt;
    GdiFlush();

    Picture picture(size);
    for (int y = 0; y < size.cy; ++y)
        std::transform(pCanvas->Row(y), pCanvas->Row(y) + size.cx, picture.Row(y),
                       [](Pixel pixel) { return pixel | OpaqueAlpha; });
    return picture;
}
