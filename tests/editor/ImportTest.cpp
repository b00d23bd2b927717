// Pictures that come into the editor from the clipboard and from bitmap files, and the one it copies out.

#include "ButtonEditorTest.h"

#include <shlobj.h>

#include <cstring>
#include <functional>
#include <optional>

namespace
{

constexpr COLORREF RED_RGB = RGB(255, 0, 0);
constexpr COLORREF BLUE_RGB = RGB(0, 0, 255);

/// A bitmap file, well formed unless a field is given another value.
struct BitmapFile
{
    int nWidth = 16;
    int nHeight = 16;
    // Columns 0 to 3 are red and the rest blue, so the tests look for the edge between columns 3
    // and 4.
    std::function<COLORREF(int, int)> colour = [](int x, int) { return x < 4 ? RED_RGB : BLUE_RGB; };
    WORD nBits = 24; ///< 24, or 8 with a table of red and blue
    std::string type = "BM";
    // Left empty, this and the three fields below get the right value from Make. A value given is
    // written as it is, even where it contradicts the rest of the file.
    std::optional<uint32_t> fileSize;
    std::optional<uint32_t> offBits;
    std::optional<uint32_t> headerSize;
    std::optional<uint32_t> coloursUsed;

    // Lays out the file header, the info header, the colour table if there is one, and the rows.
    // Lengths and offsets are worked out first from the true sizes, so an overridden field changes
    // only what the header claims.
    Bytes Make() const
    {
        const uint32_t nTable = nBits == 8 ? 2 * 4 : 0;
        // Rows are padded to a multiple of four bytes: 16 pixels of 24 bits take 48 bytes, while 5
        // pixels take 15 and are stored in 16.
        const uint32_t nStride = ((static_cast<uint32_t>(nWidth) * nBits + 31) / 32) * 4;
        const uint32_t nOffBits = 14 + 40 + nTable;
        // The default picture has 54 bytes of headers and 16 rows of 48 bytes, 822 in all.
        const uint32_t nLength = nOffBits + nStride * static_cast<uint32_t>(nHeight);
        Bytes file;
        file.Raw(type).U32(fileSize.value_or(nLength)).U32(0).U32(offBits.value_or(nOffBits));
        file.U32(headerSize.value_or(40)).U32(static_cast<uint32_t>(nWidth)).U32(static_cast<uint32_t>(nHeight));
        file.U16(1).U16(nBits).U32(BI_RGB).U32(0).U32(0).U32(0).U32(coloursUsed.value_or(nBits == 8 ? 2 : 0)).U32(0);
        if (nBits == 8)
            file.U32(0x00FF0000).U32(0x000000FF); // red, then blue, as quads of blue, green, red and nothing
        // A positive height in the header means that the bottom row is stored first.
        for (int y = nHeight - 1; y >= 0; --y)
        {
            Bytes row;
            for (int x = 0; x < nWidth; ++x)
            {
                const COLORREF c = colour(x, y);
                // The table has two entries, so every colour other than red is written as blue.
                if (nBits == 8)
                    row.U8(c == RED_RGB ? 0 : 1);
                else
                    row.U8(GetBValue(c)).U8(GetGValue(c)).U8(GetRValue(c));
            }
            while (row.Size() < nStride)
                row.U8(0);
            file.Append(row);
        }
        return file;
    }
};

class Import : public ButtonEditorTest
{
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        Launch();
        OpenEditor(CMD_NEW);
    }

    // Copies the bytes, so an earlier image can be compared after the page has changed its own.
    std::vector<BYTE> Image() const { return {page->GetImage().begin(), page->GetImage().end()}; }
    // Looks the pixel's index up in the toolbar's colour table, so tests compare the colours seen
    // and not the palette entries that stand for them.
    COLORREF ColourAt(int x, int y) const
    {
        const auto* pInfo = WTavikToolBar::GetBitmapManager(frame)->GetColorTable();
        const RGBQUAD& quad = pInfo->bmiColors[Pixel(x, y)];
        return RGB(quad.rgbRed, quad.rgbGreen, quad.rgbBlue);
    }
    // Writes the file into the test folder and has the page read it. This shares only its name
    // with the host's Load, which takes no arguments and still runs at launch.
    bool Load(const BitmapFile& file, const char* pszName = "picture.bmp")
    {
        folder.Write(pszName, file.Make());
        return page->LoadBitmapFile(folder.Path(pszName).c_str()) != FALSE;
    }
};

TEST_F(Import, CopyAndPasteGiveBackTheSamePicture)
{
    const BYTE colours[] = {BLUE, GREEN, RED, 7, USER_COLOR_SHADOW, USER_COLOR_HIGHLIGHT, USER_COLOR_TEXT};
    for (int i = 0; i < static_cast<int>(std::size(colours)); ++i)
    {
        PickColour(colours[i]);
        // The first colour goes to the bottom left pixel, which the clipboard check below reads;
        // the others go to (1, 2), (2, 4) and so on to (6, 12), each in a row and column of its
        // own.
        user.Click(PixelOf(i, i == 0 ? 15 : 2 * i));
    }
    std::vector<COLORREF> before;
    for (int nPixel = 0; nPixel < 256; ++nPixel)
        before.push_back(ColourAt(nPixel % 16, nPixel / 16));
    Choose("Copy");

    // Rows go up on the clipboard.
    ASSERT_TRUE(::OpenClipboard(nullptr));
    // The clipboard owns this handle, so the test locks it to read and does not free it.
    const HANDLE hDib = ::GetClipboardData(CF_DIB);
    ASSERT_TRUE(hDib);
    const auto* pHeader = static_cast<const BITMAPINFOHEADER*>(::GlobalLock(hDib));
    EXPECT_EQ(pHeader->biHeight, 16);
    EXPECT_EQ(pHeader->biBitCount, 4);
    // The pixels follow the 40 byte header and a table of 16 colours of 4 bytes, so they begin at
    // byte 104.
    const BYTE* pBits = reinterpret_cast<const BYTE*>(pHeader) + 40 + 16 * 4;
    // With four bits a pixel, the upper half of a byte is the left one of its two pixels.
    EXPECT_EQ(pBits[0] >> 4, BLUE) << "the bottom row comes first";
    ::GlobalUnlock(hDib);
    ::CloseClipboard();

    // The answer has to be waiting before the command, because the question box holds up the click
    // until it is answered.
    boxes.Expect(IDYES);
    Choose("Clear");
    EXPECT_EQ(boxes.Shown().back().caption, "Clear Image");
    // Shows that the picture really was cleared, or the comparison after the paste would prove
    // nothing. Pixel (0, 15) is entry 240 of the list.
    EXPECT_NE(ColourAt(0, 15), before[15 * 16]);
    boxes.Expect(IDYES);
    Choose("Paste");
    EXPECT_EQ(boxes.Shown().back().caption, "Paste Image");
    for (int nPixel = 0; nPixel < 256; ++nPixel)
        EXPECT_EQ(ColourAt(nPixel % 16, nPixel / 16), before[static_cast<size_t>(nPixel)]) << "pixel " << nPixel;

    // What was pasted stays a change when the painting after it is undone.
    PickColour(RED);
    user.Click(PixelOf(9, 9));
    Choose("Undo");
    EXPECT_TRUE(page->m_bModified);

    ASSERT_TRUE(::OpenClipboard(nullptr));
    ::EmptyClipboard();
    ::CloseClipboard();
    // Two boxes come in turn: the question whether to paste, then the message that there is
    // nothing to paste.
    boxes.Expect(IDYES).Expect(IDOK);
    Choose("Paste");
    EXPECT_EQ(boxes.Shown().back().text, "There is no picture on the clipboard.");
}

TEST_F(Import, PicturesLargerThanTheButtonAreShrunkOrPlacedInTheWorkAreaAsTheUserChooses)
{
    // The left half is red and the right half blue. The side is captured by value, since the
    // function it returns is used after this call has ended.
    const auto split = [](int nSide) { return [nSide](int x, int) { return x < nSide / 2 ? RED_RGB : BLUE_RGB; }; };
    struct Case
    {
        int nSide;
        // Empty where the picture fits the button and no question is expected.
        std::optional<int> answer;
        bool bTaken;
        CPoint view;
        int nFirstBlue; ///< The first column of the image that is blue.
    };
    // Shrinking a side of 32 or 64 to 16 moves the edge to column 8. Placed unshrunk, the picture
    // keeps its edge at 16 or 32, beyond the 16 columns in view, and the view moves to the work
    // area's corner.
    const Case cases[] = {
        {8, std::nullopt, true, {16, 16}, 4}, {32, IDYES, true, {16, 16}, 8}, {32, IDNO, true, {0, 0}, 16},
        {64, IDNO, true, {0, 0}, 32},         {64, IDYES, true, {16, 16}, 8}, {64, IDCANCEL, false, {16, 16}, 0},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(testing::Message() << test.nSide << " answered " << test.answer.value_or(0));
        const std::vector<BYTE> before = Image();
        if (test.answer)
            boxes.Expect(*test.answer);
        // Cancelling still counts as success: the file was readable, and false is kept for one
        // that is not.
        EXPECT_TRUE(Load({.nWidth = test.nSide, .nHeight = test.nSide, .colour = split(test.nSide)}));
        if (!test.bTaken)
        {
            EXPECT_EQ(Image(), before);
            continue;
        }
        EXPECT_EQ(page->GetView(), test.view);
        EXPECT_EQ(ColourAt(0, 0), RED_RGB);
        if (test.nFirstBlue < 16)
        {
            EXPECT_EQ(ColourAt(test.nFirstBlue - 1, 0), RED_RGB);
            EXPECT_EQ(ColourAt(test.nFirstBlue, 0), BLUE_RGB);
        }
        else
        {
            // The edge lies outside the view, so even the last corner has to be red.
            EXPECT_EQ(ColourAt(15, 15), RED_RGB);
        }
        // The picture of side 8 fills only the upper left quarter of the button.
        if (test.nSide <= 16)
        {
            EXPECT_EQ(ColourAt(15, 15), ::GetSysColor(COLOR_BTNFACE)) << "the rest is background";
        }
        EXPECT_TRUE(page->m_bModified);
    }

    // The work area holds what the picture has beyond the button.
    boxes.Expect(IDNO);
    Load({.nWidth = 32, .nHeight = 32, .colour = split(32)});
    // Each click moves the view one column, so after 16 the first column shown is column 16 of the
    // picture, its first blue one.
    for (int i = 0; i < 16; ++i)
        ClickArrow(IDC_BUTTON_HSCROLL, true);
    EXPECT_EQ(ColourAt(0, 0), BLUE_RGB);
}

TEST_F(Import, AFileThatIsNotAWellFormedBitmapIsRefusedWithOneMessage)
{
    const BitmapFile good;
    const size_t nLength = good.Make().Size();
    struct Case
    {
        const char* pszFlaw;
        BitmapFile file;
    };
    // Each entry sets a field that conflicts with the real layout. Pixels said to start at 62
    // would need 768 bytes and end at 830, past the 822 of the file. A table of 200 colours takes
    // 800 bytes, though the pixels begin at 62, and 300 is more than the 256 that eight bits can
    // number.
    const Case cases[] = {
        {"a byte more than its header says", {.fileSize = static_cast<uint32_t>(nLength + 1)}},
        {"a byte less than its header says", {.fileSize = static_cast<uint32_t>(nLength - 1)}},
        {"another kind of file", {.type = "BA"}},
        {"pixels beyond the end", {.offBits = 14 + 40 + 8}},
        {"a header beyond the end", {.headerSize = 0x7FFFFFF0}},
        {"a colour table that runs into the pixels", {.nBits = 8, .coloursUsed = 200}},
        {"more colours than eight bits have", {.nBits = 8, .coloursUsed = 300}},
    };
    const std::vector<BYTE> before = Image();
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.pszFlaw);
        // One answer for each file, since a refusal shows one message.
        boxes.Expect(IDOK);
        EXPECT_FALSE(Load(test.file));
        EXPECT_EQ(boxes.Shown().back().text, "The file is not a bitmap that can be read.");
        EXPECT_EQ(Image(), before);
    }
    boxes.Expect(IDOK);
    EXPECT_FALSE(page->LoadBitmapFile(folder.Path("missing.bmp").c_str()));
    // Ten bytes end inside the 14 byte file header, so not even that can be read whole.
    folder.Write("short.bmp", good.Make().CutTo(10));
    boxes.Expect(IDOK);
    EXPECT_FALSE(page->LoadBitmapFile(folder.Path("short.bmp").c_str()));

    // The sound file of eight bits loads, which shows that the two above were refused for their
    // colour counts and not for their depth.
    EXPECT_TRUE(Load({.nBits = 8}));
    EXPECT_EQ(ColourAt(3, 0), RED_RGB);
    EXPECT_EQ(ColourAt(4, 0), BLUE_RGB);
}

TEST_F(Import, AFileDroppedOnTheGridIsReadByItsWholeName)
{
    // The name alone has 144 characters, so a path cut short on the way would not find the file.
    const std::string name = std::string(140, 'n') + ".bmp";
    folder.Write(name, BitmapFile{}.Make());
    const std::string path = folder.Path(name);

    // As the shell hands over a dropped file.
    const HGLOBAL hDrop = ::GlobalAlloc(GHND, sizeof(DROPFILES) + path.size() + 2);
    auto* pDrop = static_cast<DROPFILES*>(::GlobalLock(hDrop));
    // The names begin right after the structure. GHND clears the memory, so the flag for wide
    // characters stays off, and the two spare bytes become the zeros that end the name and the
    // list.
    pDrop->pFiles = sizeof(DROPFILES);
    std::memcpy(reinterpret_cast<char*>(pDrop) + sizeof(DROPFILES), path.c_str(), path.size());
    ::GlobalUnlock(hDrop);
    ::SendMessage(::GetDlgItem(*page, IDC_BUTTON_GRID), WM_DROPFILES, reinterpret_cast<WPARAM>(hDrop), 0);

    // SendMessage returns only when the drop has been handled, so the picture can be checked at
    // once.
    EXPECT_EQ(ColourAt(0, 0), RED_RGB);
    EXPECT_EQ(ColourAt(4, 0), BLUE_RGB);
}

TEST_F(Import, TheEditorLeavesNothingBehind)
{
    // The set-up has already opened an editor. Closing it lets the measured run hold one complete
    // opening and closing.
    Close("Cancel");
    EXPECT_TRUE(LeakCheck::Around([&] {
        // Without questions, whose answers the test keeps.
        OpenEditor(CMD_NEW);
        Choose("Copy");
        Choose("Paste");
        // A side of 8 fits the button, so no question about shrinking comes up.
        Load({.nWidth = 8, .nHeight = 8});
        PickColour(RED);
        user.Click(PixelOf(3, 3));
        Close("Cancel");
    }));
}

} // namespace
