// The host's key-table resources; KeyTableResource.h describes their form.

#include <tvkui/shortcuts/SCKManager.h>

#include <tvkfwk/module/Resources.h>
#include <tvkui/shortcuts/KeyTableResource.h>

#include <algorithm>

namespace
{

/// Reads the words of a key table as if an end word followed its last byte.
class KeyTableWords
{
public:
    explicit KeyTableWords(std::span<const BYTE> bytes) : m_bytes(bytes) {}

    // A position equal to the size is not yet the end, as the implied end word is still to be read
    // there. After 4 of 4 bytes Next gives SCK_END and moves to 6, which is past the end.
    bool AtEnd() const { return m_nPosition > m_bytes.size(); }
    void StepBack() { --m_nPosition; }

    WORD Next()
    {
        m_nPosition += sizeof(WORD);
        return MAKEWORD(ByteAt(m_nPosition - 2), ByteAt(m_nPosition - 1));
    }

private:
    BYTE ByteAt(size_t nIndex) const
    {
        if (nIndex < m_bytes.size())
            return m_bytes[nIndex];
        // With 5 bytes, the word at position 4 joins the last byte with the first byte of the end
        // word, so a final one-byte character is recognised like those before it.
        return nIndex == m_bytes.size() ? LOBYTE(SCK_END) : HIBYTE(SCK_END);
    }

    std::span<const BYTE> m_bytes;
    size_t m_nPosition = 0;
};

/// Reads an entry's strokes and its end word. False when the entry is bad.
bool ReadStrokes(KeyTableWords& words, WKeySequence& sequence)
{
    BOOL bIsByte = FALSE;
    while (!words.AtEnd())
    {
        const WORD word = words.Next();
        if (word == SCK_END)
            break;
        if (!sequence.AddResourceWord(word, &bIsByte))
            return false;
        // The word also took in the first byte of the marker behind the character; the next read
        // has to start at that byte.
        if (bIsByte)
            words.StepBack();
    }
    // The 0 is no key of its own: it makes AddResourceWord append the last pending key, which no
    // later word would do.
    return sequence.AddResourceWord(0, &bIsByte);
}

} // namespace

bool WSCKManager::LoadResourceTables()
{
    // Stops at the first table that fails, leaving those after it unread.
    return LoadResourceTable(m_nDefaultTableID) &&
           std::ranges::all_of(m_furtherTables,
                               [this](const TSCKTableData& table) { return LoadResourceTable(table.nTableID); });
}

BOOL WSCKManager::LoadResourceTable(UINT nTableID)
{
    if (nTableID == 0)
        return TRUE;
    const std::span<const BYTE> bytes = FindResourceBytes(MAKEINTRESOURCE(nTableID), MAKEINTRESOURCE(RT_SHORTCUT_KEYS));
    return ParseResourceTable(bytes.data(), static_cast<int>(bytes.size()), nTableID);
}

BOOL WSCKManager::ParseResourceTable(const void* pData, int nSize, UINT nTableID)
{
    // Null data counts as an empty table, not as an error.
    if (!pData || nSize < 0)
        return TRUE;

    KeyTableWords words(std::span(static_cast<const BYTE*>(pData), nSize));
    while (!words.AtEnd())
    {
        const WORD nCommand = words.Next();
        // Skips zero words and surplus end words between entries, including the implied one after
        // the last entry.
        if (nCommand == 0 || nCommand == SCK_END)
            continue;

        WKeySequence sequence;
        sequence.SetMode(GetTableFlags(nTableID));
        // A bad entry ends the table, but shortcuts from the entries before it have already been
        // added.
        if (!ReadStrokes(words, sequence))
            return FALSE;
        // An entry with a character that the layout cannot type has been read to its end, which
        // keeps the words in step, but adds no shortcut.
        if (sequence.IsTypeable())
            AddShortcut(nTableID, &sequence, nCommand);
    }
    return TRUE;
}
