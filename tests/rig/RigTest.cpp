// Every other test relies on these checks being able to fail.

#include "rig/UiTest.h"

#include <cstring>
#include <gtest/gtest-spi.h>
#include <tvkfwk/application/WinApp.h>

using testing::HasSubstr;

namespace
{
// Without WS_VISIBLE the window stays hidden until a test shows it.
HWND MakeWindow(LPCSTR pszClass, DWORD dwStyle = 0)
{
    return CreateWindow(pszClass, "", WS_POPUP | dwStyle, 100, 100, 300, 200, nullptr, nullptr, nullptr, nullptr);
}

// The procedure reads through lParam as a pointer. The value sizeof(LRESULT) is aligned and not
// null, but lies in the lowest page of memory, which is not mapped, so the read faults.
void CrashInAWindowProcedure()
{
    const WNDPROC crash = [](HWND, UINT, WPARAM, LPARAM lParam) { return *reinterpret_cast<LRESULT*>(lParam); };
    const HWND hWnd = MakeWindow("STATIC");
    SetWindowLongPtr(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(crash));
    SendMessage(hWnd, WM_USER, 0, sizeof(LRESULT));
}

using Rig = UiTest;
} // namespace

TEST_F(Rig, FindsEachKindOfLeak)
{
    // Each entry pairs a leak with the words its message must contain. The volatile pointer keeps
    // the compiler from dropping the unused allocation.
    const std::pair<const char*, std::function<void()>> leaks[] = {
        {"heap blocks", [] { [[maybe_unused]] int* volatile pLost = new int; }},
        {"GDI objects", [] { CreateSolidBrush(RGB(1, 2, 3)); }},
        {"menus", [] { CreatePopupMenu(); }},
        {"windows", [] { MakeWindow("STATIC"); }}};

    for (const auto& [pszKind, leak] : leaks)
        EXPECT_THAT(LeakCheck::Around(leak).message(), HasSubstr(pszKind));
    // The counter-check: a window that is destroyed again must not be reported.
    EXPECT_TRUE(LeakCheck::Around([] { DestroyWindow(MakeWindow("STATIC")); }));
}

TEST_F(Rig, FindsAHeapOverrun)
{
    const char* pszDebug = std::getenv("WINEDEBUG");
    if (!pszDebug || !std::strstr(pszDebug, "warn+heap"))
        GTEST_SKIP() << "the heap is checked under scripts/test only";

    // Being volatile, the size hides from the compiler that the index below is out of bounds.
    volatile size_t nSize = 10;
    const auto pBlock = std::make_unique<char[]>(nSize);
    // Overwrites the byte just behind the ten of the block. It is put back before the block is
    // freed, so that the damage does not outlast the check.
    const char saved = std::exchange(pBlock[nSize], 'x');
    EXPECT_FALSE(IsHeapIntact());
    pBlock[nSize] = saved;
}

TEST_F(Rig, CrashesUndefinedBehaviourAndLibraryMisuseEndTheProgram)
{
    // EXPECT_DEATH runs its statement in a child process, so the test itself survives all three.
    // INT_MAX + 1 overflows, and index 1 is one past the end of a vector of one element.
    volatile int nLargest = INT_MAX;
    EXPECT_DEATH(nLargest = nLargest + 1, "Undefined behaviour");
    EXPECT_DEATH(CrashInAWindowProcedure(), "Crash");
    EXPECT_DEATH(nLargest = std::vector<int>(1)[1], "Assertion");
}

TEST_F(Rig, AnUnexpectedMessageBoxFailsTheTestWithItsText)
{
    // No box was announced here, so the rig reports a failure, which the macro expects and
    // absorbs.
    EXPECT_NONFATAL_FAILURE(AfxMessageBox("Disk on fire"), "Disk on fire");

    boxes.Expect(IDNO);
    EXPECT_EQ(AfxMessageBox("Sure?", MB_YESNO), IDNO);
}

TEST_F(Rig, TypesAndSelectsWithRealInputAndReadsTheScreen)
{
    const HWND hEdit = MakeWindow("EDIT", ES_MULTILINE);
    Show(hEdit);
    EXPECT_EQ(ScreenPixel(CentreOf(hEdit)), GetSysColor(COLOR_WINDOW));

    const CPoint firstWord = PointIn(hEdit, {12, 6});
    user.Type("Old words!").DoubleClick(firstWord);
    EXPECT_GT(Picture::OfScreen(WindowRect(hEdit)).Count(GetSysColor(COLOR_HIGHLIGHT)), 0);

    // The double click selected "Old " with its blank, so typing "New " gives "New words!".
    // Ctrl+End and Backspace then remove the exclamation mark.
    user.Type("New ").Click(firstWord).Click(firstWord).Keys({VK_CONTROL, VK_END}).Key(VK_BACK);
    EXPECT_EQ(TextOf(hEdit), "New words");
}

TEST_F(Rig, ATestGoesOnWhileAMenuIsOpen)
{
    const HWND hOwner = MakeWindow("STATIC");
    Show(hOwner);
    const HMENU hMenu = CreatePopupMenu();
    AppendMenu(hMenu, MF_STRING, 1, "&One\tCtrl+1");
    AppendMenu(hMenu, MF_STRING, 2, "T&wo");

    int nChosen = 0;
    // TrackPopupMenu returns only when the menu closes, so nChosen stays 0 until then.
    // TPM_RETURNCMD makes it return the chosen ID instead of posting a command.
    Start([&] { nChosen = TrackPopupMenu(hMenu, TPM_RETURNCMD, 150, 150, 0, hOwner, nullptr); });
    EXPECT_TRUE(IsInModalLoop());
    EXPECT_THAT(EntriesOf(OpenMenu()), testing::ElementsAre("One", "Two"));

    user.Click(MenuEntry("Two"));
    EXPECT_FALSE(IsInModalLoop());
    EXPECT_EQ(nChosen, 2);
}
