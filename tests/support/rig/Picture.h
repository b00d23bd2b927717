#pragma once

#include <functional>
#include <string>
#include <vector>
#include <windows.h>

/// Pixels taken from the screen, or from something drawn off it.
class Picture
{
public:
    static Picture OfScreen(const RECT& screenRect);
    /// What `draw` paints on a surface of that size, filled with the button-face colour.
    static Picture OfDrawing(SIZE size, const std::function<void(HDC)>& draw);

    COLORREF At(POINT point) const;
    int Count(COLORREF colour) const;
    /// The smallest rectangle that holds every pixel of another colour; empty when there is none.
    RECT BoundsOfAllBut(COLORREF colour) const;
    /// Writes a .bmp file, to look at.
    bool Save(const std::string& path) const;

    bool operator==(const Picture&) const = default;

private:
    Picture(int nWidth, int nHeight);

    int m_nWidth;
    int m_nHeight;
    std::vector<DWORD> m_pixels;
};

COLORREF ScreenPixel(POINT point);
