#pragma once

#include <tvkfwk/geometry/Geometry.h>

#include <cstdint>
#include <optional>
#include <vector>

/// 0xAARRGGBB, as in a bitmap of 32 bits. Alpha is all or nothing, and a transparent pixel is 0.
using Pixel = std::uint32_t;

inline constexpr Pixel Transparent = 0;
inline constexpr Pixel OpaqueAlpha = 0xFF000000;

constexpr Pixel PixelOf(COLORREF color)
{
    return OpaqueAlpha | Pixel{GetRValue(color)} << 16 | Pixel{GetGValue(color)} << 8 | GetBValue(color);
}

/// Pixels in memory, top row first.
struct Picture
{
    CSize size;
    std::vector<Pixel> pixels;

    explicit Picture(CSize pictureSize, Pixel fill = Transparent)
        : size(pictureSize), pixels(static_cast<size_t>(size.cx) * size.cy, fill)
    {
    }

    Pixel* Row(int y) { return pixels.data() + static_cast<size_t>(y) * size.cx; }
    const Pixel* Row(int y) const { return pixels.data() + static_cast<size_t>(y) * size.cx; }
};

/// Describes a top-down bitmap of such pixels.
BITMAPINFO PixelFormatOf(CSize size);

/// The pixels of a bitmap, all opaque.
std::optional<Picture> ReadPicture(HBITMAP hBitmap);

/// A bitmap for the screen with these pixels. The caller deletes it.
HBITMAP CreateScreenBitmap(const Picture& picture);
