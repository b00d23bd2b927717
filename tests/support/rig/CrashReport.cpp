/*
 * Prints a stack trace to stderr and ends the process with a failure code. An unhandled exception
 * brings its own register context, an abort captures the current one, and a watchdog thread reads
 * that of the thread it watches. All three meet in ReportAndEnd, which walks the x64 stack from
 * there.
 */
#include "CrashReport.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <windows.h>

namespace
{
constexpr int kMostFrames = 48;

HANDLE g_hWatchedThread = nullptr;

void PrintFrame(DWORD64 address)
{
    HMODULE hModule = nullptr;
    // The backslash lets the strrchr below succeed even if no module is found; the frame is then
    // printed as "?" with its full address.
    char szPath[MAX_PATH] = "\\?";
    if (GetModuleHandleEx(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, reinterpret_cast<LPCSTR>(address), &hModule))
        GetModuleFileName(hModule, szPath, sizeof szPath);
    // Offsets do not depend on where the module was loaded: 0x140001234 in a module at 0x140000000
    // gives +0x1234.
    std::fprintf(stderr, "  at %s+0x%llx\n", std::strrchr(szPath, '\\') + 1,
                 address - reinterpret_cast<DWORD64>(hModule));
}

bool StepToCaller(CONTEXT& context)
{
    DWORD64 imageBase = 0;
    if (RUNTIME_FUNCTION* pFunction = RtlLookupFunctionEntry(context.Rip, &imageBase, nullptr))
    {
        void* pHandlerData = nullptr;
        DWORD64 frame = 0;
        RtlVirtualUnwind(0, imageBase, context.Rip, pFunction, &context, &pHandlerData, &frame, nullptr);
        return context.Rip != 0;
    }
    // A function without unwind data is a leaf that has not moved Rsp, so the return address lies
    // on top of the stack. The check keeps a ruined stack pointer from crashing the report itself.
    if (IsBadReadPtr(reinterpret_cast<void*>(context.Rsp), sizeof context.Rip))
        return false;
    context.Rip = *reinterpret_cast<DWORD64*>(context.Rsp);
    context.Rsp += sizeof context.Rip;
    return context.Rip != 0;
}

void ReportAndEnd(const char* pszReason, CONTEXT context)
{
    std::fprintf(stderr, "%s\n", pszReason);
    PrintFrame(context.Rip);
    // A return address belongs to the line after the call.
    for (int nFrame = 1; nFrame < kMostFrames && StepToCaller(context); ++nFrame)
        PrintFrame(context.Rip - 1);
    std::fflush(stderr);
    TerminateProcess(GetCurrentProcess(), EXIT_FAILURE);
}

LONG WINAPI OnCrash(EXCEPTION_POINTERS* pException)
{
    const bool bTrap = pException->ExceptionRecord->ExceptionCode == EXCEPTION_ILLEGAL_INSTRUCTION;
    ReportAndEnd(bTrap ? "Undefined behaviour" : "Crash", *pException->ContextRecord);
    return EXCEPTION_EXECUTE_HANDLER;
}

void OnAbort(int)
{
    CONTEXT context;
    RtlCaptureContext(&context);
    ReportAndEnd("Aborted", context);
}

DWORD WINAPI Watch(void* pMilliseconds)
{
    Sleep(PtrToUlong(pMilliseconds));
    CONTEXT context{.ContextFlags = CONTEXT_FULL};
    // The registers of a running thread cannot be read reliably, so it is stopped first.
    SuspendThread(g_hWatchedThread);
    GetThreadContext(g_hWatchedThread, &context);
    ReportAndEnd("Out of time", context);
    return 0;
}
} // namespace

void ReportCrashesAndHangs(std::chrono::seconds limit)
{
    SetUnhandledExceptionFilter(OnCrash);
    std::signal(SIGABRT, OnAbort);

    // GetCurrentThread would give a pseudo-handle, which in the watchdog would mean the watchdog
    // itself.
    g_hWatchedThread = OpenThread(THREAD_ALL_ACCESS, FALSE, GetCurrentThreadId());
    // The limit travels in the pointer value, 75 seconds as 75000, so no variable has to outlive
    // this call.
    const auto nMilliseconds = static_cast<ULONG>(std::chrono::milliseconds(limit).count());
    CloseHandle(CreateThread(nullptr, 0, Watch, ULongToPtr(nMilliseconds), 0, nullptr));
}
