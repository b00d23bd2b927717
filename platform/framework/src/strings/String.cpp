/*
 * Implements the part of CString that works on plain bytes, over a std::string held in the ANSI
 * code page. Positions and lengths count bytes, not characters. Out-of-range positions and
 * negative counts are clamped instead of being reported.
 */
#include <tvkfwk/strings/String.h>

#include <tvkfwk/module/Resources.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace
{
std::string Narrow(std::wstring_view wide)
{
    const int nWide = static_cast<int>(wide.size());
    // The first call measures and the second fills. The length is passed explicitly, so no
    // terminator is counted, and empty input gives an empty string.
    std::string text(::WideCharToMultiByte(CP_ACP, 0, wide.data(), nWide, nullptr, 0, nullptr, nullptr), '\0');
    ::WideCharToMultiByte(CP_ACP, 0, wide.data(), nWide, text.data(), static_cast<int>(text.size()), nullptr, nullptr);
    return text;
}

const char* OrEmpty(const char* lpsz)
{
    return lpsz ? lpsz : "";
}
} // namespace

CString::CString(const char* pch, int nLength) : m_text(OrEmpty(pch), pch ? std::max(nLength, 0) : 0) {}

CString::CString(const wchar_t* lpsz) : m_text(Narrow(lpsz ? lpsz : L"")) {}

CString::CString(char ch, int nRepeat) : m_text(std::max(nRepeat, 0), ch) {}

CString& CString::operator+=(const CString& text)
{
    m_text += text.m_text;
    return *this;
}

CString& CString::operator+=(const char* lpsz)
{
    m_text += OrEmpty(lpsz);
    return *this;
}

CString& CString::operator+=(char ch)
{
    m_text += ch;
    return *this;
}

int CString::Compare(const char* lpsz) const
{
    return m_text.compare(OrEmpty(lpsz));
}

int CString::CompareNoCase(const char* lpsz) const
{
    // Both sides are lowered as copies, so this string stays unchanged.
    return CString(*this).MakeLower().Compare(CString(lpsz).MakeLower());
}

CString CString::Left(int nCount) const
{
    return Mid(0, nCount);
}

CString CString::Right(int nCount) const
{
    // With length 5, a count of 2 starts at 3, and a count of 9 is clamped to 5 and starts at 0.
    return Mid(GetLength() - std::clamp(nCount, 0, GetLength()));
}

CString CString::Mid(int nFirst) const
{
    return Mid(nFirst, GetLength());
}

CString CString::Mid(int nFirst, int nCount) const
{
    // The position is clamped because substr throws beyond the end; a count that is too large
    // simply stops there. A negative position moves to 0 without shortening the count: Mid(-2, 3)
    // takes the first three bytes.
    return m_text.substr(std::clamp(nFirst, 0, GetLength()), std::max(nCount, 0));
}

CString& CString::MakeLower()
{
    ::CharLowerBuff(m_text.data(), GetLength());
    return *this;
}

int CString::Insert(int nIndex, char ch)
{
    m_text.insert(std::clamp(nIndex, 0, GetLength()), 1, ch);
    return GetLength();
}

int CString::Insert(int nIndex, const char* lpsz)
{
    m_text.insert(std::clamp(nIndex, 0, GetLength()), OrEmpty(lpsz));
    return GetLength();
}

int CString::Delete(int nIndex, int nCount)
{
    m_text.erase(std::clamp(nIndex, 0, GetLength()), std::max(nCount, 0));
    return GetLength();
}

BOOL CString::LoadString(UINT nID)
{
    *this = FromResource(nID);
    // The old text is replaced in either case, and an empty resource text also gives FALSE.
    return !IsEmpty();
}

CString CString::FromResource(UINT nID)
{
    return Narrow(FindResourceString(nID));
}

void CString::FormatV(const char* lpszFormat, va_list args)
{
    va_list measuring;
    // Measuring uses up an argument list, so it works on a copy and leaves args for the second
    // pass.
    va_copy(measuring, args);
    const int nLength = std::vsnprintf(nullptr, 0, OrEmpty(lpszFormat), measuring);
    va_end(measuring);

    // Built apart, because the format or an argument may be this string.
    std::string text(std::max(nLength, 0), '\0');
    // The extra byte is the terminator, which falls on the string's own closing null. A format
    // error in the first pass gives a negative length and so an empty string.
    std::vsnprintf(text.data(), text.size() + 1, OrEmpty(lpszFormat), args);
    m_text = std::move(text);
}

void CString::FormatValues(const char* lpszFormat, ...)
{
    va_list args;
    va_start(args, lpszFormat);
    FormatV(lpszFormat, args);
    va_end(args);
}
