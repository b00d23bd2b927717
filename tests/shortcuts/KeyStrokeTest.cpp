/*
 * Checks single strokes and the building of a sequence from live key messages. Two table-driven
 * tests give WKeyStroke a virtual key with modifiers, and compare its key word, its name and
 * whether it is accepted. The last test puts a WKeySequence behind a real window, whose message
 * hook feeds it simulated typing, and reads the result back as text and as key words.
 */
#include "ShortcutTest.h"

namespace
{

std::string TextOf(const WKeySequence& sequence)
{
    CString strText;
    sequence.GetText(strText);
    return strText.GetString();
}

// Ctrl+Shift+A keeps its key code, 0x41, under the modifier bits 0x40000000 and 0x10000000.
// Shift+1 becomes the character '!', 0x21, with the flag 0x01000000, and its Shift bit goes, since
// the character already implies it. The punctuation rows hold for a US keyboard layout.
TEST(KeyStroke, PunctuationFollowsItsCharacterAndOtherKeysTheirCode)
{
    const struct
    {
        UINT vk, modifiers, keyWord;
        const char* name;
    } cases[] = {
        {'A', CTRL | SHIFT, 0x50000041, "Ctrl+Shift+A"},
        {'A', CTRL | ALT | SHIFT, 0x70000041, "Ctrl+Alt+Shift+A"},
        {'1', ALT, 0x20000031, "Alt+1"},
        {'1', SHIFT, 0x01000021, "!"},
        {VK_OEM_1, CTRL, 0x4100003B, "Ctrl+;"},
        {VK_OEM_1, CTRL | SHIFT, 0x4100003A, "Ctrl+:"},
        {VK_MULTIPLY, 0, 0x6A, "Num *"},
        {VK_NUMPAD5, 0, 0x65, "Num 5"},
        {VK_SPACE, SHIFT, 0x10000020, "Shift+Space"},
        {VK_UP, 0, 0x26, "Up"},
        {VK_RIGHT, 0, 0x27, "Right"},
        {VK_F24, 0, 0x87, "F24"},
        {0xFF, CTRL, 0x400000FF, "Ctrl+"},
    };
    for (const auto& c : cases)
    {
        const WKeyStroke stroke(WKeyStroke::MakeKey(c.vk, c.modifiers));
        CString strName;
        stroke.GetKeyName(strName);
        EXPECT_EQ(stroke.GetKeyWord(), c.keyWord) << c.name;
        EXPECT_EQ(strName, c.name);
    }
    EXPECT_EQ(WKeyStroke::GetKeyNameCount(), 63);
}

// Each key is tried as the start of a shortcut and as a later stroke. A plain A is refused at the
// start, where it would block typing, but may follow another stroke.
TEST(KeyStroke, TypingKeysAndTheSystemsKeysAreRefused)
{
    const struct
    {
        UINT vk, modifiers;
        bool asFirst, asLater;
    } cases[] = {
        {'A', 0, false, true},           {'A', SHIFT, false, true},
        {'A', ALT, true, true},          {VK_RETURN, 0, false, true},
        {VK_ADD, 0, false, true},        {VK_NUMPAD0, 0, true, true},
        {VK_PRIOR, 0, true, true},       {VK_DOWN, 0, true, true},
        {VK_DELETE, 0, true, true},      {VK_F1, 0, false, false},
        {VK_F1, SHIFT, true, true},      {VK_F2, 0, true, true},
        {VK_TAB, ALT, false, false},     {VK_TAB, CTRL, true, true},
        {VK_F6, ALT, false, false},      {VK_ESCAPE, 0, true, true},
        {VK_ESCAPE, CTRL, false, false}, {VK_ESCAPE, ALT, false, false},
        {VK_DIVIDE, CTRL, false, false}, {VK_DIVIDE, ALT, true, true},
        {VK_SHIFT, CTRL, false, false},  {VK_CAPITAL, CTRL, false, false},
        {VK_APPS, CTRL, false, false},   {0xF6, CTRL, false, false},
        {0xFE, CTRL, false, false},      {0xFF, CTRL, true, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << std::hex << (c.vk | c.modifiers));
        // A new stroke for each case, so that a refused Set must leave the key word at 0.
        WKeyStroke stroke;
        EXPECT_EQ(stroke.Set(c.vk, c.modifiers) != FALSE, c.asFirst);
        EXPECT_EQ(stroke.GetKeyWord() != 0, c.asFirst);
        stroke.SetContinuation(TRUE);
        EXPECT_EQ(stroke.IsValidKey(c.vk, c.modifiers) != FALSE, c.asLater);
    }
}

/// Feeds its keys to a sequence, as the field in which the user composes a shortcut does.
class KeyField : public CWnd
{
public:
    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        if (pMsg->message == WM_KEYDOWN)
            changes += sequence.OnKeyDown(pMsg->wParam);
        else if (pMsg->message == WM_KEYUP)
            changes += sequence.OnKeyUp(pMsg->wParam);
        // The message goes on to the window as usual; the sequence has merely looked at it first.
        return FALSE;
    }

    WKeySequence sequence{TRUE};
    int changes = 0;
};

using KeySequence = UiTest;

TEST_F(KeySequence, AFieldCollectsStrokesAndBackspaceTakesOneBack)
{
    KeyField field;
    field.CreateEx(0, AfxRegisterWndClass(0), "Field", WS_OVERLAPPEDWINDOW, CRect(100, 100, 400, 300), nullptr, 0);
    Show(field);

    user.Key('A');
    EXPECT_EQ(field.changes, 0) << "a plain letter cannot start a shortcut";
    user.Key(VK_CONTROL);
    EXPECT_EQ(field.changes, 2) << "the modifier went down and up";
    EXPECT_TRUE(field.sequence.IsEmpty());

    user.Keys({VK_CONTROL, 'K'}).Key('C').Keys({VK_SHIFT, '1'});
    EXPECT_EQ(TextOf(field.sequence), "Ctrl+K,C,!");
    user.Key(VK_BACK);
    EXPECT_EQ(TextOf(field.sequence), "Ctrl+K,C");

    std::vector<UINT> keys;
    WKeyStroke stroke;
    // GetNextStroke moves pos on and fills the stroke. The push stands in the loop's increment, so
    // it runs before pos is tested and the last stroke is recorded too.
    for (int pos = field.sequence.GetFirstStrokePosition(); pos; keys.push_back(stroke.GetKeyWord()))
        field.sequence.GetNextStroke(pos, stroke);
    EXPECT_THAT(keys, testing::ElementsAre(CTRL | 'K', 'C'));

    // The first two Backspaces take C and Ctrl+K away. The sequence is then empty, so
    // Ctrl+Backspace has nothing to take back and is recorded itself.
    user.Key(VK_BACK).Key(VK_BACK).Keys({VK_CONTROL, VK_BACK});
    EXPECT_EQ(TextOf(field.sequence), "Ctrl+Backspace") << "without strokes it is a key like any other";
}

} // namespace
