#pragma once

// A test and the application's message loop take turns on one thread, each on a fiber of its own. So a test reads
// from top to bottom even while a drag, a menu or a modal dialog has a loop of its own running, and it may look at
// any object between two steps without a lock.

#include <chrono>
#include <functional>
#include <gtest/gtest.h>

/// Lets the application run until it has handled its input, painted and been idle.
void Settle();

/// Lets the application run until `condition` holds. Use it for whatever a timer or another thread brings about:
///     ASSERT_TRUE(WaitUntil([&] { return tip.IsWindowVisible(); }));
[[nodiscard]] testing::AssertionResult WaitUntil(const std::function<bool()>& condition,
                                                 std::chrono::milliseconds limit = std::chrono::seconds(15));

/// Has the message loop call `action`, and settles. The way to start something modal: the test goes on while it runs.
///     Start([&] { nResult = dialog.DoModal(); });
void Start(std::function<void()> action);

/// Whether a loop other than the application's own is running: a drag, a menu, a modal dialog.
bool IsInModalLoop();

/// Whether a WM_QUIT has reached the application's own loop since this was last asked.
bool TakeQuit();
