// Pictures from outside given to the button appearance editor: a bitmap file dropped on its grid, cut short or
// damaged, and pictures of any shape and depth pasted from the clipboard. The editor takes or refuses each, the button
// shows what was taken, and the host comes through with a working frame and menu and its memory in bounds.

#include "Damage.h"
#include "Soak.h"
#include "SoakHost.h"

#include <psapi.h>
#include <shlobj.h>
#include <tvkui/customize/ButtonEditorIds.h>

#include <array>
#include <cstring>
#include <iostream>

namespace
{
/// Far more than this host needs; a reader that believes a huge size passes it.
constexpr SIZE_T kMemoryLimit = SIZE_T{768} << 20;
/// The largest picture put on the clipboard, in bytes of pixels.
constexpr uint64_t kLargestPasted = 8 << 20;
constexpr char kEditorTitle[] = "Button Appearance";

SIZE_T PeakMemory()
{
    PROCESS_MEMORY_COUNTERS counters{.cb = sizeof counters};
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters))
        return 0;
    return std::max(counters.PeakWorkingSetSize, counters.PeakPagefileUsage);
}

size_t Below(Random& random, size_t nLimit)
{
    return nLimit ? static_cast<size_t>(random() % nLimit) : 0;
}

/// The shape of a well-formed picture.
struct Shape
{
    LONG nWidth;
    LONG nHeight; ///< Negative for the top row first.
    WORD nBits;
    DWORD dwCompression;
    DWORD nColorsUsed;

    uint64_t Stride() const { return ((uint64_t(nWidth) * nBits + 31) / 32) * 4; }
    uint64_t PixelBytes() const { return Stride() * uint64_t(nHeight < 0 ? -int64_t{nHeight} : nHeight); }
    uint64_t TableBytes() const
    {
        const uint64_t nColors = nColorsUsed ? nColorsUsed : nBits <= 8 ? uint64_t{1} << nBits : 0;
        return (dwCompression == BI_BITFIELDS ? 3 * sizeof(DWORD) : 0) + nColors * sizeof(RGBQUAD);
    }
    std::string What() const
    {
        return std::to_string(nWidth) + "x" + std::to_string(nHeight) + "x" + std::to_string(nBits) +
               (dwCompression == BI_BITFIELDS ? " fields" : "") +
               (nColorsUsed ? " " + std::to_string(nColorsUsed) + " colours" : "");
    }
};

/// Mostly the sizes of button images, sometimes a line, a dot or a large picture.
Shape ChooseShape(Random& random)
{
    static constexpr std::array<WORD, 6> kDepths{1, 4, 8, 16, 24, 32};
    const auto side = [&]() -> LONG {
        switch (Below(random, 4))
        {
        case 0:
            return 1 + static_cast<LONG>(Below(random, 3));
        case 1:
            return 1 + static_cast<LONG>(Below(random, 4096));
        default:
            return 8 + static_cast<LONG>(Below(random, 64));
        }
    };
    Shape shape{side(), side(), kDepths[Below(random, kDepths.size())], BI_RGB, 0};
    if (Below(random, 3) == 0)
        shape.nHeight = -shape.nHeight;
    if ((shape.nBits == 16 || shape.nBits == 32) && Below(random, 2))
        shape.dwCompression = BI_BITFIELDS;
    if (shape.nBits <= 8 && Below(random, 2))
        shape.nColorsUsed = 1 + static_cast<DWORD>(Below(random, size_t{1} << shape.nBits));
    while (shape.PixelBytes() > kLargestPasted)
        shape.nWidth = std::max<LONG>(1, shape.nWidth / 2);
    return shape;
}

/// A header, its masks or colours, and random pixels, as on the clipboard.
std::string MakeDib(const Shape& shape, Random& random)
{
    BITMAPINFOHEADER header{sizeof header, shape.nWidth, shape.nHeight, 1, shape.nBits, shape.dwCompression};
    header.biSizeImage = static_cast<DWORD>(shape.PixelBytes());
    header.biClrUsed = shape.nColorsUsed;
    std::string dib(reinterpret_cast<const char*>(&header), sizeof header);
    if (shape.dwCompression == BI_BITFIELDS)
    {
        const std::array<DWORD, 3> masks = shape.nBits == 16 ? std::array<DWORD, 3>{0xF800, 0x07E0, 0x001F}
                                                             : std::array<DWORD, 3>{0xFF0000, 0xFF00, 0xFF};
        dib.append(reinterpret_cast<const char*>(masks.data()), sizeof masks);
    }
    const uint64_t nRest = shape.TableBytes() - (shape.dwCompression == BI_BITFIELDS ? 12 : 0) + shape.PixelBytes();
    for (uint64_t i = 0; i < nRest; ++i)
        dib += static_cast<char>(random());
    return dib;
}

/// The same picture as a file.
std::string MakeFile(const Shape& shape, const std::string& dib)
{
    const auto nOffBits = static_cast<DWORD>(sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER) + shape.TableBytes());
    const BITMAPFILEHEADER header{0x4D42, static_cast<DWORD>(sizeof header + dib.size()), 0, 0, nOffBits};
    return std::string(reinterpret_cast<const char*>(&header), sizeof header) + dib;
}

/// As the shell hands over a dropped file.
HGLOBAL DropOf(const std::string& path)
{
    const HGLOBAL hDrop = ::GlobalAlloc(GHND, sizeof(DROPFILES) + path.size() + 2);
    auto* pDrop = static_cast<DROPFILES*>(::GlobalLock(hDrop));
    pDrop->pFiles = sizeof(DROPFILES);
    std::memcpy(reinterpret_cast<char*>(pDrop) + sizeof(DROPFILES), path.c_str(), path.size());
    ::GlobalUnlock(hDrop);
    return hDrop;
}

bool PutOnClipboard(const std::string& dib)
{
    const HGLOBAL hBlock = ::GlobalAlloc(GMEM_MOVEABLE, dib.size());
    if (!hBlock)
        return false;
    std::memcpy(::GlobalLock(hBlock), dib.data(), dib.size());
    ::GlobalUnlock(hBlock);
    if (!::OpenClipboard(nullptr))
    {
        ::GlobalFree(hBlock);
        return false;
    }
    ::EmptyClipboard();
    const bool bSet = ::SetClipboardData(CF_DIB, hBlock) != nullptr;
    if (!bSet)
        ::GlobalFree(hBlock);
    ::CloseClipboard();
    return bSet;
}

class DroppedBitmaps : public SoakHost
{
protected:
    /// Opens the editor of a button of "Standard" from its context menu, and answers the window of its picture.
    HWND OpenEditor(UINT nID)
    {
        WTavikToolBar::SetCustomizeMode(TRUE);
        Settle();
        user.RightClick(ButtonOf(nID, "Standard"));
        user.Click(MenuEntry("Button Appearance..."));
        sheet = FindWindowTitled(kEditorTitle);
        if (!sheet)
            throw std::runtime_error("the appearance editor did not open");
        return ControlOf(sheet, IDC_BUTTON_GRID);
    }

    void CloseEditor(bool bKeep)
    {
        user.Click(CentreOf(ControlOf(sheet, bKeep ? "OK" : "Cancel")));
        if (!WaitUntil([&] { return !::IsWindow(sheet); }))
            throw std::runtime_error("the appearance editor did not close");
        sheet = nullptr;
        WTavikToolBar::SetCustomizeMode(FALSE);
        Settle();
    }

    void TearDown() override
    {
        if (sheet && ::IsWindow(sheet))
            CloseEditor(false);
        SoakHost::TearDown();
    }

    HWND sheet = nullptr;
};
} // namespace

TEST_F(DroppedBitmaps, LeaveTheHostWorking)
{
    static constexpr std::array<UINT, 4> kButtons{CMD_NEW, CMD_OPEN, CMD_SAVE, CMD_COPY};
    static constexpr std::array<int, 3> kAnswers{IDYES, IDNO, IDCANCEL};
    Launch();
    ShowNotes();

    std::uint64_t nDropped = 0;
    std::uint64_t nPasted = 0;
    for (std::uint64_t nTrial = g_run.nFirst; nTrial < g_run.nFirst + g_run.nCount; ++nTrial)
    {
        Random random(g_run.nSeed * 0x9E3779B97F4A7C15ull + nTrial);
        const Shape shape = ChooseShape(random);
        const std::string dib = MakeDib(shape, random);
        const bool bPaste = Below(random, 3) == 0;
        const UINT nButton = kButtons[Below(random, kButtons.size())];
        const bool bKeep = Below(random, 4) != 0;
        const int nAnswer = kAnswers[Below(random, kAnswers.size())];
        boxes.AllowAny(nAnswer);

        std::string what = "trial " + std::to_string(nTrial) + " of seed " + std::to_string(g_run.nSeed) + ": " +
                           shape.What() + (bPaste ? " pasted" : " dropped");
        Bytes file;
        if (!bPaste)
        {
            what += ",";
            file = Damage({MakeFile(shape, dib)}, random, what);
            // Mostly a file whose header gives its new length, which the reader's first look would refuse.
            if (Below(random, 4) != 0 && file.Size() >= 6)
            {
                const auto nLength = static_cast<DWORD>(file.Size());
                std::memcpy(file.data.data() + 2, &nLength, sizeof nLength);
                what += " with its length";
            }
            folder.Write("dropped.bmp", file);
        }
        what += ", answered " + std::to_string(nAnswer) + (bKeep ? ", kept" : ", cancelled");
        SCOPED_TRACE(what);
        std::cout << what << std::endl;

        const HWND grid = OpenEditor(nButton);
        if (bPaste)
        {
            ASSERT_TRUE(PutOnClipboard(dib)) << "the clipboard takes no picture";
            ::SendMessage(::GetParent(grid), WM_COMMAND, ID_BUTTON_EDITOR_PASTE, 0);
            ++nPasted;
        }
        else
        {
            ::SendMessage(grid, WM_DROPFILES, reinterpret_cast<WPARAM>(DropOf(folder.Path("dropped.bmp"))), 0);
            ++nDropped;
        }
        PaintAll();
        CloseEditor(bKeep);
        PaintAll();
        ASSERT_TRUE(HostWorks());
        ASSERT_TRUE(IsHeapIntact()) << "a heap block was overrun";
        ASSERT_LT(PeakMemory(), kMemoryLimit) << "memory ran away";

        // Now and then the images go through the file too.
        if (nTrial % 8 == 7)
        {
            Quit(true);
            Launch();
            PaintAll();
            ASSERT_TRUE(HostWorks());
        }
    }
    Quit(true);
    std::cout << "dropped: " << nDropped << ", pasted: " << nPasted << std::endl;
    std::cout << "tried: " << nDropped + nPasted << std::endl;
}
