#pragma once

#include <tvkfwk/strings/String.h>

#include <ctime>

// The system headers make this name a macro for the tick count.
#undef GetCurrentTime

/// A moment, in whole seconds since the start of 1970. Its calendar fields are in local time.
class TVKFWK_API CTime
{
public:
    CTime() = default;
    CTime(std::time_t time) : m_time(time) {}
    CTime(int nYear, int nMonth, int nDay, int nHour, int nMinute, int nSecond);
    explicit CTime(const FILETIME& fileTime);

    static CTime GetCurrentTime();

    /// Formats as `strftime` does.
    CString Format(const char* lpszFormat) const;

    auto operator<=>(const CTime&) const = default;

private:
    std::time_t m_time = 0;
};
