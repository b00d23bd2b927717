#pragma once

#include <cstdint>

/// Which trials this run makes. Trial `n` of a seed is the same whatever run makes it, so one can be made alone again.
struct SoakRun
{
    std::uint64_t nSeed = 1;
    std::uint64_t nFirst = 0;
    std::uint64_t nCount = 20;
};

extern SoakRun g_run;
