/*
 * Collects the cases, runs them and turns their results into the exit code. Static Benchmark
 * objects register themselves before main starts; main then runs those of the areas named on the
 * command line, or all of them without arguments. The cases share one Report, in which a single
 * missed limit or unmet condition fails the whole run.
 */
#include "Harness.h"

#include <tvkfwk/application/WinApp.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <malloc.h>
#include <set>
#include <string>
#include <vector>

namespace
{
constexpr int ROUNDS = 11;

// The list is made on first use, because the Benchmark objects of other source files may be
// constructed before the globals of this one.
std::vector<Benchmark>& Benchmarks()
{
    static std::vector<Benchmark> all;
    return all;
}

double Median(std::vector<double> times)
{
    std::ranges::sort(times);
    // ROUNDS is odd, so index 11 / 2 = 5 is the true middle, with five times on either side.
    return times[times.size() / 2];
}
} // namespace

Benchmark::Benchmark(std::string_view areaName, void (*pfnCase)(Report&)) : area(areaName), pfnRun(pfnCase)
{
    Benchmarks().push_back(*this);
}

double Time(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    // GDI may hold drawing calls back in a batch, so the flush that follows belongs inside the
    // measured time.
    work();
    ::GdiFlush();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

Round Repeated(int nTimes, std::function<void()> work)
{
    return [nTimes, work = std::move(work)] {
        // One clock reading spans all the calls, as a single one may be too short to measure: 200
        // calls in 3 ms give 0.015 ms each.
        const double dAll = Time([&] {
            for (int i = 0; i < nTimes; ++i)
                work();
        });
        return dAll / nTimes;
    };
}

double HeapBytesInUse()
{
    double dBytes = 0;
    // A zeroed entry starts the walk at the first block. The loop stops at the end of the heap, or
    // at any other status than _HEAPOK.
    for (_HEAPINFO entry{}; _heapwalk(&entry) == _HEAPOK;)
    {
        if (entry._useflag == _USEDENTRY)
            dBytes += static_cast<double>(entry._size);
    }
    return dBytes;
}

void PumpMessages()
{
    for (MSG msg; ::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE);)
        ::DispatchMessage(&msg);
}

void Report::Compare(std::string_view name, double dLimit, const Round& library, const Round& yardstick)
{
    // The first round fills the caches of both.
    library();
    yardstick();
    std::vector<double> ours, theirs;
    for (int i = 0; i < ROUNDS; ++i)
    {
        // Taking turns spreads a slow spell of the machine over both sides.
        ours.push_back(library());
        theirs.push_back(yardstick());
    }

    const double dRatio = Median(ours) / Median(theirs);
    const bool bWithin = dRatio <= dLimit;
    m_bPassed &= bWithin;
    std::printf("%-64s %10.4f %10.4f %7.2f %6.1f  %s\n", std::string(name).c_str(), Median(ours), Median(theirs),
                dRatio, dLimit, bWithin ? "ok" : "OVER");
    std::fflush(stdout);
}

void Report::Figure(std::string_view name, double dLimit, double dValue)
{
    const bool bWithin = dValue <= dLimit;
    m_bPassed &= bWithin;
    std::printf("%-64s %10.1f %10s %7s %6.0f  %s\n", std::string(name).c_str(), dValue, "-", "-", dLimit,
                bWithin ? "ok" : "OVER");
    std::fflush(stdout);
}

void Report::Require(bool bHolds, std::string_view condition)
{
    m_bPassed &= bHolds;
    if (!bHolds)
        std::printf("NOT MET: %s\n", std::string(condition).c_str());
}

int main(int argc, char** argv)
{
    const std::set<std::string_view> areas(argv + 1, argv + argc);
    for (const std::string_view area : areas)
    {
        if (std::ranges::count(Benchmarks(), area, &Benchmark::area) == 0)
        {
            // Printing data() works because each name is a whole argument, which ends in a null
            // character.
            std::printf("There is no area '%s'.\n", area.data());
            return 2;
        }
    }

    ::OleInitialize(nullptr);
    // BenchHost reaches this object through AfxGetApp, so it must exist before a case runs.
    CWinApp app("Bench");
    Report report;
    std::printf("%-64s %10s %10s %7s %6s\n", "case (medians, in ms)", "library", "yardstick", "ratio", "limit");
    for (const Benchmark& benchmark : Benchmarks())
    {
        if (areas.empty() || areas.contains(benchmark.area))
            benchmark.pfnRun(report);
    }
    return report.Passed() ? 0 : 1;
}
