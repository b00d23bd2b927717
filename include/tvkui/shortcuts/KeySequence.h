#pragma once

#include <tvkui/shortcuts/KeyStroke.h>

#include <span>
#include <vector>

/// The strokes of a shortcut, as they are typed or read from a key-table resource.
class TVKUI_API WKeySequence
{
public:
    /// `bEdit` is for a field in which the user composes a shortcut: Backspace takes a stroke back, a refused key
    /// beeps, and a change of the modifiers counts as a change.
    explicit WKeySequence(BOOL bEdit = FALSE) : m_bEdit(bEdit) {}

    /// Empties the sequence; the edit and multi-stroke modes stay.
    void Reset();
    BOOL IsEmpty() const { return m_strokes.empty(); }

    /// Whether the next stroke may be a plain typing key.
    BOOL IsStarted() const { return m_bMultiStroke || !IsEmpty(); }
    void SetMode(BOOL bMultiStroke) { m_bMultiStroke = bMultiStroke; }

    /// Take the virtual key of a key message, with the modifiers as they stand. TRUE when the sequence changed.
    BOOL OnKeyDown(UINT vk);
    BOOL OnKeyUp(UINT vk);

    /// Takes one key or marker of a key-table entry (see KeyTableResource.h); 0 closes the entry. `*pIsByte` tells
    /// that only the word's first byte was used. FALSE for an unknown marker or a stroke that is not valid.
    BOOL AddResourceWord(UINT nWord, BOOL* pIsByte);

    /// FALSE when a character of the key-table entry cannot be typed on this keyboard layout, which makes the entry
    /// no shortcut here. Its other strokes are still read and checked.
    BOOL IsTypeable() const { return !m_bUntypeable; }

    void InsertFirst(const WKeyStroke& stroke);

    /// The text shown to the user, such as "Ctrl+K,C".
    void GetText(CString& strText) const;

    std::span<const WKeyStroke> GetStrokes() const { return m_strokes; }

    /// Positions count from 1; 0 is the end.
    int GetFirstStrokePosition() const { return IsEmpty() ? 0 : 1; }
    void GetNextStroke(int& nPosition, WKeyStroke& stroke) const;

private:
    bool ReadModifiers();
    bool AppendStroke(UINT vk, BOOL bFromResource);
    bool AppendPendingKey();
    bool ApplyMarker(UINT nMarker);

    BOOL m_bEdit;
    UINT m_nModifiers = 0; ///< In the bits of a key word; while a resource is read, those of the pending key.
    std::vector<WKeyStroke> m_strokes;
    UINT m_nPendingKey = 0; ///< The resource's last key, which waits for its markers.
    BOOL m_bMultiStroke = FALSE;
    bool m_bUntypeable = false;
};
