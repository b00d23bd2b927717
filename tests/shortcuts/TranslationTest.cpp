/*
 * Types into a real window and checks which commands arrive and which keys are left as text.
 * KeyWindow hands each message to the manager first, so a stroke is either used up by a shortcut
 * or goes on as a character. The tests cover sequences, the choice between the current and the
 * default table, the texts in menus and tips, in-place activation and dynamic commands.
 */
#include "ShortcutTest.h"

#include <tvkfwk/application/WinApp.h>
#include <tvkfwk/documents/DocTemplate.h>
#include <tvkui/core/IDManager.h>
#include <tvkui/core/MenuTools.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace
{

class Translation : public ShortcutTest
{
protected:
    void SetUp() override
    {
        // The menu is loaded before the keys are registered, so its texts are filled in
        // afterwards.
        menu = ::GetSubMenu(host->LoadMainMenu(IDR_MAIN_MENU), 0);
        ASSERT_TRUE(Register());
        ShowWindow();
    }

    HMENU menu = nullptr;
};

TEST_F(Translation, ShortcutsOfOneAndTwoStrokesRunTheirCommandsAndTypeNothing)
{
    user.Keys({VK_CONTROL, 'S'}).Keys({VK_MENU, 'N'}).Keys({VK_CONTROL, VK_SHIFT, VK_OEM_2});
    EXPECT_THAT(window.commands, ElementsAre(CMD_SAVE, CMD_NEW, CMD_FIND));

    window.commands.clear();
    // Pressing Shift alone, between the strokes, must not end the sequence that Ctrl+K began.
    user.Keys({VK_CONTROL, 'K'}).Key(VK_SHIFT);
    EXPECT_THAT(window.commands, IsEmpty());
    user.Key('C').Keys({VK_CONTROL, 'K'}).Key('U');
    EXPECT_THAT(window.commands, ElementsAre(CMD_COMMENT, CMD_UNCOMMENT));
    EXPECT_EQ(window.typed, "");
}

TEST_F(Translation, AKeyThatCompletesNothingIsTypedAndEndsTheSequence)
{
    // x completes nothing after Ctrl+K, so it is typed and the sequence ends. The c after it is
    // therefore typed too and does not run CMD_COMMENT.
    user.Keys({VK_CONTROL, 'K'}).Type("xc");
    EXPECT_EQ(window.typed, "xc");

    user.Keys({VK_CONTROL, 'K'}).Keys({VK_CONTROL, 'S'});
    EXPECT_THAT(window.commands, IsEmpty()) << "the stroke is not tried again as a first one";
}

TEST_F(Translation, TheCurrentTableWinsAndTheDefaultOneServesTheRest)
{
    user.Type("yy");
    host->ChangeCurrentShortcutKeyTable(TABLE_TEXT);
    // In TABLE_TEXT the two y's run CMD_COPY and Ctrl+S means CMD_NEW, while Ctrl+K,C is found in
    // the default table. The text "yya" is made up of the "yy" typed before the change and the "a"
    // typed here.
    user.Type("yya").Keys({VK_CONTROL, 'S'}).Keys({VK_CONTROL, 'K'}).Key('C');
    EXPECT_THAT(window.commands, ElementsAre(CMD_COPY, CMD_NEW, CMD_COMMENT));
    EXPECT_EQ(window.typed, "yya");

    // TABLE_BAD was not registered, so the change is refused and the current table stays. Table 0
    // stands for the default one.
    EXPECT_FALSE(Keys().ChangeCurrentTable(TABLE_BAD));
    EXPECT_EQ(host->GetCurrentShortcutKeyTable(), TABLE_TEXT);
    host->ChangeCurrentShortcutKeyTable(0);
    EXPECT_EQ(host->GetCurrentShortcutKeyTable(), TABLE_MAIN);
}

TEST_F(Translation, MenusAndTipsShowTheKeysThatWorkNow)
{
    Keys().AddShortcut(0, Seq{VK_F7}, CMD_NEW);
    Keys().AddShortcut(TABLE_TEXT, Seq{VK_F7, 'A'}, CMD_COPY);
    EXPECT_EQ(KeysOf(CMD_NEW), "F7\nAlt+N");
    EXPECT_EQ(GetMenuItemText(menu, 0), "&Save\tCtrl+S");

    host->ChangeCurrentShortcutKeyTable(TABLE_TEXT);
    // In TABLE_TEXT, F7 begins F7,A, which hides the F7 of the main table, and Ctrl+S belongs to
    // CMD_NEW. So CMD_NEW gains Ctrl+S and loses F7, and the menu shows no key for Save.
    EXPECT_EQ(KeysOf(CMD_NEW), "Alt+N\nCtrl+S");
    EXPECT_EQ(GetMenuItemText(menu, 0), "&Save");
    EXPECT_EQ(GetMenuItemText(menu, 1), "Co&mment\tCtrl+K,C");
}

TEST_F(Translation, InPlaceContainerCommandsAreLeftToTheAcceleratorsAndAPendingStrokeIsDropped)
{
    user.Keys({VK_CONTROL, 'K'});
    // From here on the application counts as active in place. The C no longer completes the
    // pending Ctrl+K, and Ctrl+O, a container command, is left alone, so CMD_SAVE alone arrives.
    AfxGetApp()->m_pActiveWnd = &window;
    user.Key('C').Keys({VK_CONTROL, 'O'}).Keys({VK_CONTROL, 'S'});
    EXPECT_THAT(window.commands, ElementsAre(CMD_SAVE));
}

TEST_F(Translation, TheInPlaceAcceleratorsAreTheOneStrokeShortcutsOfContainerCommands)
{
    CSingleDocTemplate documents(IDR_MAIN_MENU, nullptr, nullptr, nullptr);
    GetTvkUiData()->SetDocTemplate(&documents);
    const auto accelerators = [&] {
        Keys().RebuildAcceleratorTable();
        ACCEL table[4];
        std::vector<std::tuple<int, int, int>> entries;
        // There is room for four entries where two are expected, so that one too many would be
        // noticed.
        for (const ACCEL& entry : std::span(table, ::CopyAcceleratorTable(documents.m_hAccelInPlace, table, 4)))
            entries.emplace_back(entry.fVirt, entry.key, entry.cmd);
        return entries;
    };

    // Of the three additions, Alt+; is the one that qualifies: Ctrl+K,O has two strokes, and F3
    // belongs to TABLE_TEXT.
    Keys().AddShortcut(0, Seq{ALT | CHARACTER | ';'}, CMD_OPEN);
    Keys().AddShortcut(0, Seq{CTRL | 'K', 'O'}, CMD_OPEN);
    Keys().AddShortcut(TABLE_TEXT, Seq{VK_F3}, CMD_OPEN);
    EXPECT_THAT(accelerators(),
                testing::UnorderedElementsAre(std::tuple(FNOINVERT | FVIRTKEY | FCONTROL, 'O', CMD_OPEN),
                                              std::tuple(FNOINVERT | FALT, ';', CMD_OPEN)));

    Keys().RemoveAllShortcutsOfCommand(0, CMD_OPEN);
    EXPECT_THAT(accelerators(), IsEmpty());
    // The template is a local object, so the library has to let go of it before it is destroyed.
    GetTvkUiData()->Forget(&documents);
}

TEST_F(Translation, ADynamicCommandRunsUntilItIsRemovedFromEveryTable)
{
    Keys().AddDynamicShortcut(0, Seq{VK_F8}, "Scripts", "Tidy");
    Keys().AddDynamicShortcut(TABLE_TEXT, Seq{'T', 'T'}, "Scripts", "Tidy");
    CString strKeys;
    host->GetShortCutKeyStrings("Scripts", "Tidy", strKeys);
    EXPECT_EQ(strKeys, "F8");
    user.Key(VK_F8);

    // Both tables hold the command. Its id becomes free again once the shortcuts in both are gone,
    // and the second F8 runs nothing.
    host->RemoveDynamicCommandFromUI({"Tidy", "Scripts", DYNAMIC_FIRST});
    user.Key(VK_F8);
    EXPECT_THAT(window.commands, ElementsAre(DYNAMIC_FIRST));
    EXPECT_FALSE(TVKUIGetIDManager()->IsAllocatedID(DYNAMIC_FIRST));
}

} // namespace
