/*
 * Lets go of held input before waiting for modal loops to end, since a drag may last until its
 * button is released.
 */
#include "UiTest.h"

void UiTest::TearDown()
{
    if (!HasFatalFailure())
        user.LetGoOfAll();
    if (IsInModalLoop() && (HasFatalFailure() || !WaitUntil([] { return !IsInModalLoop(); }, std::chrono::seconds(5))))
    {
        ADD_FAILURE() << "a drag, a menu or a modal dialog is still running";
        // TerminateProcess does not flush the C runtime's buffers, so the failure message could be
        // lost.
        std::fflush(stdout);
        TerminateProcess(GetCurrentProcess(), EXIT_FAILURE);
    }
}

void UiTest::Show(AnyWindow window)
{
    ShowWindow(window, SW_SHOW);
    SetForegroundWindow(window);
    Settle();
}
