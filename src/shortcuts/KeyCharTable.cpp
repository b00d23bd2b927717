/*
 * Asks the keyboard layout once which one-byte character each virtual key gives without and with
 * Shift, and answers look-ups from the two resulting tables. The constructor does this with
 * ToAscii, which keeps a pending accent between calls, so it flushes that first, and it sets the
 * saved keyboard state again at the end.
 */
#include <tvkui/shortcuts/KeyStroke.h>

namespace
{

using KeyboardState = std::array<BYTE, 256>;

constexpr BYTE KeyPressed = 0x80;
constexpr int DeadKey = -1;

int TypeKey(UINT vk, const KeyboardState& state, WORD& character)
{
    return ::ToAscii(vk, ::MapVirtualKeyA(vk, MAPVK_VK_TO_VSC), state.data(), &character, 0);
}

BYTE CharacterOf(UINT vk, bool bShift)
{
    KeyboardState state{};
    state[VK_SHIFT] = bShift ? KeyPressed : 0;

    // Space after a dead key gives the accent itself, and keeps it from combining with the next key.
    WORD character = 0;
    if (TypeKey(vk, state, character) == DeadKey)
        TypeKey(VK_SPACE, state, character);
    // When ToAscii yields two characters, only the first, in the low byte, is kept.
    return LOBYTE(character);
}

void FlushDeadKey()
{
    CharacterOf(VK_SPACE, false);
}

} // namespace

const WKeyCharTable WKeyCharTable::s_instance;

WKeyCharTable::WKeyCharTable()
{
    KeyboardState saved{};
    ::GetKeyboardState(saved.data());

    // An accent still pending from earlier typing would otherwise combine with the first key that
    // types a character.
    FlushDeadKey();
    for (UINT vk = 0; vk < KeyCount; ++vk)
    {
        m_plain[vk] = CharacterOf(vk, false);
        m_shifted[vk] = CharacterOf(vk, true);
    }

    ::SetKeyboardState(saved.data());
}

BYTE WKeyCharTable::GetChar(UINT vk, BOOL bShift)
{
    if (vk >= KeyCount)
        return 0;
    return bShift ? s_instance.m_shifted[vk] : s_instance.m_plain[vk];
}
