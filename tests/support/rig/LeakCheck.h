#pragma once

#include <gtest/gtest.h>

/// Counts this process's heap blocks, GDI objects, menus and windows, to compare them later.
/// Run the work once before counting, so that what is made on first use and kept is not taken for a leak.
class LeakCheck
{
public:
    LeakCheck();

    /// Fails, naming what grew, when there is more of anything than at construction.
    [[nodiscard]] testing::AssertionResult NothingLeaked() const;

    /// Runs `work` once to warm up, then again under a check.
    [[nodiscard]] static testing::AssertionResult Around(const std::function<void()>& work);

private:
    int m_nHeapBlocks;
    int m_nGdiObjects;
    int m_nMenus;
    int m_nWindows;
};

/// False after a write past the end of a heap block. It needs WINEDEBUG=warn+heap, which scripts/test sets.
bool IsHeapIntact();
