#pragma once

#include <tvkfwk/application/WinThread.h>

#include <functional>

/// The loop of `CWinThread::Run` and of modal windows: pumps while `keepGoing`, and calls `idle` with a rising count
/// while the queue is empty and it asks for more. False when it took `WM_QUIT`.
bool RunMessageLoop(CWinThread& thread, const std::function<bool()>& keepGoing, const std::function<bool(LONG)>& idle);

/// Makes `pThread` what `AfxGetThread` answers in the calling thread.
void SetCurrentThreadObject(CWinThread* pThread);
