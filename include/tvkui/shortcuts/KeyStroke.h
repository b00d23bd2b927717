#pragma once

#include <tvkfwk/strings/String.h>
#include <tvkui/Export.h>

#include <array>
#include <windows.h>

/// The character that the keyboard layout gives for each virtual key. There is one table, built when the library is
/// loaded; it does not follow later changes of the layout.
class TVKUI_API WKeyCharTable
{
public:
    /// 0 where the key gives no character. A dead key gives its own accent.
    static BYTE GetChar(UINT vk, BOOL bShift);

private:
    static constexpr UINT KeyCount = 255;

    WKeyCharTable();

    static const WKeyCharTable s_instance;
    std::array<BYTE, KeyCount> m_plain{};
    std::array<BYTE, KeyCount> m_shifted{};
};

/// One stroke of a shortcut: a key with its modifiers, encoded as the 32-bit key word that shortcut files hold.
class TVKUI_API WKeyStroke
{
public:
    // The fields of a key word.
    static constexpr UINT CodeMask = 0x0000FFFF;
    static constexpr UINT CharFlag = 0x01000000; ///< The code is a character, not a virtual key. Never with Shift.
    static constexpr UINT Shift = 0x10000000;
    static constexpr UINT Alt = 0x20000000;
    static constexpr UINT Ctrl = 0x40000000;

    WKeyStroke() = default;
    explicit WKeyStroke(UINT nKey) : m_nKey(nKey) {}

    /// A copy has the key word only: it continues nothing.
    WKeyStroke(const WKeyStroke& other) : m_nKey(other.m_nKey) {}
    WKeyStroke& operator=(const WKeyStroke& other);
    bool operator==(const WKeyStroke& other) const { return m_nKey == other.m_nKey; }

    UINT GetKeyWord() const { return m_nKey; }
    BOOL IsShift() const { return (m_nKey & Shift) != 0; }
    BOOL IsAlt() const { return (m_nKey & Alt) != 0; }
    BOOL IsCtrl() const { return (m_nKey & Ctrl) != 0; }
    BOOL IsChar() const { return (m_nKey & CharFlag) != 0; }
    UINT GetChar() const { return IsChar() ? m_nKey & CodeMask : 0; }
    UINT GetVirtualKey() const { return IsChar() ? 0 : m_nKey & CodeMask; }

    /// A stroke that continues a sequence, or belongs to a multi-stroke table, may be a plain typing key.
    void SetContinuation(BOOL bContinuation) { m_bContinuation = bContinuation; }

    /// Becomes the stroke `MakeKey(vk, nModifiers)`; FALSE, and unchanged, when that is no valid key.
    /// Keys from resources follow the same rules as typed ones.
    BOOL Set(UINT vk, UINT nModifiers, BOOL bFromResource = FALSE);

    /// Whether the key may be this stroke: it is no modifier, not the system's, and not needed for typing.
    BOOL IsValidKey(UINT vk, UINT nModifiers) const;

    /// The key word of a key. Punctuation is encoded as the character it types, so that its shortcut follows the
    /// character and not the position of the key.
    static UINT MakeKey(UINT vk, UINT nModifiers);

    /// FALSE for the keys that may start a shortcut without Ctrl or Alt.
    static BOOL IsTypingKey(UINT vk);

    /// The name shown to the user, such as "Ctrl+Shift+F5".
    void GetKeyName(CString& strName) const;

    /// How many keys take their name from the host's strings.
    static int GetKeyNameCount();

private:
    UINT m_nKey = 0;
    BOOL m_bContinuation = FALSE;
};
