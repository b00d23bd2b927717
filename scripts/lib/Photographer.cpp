// Starts a program, photographs its main window once that is idle, and closes it as a user would.
//
//     photographer PICTURE.bmp PROGRAM [ARGUMENT...]

#include "rig/Picture.h"

#include <cstdio>

namespace
{
// In milliseconds, as is the poll interval: 60,000 / 200 allows 300 looks for the window.
constexpr DWORD kTimeLimit = 60'000;
constexpr DWORD kPollInterval = 200;

BOOL CALLBACK FindMainWindow(HWND hWnd, LPARAM lFound)
{
    // A visible window with a menu counts as the main one, which passes over splash screens and
    // tool windows that have none.
    if (IsWindowVisible(hWnd) && GetMenu(hWnd))
        *reinterpret_cast<HWND*>(lFound) = hWnd;
    // The enumeration goes on after a match, so the last match is the one kept.
    return TRUE;
}

HWND WaitForMainWindow(const PROCESS_INFORMATION& process)
{
    HWND hFound = nullptr;
    for (DWORD dwWaited = 0; !hFound && dwWaited < kTimeLimit; dwWaited += kPollInterval)
    {
        // Serves as the pause between looks and also notices a program that has ended, which stops
        // the wait early.
        if (WaitForSingleObject(process.hProcess, kPollInterval) != WAIT_TIMEOUT)
            break;
        EnumThreadWindows(process.dwThreadId, FindMainWindow, reinterpret_cast<LPARAM>(&hFound));
    }
    return hFound;
}

/// The window is idle when it answers messages and looks the same twice running.
Picture PhotographWhenIdle(HWND hWnd)
{
    const auto photograph = [&] {
        // Returns once the window's thread has handled the message, so a busy program holds up the
        // picture.
        SendMessage(hWnd, WM_NULL, 0, 0);
        Sleep(kPollInterval);
        RECT rect{};
        GetWindowRect(hWnd, &rect);
        return Picture::OfScreen(rect);
    };
    for (Picture last = photograph();;)
    {
        Picture next = photograph();
        if (next == last)
            return next;
        last = std::move(next);
    }
}

int Fail(const char* pszReason)
{
    std::fprintf(stderr, "photographer: %s\n", pszReason);
    return EXIT_FAILURE;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
        return Fail("usage: photographer PICTURE.bmp PROGRAM [ARGUMENT...]");

    std::string commandLine;
    // Quotes keep an argument with spaces in one piece.
    for (int i = 2; i < argc; ++i)
        commandLine += '"' + std::string(argv[i]) + "\" ";

    // Out of the way, so that nothing is highlighted.
    SetCursorPos(SHRT_MAX, SHRT_MAX);
    STARTUPINFO startup{.cb = sizeof startup};
    PROCESS_INFORMATION process{};
    // CreateProcess may write to the command line, hence data() on a string that is not const.
    if (!CreateProcess(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return Fail("the program could not be started");

    const HWND hMain = WaitForMainWindow(process);
    if (!hMain)
        return Fail("the program showed no main window");
    WaitForInputIdle(process.hProcess, kTimeLimit);
    if (!PhotographWhenIdle(hMain).Save(argv[1]))
        return Fail("the picture could not be saved");

    // Posted rather than sent, so that a slow close is bounded by the wait below.
    PostMessage(hMain, WM_SYSCOMMAND, SC_CLOSE, 0);
    WaitForSingleObject(process.hProcess, kTimeLimit);
    // If the program is still running after the wait, the code stays STILL_ACTIVE, which is not 0
    // and so counts as a failure.
    DWORD dwExitCode = STILL_ACTIVE;
    GetExitCodeProcess(process.hProcess, &dwExitCode);
    return dwExitCode == 0 ? EXIT_SUCCESS : Fail("the program did not end normally");
}
