/*
 * Captures pixels by drawing into a 32-bit memory bitmap and copying them out, for tests to
 * compare, count and save. A screen capture takes the same path as a drawing, with a BitBlt as
 * what is drawn. Pixels are kept row by row from the top as COLORREF values, so red and blue are
 * swapped on the way in and again on the way out to a file.
 */
#include "Picture.h"

#include <algorithm>
#include <fstream>

namespace
{
BITMAPINFOHEADER TopDownHeader(int nWidth, int nHeight)
{
    // The negative height puts the top row first, and 32-bit pixels need no padding between rows,
    // so pixel (x, y) is at y * width + x.
    return {
        .biSize = sizeof(BITMAPINFOHEADER), .biWidth = nWidth, .biHeight = -nHeight, .biPlanes = 1, .biBitCount = 32};
}

/// A COLORREF and a bitmap's pixel hold red and blue the other way round.
DWORD SwapRedAndBlue(DWORD dwColour)
{
    // The pixel 0x00112233 becomes the COLORREF 0x00332211. The top byte comes out as 0, so it
    // cannot make equal pictures differ.
    return RGB(GetBValue(dwColour), GetGValue(dwColour), GetRValue(dwColour));
}
} // namespace

Picture::Picture(int nWidth, int nHeight) : m_nWidth(nWidth), m_nHeight(nHeight), m_pixels(nWidth * nHeight) {}

Picture Picture::OfScreen(const RECT& screenRect)
{
    const SIZE size{screenRect.right - screenRect.left, screenRect.bottom - screenRect.top};
    return OfDrawing(size, [&](HDC hDC) {
        const HDC hScreen = GetDC(nullptr);
        BitBlt(hDC, 0, 0, size.cx, size.cy, hScreen, screenRect.left, screenRect.top, SRCCOPY);
        ReleaseDC(nullptr, hScreen);
    });
}

Picture Picture::OfDrawing(SIZE size, const std::function<void(HDC)>& draw)
{
    const BITMAPINFO info{TopDownHeader(size.cx, size.cy)};
    void* pBits = nullptr;
    const HBITMAP hBitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pBits, nullptr, 0);
    const HDC hDC = CreateCompatibleDC(nullptr);
    SelectObject(hDC, hBitmap);
    const RECT all{0, 0, size.cx, size.cy};
    FillRect(hDC, &all, GetSysColorBrush(COLOR_BTNFACE));
    draw(hDC);
    // GDI may still hold drawing calls in a batch, and pBits is read directly.
    GdiFlush();

    Picture picture(size.cx, size.cy);
    const auto* pPixels = static_cast<const DWORD*>(pBits);
    std::transform(pPixels, pPixels + picture.m_pixels.size(), picture.m_pixels.begin(), SwapRedAndBlue);
    // The DC goes first, since a bitmap cannot be deleted while it is selected into one.
    DeleteDC(hDC);
    DeleteObject(hBitmap);
    return picture;
}

COLORREF Picture::At(POINT point) const
{
    const RECT all{0, 0, m_nWidth, m_nHeight};
    return PtInRect(&all, point) ? m_pixels[point.y * m_nWidth + point.x] : CLR_INVALID;
}

int Picture::Count(COLORREF colour) const
{
    return static_cast<int>(std::ranges::count(m_pixels, colour));
}

RECT Picture::BoundsOfAllBut(COLORREF colour) const
{
    RECT bounds{};
    for (int y = 0; y < m_nHeight; ++y)
    {
        for (int x = 0; x < m_nWidth; ++x)
        {
            const RECT pixel{x, y, x + 1, y + 1};
            // UnionRect ignores an empty rectangle, so the first pixel found sets the bounds
            // instead of stretching them from (0, 0).
            if (At({x, y}) != colour)
                UnionRect(&bounds, &bounds, &pixel);
        }
    }
    return bounds;
}

bool Picture::Save(const std::string& path) const
{
    constexpr WORD kBitmapSignature = 0x4D42;
    constexpr DWORD kHeadersSize = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);

    std::vector<DWORD> pixels(m_pixels.size());
    std::ranges::transform(m_pixels, pixels.begin(), SwapRedAndBlue);
    const auto dwPixelsSize = static_cast<DWORD>(pixels.size() * sizeof(DWORD));
    // A picture of 2 x 1 pixels has 14 + 40 bytes of headers and 8 of pixels: a size of 62, with
    // the pixels at offset 54.
    const BITMAPFILEHEADER fileHeader{kBitmapSignature, kHeadersSize + dwPixelsSize, 0, 0, kHeadersSize};
    const BITMAPINFOHEADER header = TopDownHeader(m_nWidth, m_nHeight);

    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(&fileHeader), sizeof fileHeader);
    file.write(reinterpret_cast<const char*>(&header), sizeof header);
    file.write(reinterpret_cast<const char*>(pixels.data()), dwPixelsSize);
    // Flushing brings out a write error that the buffer would hide. A file that could not be
    // opened gives false too.
    return file.flush().good();
}

COLORREF ScreenPixel(POINT point)
{
    return Picture::OfScreen({point.x, point.y, point.x + 1, point.y + 1}).At({0, 0});
}
