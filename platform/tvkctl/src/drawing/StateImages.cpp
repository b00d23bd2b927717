#include "drawing/StateImages.h"

#include <tvkctl/startup/Startup.h>

#include <algorithm>

namespace
{
constexpr COLORREF Black = RGB(0, 0, 0);
constexpr COLORREF DarkGrey = RGB(128, 128, 128);
constexpr COLORREF LightGrey = RGB(192, 192, 192);
constexpr COLORREF White = RGB(255, 255, 255);

/// Pixels brighter than this are filling, which a disabled image leaves out so that its outlines stay readable.
constexpr unsigned BrightestInk = 160;

unsigned BrightnessOf(Pixel pixel)
{
    return (30 * (pixel >> 16 & 0xFF) + 59 * (pixel >> 8 & 0xFF) + 11 * (pixel & 0xFF)) / 100;
}

std::vector<COLORMAP> CompleteColorMap(std::span<const COLORMAP> colorMap)
{
    std::vector<COLORMAP> complete(colorMap.begin(), colorMap.end());
    if (complete.empty())
        complete = {{Black, GetSysColor(COLOR_BTNTEXT)},
                    {DarkGrey, GetSysColor(COLOR_BTNSHADOW)},
                    {White, GetSysColor(COLOR_BTNHIGHLIGHT)}};
    complete.push_back({LightGrey, GetSysColor(COLOR_BTNFACE)});
    return complete;
}
} // namespace

StateImages::StateImages(Picture picture)
    : normal(std::move(picture)), disabled(normal.size), nColorGeneration(GetTvkCtlData()->GetColorGeneration())
{
    const Pixel face = PixelOf(GetSysColor(COLOR_BTNFACE));
    const Pixel text = PixelOf(GetSysColor(COLOR_BTNTEXT));
    const Pixel shadow = PixelOf(GetSysColor(COLOR_BTNSHADOW));
    const Pixel highlight = PixelOf(GetSysColor(COLOR_BTNHIGHLIGHT));

    std::ranges::replace(normal.pixels, face, Transparent);
    std::ranges::transform(normal.pixels, disabled.pixels.begin(), [&](Pixel pixel) {
        const bool bDark = pixel != Transparent && pixel != highlight && BrightnessOf(pixel) <= BrightestInk;
        return bDark || pixel == text || pixel == shadow ? shadow : Transparent;
    });
}

void MapColors(Picture& picture, std::span<const COLORMAP> colorMap)
{
    std::vector<std::pair<Pixel, Pixel>> replacements;
    for (const COLORMAP& entry : CompleteColorMap(colorMap))
        replacements.emplace_back(PixelOf(entry.from), PixelOf(entry.to));

    for (Pixel& pixel : picture.pixels)
    {
        const auto found = std::ranges::find(replacements, pixel, &std::pair<Pixel, Pixel>::first);
        if (found != replacements.end())
            pixel = found->second;
    }
}
