#include "dragdrop/LitterCursors.h"

#include <array>
#include <climits>
#include <span>
#include <string_view>

namespace
{
/// '#' is black, '.' white and ' ' transparent.
using Art = std::span<const std::string_view>;

// clang-format off
constexpr std::string_view Arrow[] = {
    "#",
    "##",
    "#.#",
    "#..#",
    "#...#",
    "#....#",
    "#.....#",
    "#......#",
    "#.......#",
    "#........#",
    "#.....#####",
    "#..#..#",
    "#.# #..#",
    "##  #..#",
    "#    #..#",
    "     #..#",
    "      ##",
};
constexpr std::string_view Cross[] = {
    "###########",
    "#.........#",
    "#.##...##.#",
    "#.###.###.#",
    "#..#####..#",
    "#...###...#",
    "#..#####..#",
    "#.###.###.#",
    "#.##...##.#",
    "#.........#",
    "###########",
};
constexpr std::string_view Plus[] = {
    "###########",
    "#.........#",
    "#.........#",
    "#....#....#",
    "#....#....#",
    "#..#####..#",
    "#....#....#",
    "#....#....#",
    "#.........#",
    "#.........#",
    "###########",
};
// clang-format on

constexpr int Side = 32;
constexpr POINT BadgeCorner = {11, 15};

class CursorPlanes
{
public:
    CursorPlanes() { m_keepScreen.fill(0xFF); }

    void Paint(Art art, POINT corner)
    {
        for (size_t y = 0; y < art.size(); ++y)
        {
            for (size_t x = 0; x < art[y].size(); ++x)
                SetPixel((corner.y + y) * Side + corner.x + x, art[y][x]);
        }
    }

    HCURSOR Create() const { return CreateCursor(nullptr, 0, 0, Side, Side, m_keepScreen.data(), m_white.data()); }

private:
    void SetPixel(size_t nIndex, char chColor)
    {
        const BYTE bit = 0x80 >> nIndex % CHAR_BIT;
        if (chColor != ' ')
            m_keepScreen[nIndex / CHAR_BIT] &= ~bit;
        if (chColor == '.')
            m_white[nIndex / CHAR_BIT] |= bit;
    }

    std::array<BYTE, Side * Side / CHAR_BIT> m_keepScreen;
    std::array<BYTE, Side * Side / CHAR_BIT> m_white{};
};

HCURSOR CreateArrowWith(Art badge)
{
    CursorPlanes planes;
    planes.Paint(Arrow, {0, 0});
    planes.Paint(badge, BadgeCorner);
    return planes.Create();
}
} // namespace

HCURSOR MoveLitterCursor()
{
    static const HCURSOR hCursor = CreateArrowWith(Cross);
    return hCursor;
}

HCURSOR CopyLitterCursor()
{
    static const HCURSOR hCursor = CreateArrowWith(Plus);
    return hCursor;
}
