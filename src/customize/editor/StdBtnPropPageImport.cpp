// Pictures that come into the button editor from outside, and the one it gives: the clipboard and bitmap files.

#include <tvkui/customize/StdBtnPropPage.h>

#include <tvkui/core/TBBitmapManager.h>
#include <tvkui/customize/ButtonEditorIds.h>

#include <tvkfwk/files/File.h>
#include <tvkfwk/gdi/DC.h>
#include <tvkfwk/gdi/OffscreenSurface.h>

#include <algorithm>
#include <cstring>
#include <new>

namespace
{

// Moves pictures between the editor and the clipboard or bitmap files. Copying writes the image
// out as a device-independent bitmap. Pasting and loading each get a bitmap handle, and both then
// go through ImportBitmap, which asks about oversized pictures, draws into a 32-bit surface and
// maps each pixel to a colour table index. TakePixels puts those indexes into the image or the
// larger canvas and brings the other into line. File contents are checked against the file's
// length before the system is given them.
constexpr WORD kBitmapFileType = 0x4D42; // "BM"
constexpr int kColorTableBytes = USER_IMAGE_COLORS * sizeof(RGBQUAD);
constexpr int kHeaderBytes = sizeof(BITMAPINFOHEADER) + kColorTableBytes;

/// The parts of a bitmap file. The header and colours are copied, since a file does not align them.
struct FileBitmap
{
    // DWORD elements give the header the alignment that Info relies on for its cast.
    std::vector<DWORD> info;
    // Points into the bytes that were parsed, so that buffer must outlive this object.
    const BYTE* pBits;

    const BITMAPINFO* Info() const { return reinterpret_cast<const BITMAPINFO*>(info.data()); }
};

// Copying allows an offset of any alignment. The caller must already have checked that the whole
// value lies inside the bytes.
template <class T>
T ReadAt(std::span<const BYTE> bytes, size_t nOffset)
{
    T value;
    std::memcpy(&value, bytes.data() + nOffset, sizeof(T));
    return value;
}

/// The header, colour table and pixels of a bitmap file, each found to lie wholly inside the file.
std::optional<FileBitmap> ParseBitmapFile(std::span<const BYTE> bytes)
{
    const size_t nLength = bytes.size();
    if (nLength < sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER))
        return std::nullopt;
    const auto file = ReadAt<BITMAPFILEHEADER>(bytes, 0);
    if (file.bfType != kBitmapFileType || file.bfSize != nLength)
        return std::nullopt;
    const size_t nInfo = sizeof(BITMAPFILEHEADER);
    const auto info = ReadAt<BITMAPINFOHEADER>(bytes, nInfo);
    // The subtraction cannot wrap, since the length check above leaves room for both headers. A
    // longer header is accepted as long as it fits.
    if (info.biSize < sizeof(BITMAPINFOHEADER) || info.biSize > nLength - nInfo)
        return std::nullopt;
    // A negative height is valid and means that the top row comes first.
    if (info.biWidth <= 0 || info.biHeight == 0 || info.biPlanes != 1)
        return std::nullopt;
    const WORD nBits = info.biBitCount;
    if (nBits != 1 && nBits != 4 && nBits != 8 && nBits != 16 && nBits != 24 && nBits != 32)
        return std::nullopt;
    // Compressed pixels carry no length of their own that the system would check.
    uint64_t nMasks = 0;
    if (info.biCompression == BI_BITFIELDS)
    {
        if (nBits != 16 && nBits != 32)
            return std::nullopt;
        // A plain header is followed by three separate colour masks, 12 bytes in all; longer
        // headers contain the masks themselves, so nothing is added for them.
        nMasks = info.biSize == sizeof(BITMAPINFOHEADER) ? 3 * sizeof(DWORD) : 0;
    }
    else if (info.biCompression != BI_RGB)
    {
        return std::nullopt;
    }
    const uint64_t nMaxColors = nBits <= 8 ? uint64_t{1} << nBits : 0;
    if (nBits <= 8 && info.biClrUsed > nMaxColors)
        return std::nullopt;
    // A count of zero means a full table, 16 entries at 4 bits. Above 8 bits a table is optional,
    // but a stated one still takes up room before the pixels.
    const uint64_t nColors = info.biClrUsed != 0 ? info.biClrUsed : nMaxColors;
    const uint64_t nTableEnd = nInfo + info.biSize + nMasks + nColors * sizeof(RGBQUAD);
    // Rows are padded to 4 bytes: 17 pixels at 4 bits make 68 bits, which round up to 3 DWORDs, or
    // 12 bytes.
    const uint64_t nStride = ((uint64_t{static_cast<UINT>(info.biWidth)} * nBits + 31) / 32) * 4;
    // Widening before the negation matters for the lowest 32-bit height, which has no positive
    // 32-bit counterpart.
    const uint64_t nRows = info.biHeight < 0 ? -int64_t{info.biHeight} : int64_t{info.biHeight};
    // The sum cannot wrap. The largest stride is 2^33 - 4 and the largest row count 2^31, so the
    // product is 2^64 - 2^33, and the offset adds less than 2^32.
    const uint64_t nBitsEnd = uint64_t{file.bfOffBits} + nStride * nRows;
    // The colour table must end before the pixels begin, and both must end within the file.
    if (nTableEnd > nLength || file.bfOffBits < nTableEnd || nBitsEnd > nLength)
        return std::nullopt;
    const auto nInfoBytes = static_cast<size_t>(nTableEnd - nInfo);
    // The size is rounded up to whole DWORDs, so 41 bytes would take 11 elements.
    FileBitmap parsed{std::vector<DWORD>((nInfoBytes + sizeof(DWORD) - 1) / sizeof(DWORD)),
                      bytes.data() + file.bfOffBits};
    std::memcpy(parsed.info.data(), bytes.data() + nInfo, nInfoBytes);
    return parsed;
}

/// The bytes of a file that begins as a bitmap file of its own length, or nothing. The header is looked at before the
/// rest is read, so that a large file of another kind is refused at once.
std::optional<std::vector<BYTE>> ReadBitmapFile(const char* lpszPath)
{
    try
    {
        CFile file(lpszPath, CFile::modeRead | CFile::shareDenyWrite);
        const ULONGLONG nLength = file.GetLength();
        BITMAPFILEHEADER header{};
        if (nLength < sizeof(header) || file.Read(&header, sizeof(header)) != sizeof(header) ||
            header.bfType != kBitmapFileType || header.bfSize != nLength)
            return std::nullopt;
        // The buffer is sized after the header's figure has matched the real length, so a false
        // figure cannot cause a huge allocation.
        std::vector<BYTE> bytes(header.bfSize);
        // The header is read again so that offsets in the buffer equal offsets in the file.
        file.SeekToBegin();
        if (file.Read(bytes.data(), header.bfSize) != header.bfSize)
            return std::nullopt;
        return bytes;
    }
    catch (const CException&)
    {
        // A file that cannot be opened or read gives the same empty result as one of the wrong
        // kind, and LoadBitmapFile shows one message for both.
        return std::nullopt;
    }
}

/// A 32-bit picture, top row first, whose pixels can be read as they were drawn.
class ReadablePicture
{
public:
    explicit ReadablePicture(CSize size) : m_size(size)
    {
        BITMAPINFO info{};
        // The negative height puts the top row first. At 32 bits a row needs no padding, which
        // lets At find a pixel with y times the width plus x.
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), size.cx, -size.cy, 1, 32, BI_RGB};
        void* pBits = nullptr;
        m_bitmap.Attach(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pBits, nullptr, 0));
        if (!m_bitmap.m_hObject)
            throw std::bad_alloc();
        // The pixel memory belongs to the bitmap and goes with it, so the pointer is good for as
        // long as m_bitmap holds the handle.
        m_pPixels = static_cast<const RGBQUAD*>(pBits);
    }

    HBITMAP Handle() const { return static_cast<HBITMAP>(m_bitmap.m_hObject); }
    // GDI may hold drawing calls back in a batch; the flush makes them reach the memory before it
    // is read. The coordinates are not checked.
    COLORREF At(int x, int y) const
    {
        ::GdiFlush();
        const RGBQUAD& quad = m_pPixels[y * m_size.cx + x];
        return RGB(quad.rgbRed, quad.rgbGreen, quad.rgbBlue);
    }

private:
    CSize m_size;
    CBitmap m_bitmap;
    const RGBQUAD* m_pPixels = nullptr;
};

} // namespace

void WStdBtnPropPage::OnCopy()
{
    // The block is allocated before the clipboard is emptied, so running out of memory leaves the
    // clipboard's contents as they were.
    const HGLOBAL hBlock = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT | GMEM_DDESHARE, m_nImageSize + kHeaderBytes);
    if (!hBlock)
        throw std::bad_alloc();
    const bool bOpen = ::OpenClipboard(m_hWnd) != FALSE;
    if (!bOpen || !::EmptyClipboard())
    {
        // The clipboard is closed before the message appears, so other programs can use it while
        // the box is open.
        if (bOpen)
            ::CloseClipboard();
        ::GlobalFree(hBlock);
        Ask(IDS_BUTTON_NO_CLIPBOARD, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    auto* pBlock = static_cast<BYTE*>(::GlobalLock(hBlock));
    // A copy is changed, since the page's own header must keep its negative height.
    BITMAPINFOHEADER header = m_pBitmapInfo->bmiHeader;
    header.biHeight = USER_IMAGE_SIDE; // rows go up on the clipboard
    header.biSizeImage = m_nImageSize;
    std::memcpy(pBlock, &header, sizeof(header));
    std::memcpy(pBlock + sizeof(header), m_pBitmapInfo->bmiColors, kColorTableBytes);
    // The rows are turned over on the way: the first row written is the image's last.
    for (int y = 0; y < USER_IMAGE_SIDE; ++y)
        std::memcpy(pBlock + kHeaderBytes + y * USER_IMAGE_ROW_BYTES,
                    &m_Image[(USER_IMAGE_SIDE - 1 - y) * USER_IMAGE_ROW_BYTES], USER_IMAGE_ROW_BYTES);
    ::GlobalUnlock(hBlock);
    ::SetClipboardData(CF_DIB, hBlock);
    ::CloseClipboard();
}

void WStdBtnPropPage::OnPaste()
{
    if (m_bModified && Ask(IDS_BUTTON_ASK_PASTE, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    // A copy, so that the clipboard is not held open while the user answers a question.
    HBITMAP hCopy = nullptr;
    if (::OpenClipboard(m_hWnd))
    {
        // The system can make CF_BITMAP from a CF_DIB block, so a picture placed there by OnCopy
        // can be pasted too. The clipboard keeps its own handle, and the copy is the one deleted
        // below.
        if (const HANDLE hBitmap = ::GetClipboardData(CF_BITMAP))
            hCopy = static_cast<HBITMAP>(::CopyImage(hBitmap, IMAGE_BITMAP, 0, 0, 0));
        ::CloseClipboard();
    }
    if (!hCopy)
    {
        Ask(IDS_BUTTON_NOTHING_TO_PASTE, MB_OK | MB_ICONINFORMATION);
        return;
    }
    ImportBitmap(hCopy);
    ::DeleteObject(hCopy);
}

// TRUE means that the file was read as a bitmap. The user may still have cancelled the import,
// whose result is not passed on.
BOOL WStdBtnPropPage::LoadBitmapFile(const char* lpszPath)
{
    const std::optional<std::vector<BYTE>> bytes = ReadBitmapFile(lpszPath);
    const std::optional<FileBitmap> parsed = bytes ? ParseBitmapFile(*bytes) : std::nullopt;
    HBITMAP hBitmap = nullptr;
    if (parsed)
    {
        CClientDC screen(nullptr);
        hBitmap = ::CreateDIBitmap(screen, &parsed->Info()->bmiHeader, CBM_INIT, parsed->pBits, parsed->Info(),
                                   DIB_RGB_COLORS);
    }
    if (!hBitmap)
    {
        Ask(IDS_BUTTON_BAD_FILE, MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    ImportBitmap(hBitmap);
    ::DeleteObject(hBitmap);
    return TRUE;
}

BOOL WStdBtnPropPage::ImportBitmap(HBITMAP hBitmap)
{
    BITMAP bitmap{};
    if (!::GetObject(hBitmap, sizeof(bitmap), &bitmap) || bitmap.bmWidth <= 0 || bitmap.bmHeight <= 0)
        return FALSE;
    const CSize source(bitmap.bmWidth, bitmap.bmHeight);
    bool bScale = false;
    // A picture that fits the image comes in without a question. For a larger one, Yes shrinks it
    // to the image's size, ignoring its proportions, and No keeps its scale but cuts off what lies
    // beyond the canvas to the right and below.
    if (source.cx > CANVAS_SIDE || source.cy > CANVAS_SIDE || source.cx > USER_IMAGE_SIDE ||
        source.cy > USER_IMAGE_SIDE)
    {
        const bool bLarge = source.cx > CANVAS_SIDE || source.cy > CANVAS_SIDE;
        const int nAnswer =
            Ask(bLarge ? IDS_BUTTON_ASK_SHRINK_LARGE : IDS_BUTTON_ASK_SHRINK, MB_YESNOCANCEL | MB_ICONQUESTION);
        if (nAnswer == IDCANCEL)
            return FALSE;
        bScale = nAnswer == IDYES;
    }
    const CSize size = bScale ? CSize(USER_IMAGE_SIDE, USER_IMAGE_SIDE)
                              : CSize(std::min<int>(source.cx, CANVAS_SIDE), std::min<int>(source.cy, CANVAS_SIDE));

    // Read through 32 bits: a picture read at 4 bits comes back in other colours.
    const ReadablePicture picture(size);
    {
        BitmapDC from(hBitmap);
        BitmapDC to(picture.Handle());
        if (bScale)
        {
            // This mode drops the surplus pixels without blending them, so shrinking brings in no
            // mixed colours.
            to.SetStretchBltMode(COLORONCOLOR);
            to.StretchBlt(0, 0, size.cx, size.cy, &from, 0, 0, source.cx, source.cy, SRCCOPY);
        }
        else
        {
            to.BitBlt(0, 0, size.cx, size.cy, &from, 0, 0, SRCCOPY);
        }
    }
    std::vector<BYTE> pixels(static_cast<size_t>(size.cx * size.cy));
    for (int y = 0; y < size.cy; ++y)
    {
        for (int x = 0; x < size.cx; ++x)
            pixels[static_cast<size_t>(y * size.cx + x)] = m_pColorTable->GetNearestIndex(picture.At(x, y));
    }
    TakePixels(pixels, size);
    return TRUE;
}

// Expects one index per pixel, row by row from the top, and a size no larger than the canvas,
// which ImportBitmap ensures. A small picture is written to the image and the canvas follows from
// it; a larger one is written to the canvas and the image is taken from its top left corner.
void WStdBtnPropPage::TakePixels(const std::vector<BYTE>& pixels, CSize size)
{
    // This must come before the pixels are written, as a picture may cover just part of the area.
    FillBackground();
    const bool bFitsImage = size.cx <= USER_IMAGE_SIDE && size.cy <= USER_IMAGE_SIDE;
    for (int y = 0; y < size.cy; ++y)
    {
        BYTE* pRow = bFitsImage ? &m_Image[y * USER_IMAGE_ROW_BYTES] : &m_Canvas[y * CANVAS_ROW_BYTES];
        for (int x = 0; x < size.cx; ++x)
            WTBBitmapManager::SetPalette(x, pixels[static_cast<size_t>(y * size.cx + x)], pRow);
    }
    if (bFitsImage)
    {
        m_nViewX = m_nViewY = USER_IMAGE_SIDE;
        ImageToCanvas();
    }
    else
    {
        m_nViewX = m_nViewY = 0;
        CanvasToImage();
    }
    UpdateScrollBars();
    ForgetChanges(TRUE);
    m_bImageAhead = TRUE;
    InvalidatePreview();
    InvalidateGrid();
}
