#pragma once

#include <chrono>

/// From now on a crash, an abort, or the calling thread's still running after `limit`, prints the stack and ends the
/// program. scripts/symbolize turns the addresses into names and lines.
void ReportCrashesAndHangs(std::chrono::seconds limit);
