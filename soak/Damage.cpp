/*
 * Damages a copy of a file's bytes by running one to three randomly picked functions over it. They
 * share one signature, so that Damage() can pick them from an array, and each works on what the
 * one before it left. The random engine is passed along by reference, so a given seed repeats the
 * same damage with the same standard library. A function that finds no suitable place leaves the
 * data alone and adds nothing to the report.
 */
#include "Damage.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

namespace
{
// Gives a number from 0 to nLimit - 1. The distribution includes both ends, and a limit of 0 gives
// 0 because 0 - 1 would wrap to the largest size_t.
size_t Below(Random& random, size_t nLimit)
{
    return nLimit ? std::uniform_int_distribution<size_t>(0, nLimit - 1)(random) : 0;
}

void CutShort(std::string& data, Random& random, std::string& what)
{
    data.resize(Below(random, data.size()));
    what += " cut to " + std::to_string(data.size());
}

void FlipBits(std::string& data, Random& random, std::string& what)
{
    // One factor is 0 or 1 and the other 0 to 7, so this gives 1 to 8 flips, and a single one more
    // than half the time.
    const size_t nFlips = 1 + Below(random, 2) * Below(random, 8);
    for (size_t i = 0; i < nFlips && !data.empty(); ++i)
    {
        const size_t nAt = Below(random, data.size());
        data[nAt] = static_cast<char>(data[nAt] ^ (1 << Below(random, 8)));
        what += " flip@" + std::to_string(nAt);
    }
}

// Counts and lengths are 8, 16 or 32 bits wide in these files; the values are those that overflow a sum, a sign or
// an allocation.
void PlantHugeCount(std::string& data, Random& random, std::string& what)
{
    static constexpr std::array<std::uint32_t, 7> kValues{0xFFFFFFFF, 0x7FFFFFFF, 0x80000000, 0x0FFFFFFF,
                                                          0x00010000, 0x0000FFFF, 0x000000FF};
    if (data.empty())
        return;
    const std::uint32_t nValue = kValues[Below(random, kValues.size())];
    // 1, 2 or 4 bytes.
    const size_t nWidth = size_t{1} << Below(random, 3);
    const size_t nAt = Below(random, data.size());
    // Writes the low byte first and stops at the end of the data, so the size does not change.
    // With a width of 2, 0x7FFFFFFF writes FF FF.
    for (size_t i = 0; i < nWidth && nAt + i < data.size(); ++i)
        data[nAt + i] = static_cast<char>(nValue >> (8 * i));
    what += " count" + std::to_string(8 * nWidth) + "@" + std::to_string(nAt);
}

/// Where a string's one-byte length seems to stand: printable characters, as many as the byte says, follow it.
std::vector<size_t> StringLengths(const std::string& data)
{
    std::vector<size_t> places;
    for (size_t i = 0; i < data.size(); ++i)
    {
        const auto nLength = static_cast<unsigned char>(data[i]);
        // The last character would be at i + nLength, which must lie inside the data. 0xFF is left
        // out because it is the escape for a longer length.
        if (nLength == 0 || nLength == 0xFF || i + nLength >= data.size())
            continue;
        const auto first = data.begin() + static_cast<std::ptrdiff_t>(i) + 1;
        if (std::all_of(first, first + nLength, [](char c) { return c >= 0x20 && c < 0x7F; }))
            places.push_back(i);
    }
    return places;
}

/// Where a 32-bit count seems to stand: a small value.
std::vector<size_t> SmallWords(const std::string& data)
{
    std::vector<size_t> places;
    // Looks at unaligned offsets too, so places may overlap: the bytes 00 01 00 00 read as 256 and
    // count.
    for (size_t i = 0; i + 4 <= data.size(); ++i)
    {
        std::uint32_t nValue = 0;
        std::memcpy(&nValue, data.data() + i, sizeof nValue);
        if (nValue > 0 && nValue < 1000)
            places.push_back(i);
    }
    return places;
}

// A string's length made long through the escapes, 0xFF then 0xFFFF, to 32 bits.
void PlantHugeLength(std::string& data, Random& random, std::string& what)
{
    const std::vector<size_t> places = StringLengths(data);
    if (places.empty())
        return;
    const size_t nAt = places[Below(random, places.size())];
    const std::uint32_t nLength = Below(random, 2) ? 0x7FFFFFFF : 0x40000000 + static_cast<std::uint32_t>(random());
    char escaped[7] = {'\xFF', '\xFF', '\xFF'};
    std::memcpy(escaped + 3, &nLength, sizeof nLength);
    // Seven bytes take the place of one, so the data grows by 6 and what follows moves back.
    data.replace(nAt, 1, escaped, sizeof escaped);
    what += " length@" + std::to_string(nAt);
}

void RaiseSmallCount(std::string& data, Random& random, std::string& what)
{
    static constexpr std::array<std::uint32_t, 4> kValues{0xFFFFFFFF, 0x7FFFFFFF, 0x10000000, 0x00100000};
    const std::vector<size_t> places = SmallWords(data);
    if (places.empty())
        return;
    const size_t nAt = places[Below(random, places.size())];
    std::memcpy(data.data() + nAt, &kValues[Below(random, kValues.size())], sizeof(std::uint32_t));
    what += " raised@" + std::to_string(nAt);
}

void RepeatPart(std::string& data, Random& random, std::string& what)
{
    const size_t nAt = Below(random, data.size());
    const size_t nLength = Below(random, data.size() - nAt + 1);
    // The copy goes in before the original: "abcd" with nAt 1 and nLength 2 becomes "abcbcd".
    // Empty data stays empty, as both numbers are then 0.
    data.insert(nAt, data.substr(nAt, nLength));
    what += " repeat@" + std::to_string(nAt) + "+" + std::to_string(nLength);
}
} // namespace

Bytes Damage(const Bytes& file, Random& random, std::string& what)
{
    using Way = void (*)(std::string&, Random&, std::string&);
    static constexpr std::array<Way, 6> kWays{CutShort,        FlipBits,        PlantHugeCount,
                                              PlantHugeLength, RaiseSmallCount, RepeatPart};

    // The caller's bytes stay sound, so they can be damaged afresh in the next trial.
    Bytes damaged = file;
    // Mostly one fault, which a reader is likelier to take past its header checks.
    const size_t nSteps = Below(random, 4) ? 1 : 2 + Below(random, 2);
    for (size_t i = 0; i < nSteps; ++i)
        kWays[Below(random, kWays.size())](damaged.data, random, what);
    return damaged;
}
