#include "customize/shortcuts/TextBuffer.h"

#include <algorithm>
#include <new>
#include <string_view>

WTextBuffer::WTextBuffer(int nCapacity, int nStep) : m_nCapacity(std::max(nCapacity, 1)), m_nStep(std::max(nStep, 1))
{
    m_text.reserve(m_nCapacity);
}

WTextBuffer& WTextBuffer::operator=(const char* lpszText)
{
    m_text.clear();
    return *this += lpszText;
}

WTextBuffer& WTextBuffer::operator+=(const char* lpszText)
{
    for (const char ch : std::string_view(lpszText ? lpszText : ""))
        *this += ch;
    return *this;
}

WTextBuffer& WTextBuffer::operator+=(char ch)
{
    const int nWithTerminator = GetLength() + 2;
    if (!Grow(nWithTerminator))
        throw std::bad_alloc();
    m_text += ch;
    return *this;
}

char WTextBuffer::GetAt(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetLength() ? m_text[nIndex] : '\0';
}

BOOL WTextBuffer::Grow(int nNeeded)
{
    if (nNeeded <= m_nCapacity)
        return TRUE;

    const int nCapacity = m_nCapacity + (nNeeded - m_nCapacity + m_nStep - 1) / m_nStep * m_nStep;
    try
    {
        m_text.reserve(nCapacity);
    }
    catch (const std::bad_alloc&)
    {
        return FALSE;
    }
    m_nCapacity = nCapacity;
    return TRUE;
}
