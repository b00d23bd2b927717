#pragma once

#include <tvkfwk/Export.h>

#include <windows.h>

#include <compare>
#include <cstdarg>
#include <iosfwd>
#include <string>
#include <string_view>
#include <type_traits>

/// Text in the system's multibyte code page. Lengths and positions count bytes; searching, trimming and changing
/// case go by whole characters, so a trail byte is never taken for a backslash or a letter. Positions and counts
/// outside the string are brought inside it, and a null pointer is the empty text.
class TVKFWK_API CString
{
public:
    CString() = default;
    CString(const char* lpsz) : m_text(lpsz ? lpsz : "") {}
    CString(const char* pch, int nLength);
    CString(std::string text) : m_text(std::move(text)) {}
    explicit CString(std::string_view text) : m_text(text) {}
    explicit CString(const wchar_t* lpsz);
    explicit CString(char ch, int nRepeat = 1);

    int GetLength() const { return static_cast<int>(m_text.size()); }
    bool IsEmpty() const { return m_text.empty(); }
    void Empty() { m_text.clear(); }

    /// The byte at `nIndex`; the terminator at the length.
    char GetAt(int nIndex) const { return m_text[nIndex]; }
    char operator[](int nIndex) const { return m_text[nIndex]; }
    void SetAt(int nIndex, char ch) { m_text[nIndex] = ch; }

    const char* GetString() const { return m_text.c_str(); }
    operator const char*() const { return m_text.c_str(); }
    std::string_view View() const { return m_text; }

    CString& operator+=(const CString& text);
    CString& operator+=(const char* lpsz);
    CString& operator+=(char ch);
    friend CString operator+(CString left, const CString& right) { return std::move(left += right); }
    friend CString operator+(CString left, const char* right) { return std::move(left += right); }
    friend CString operator+(CString left, char right) { return std::move(left += right); }
    friend CString operator+(const char* left, const CString& right) { return CString(left) + right; }
    friend CString operator+(char left, const CString& right) { return CString(left) + right; }

    /// Negative, zero or positive: by bytes, by bytes without case, and in the user's sorting order.
    int Compare(const char* lpsz) const;
    int CompareNoCase(const char* lpsz) const;
    bool operator==(const CString& other) const { return m_text == other.m_text; }
    bool operator==(const char* lpsz) const { return m_text == (lpsz ? lpsz : ""); }
    std::strong_ordering operator<=>(const CString& other) const { return m_text <=> other.m_text; }
    std::strong_ordering operator<=>(const char* lpsz) const { return Compare(lpsz) <=> 0; }

    CString Left(int nCount) const;
    CString Right(int nCount) const;
    CString Mid(int nFirst) const;
    CString Mid(int nFirst, int nCount) const;

    /// The leading characters that are not in `lpszCharSet`.
    CString SpanExcluding(const char* lpszCharSet) const;

    /// The position of a match, or -1.
    int Find(char ch, int nStart = 0) const;
    int Find(const char* lpszSub, int nStart = 0) const;
    int FindOneOf(const char* lpszCharSet) const;
    int ReverseFind(char ch) const;

    CString& MakeLower();
    CString& TrimLeft(const char* lpszTargets = whiteSpace);
    CString& TrimRight(const char* lpszTargets = whiteSpace);
    CString& Trim(const char* lpszTargets = whiteSpace);

    /// These return the number of matches.
    int Replace(char chOld, char chNew);
    int Replace(const char* lpszOld, const char* lpszNew);
    int Remove(char ch);

    /// These return the new length.
    int Insert(int nIndex, char ch);
    int Insert(int nIndex, const char* lpsz);
    int Delete(int nIndex, int nCount = 1);

    /// Loads a string resource through the resource chain. FALSE, and an empty string, when there is none.
    BOOL LoadString(UINT nID);

    /// The string resource `nID`; empty when there is none.
    static CString FromResource(UINT nID);

    /// Formats as `printf` does. A `CString` may be given for "%s", this one included.
    template <class... Args>
    void Format(const char* lpszFormat, const Args&... args)
    {
        FormatValues(lpszFormat, FormatValue(args)...);
    }

    /// Formats with the string resource `nFormatID`.
    template <class... Args>
    void Format(UINT nFormatID, const Args&... args)
    {
        Format(FromResource(nFormatID).GetString(), args...);
    }

    /// What Format makes of the arguments, as a value.
    template <class FormatOrID, class... Args>
    static CString Formatted(const FormatOrID& format, const Args&... args)
    {
        CString text;
        text.Format(format, args...);
        return text;
    }

    void FormatV(const char* lpszFormat, va_list args);

    template <class Traits>
    friend std::basic_ostream<char, Traits>& operator<<(std::basic_ostream<char, Traits>& out, const CString& text)
    {
        return out << text.m_text;
    }

private:
    static constexpr const char* whiteSpace = " \t\r\n\v\f";

    template <class T>
    static auto FormatValue(const T& value)
    {
        if constexpr (std::is_class_v<T>)
            return static_cast<const CString&>(value).GetString();
        else
            return value;
    }
    static const char* FormatValue(const std::string& value) { return value.c_str(); }

    void FormatValues(const char* lpszFormat, ...);

    std::string m_text;
};

template <>
struct std::hash<CString>
{
    size_t operator()(const CString& text) const noexcept { return std::hash<std::string_view>()(text.View()); }
};

/// Gives field `iSubString`, counted from 0, of a text whose fields are parted by `chSep`. FALSE, and an empty
/// `rString`, when the text has fewer fields.
TVKFWK_API BOOL AfxExtractSubString(CString& rString, const char* lpszFullString, int iSubString, char chSep = '\n');
