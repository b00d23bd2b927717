#pragma once

#include <tvkfwk/strings/String.h>

/// Gets a text from a control that cannot tell its length. `read(buffer, size)` returns where the text is, which need
/// not be the buffer.
template <class Read>
CString ReadItemText(Read read)
{
    constexpr int firstSize = 128;

    // A text that was cut may stop a byte short, before a character of two.
    constexpr int slack = 2;

    for (int nSize = firstSize;; nSize *= 2)
    {
        std::string buffer(nSize, '\0');
        CString text = read(buffer.data(), nSize);
        if (text.GetLength() < nSize - slack)
            return text;
    }
}
