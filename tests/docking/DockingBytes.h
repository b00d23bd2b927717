#pragma once

// Docking files written out field by field.

#include "rig/Files.h"

#include <tvkui/docking/DockTypes.h>

#include <initializer_list>
#include <string>

namespace dockfile
{
inline constexpr RECT PLACE{300, 300, 500, 420};
inline constexpr RECT CENTRED{540, 462, 740, 562}; ///< 200 by 100, in the middle of the 1280 by 1024 screen.
inline constexpr RECT PAGE{0, 0, 180, 90};

inline Bytes Rect(const RECT& rect)
{
    return Bytes().U32(rect.left).U32(rect.top).U32(rect.right).U32(rect.bottom);
}

struct Record
{
    std::string className;
    int nID;
    int nPos = DOCKBAR_FLOAT;
    int nPrevPos = DOCKBAR_LEFT;
    int nLine = 0;
    RECT current = PLACE;

    Bytes Make() const
    {
        Bytes bytes;
        // The library's own dock classes have schema 0; the host's, made with IMPLEMENT_DYNCREATE, have none.
        const bool bLibraryClass =
            className == "WTavikDockDialog" || className == "WTavikDockPPage" || className == "WTavikDockPSheet";
        bytes.U16(bLibraryClass ? 0 : 0xFFFF).U16(static_cast<std::uint16_t>(className.size())).Raw(className);
        bytes.U32(nID).U32(nPos).U32(nPrevPos).U32(nLine).Append(Rect(current));
        bytes.Append(Rect(CENTRED)).Append(Rect(PAGE)).Append(Rect(PAGE));
        // The last rectangles: floating, top, left, right, bottom; the current position's is the current one.
        for (const int nSlot : {DOCKBAR_FLOAT, DOCKBAR_TOP, DOCKBAR_LEFT, DOCKBAR_RIGHT, DOCKBAR_BOTTOM})
            bytes.Append(Rect(nSlot == nPos ? current : RECT{}));
        return bytes;
    }
};

inline Bytes Header()
{
    return Bytes().Text("TestHost").Text("1.0").Text("Docking Config File").U32(0x014E0546).U16(2);
}

/// The five bars in the order the library writes them, with the floating objects given.
inline Bytes FileWith(const Bytes& floating, int nFloating)
{
    Bytes bytes = Header().U32(DOCKBAR_FLOAT).U32(0).U32(nFloating).Append(floating);
    for (const int nPos : {DOCKBAR_RIGHT, DOCKBAR_LEFT, DOCKBAR_BOTTOM, DOCKBAR_TOP})
        bytes.U32(nPos).U32(0).U32(0);
    return bytes;
}

struct Bar
{
    int nPos;
    std::initializer_list<Record> objects;
    int nMinimized = 0;
};

/// Bars as given, in that order; the others are written empty after them, floating first.
inline Bytes FileOf(std::initializer_list<Bar> bars)
{
    Bytes bytes = Header();
    bool written[DOCKBAR_COUNT] = {};
    for (const Bar& bar : bars)
    {
        bytes.U32(bar.nPos).U32(bar.nMinimized).U32(static_cast<std::uint32_t>(bar.objects.size()));
        for (const Record& record : bar.objects)
            bytes.Append(record.Make());
        written[bar.nPos] = true;
    }
    for (const int nPos : {DOCKBAR_FLOAT, DOCKBAR_RIGHT, DOCKBAR_LEFT, DOCKBAR_BOTTOM, DOCKBAR_TOP})
    {
        if (!written[nPos])
            bytes.U32(nPos).U32(0).U32(0);
    }
    return bytes;
}

inline Bytes Sheet(int nSelected, std::initializer_list<Record> pages)
{
    Bytes bytes =
        Record{"WTavikDockPSheet", 0x10000}.Make().U32(static_cast<std::uint32_t>(pages.size())).U32(nSelected);
    for (const Record& page : pages)
        bytes.Append(page.Make());
    return bytes;
}

} // namespace dockfile
