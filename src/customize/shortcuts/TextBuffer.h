#pragma once

#include <windows.h>

#include <span>
#include <string>

/// A text that is composed piece by piece, with its room growing in steps.
class WTextBuffer
{
public:
    explicit WTextBuffer(int nCapacity = DefaultStep, int nStep = DefaultStep);

    /// A null string is an empty one.
    WTextBuffer& operator=(const char* lpszText);
    WTextBuffer& operator+=(const char* lpszText);
    WTextBuffer& operator+=(char ch);

    /// 0 outside the text.
    char GetAt(int nIndex) const;
    int GetLength() const { return static_cast<int>(m_text.size()); }
    std::span<const BYTE> GetBytes() const { return {reinterpret_cast<const BYTE*>(m_text.data()), m_text.size()}; }

    /// Raises the capacity by whole steps until it holds `nNeeded` bytes. FALSE when there is no memory for that.
    BOOL Grow(int nNeeded);

private:
    static constexpr int DefaultStep = 64;

    std::string m_text;
    int m_nCapacity;
    int m_nStep;
};
