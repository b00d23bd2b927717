#include "core/startup/RotatedFonts.h"

#include <tvkfwk/gdi/DC.h>
#include <tvkfwk/gdi/SelectedObject.h>

#include <vector>

namespace
{

// In tenths of a degree.
constexpr LONG kDownwards = 2700;
constexpr LONG kUpwards = 900;

constexpr BYTE kFamilyBits = 0xF0;

/// Only TrueType fonts can be turned: for any other, the system is left to choose a face of the same family.
LOGFONT DescribeAsTrueType(HFONT hFont)
{
    LOGFONT font{};
    GetObject(hFont, sizeof font, &font);

    const CClientDC screen(nullptr);
    const SelectedObject selected(screen, hFont);
    TEXTMETRIC metrics{};
    screen.GetTextMetrics(&metrics);

    font.lfPitchAndFamily = metrics.tmPitchAndFamily & kFamilyBits;
    if (!(metrics.tmPitchAndFamily & TMPF_TRUETYPE))
        font.lfFaceName[0] = '\0';
    return font;
}

/// The font, and then ever looser descriptions of it.
std::vector<LOGFONT> Candidates(LOGFONT font)
{
    std::vector candidates{font};
    font.lfPitchAndFamily = 0;
    candidates.push_back(font);
    font.lfCharSet = DEFAULT_CHARSET;
    candidates.push_back(font);
    font.lfHeight = font.lfWidth = 0;
    candidates.push_back(font);
    candidates.push_back({});
    return candidates;
}

BOOL CreateTurned(CFont& font, LOGFONT description, LONG nAngle)
{
    description.lfEscapement = description.lfOrientation = nAngle;
    description.lfOutPrecision = OUT_TT_ONLY_PRECIS;
    description.lfClipPrecision = CLIP_LH_ANGLES;
    return font.CreateFontIndirect(&description);
}

} // namespace

void CreateRotatedFonts(HFONT hUpright, CFont& topToBottom, CFont& bottomToTop)
{
    topToBottom.DeleteObject();
    bottomToTop.DeleteObject();
    if (!hUpright)
        return;

    for (const LOGFONT& candidate : Candidates(DescribeAsTrueType(hUpright)))
    {
        if (CreateTurned(topToBottom, candidate, kDownwards))
        {
            CreateTurned(bottomToTop, candidate, kUpwards);
            return;
        }
    }
}
