#pragma once

// A case measures the library and a yardstick in one process, in alternating rounds, and compares their medians:
//
//     BENCHMARK(toolbar, Repaint)
//     {
//         ...
//         report.Compare("repaint a bar", 0.2, Repeated(50, paintOurs), Repeated(50, paintTheirs));
//     }

#include <functional>
#include <string_view>

/// Runs one round and answers the milliseconds that the work took. What it does around the work does not count.
using Round = std::function<double()>;

/// The milliseconds that `work` takes, its drawing included.
double Time(const std::function<void()>& work);

/// A round that does short work many times, and answers the time of one.
Round Repeated(int nTimes, std::function<void()> work);

/// Handles the messages that are waiting.
void PumpMessages();

/// The bytes of the C runtime's heap that are in use: what `new` and `malloc` have handed out and not taken back.
double HeapBytesInUse();

class Report
{
public:
    /// Prints a row. The case fails when the library takes more than `dLimit` times the yardstick's time.
    void Compare(std::string_view name, double dLimit, const Round& library, const Round& yardstick);

    /// Prints a row of a figure that has a limit of its own, such as a number of bytes. The case fails when it is
    /// over the limit.
    void Figure(std::string_view name, double dLimit, double dValue);

    /// What must hold for a case to count. Prints a row only when it does not.
    void Require(bool bHolds, std::string_view condition);

    bool Passed() const { return m_bPassed; }

private:
    bool m_bPassed = true;
};

struct Benchmark
{
    Benchmark(std::string_view area, void (*pfnRun)(Report&));

    std::string_view area;
    void (*pfnRun)(Report&);
};

#define BENCHMARK(area, name)                                                                                          \
    static void Measure##name(Report& report);                                                                         \
    static const Benchmark benchmark##name(#area, &Measure##name);                                                     \
    static void Measure##name(Report& report)
