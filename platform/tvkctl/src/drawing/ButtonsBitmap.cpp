#include <tvkctl/drawing/StateBitmap.h>

#include "drawing/Picture.h"

#include <string_view>

namespace
{
/// The strip from the close glyph to its end.
constexpr std::string_view Glyphs[] = {
    // clang-format off
    "                                              ",
    " ##    ##                     #            #  ",
    "  ##  ##                      ##          ##  ",
    "   ####       ##    ######    ###        ###  ",
    "    ##       ####    ####     ####      ####  ",
    "   ####     ######    ##      ###        ###  ",
    "  ##  ##                      ##          ##  ",
    " ##    ##                     #            #  ",
    // clang-format on
};
} // namespace

WButtonsBitmap::WButtonsBitmap()
{
    PaintGlyphs();
}

void WButtonsBitmap::Draw(CDC& dc, const CRect& destination, const CRect& source, UINT nState, UINT nScaleX,
                          UINT nScaleY)
{
    if (m_crText != GetSysColor(COLOR_BTNTEXT) || m_crFace != GetSysColor(COLOR_BTNFACE))
        PaintGlyphs();
    WStateBitmap::Draw(dc, destination, source, nState, nScaleX, nScaleY);
}

void WButtonsBitmap::PaintGlyphs()
{
    m_crText = GetSysColor(COLOR_BTNTEXT);
    m_crFace = GetSysColor(COLOR_BTNFACE);

    Picture strip(CSize(GLYPH_LEFT.right, std::size(Glyphs)), PixelOf(m_crFace));
    for (int y = 0; y < strip.size.cy; ++y)
    {
        for (size_t x = 0; x < Glyphs[y].size(); ++x)
        {
            if (Glyphs[y][x] == '#')
                strip.Row(y)[GLYPH_CLOSE.left + x] = PixelOf(m_crText);
        }
    }
    SetImage(PixelFormatOf(strip.size), strip.pixels.data());
}
