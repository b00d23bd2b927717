/*
 * Builds layout files byte by byte in any of the versions 0 to 7 and starts the host on them.
 * StoredLayout writes the header and settings, then each StoredBar, which writes its items through
 * ListBytes and StoredItem. The version is handed down the whole way, and each level uses it to
 * choose which fields to write and in what order. LayoutTest puts the result in the host's folder
 * before launching.
 */
#pragma once

// Layout files written by hand, field by field, so that the library's reader is not checked against its own writer.

#include "host/HostTest.h"

#include <tvkfwk/files/Archive.h>

#include <array>

inline constexpr char LAYOUT_FILE[] = "testbars.cfg";

// Negative values are stored as their 32-bit two's complement, so -2 becomes 0xFFFFFFFE.
inline Bytes Words(std::initializer_list<int> values)
{
    Bytes bytes;
    for (const int nValue : values)
        bytes.U32(static_cast<std::uint32_t>(nValue));
    return bytes;
}

/// The record that closes every item's.
inline Bytes BaseRecord(SIZE horizontal = {24, 22}, SIZE vertical = {24, 22})
{
    // One number, then two rectangles that start at the origin, so right and bottom equal width
    // and height. That makes nine numbers, 36 bytes.
    return Words({0, 0, 0, horizontal.cx, horizontal.cy, 0, 0, vertical.cx, vertical.cy});
}

struct StoredItem
{
    // Not explicit, so a list can mix bare commands with pairs, as in {CMD_NEW, {CMD_OPEN, "A"}}.
    // The text is not copied and must outlive the item.
    StoredItem(UINT nCommand, const char* pszOwnText = nullptr) : nID(nCommand), pszText(pszOwnText) {}

    Bytes ButtonRecord(int nVersion) const
    {
        // The second number says whether a text follows; without one, nothing stands in its place.
        Bytes bytes = Words({FALSE, pszText != nullptr});
        if (pszText)
            bytes.Text(pszText);
        if (nVersion >= 3)
            bytes.U32(0);
        if (nVersion >= 7)
            bytes.U32(FALSE);
        return bytes.Append(BaseRecord());
    }

    /// A spacer, the search field with its button, or else a button.
    Bytes Write(int nVersion) const
    {
        // A plain button without text takes 4 + 8 + 36 = 48 bytes in version 2, and 56 in version
        // 7 with its two extra numbers. In version 0 the ID is all there is.
        Bytes bytes = Bytes().U32(nID);
        if (nVersion == 0)
            return bytes;
        if (nID == TB_SPACER_ID)
            return bytes.Append(BaseRecord({6, 22}, {22, 6}));
        // No return here: the field's record comes first and the record of its button follows.
        if (nID == CMD_SEARCH)
            bytes.Append(BaseRecord({80, 20}, {80, 20}));
        return bytes.Append(ButtonRecord(nVersion));
    }

    UINT nID;
    const char* pszText;
};

using StoredList = std::vector<StoredItem>;

inline Bytes ListBytes(const StoredList& items, int nVersion)
{
    Bytes bytes = Bytes().U32(static_cast<std::uint32_t>(items.size()));
    for (const StoredItem& item : items)
        bytes.Append(item.Write(nVersion));
    return bytes;
}

struct StoredBar
{
    UINT nID = BAR_STANDARD;
    const char* pszName = "Standard";
    StoredList items;
    UINT nStyle = BARSTYLE_SYSTEM_DEFINED;
    BOOL bVisible = TRUE;
    int nPosition = DOCKPOS_TOP;
    RECT rect{-2, -2, 200, 32};
    POINT ptFloat{300, 400};
    SIZE button{24, 22};
    // Each mode is written as its number followed by a list of its own.
    std::vector<std::pair<UINT, StoredList>> modes; ///< In place of `items`, for an inspector bar.
    std::optional<Bytes> rawItems;                  ///< In place of either.

    Bytes ItemBytes(int nVersion) const
    {
        // Taken as it stands, whatever the style or version, so a test can supply items that
        // ListBytes would never write.
        if (rawItems)
            return *rawItems;
        if (!(nStyle & BARSTYLE_INSPECTOR))
            return ListBytes(items, nVersion);
        Bytes bytes = Bytes().U32(static_cast<std::uint32_t>(modes.size()));
        for (const auto& [nMode, list] : modes)
            bytes.U32(nMode).Append(ListBytes(list, nVersion));
        return bytes;
    }

    Bytes Write(int nVersion) const
    {
        // The ID and the visible flag changed places in version 3.
        Bytes bytes = nVersion < 3 ? Bytes().U32(bVisible).U32(nID) : Bytes().U32(nID).U32(bVisible);
        bytes.U32(TB_UNBOUNDED);
        // Version 0 has one number for the button size, in steps of 8 from 24: a width of 24 gives
        // 0 and 32 gives 1. The height is not stored.
        bytes.Append(nVersion == 0 ? Words({(button.cx - 24) / 8}) : Words({button.cx, button.cy}));
        // The previous position comes before the current one and is always a different one: top
        // for a floating bar, floating for the rest.
        bytes.Text(pszName).U32(nPosition == DOCKPOS_FLOATING ? DOCKPOS_TOP : DOCKPOS_FLOATING).U32(nPosition);
        bytes.Append(Words({rect.left, rect.top, rect.right, rect.bottom, ptFloat.x, ptFloat.y}));

        if (nVersion >= 3)
            bytes.U32(nStyle);
        else
            for (const UINT nBit : {0x10, 0x2, 0x4, 0x8, 0x1000, 0, 0, 0, 0})
                bytes.U32((nStyle & nBit) != 0);

        // From version 3 on, a read-only bar ends here, with neither items nor their length.
        if ((nStyle & BARSTYLE_READ_ONLY) && nVersion >= 3)
            return bytes;
        // The length counts the item bytes alone, not itself.
        if (nVersion >= 7)
            bytes.U32(static_cast<std::uint32_t>(ItemBytes(nVersion).Size()));
        return bytes.Append(ItemBytes(nVersion));
    }
};

// The primary screen's area without the taskbar. As a StoredLayout's default it makes the file
// match the screen that the test runs on.
inline SIZE WorkArea()
{
    CRect area;
    SystemParametersInfo(SPI_GETWORKAREA, 0, &area, 0);
    return area.Size();
}

inline Bytes LayoutHeader(int nStoredVersion)
{
    return Bytes().Text("TestHost").Text("1.0").Text("Toolbar Configuration File").U32(0x1CC95556).U16(nStoredVersion);
}

struct StoredLayout
{
    int nVersion = 7;
    std::vector<StoredBar> bars;
    int nBorder = 4;
    BOOL bCaptions = TRUE;
    SIZE workArea = WorkArea();

    Bytes Write() const
    {
        // The file holds its own number for each version, not the index: version 0 is stored as 5
        // and version 7 as 402. A version beyond the table makes at() throw.
        constexpr std::array STORED_NUMBERS{5, 12, 20, 30, 100, 200, 300, 402};
        Bytes bytes = LayoutHeader(STORED_NUMBERS.at(nVersion));
        if (nVersion >= 1)
            bytes.U32(nBorder).U32(bCaptions);
        if (nVersion >= 7)
            bytes.U32(workArea.cx).U32(workArea.cy);
        bytes.U32(static_cast<std::uint32_t>(bars.size()));
        for (const StoredBar& bar : bars)
            bytes.Append(bar.Write(nVersion));
        return bytes;
    }
};

/// A host that is launched on hand-written files, one after another.
class LayoutTest : public HostTest
{
protected:
    void LaunchOn(const Bytes& file)
    {
        // A host that is still running quits before the file is written, so nothing it leaves
        // behind can replace the new file.
        if (frame)
            Quit(false);
        folder.Write(LAYOUT_FILE, file);
        Launch();
    }

    void LaunchOn(const StoredLayout& layout) { LaunchOn(layout.Write()); }

    static WTavikToolBarButton& Button(UINT nID, const char* pszBar = nullptr)
    {
        // Casting to a reference throws if the item is no button, so a wrong item fails the test
        // at once.
        return dynamic_cast<WTavikToolBarButton&>(Item(nID, pszBar));
    }
};
