// The records of items and of bars, against literal bytes.

#include "LayoutBytes.h"

#include <tvkctl/environment/Screen.h>
#include <tvkfwk/files/Archive.h>
#include <tvkfwk/files/MemFile.h>

#include <numeric>

using testing::ElementsAre;

namespace
{
// Runs `store` on an archive in memory and returns what it wrote. The archive is closed before the
// bytes are taken, because it buffers and would otherwise still hold the last of them.
Bytes Stored(const std::function<void(CArchive&)>& store)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    store(ar);
    ar.Close();
    return {{file.GetBytes().begin(), file.GetBytes().end()}};
}

/// Returns the number of bytes left unread.
size_t Read(const Bytes& bytes, const std::function<void(CArchive&)>& load)
{
    // The file works on the caller's bytes, which outlive this call. A result of 0 means that the
    // reader consumed the whole record, no more and no less.
    CMemFile file;
    file.Attach(bytes.data.data(), bytes.Size());
    CArchive ar(&file, CArchive::load);
    load(ar);
    return ar.GetBytesLeft();
}

Bytes RecordOf(WTavikToolBarItem& item)
{
    return Stored([&](CArchive& ar) { item.Archive(ar, 7); });
}

// Fails the test if the item rejects the record, so damaged sizes must also be read with success.
size_t ReadRecord(WTavikToolBarItem& item, const Bytes& bytes, UINT nVersion = 7)
{
    return Read(bytes, [&](CArchive& ar) { EXPECT_TRUE(item.Archive(ar, nVersion)); });
}

// A spacer that opens up the flags the tests need and can be built with them set.
struct Panel : WTavikToolBarSpacer
{
    using WTavikToolBarItem::FLAG_DLG_UNITS;
    using WTavikToolBarItem::FLAG_STRETCHY;

    explicit Panel(DWORD dwFlags = 0) { m_dwFlags |= dwFlags; }
};

using ItemRecord = HostTest;
using BarRecord = HostTest;
} // namespace

TEST_F(ItemRecord, SizesAreStoredAsTheUserLeftThemAndInTheItemsOwnUnits)
{
    Panel stretchy(Panel::FLAG_STRETCHY);
    stretchy.SetPosition({40, 50});
    stretchy.SetStretchyRect({10, 10, 130, 28});
    // Only the size of the stretched rectangle is kept: 130 - 10 by 28 - 10 gives 120 by 18,
    // stored from the origin. The vertical size was never changed and stays at 24 by 6.
    EXPECT_EQ(RecordOf(stretchy), BaseRecord({120, 18}, {24, 6}));

    Panel scaled(Panel::FLAG_DLG_UNITS);
    // The record holds dialog units and the item holds pixels, so 50 becomes 50 times the
    // horizontal unit. Writing must give the same 50 again, or sizes would drift with each save.
    EXPECT_EQ(ReadRecord(scaled, BaseRecord({50, 12}, {14, 30})), 0u);
    EXPECT_EQ(scaled.GetRect().Width(), Multiply(50, GetHorzPixelsPerDlgUnit()));
    EXPECT_EQ(scaled.GetRect(DOCKPOS_LEFT).Height(), Multiply(30, GetVertPixelsPerDlgUnit()));
    EXPECT_EQ(RecordOf(scaled), BaseRecord({50, 12}, {14, 30}));

    Panel damaged;
    // Each measure is judged alone. The horizontal height, 35 - 5 = 30, is kept, while its width
    // exceeds an int and becomes 6. The vertical width, 1 - 9 = -8, becomes 24, and the height of
    // 1000000 becomes 6. The leading 77 passes through.
    ReadRecord(damaged, Words({77, INT_MIN, 5, INT_MAX, 35, 9, 0, 1, 1000000}));
    EXPECT_EQ(RecordOf(damaged), Words({77, 0, 0, 6, 30, 0, 0, 24, 6}));
}

TEST_F(ItemRecord, AButtonReadsTheFieldsOfEachVersionAndWritesThemAll)
{
    std::string image(USER_IMAGE_BYTES, '\0');
    // Rising byte values, so that an image read from the wrong offset would not compare equal.
    std::iota(image.begin(), image.end(), '\0');
    const Bytes texts = Words({1, 1}).Text("Own");
    const Bytes withImage = Bytes(texts).U32(1).Raw(image);
    const struct
    {
        UINT nVersion;
        Bytes read;
        Bytes written;
    } cases[] = {
        {2, texts, Bytes(texts).U32(0).U32(0)},
        {3, withImage, Bytes(withImage).U32(0)},
        {6, Words({0, 0, 2}), Words({0, 0, 0, 0})},
        {7, Words({0, 0, 0, 1}), Words({0, 0, 0, 1})},
    };
    // Taken by value, because Append changes the bytes it is called on and the table is const.
    for (auto [nVersion, read, written] : cases)
    {
        WTavikToolBarButton button;
        EXPECT_EQ(ReadRecord(button, read.Append(BaseRecord({31, 29})), nVersion), 0u) << nVersion;
        EXPECT_EQ(RecordOf(button), written.Append(BaseRecord({31, 29}))) << nVersion;
    }

    WTavikToolBarButton ancient;
    // Version 0 stored nothing for a button, so every byte is left and the button keeps its
    // defaults.
    EXPECT_EQ(ReadRecord(ancient, texts, 0), texts.Size());
    EXPECT_EQ(RecordOf(ancient), Words({0, 0, 0, 0}).Append(BaseRecord()));
}

TEST_F(BarRecord, ItsOwnFormCarriesEveryFieldAndNeverTouchesTheHostsList)
{
    Launch();
    // The last two numbers are the floating point, checked below as (5, 6).
    const Bytes fields = Words({9}).Text("Status").Append(Words({0x20, 1, 16, 32, 70, 3, 59422, 1, 2, 3, 4, 5, 6}));
    // After the fields come three IDs (11, 0, 12), then one item array under the key 4, with its
    // list.
    const Bytes whole =
        Bytes(fields).Append(Words({3, 11, 0, 12, 1, 4})).Append(ListBytes({CMD_SEARCH, 0, {CMD_NEW, "A"}}, 7));

    UINT hostsList[] = {99};
    WBarData bar;
    bar.m_pManager = WTavikToolBar::GetToolBarManager(frame);
    // The bar points at an array of one that belongs to the caller. Loading three IDs must give
    // the bar a list of its own; writing through this pointer would overrun the array.
    bar.m_pItemIDs = hostsList;
    bar.m_nItemIDCount = 1;
    const auto serialize = [&](CArchive& ar) { bar.Serialize(ar); };

    EXPECT_EQ(Read(whole, serialize), 0u);
    EXPECT_THAT(hostsList, ElementsAre(99));
    EXPECT_EQ(bar.m_ptFloat, CPoint(5, 6));
    EXPECT_EQ(Stored(serialize), whole);

    bar.Reset();
    // No IDs, then one array under the key 2. CMD_LAST has no row in the item table, so reading
    // the list ends there and only CMD_NEW is kept.
    Read(Bytes(fields).Append(Words({0, 1, 2})).Append(ListBytes({CMD_NEW, CMD_LAST, CMD_SAVE}, 7)), serialize);
    EXPECT_EQ(bar.m_ItemArrays.Find(2)->GetSize(), 1);
    // As a count of 4-byte IDs, 0x40000000 comes to 2^32 bytes, which wraps to 0 in 32 bits. The
    // count must be refused before it is used; the next line does the same for the number of
    // arrays.
    EXPECT_THROW(Read(Bytes(fields).U32(0x40000000), serialize), CArchiveException);
    EXPECT_THROW(Read(Bytes(fields).U32(0).U32(0x40000000), serialize), CArchiveException);
}

TEST_F(BarRecord, ADefaultBarIsPlacedByItsStyleAndPoint)
{
    WTavikToolBarManager manager;
    const POINT where{30, 40};
    const struct
    {
        DWORD dwStyle;
        const POINT* pWhere;
        UINT nDockBarID;
        CRect rect;
        CPoint ptFloat;
        DockPosition previous;
    } cases[] = {
        {0x001, nullptr, 59419, {0, INT_MIN, 0, 0}, {100, 100}, DOCKPOS_FLOATING},
        {0x100, &where, 59422, {30, 40, 0, 0}, {100, 100}, DOCKPOS_FLOATING},
        {0x800, nullptr, 59423, {0, 0, 0, 0}, {100, 100}, DOCKPOS_TOP},
        {0x801, &where, 59423, {0, 0, 0, 0}, where, DOCKPOS_TOP},
    };
    for (const auto& expected : cases)
    {
        // The style doubles as the ID, which keeps the four bars apart in one manager.
        manager.AddDefaultToolBar("Bar", expected.dwStyle, nullptr, 0, expected.dwStyle, expected.pWhere, 0);
        const WBarData& bar = *manager.GetDefaultBarData(expected.dwStyle);
        // The manager adds 0x10 to each style, and the lowest bit decides whether the bar is
        // visible.
        EXPECT_EQ(std::tuple(bar.m_nDockBarID, bar.m_ptFloat, bar.m_PrevDockPos, bar.m_dwStyle, bar.m_bVisible),
                  std::tuple(expected.nDockBarID, expected.ptFloat, expected.previous, expected.dwStyle | 0x10,
                             static_cast<BOOL>(expected.dwStyle & 1)));
        EXPECT_TRUE(bar.m_rect == expected.rect) << expected.dwStyle;
    }
}

TEST_F(BarRecord, OfTwoRowsForOneCommandTheFirstCounts)
{
    // A second row for a command that the table already has. Were it to win, CMD_NEW would be
    // built as a spacer.
    itemTable.push_back({CMD_NEW, 0, &WTavikToolBarSpacer::ConstructItem});
    Launch();
    EXPECT_FALSE(Item(CMD_NEW).IsSpacer());
    EXPECT_EQ(WTavikToolBar::FindItemData(frame, CMD_LAST), nullptr);
}
