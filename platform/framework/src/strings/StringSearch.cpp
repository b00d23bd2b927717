// The operations of CString that go by whole characters.

#include <tvkfwk/strings/String.h>

#include <mbctype.h>

namespace
{
constexpr int notFound = -1;

/// The one or two bytes of the character that starts at `nPos`.
std::string_view CharacterAt(std::string_view text, size_t nPos)
{
    // substr stops at the end of the text, so a lead byte in last place counts as a character of
    // one byte.
    return text.substr(nPos, _ismbblead(static_cast<unsigned char>(text[nPos])) ? 2 : 1);
}

/// The first character, at `nStart` or later, for which `matches(position, character)` holds.
template <class Predicate>
int FindFirst(std::string_view text, int nStart, Predicate matches)
{
    // The walk begins at 0 even for a later start, because a trail byte can be told from a lead
    // byte only by going through the characters in order. If a two-byte character begins at 4, an
    // nStart of 5 first tests position 6.
    for (size_t nPos = 0; nPos < text.size();)
    {
        const std::string_view character = CharacterAt(text, nPos);
        if (static_cast<int>(nPos) >= nStart && matches(nPos, character))
            return static_cast<int>(nPos);
        nPos += character.size();
    }
    return notFound;
}

template <class Predicate>
int FindLast(std::string_view text, Predicate matches)
{
    int nLast = notFound;
    // Character bounds cannot be found reliably from the back, so this goes through the whole text
    // and remembers the latest match.
    for (size_t nPos = 0; nPos < text.size(); nPos += CharacterAt(text, nPos).size())
    {
        if (matches(CharacterAt(text, nPos)))
            nLast = static_cast<int>(nPos);
    }
    return nLast;
}

bool IsOneOf(std::string_view character, const char* lpszSet)
{
    // A null set contains nothing, so trimming with one removes nothing.
    return lpszSet && FindFirst(lpszSet, 0, [&](size_t, auto member) { return member == character; }) != notFound;
}

int ReplaceAll(std::string& text, std::string_view from, std::string_view to)
{
    // The result is built apart, so inserted text is not searched again: replacing "a" by "aa" in
    // "aab" gives "aaaab" and returns 2.
    std::string result;
    int nCount = 0;
    for (std::string_view rest = text; !rest.empty();)
    {
        const bool bMatches = !from.empty() && rest.starts_with(from);
        // Without a match a whole character is copied, so no match can begin at a trail byte. An
        // empty `from` matches nowhere and leaves the text as it was.
        const std::string_view taken = bMatches ? from : CharacterAt(rest, 0);
        result += bMatches ? to : taken;
        nCount += bMatches;
        rest.remove_prefix(taken.size());
    }
    text = std::move(result);
    return nCount;
}
} // namespace

int CString::Find(char ch, int nStart) const
{
    // The byte is compared with whole characters, so a trail byte of the same value does not
    // match.
    return FindFirst(m_text, nStart, [&](size_t, auto character) { return character == std::string_view(&ch, 1); });
}

int CString::Find(const char* lpszSub, int nStart) const
{
    const std::string_view sub = lpszSub ? lpszSub : "";
    // An empty `sub` matches at the first character from nStart on, but gives notFound when no
    // character is left there.
    return FindFirst(m_text, nStart, [&](size_t nPos, auto) { return View().substr(nPos).starts_with(sub); });
}

int CString::FindOneOf(const char* lpszCharSet) const
{
    return FindFirst(m_text, 0, [&](size_t, auto character) { return IsOneOf(character, lpszCharSet); });
}

int CString::ReverseFind(char ch) const
{
    return FindLast(m_text, [&](auto character) { return character == std::string_view(&ch, 1); });
}

CString CString::SpanExcluding(const char* lpszCharSet) const
{
    const int nEnd = FindOneOf(lpszCharSet);
    return nEnd == notFound ? *this : Left(nEnd);
}

CString& CString::TrimLeft(const char* lpszTargets)
{
    const int nFirst = FindFirst(m_text, 0, [&](size_t, auto character) { return !IsOneOf(character, lpszTargets); });
    // If every character is a target, nothing is found and the whole text goes.
    m_text.erase(0, nFirst == notFound ? m_text.size() : nFirst);
    return *this;
}

CString& CString::TrimRight(const char* lpszTargets)
{
    const int nLast = FindLast(m_text, [&](auto character) { return !IsOneOf(character, lpszTargets); });
    // nLast is where the last kept character starts, so its size is added to keep its trail byte
    // too.
    m_text.resize(nLast == notFound ? 0 : nLast + CharacterAt(m_text, nLast).size());
    return *this;
}

CString& CString::Trim(const char* lpszTargets)
{
    return TrimRight(lpszTargets).TrimLeft(lpszTargets);
}

int CString::Replace(char chOld, char chNew)
{
    return ReplaceAll(m_text, {&chOld, 1}, {&chNew, 1});
}

int CString::Replace(const char* lpszOld, const char* lpszNew)
{
    // The temporaries live until ReplaceAll returns, which keeps both views valid.
    return ReplaceAll(m_text, CString(lpszOld).View(), CString(lpszNew).View());
}

int CString::Remove(char ch)
{
    return ReplaceAll(m_text, {&ch, 1}, "");
}

BOOL AfxExtractSubString(CString& rString, const char* lpszFullString, int iSubString, char chSep)
{
    // Copied before rString is emptied, since lpszFullString may point into it.
    const CString full = lpszFullString;
    rString.Empty();
    if (!lpszFullString || iSubString < 0)
        return FALSE;

    int nStart = 0;
    // Each pass skips one field. For "a,b,c" and index 1, the separator at 1 sets nStart to 2, the
    // next one is at 3, and the result is "b".
    for (; iSubString > 0; --iSubString)
    {
        const int nSeparator = full.Find(chSep, nStart);
        // There are too few fields; rString stays empty.
        if (nSeparator == notFound)
            return FALSE;
        nStart = nSeparator + 1;
    }

    const int nEnd = full.Find(chSep, nStart);
    // An empty field still counts as found: index 1 of "a,,c" gives an empty string and TRUE.
    rString = nEnd == notFound ? full.Mid(nStart) : full.Mid(nStart, nEnd - nStart);
    return TRUE;
}
