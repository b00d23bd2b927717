/*
 * Collects key strokes into a sequence from two sources, live key messages and the words of a
 * key-table resource, and hands them out as text or one at a time. Both sources end in
 * AppendStroke, which joins a key with the current modifiers. Resource words run one step behind:
 * a key word is held as pending so that the markers after it can add modifiers, and the next key
 * word or a final 0 appends it.
 */
#include <tvkui/shortcuts/KeySequence.h>

#include <tvkui/shortcuts/KeyTableResource.h>

#include <utility>

namespace
{

constexpr UINT SimpleBeep = 0xFFFFFFFF;
constexpr SHORT ScanNeedsShift = 0x100;
constexpr SHORT NoKeyTypesIt = -1;

/// Markers are stored with this byte first, so it is the high byte of a word read at a one-byte character.
constexpr BYTE MarkerLeadByte = LOBYTE(SCK_END);

bool IsModifierKey(UINT vk)
{
    return vk == VK_SHIFT || vk == VK_CONTROL || vk == VK_MENU;
}

UINT IfPressed(int vk, UINT nModifier)
{
    return ::GetKeyState(vk) < 0 ? nModifier : 0;
}

} // namespace

void WKeySequence::Reset()
{
    m_strokes.clear();
    m_nModifiers = 0;
    m_nPendingKey = 0;
    m_bUntypeable = false;
}

BOOL WKeySequence::OnKeyDown(UINT vk)
{
    // On an empty sequence Backspace falls through and is treated like other keys.
    if (m_bEdit && vk == VK_BACK && !IsEmpty())
    {
        m_strokes.pop_back();
        return TRUE;
    }

    const bool bModifiersChanged = ReadModifiers();
    if (!IsModifierKey(vk))
    {
        if (AppendStroke(vk, FALSE))
            return TRUE;
        if (m_bEdit)
            ::MessageBeep(SimpleBeep);
    }
    return m_bEdit && bModifiersChanged;
}

BOOL WKeySequence::OnKeyUp(UINT /*vk*/)
{
    return ReadModifiers() && m_bEdit;
}

BOOL WKeySequence::AddResourceWord(UINT nWord, BOOL* pIsByte)
{
    *pIsByte = HIBYTE(nWord) == MarkerLeadByte;
    // The low byte comes first in the data: a character byte 0x41 with a marker behind it reads as
    // a word whose low byte is 0x41 and whose high byte belongs to the marker. The caller must
    // then step back one byte.
    if (*pIsByte)
        nWord = LOBYTE(nWord);

    if (nWord > MAXBYTE)
        return ApplyMarker(nWord);
    if (m_nPendingKey != 0 && !AppendPendingKey())
        return FALSE;

    m_nPendingKey = nWord;
    // Each new key starts without modifiers, so a marker has to follow the key it applies to.
    m_nModifiers = *pIsByte ? WKeyStroke::CharFlag : 0;
    return TRUE;
}

void WKeySequence::InsertFirst(const WKeyStroke& stroke)
{
    m_strokes.insert(m_strokes.begin(), stroke);
}

void WKeySequence::GetText(CString& strText) const
{
    strText.Empty();
    const char* separator = "";
    for (const WKeyStroke& stroke : m_strokes)
    {
        CString strName;
        stroke.GetKeyName(strName);
        strText += std::exchange(separator, ",") + strName;
    }
}

void WKeySequence::GetNextStroke(int& nPosition, WKeyStroke& stroke) const
{
    stroke = m_strokes.at(nPosition - 1);
    // Positions count from 1, and 0 means that no stroke is left: with two strokes, 1 moves on to
    // 2 and 2 to 0. A position outside the sequence makes at() throw.
    nPosition = nPosition < std::ssize(m_strokes) ? nPosition + 1 : 0;
}

/// Returns whether they changed.
bool WKeySequence::ReadModifiers()
{
    const UINT nNow = IfPressed(VK_SHIFT, WKeyStroke::Shift) | IfPressed(VK_MENU, WKeyStroke::Alt) |
                      IfPressed(VK_CONTROL, WKeyStroke::Ctrl);
    return std::exchange(m_nModifiers, nNow) != nNow;
}

bool WKeySequence::AppendStroke(UINT vk, BOOL bFromResource)
{
    // A stroke after one that the layout cannot type is still a later stroke of its entry.
    WKeyStroke stroke;
    stroke.SetContinuation(IsStarted() || m_bUntypeable);
    if (!stroke.Set(vk, m_nModifiers, bFromResource))
        return false;
    m_strokes.push_back(stroke);
    return true;
}

bool WKeySequence::AppendPendingKey()
{
    // A character goes by way of the key that types it, so that it ends up as the same stroke as when it is typed.
    if (m_nModifiers & WKeyStroke::CharFlag)
    {
        // The result has the key in its low byte and the shift state above it. On a US layout '%'
        // gives the key '5' with ScanNeedsShift set, so the stroke is built from 5 and Shift, and
        // MakeKey turns that back into '%'.
        const SHORT scan = ::VkKeyScanA(static_cast<char>(m_nPendingKey));
        if (scan == NoKeyTypesIt)
        {
            // Reported as success so that the rest of the entry is still read.
            m_bUntypeable = true;
            return true;
        }
        m_nPendingKey = LOBYTE(scan);
        m_nModifiers &= ~(WKeyStroke::CharFlag | WKeyStroke::Shift);
        if (scan & ScanNeedsShift)
            m_nModifiers |= WKeyStroke::Shift;
    }
    return AppendStroke(m_nPendingKey, TRUE);
}

bool WKeySequence::ApplyMarker(UINT nMarker)
{
    switch (nMarker)
    {
    case SCK_SHIFT:
        m_nModifiers |= WKeyStroke::Shift;
        return true;
    case SCK_ALT:
        m_nModifiers |= WKeyStroke::Alt;
        return true;
    case SCK_CTRL:
        m_nModifiers |= WKeyStroke::Ctrl;
        return true;
    case SCK_CHAR:
        // Changes nothing: the flag was set when the one-byte character was read, and behind a
        // two-byte key word the marker is refused.
        return (m_nModifiers & WKeyStroke::CharFlag) != 0;
    default:
        return false;
    }
}
