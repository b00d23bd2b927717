/*
 * Checks the byte format of CArchive in both directions and its refusal of damaged input. Stored
 * returns the bytes that a callback writes, and Loading opens given bytes for reading, so a test
 * can compare the exact layout and then feed it back. The damage tests shorten or falsify such
 * bytes and expect a CArchiveException.
 */
#include "rig/Files.h"

#include <gmock/gmock.h>
#include <tvkfwk/files/Archive.h>
#include <tvkfwk/files/MemFile.h>
#include <tvkfwk/geometry/Geometry.h>

namespace
{
Bytes Stored(const std::function<void(CArchive&)>& write)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    write(ar);
    // The archive buffers what is written, so it has to be closed before the file's bytes are
    // complete.
    ar.Close();
    return {{file.GetBytes().begin(), file.GetBytes().end()}};
}

class Loading
{
public:
    explicit Loading(const Bytes& bytes) : file({bytes.data.begin(), bytes.data.end()}) {}
    CArchive& Archive() { return ar; }

private:
    // The order of these members matters: the archive is built on the file and must be destroyed
    // before it.
    CMemFile file;
    CArchive ar{&file, CArchive::load};
};

template <class T>
concept Storable = requires(CArchive& ar, T value)
{
    ar << value;
};

// Types whose width depends on the platform must not compile with the operator, or files would
// differ between builds.
static_assert(Storable<DWORD> && !Storable<size_t> && !Storable<void*>);

// The format read here is one byte with the number of children, followed by the children
// themselves. Each call holds one level until it returns, so siblings reuse the same level and
// only depth adds up to the limit of 3.
void ReadNested(CArchive& ar)
{
    const ArchiveNesting level(ar, 3);
    for (int nChildren = ar.ReadUInt8(); nChildren > 0; --nChildren)
        ReadNested(ar);
}
} // namespace

TEST(Archive, TheLengthOfAStringWidensAtItsBoundaries)
{
    // Lengths up to 254 take one byte. From 255 on, the byte 0xFF announces a 16-bit length, so
    // 255 is FF, FF 00. 0xFFFD is the last one written that way; 0xFFFE and above put FF FF in its
    // place and add 32 bits, low byte first.
    const std::pair<size_t, Bytes> prefixes[] = {{0, Bytes().U8(0x00)},
                                                 {254, Bytes().Raw("\xFE")},
                                                 {255, Bytes().Raw("\xFF\xFF").U8(0x00)},
                                                 {0xFFFD, Bytes().Raw("\xFF\xFD\xFF")},
                                                 {0xFFFE, Bytes().Raw("\xFF\xFF\xFF\xFE\xFF").U16(0)},
                                                 {0x10000, Bytes().Raw("\xFF\xFF\xFF").U32(0x10000)}};
    for (const auto& [nLength, prefix] : prefixes)
    {
        SCOPED_TRACE(nLength);
        const std::string text(nLength, 'x');
        const Bytes expected = Bytes(prefix).Raw(text);
        EXPECT_TRUE(Stored([&](CArchive& ar) { ar << CString(text); }) == expected);
        EXPECT_TRUE(Loading(expected).Archive().ReadAs<CString>() == CString(text));
    }
}

TEST(Archive, FieldsKeepTheirWidthsInBothDirections)
{
    struct Record
    {
        BYTE byte;
        WORD word;
        int number;
        CRect rect;
        CString text;

        // One list of fields serves both loading and storing, so the two orders can't drift apart.
        // The archive decides the direction.
        void Exchange(CArchive& ar) { ar.Exchange(byte, word, number, rect, text); }
        bool operator==(const Record&) const = default;
    };
    Record record{1, 0x0203, -2, {4, 5, 6, 7}, "ab"};
    // The int -2 is stored as 0xFFFFFFFE and the rectangle as four 32-bit numbers. That makes 1 +
    // 2 + 4 + 16 + 3 = 26 bytes, the string having one for its length.
    const Bytes expected = Bytes().U8(1).U16(0x0203).U32(0xFFFFFFFE).U32(4).U32(5).U32(6).U32(7).Text("ab");
    EXPECT_EQ(Stored([&](CArchive& ar) { record.Exchange(ar); }), expected);

    Record loaded{};
    loaded.Exchange(Loading(expected).Archive());
    EXPECT_TRUE(loaded == record);

    // Wherever the data is cut, from nothing at all to one byte short, some field must find too
    // little and throw.
    for (size_t nLength = 0; nLength < expected.Size(); ++nLength)
        EXPECT_THROW(loaded.Exchange(Loading(expected.CutTo(nLength)).Archive()), CArchiveException) << nLength;
}

TEST(Archive, ACountIsDamageWhenTheRestOfTheFileCannotHoldIt)
{
    // Longer than the archive's buffer, so that the file itself is asked.
    const std::string rest(10000, 'x');
    EXPECT_EQ(Loading(Bytes().U32(2500).Raw(rest)).Archive().ReadBoundedCount(4), 2500);
    // 2500 elements of 4 bytes fill the 10000 exactly, and 2501 need 10004. 0x40000000 times 4 is
    // 0 in 32 bits, so a check that multiplies in that width would let it pass.
    for (const DWORD nCount : {2501u, 0x40000000u, 0x7FFFFFFFu, 0xFFFFFFFFu})
        EXPECT_THROW(Loading(Bytes().U32(nCount).Raw(rest)).Archive().ReadBoundedCount(4), CArchiveException) << nCount;

    EXPECT_THROW(Loading(Bytes().Raw(rest)).Archive().ReadBytes(-1), CArchiveException);
    // The length claims nearly 4 GB with no byte behind it, and must be refused as damage.
    EXPECT_THROW(Loading(Bytes().U8(0xFF).U16(0xFFFF).U32(0xFFFFFFF0)).Archive().ReadAs<CString>(), CArchiveException);
}

TEST(Archive, NestingIsCappedByDepthNotByNumber)
{
    // Five nodes, but no more than three deep: the root has two children with one child each. The
    // next line has only four nodes in a single chain, and the fourth is one level too deep.
    EXPECT_NO_THROW(ReadNested(Loading(Bytes().U8(2).U8(1).U8(0).U8(1).U8(0)).Archive()));
    EXPECT_THROW(ReadNested(Loading(Bytes().U8(1).U8(1).U8(1).U8(0)).Archive()), CArchiveException);
}

TEST(Archive, ClosingLeavesTheFileOpenBehindWhatWasRead)
{
    const TempFolder folder;
    folder.Write("two", Bytes().U32(1).U32(2));
    CFile file(folder.Path("two").c_str(), CFile::modeRead);
    // Each temporary archive ends with its statement. The first may have read ahead into its
    // buffer, so it must set the file back to byte 4 for the second to find the 2.
    EXPECT_EQ(CArchive(&file, CArchive::load).ReadUInt32(), 1u);
    EXPECT_EQ(CArchive(&file, CArchive::load).ReadUInt32(), 2u);
}
