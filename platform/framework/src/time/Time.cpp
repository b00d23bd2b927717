/*
 * Converts calendar fields in local time and FILETIME values to the seconds since 1970 that CTime
 * holds, and formats them as local time.
 */
#include <tvkfwk/time/Time.h>

namespace
{
constexpr int firstCalendarYear = 1900;
constexpr long long fileTicksPerSecond = 10'000'000;
constexpr long long secondsFrom1601To1970 = 11'644'473'600;
constexpr int longestFormattedTime = 256;
} // namespace

CTime::CTime(int nYear, int nMonth, int nDay, int nHour, int nMinute, int nSecond)
{
    // mktime counts months from 0 and years from 1900, so March 2024 goes in as 2 and 124. The -1
    // lets it determine daylight saving itself.
    std::tm local{.tm_sec = nSecond,
                  .tm_min = nMinute,
                  .tm_hour = nHour,
                  .tm_mday = nDay,
                  .tm_mon = nMonth - 1,
                  .tm_year = nYear - firstCalendarYear,
                  .tm_isdst = -1};
    m_time = std::mktime(&local);
}

CTime::CTime(const FILETIME& fileTime)
{
    const ULARGE_INTEGER ticks{{fileTime.dwLowDateTime, fileTime.dwHighDateTime}};
    // The division drops fractions of a second; 116,444,736,000,000,000 ticks give 0.
    m_time = static_cast<long long>(ticks.QuadPart / fileTicksPerSecond) - secondsFrom1601To1970;
}

CTime CTime::GetCurrentTime()
{
    return std::time(nullptr);
}

CString CTime::Format(const char* lpszFormat) const
{
    std::tm local{};
    if (::localtime_s(&local, &m_time) != 0)
        return {};

    char text[longestFormattedTime];
    // strftime returns 0 if the text does not fit, which gives an empty string.
    return {text, static_cast<int>(std::strftime(text, sizeof text, lpszFormat, &local))};
}
