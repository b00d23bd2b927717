/*
 * Looks for leaks by counting live heap blocks, GDI objects, menus and windows at two moments.
 * Constructing a LeakCheck takes the first count, and NothingLeaked constructs another to compare
 * with it.
 */
#include "LeakCheck.h"

#include "MessageLoop.h"

#include <malloc.h>
#include <windows.h>

namespace
{
/// The checking heap holds the latest freed blocks back, and they count as used. Once it is full their number is fixed.
void FillQuarantine()
{
    constexpr int kQuarantinedBlocks = 1024;
    for (int n = 0; n < kQuarantinedBlocks; ++n)
    {
        // The volatile pointer keeps the compiler from dropping the pair of calls as useless.
        void* volatile pBlock = malloc(1);
        free(pBlock);
    }
}

int CountHeapBlocks()
{
    FillQuarantine();
    int nBlocks = 0;
    for (_HEAPINFO entry{}; _heapwalk(&entry) == _HEAPOK;)
        nBlocks += entry._useflag == _USEDENTRY;
    return nBlocks;
}

/// GetGuiResources always answers 0 under Wine, so every handle value is tried.
template <class Handle, class Test>
int CountHandles(Test isAlive, UINT_PTR nStep)
{
    constexpr UINT_PTR kLastHandle = 0xFFFF;
    int nCount = 0;
    // Zero is no handle, so the search starts at the first step: with 2 it tries 2, 4 and so on up
    // to 0xFFFE.
    for (UINT_PTR nHandle = nStep; nHandle <= kLastHandle; nHandle += nStep)
        nCount += isAlive(reinterpret_cast<Handle>(nHandle)) != 0;
    return nCount;
}

BOOL CALLBACK CountChild(HWND, LPARAM lCount)
{
    ++*reinterpret_cast<int*>(lCount);
    return TRUE;
}

BOOL CALLBACK CountWithChildren(HWND hWnd, LPARAM lCount)
{
    // The thread enumeration yields top-level windows only, while this call reaches children at
    // every depth.
    EnumChildWindows(hWnd, CountChild, lCount);
    return CountChild(hWnd, lCount);
}

int CountWindows()
{
    int nCount = 0;
    EnumThreadWindows(GetCurrentThreadId(), CountWithChildren, reinterpret_cast<LPARAM>(&nCount));
    return nCount;
}
} // namespace

LeakCheck::LeakCheck()
{
    // Wrappers of foreign handles and deferred deletions last until idle time.
    Settle();
    m_nHeapBlocks = CountHeapBlocks();
    m_nGdiObjects = CountHandles<HGDIOBJ>(GetObjectType, 1);
    m_nMenus = CountHandles<HMENU>(IsMenu, 2);
    m_nWindows = CountWindows();
}

testing::AssertionResult LeakCheck::NothingLeaked() const
{
    const LeakCheck now;
    const std::pair<const char*, int> growth[] = {{"heap blocks", now.m_nHeapBlocks - m_nHeapBlocks},
                                                  {"GDI objects", now.m_nGdiObjects - m_nGdiObjects},
                                                  {"menus", now.m_nMenus - m_nMenus},
                                                  {"windows", now.m_nWindows - m_nWindows}};
    std::string leaks;
    // Only growth counts. Three more heap blocks and one menu fewer give "leaked 3 heap blocks".
    for (const auto& [pszKind, nMore] : growth)
        if (nMore > 0)
            leaks += ' ' + std::to_string(nMore) + ' ' + pszKind;
    return leaks.empty() ? testing::AssertionSuccess() : testing::AssertionFailure() << "leaked" << leaks;
}

testing::AssertionResult LeakCheck::Around(const std::function<void()>& work)
{
    // The first run creates what is made once and then kept, such as caches, so that only what
    // each further run adds is reported.
    work();
    const LeakCheck before;
    work();
    return before.NothingLeaked();
}

bool IsHeapIntact()
{
    // The C runtime's heap and the process heap are checked separately, as they need not be the
    // same.
    return _heapchk() == _HEAPOK && HeapValidate(GetProcessHeap(), 0, nullptr);
}
