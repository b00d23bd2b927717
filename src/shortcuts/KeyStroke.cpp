/*
 * Encodes one key press as a single value, decides which presses may serve as shortcuts, and
 * spells them out. Set checks a key with IsValidKey and then has MakeKey choose between two
 * encodings: a virtual key with its modifiers, or a character with CharFlag set and Shift dropped.
 * GetKeyName turns the encoding back into text, taking names from a table that maps runs of keys
 * to runs of string resources.
 */
#include <tvkui/shortcuts/KeyStroke.h>

#include <tvkui/shortcuts/ResourceIds.h>

#include <algorithm>

namespace
{

constexpr bool IsBetween(UINT value, UINT first, UINT last)
{
    return first <= value && value <= last;
}

/// Consecutive keys whose names are consecutive strings.
struct NamedKeys
{
    UINT vkFirst;
    UINT nFirstString;
    UINT nCount = 1;
};

// An entry with a count covers a run, whose string IDs must follow the order of the keys: F5 is
// VK_F1 + 4 and loads IDS_KEY_F1 + 4.
constexpr NamedKeys KeyNames[] = {
    {VK_CONTROL, IDS_KEY_CTRL},
    {VK_SHIFT, IDS_KEY_SHIFT},
    {VK_MENU, IDS_KEY_ALT},
    {VK_BACK, IDS_KEY_BACKSPACE},
    {VK_TAB, IDS_KEY_TAB},
    {VK_RETURN, IDS_KEY_ENTER},
    {VK_PAUSE, IDS_KEY_PAUSE},
    {VK_CAPITAL, IDS_KEY_CAPS_LOCK},
    {VK_ESCAPE, IDS_KEY_ESC},
    {VK_SPACE, IDS_KEY_SPACE},
    {VK_PRIOR, IDS_KEY_PAGE_UP},
    {VK_NEXT, IDS_KEY_PAGE_DOWN},
    {VK_END, IDS_KEY_END},
    {VK_HOME, IDS_KEY_HOME},
    {VK_LEFT, IDS_KEY_LEFT},
    {VK_RIGHT, IDS_KEY_RIGHT},
    {VK_UP, IDS_KEY_UP},
    {VK_DOWN, IDS_KEY_DOWN},
    {VK_INSERT, IDS_KEY_INSERT},
    {VK_DELETE, IDS_KEY_DELETE},
    {VK_F1, IDS_KEY_F1, VK_F24 - VK_F1 + 1},
    {VK_MULTIPLY, IDS_KEY_NUM_MULTIPLY},
    {VK_ADD, IDS_KEY_NUM_ADD},
    {VK_SUBTRACT, IDS_KEY_NUM_SUBTRACT},
    {VK_DECIMAL, IDS_KEY_NUM_DECIMAL},
    {VK_DIVIDE, IDS_KEY_NUM_DIVIDE},
    {VK_NUMPAD0, IDS_KEY_NUM_0, VK_NUMPAD9 - VK_NUMPAD0 + 1},
    {VK_CLEAR, IDS_KEY_CLEAR},
    {VK_SNAPSHOT, IDS_KEY_PRINT_SCREEN},
    {VK_NUMLOCK, IDS_KEY_NUM_LOCK},
    {VK_SCROLL, IDS_KEY_SCROLL_LOCK},
};

// Refused whatever the modifiers. Shift, Ctrl and Alt are here because they only qualify another
// key.
constexpr UINT UnusableKeys[] = {
    VK_SHIFT,   VK_CONTROL, VK_MENU,      VK_LBUTTON, VK_RBUTTON,  VK_MBUTTON,    VK_CANCEL,
    VK_CAPITAL, VK_SELECT,  VK_PRINT,     VK_EXECUTE, VK_SNAPSHOT, VK_HELP,       VK_LWIN,
    VK_RWIN,    VK_APPS,    VK_SEPARATOR, VK_NUMLOCK, VK_SCROLL,   VK_PROCESSKEY,
};

bool IsUnusableKey(UINT vk)
{
    return std::ranges::count(UnusableKeys, vk) != 0 || IsBetween(vk, VK_ATTN, VK_OEM_CLEAR);
}

/// Whether the key means something to the system with these modifiers.
bool IsSystemCombination(UINT vk, const WKeyStroke& modifiers)
{
    switch (vk)
    {
    case VK_TAB:
    case VK_F6:
        return modifiers.IsAlt();
    case VK_ESCAPE:
        return modifiers.IsAlt() || modifiers.IsCtrl();
    case VK_DIVIDE:
        return modifiers.IsCtrl();
    case VK_F1:
        return !modifiers.IsShift() && !modifiers.IsAlt() && !modifiers.IsCtrl();
    default:
        return false;
    }
}

/// Empty for a key that has no name.
CString NameOfKey(UINT vk)
{
    CString strName;
    // The virtual-key codes of letters and digits equal their ASCII codes, so these keys name
    // themselves.
    if (IsBetween(vk, 'A', 'Z') || IsBetween(vk, '0', '9'))
        return strName += static_cast<char>(vk);

    const auto names = std::ranges::find_if(
        KeyNames, [vk](const NamedKeys& keys) { return IsBetween(vk, keys.vkFirst, keys.vkFirst + keys.nCount - 1); });
    if (names != std::end(KeyNames))
        strName.LoadString(names->nFirstString + (vk - names->vkFirst));
    return strName;
}

} // namespace

// Copies the key alone. The target counts as a first stroke again, so a later Set on it refuses
// bare typing keys unless it is marked as a continuation before.
WKeyStroke& WKeyStroke::operator=(const WKeyStroke& other)
{
    m_nKey = other.m_nKey;
    m_bContinuation = FALSE;
    return *this;
}

BOOL WKeyStroke::Set(UINT vk, UINT nModifiers, BOOL /*bFromResource*/)
{
    if (!IsValidKey(vk, nModifiers))
        return FALSE;
    m_nKey = MakeKey(vk, nModifiers);
    return TRUE;
}

BOOL WKeyStroke::IsValidKey(UINT vk, UINT nModifiers) const
{
    // A first stroke must not take away a key that is needed for typing: plain K is refused,
    // Ctrl+K is accepted, and K may then follow as the second stroke. Shift does not lift the
    // rule, since Shift+K types as well.
    const bool bNeededForTyping = !(nModifiers & (Ctrl | Alt)) && !m_bContinuation && IsTypingKey(vk);
    return !bNeededForTyping && !IsUnusableKey(vk) && !IsSystemCombination(vk, WKeyStroke(nModifiers));
}

UINT WKeyStroke::MakeKey(UINT vk, UINT nModifiers)
{
    const UINT character = WKeyCharTable::GetChar(vk, (nModifiers & Shift) != 0);
    // On a US layout Ctrl+K looks up 'k' and stays the virtual key K with Ctrl, while Ctrl+Shift+5
    // looks up '%' and becomes that character with Ctrl; Shift is dropped because the character
    // already implies it. The number-pad operators stay virtual, or they would merge with the same
    // characters on the main keys.
    const bool bStaysVirtual = character == 0 || character == vk || IsBetween(character, 'a', 'z') ||
                               IsBetween(character, '0', '9') || IsBetween(vk, VK_MULTIPLY, VK_DIVIDE);
    return bStaysVirtual ? vk | nModifiers : character | CharFlag | (nModifiers & ~Shift);
}

BOOL WKeyStroke::IsTypingKey(UINT vk)
{
    // VK_PRIOR to VK_DOWN spans Page Up, Page Down, End, Home and the four arrows. Keys not
    // excluded here count as typing keys, so Enter and Tab cannot be a first stroke without Ctrl
    // or Alt.
    return !IsBetween(vk, VK_F1, VK_F24) && !IsBetween(vk, VK_NUMPAD0, VK_NUMPAD9) &&
           !IsBetween(vk, VK_PRIOR, VK_DOWN) && vk != VK_INSERT && vk != VK_DELETE && vk != VK_ESCAPE;
}

void WKeyStroke::GetKeyName(CString& strName) const
{
    strName.Empty();
    if (IsCtrl())
        strName += NameOfKey(VK_CONTROL) + "+";
    if (IsAlt())
        strName += NameOfKey(VK_MENU) + "+";
    if (IsShift())
        strName += NameOfKey(VK_SHIFT) + "+";

    if (IsChar())
        strName += static_cast<char>(GetChar());
    else
        strName += NameOfKey(GetVirtualKey());
}

int WKeyStroke::GetKeyNameCount()
{
    UINT nCount = 0;
    for (const NamedKeys& keys : KeyNames)
        nCount += keys.nCount;
    return static_cast<int>(nCount);
}
