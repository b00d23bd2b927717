/*
 * Switches one thread between a test fiber and a loop fiber. Settle arms a timer and hands over to
 * the loop, which pumps, idles and hands back. While a modal loop runs on the loop fiber, that
 * code is not reached, and the timer's ticks hand back from inside the modal loop instead. The
 * globals carry state between the two sides.
 */
#include "MessageLoop.h"

#include <tvkfwk/application/WinApp.h>

namespace
{
constexpr SIZE_T kLoopStackSize = 8 << 20;

/// A modal loop idles when its queue is empty, which it surely was between two ticks.
constexpr int kTicksToSettle = 2;

void* g_pTestFiber = nullptr;
void* g_pLoopFiber = nullptr;
UINT_PTR g_nSettleTimer = 0;
int g_nTicksLeft = 0;
bool g_bInModalLoop = false;
bool g_bQuit = false;
std::function<void()> g_action;

void ResumeTest(bool bInModalLoop)
{
    // Stored before the switch, because whatever follows SwitchToFiber waits for the next Settle.
    g_bInModalLoop = bInModalLoop;
    SwitchToFiber(g_pTestFiber);
}

bool HasMessage(MSG& msg)
{
    return PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE);
}

bool IsTick(const MSG& msg)
{
    return msg.message == WM_TIMER && !msg.hwnd && msg.wParam == g_nSettleTimer;
}

/// The application's own loop settles without ticks.
void DropTick()
{
    MSG msg;
    if (PeekMessage(&msg, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE) && !IsTick(msg))
        DispatchMessage(&msg);
}

void PumpWaitingMessages()
{
    for (MSG msg; HasMessage(msg);)
    {
        // A dispatched tick would reach OnTick and in the end report a modal loop where there is
        // none.
        if (IsTick(msg))
            DropTick();
        else if (!AfxGetApp()->PumpMessage())
            g_bQuit = true;
    }
}

void RunIdle()
{
    for (LONG lCount = 0; AfxGetApp()->OnIdle(lCount);)
        ++lCount;
}

void CALLBACK RunApplicationLoop(void*)
{
    for (;;)
    {
        PumpWaitingMessages();
        RunIdle();
        // Idle work may have posted messages of its own.
        PumpWaitingMessages();
        ResumeTest(false);
    }
}

/// Timer messages come last, so a modal loop that dispatches this one has nothing else left to do.
void CALLBACK OnTick(HWND, UINT, UINT_PTR nTimer, DWORD)
{
    if (nTimer != g_nSettleTimer)
        return;
    if (--g_nTicksLeft <= 0)
        ResumeTest(true);
}

void CALLBACK OnStart(HWND, UINT, UINT_PTR nTimer, DWORD)
{
    // The timer would repeat inside a modal loop that the action runs, so it goes first.
    KillTimer(nullptr, nTimer);
    // Emptied before the call, so that the wait in Start ends once the action has begun, even if
    // it stays in a modal loop.
    std::exchange(g_action, nullptr)();
}
} // namespace

void Settle()
{
    if (!g_pLoopFiber)
    {
        g_pTestFiber = ConvertThreadToFiber(nullptr);
        g_pLoopFiber = CreateFiber(kLoopStackSize, RunApplicationLoop, nullptr);
    }
    g_nTicksLeft = kTicksToSettle;
    g_nSettleTimer = SetTimer(nullptr, 0, USER_TIMER_MINIMUM, OnTick);
    SwitchToFiber(g_pLoopFiber);
    // KillTimer leaves a tick that is already queued; with the ID at 0, OnTick ignores it.
    KillTimer(nullptr, std::exchange(g_nSettleTimer, 0));
}

testing::AssertionResult WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (Settle(); !condition(); Settle())
    {
        if (std::chrono::steady_clock::now() > deadline)
            return testing::AssertionFailure() << "it did not happen within " << limit.count() << " ms";
        MsgWaitForMultipleObjects(0, nullptr, FALSE, USER_TIMER_MINIMUM, QS_ALLINPUT);
    }
    return testing::AssertionSuccess();
}

void Start(std::function<void()> action)
{
    g_action = std::move(action);
    SetTimer(nullptr, 0, USER_TIMER_MINIMUM, OnStart);
    EXPECT_TRUE(WaitUntil([] { return !g_action; }));
    Settle();
}

bool IsInModalLoop()
{
    return g_bInModalLoop;
}

bool TakeQuit()
{
    return std::exchange(g_bQuit, false);
}
