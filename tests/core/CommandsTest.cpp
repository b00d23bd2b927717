/*
 * Checks how command texts are taken apart, how commands are described from the master menu and
 * string resources, and how dynamic commands get their ids and reach their category. Commands and
 * DynamicCommands are two names for one fixture, so both groups start from the same set-up. A
 * dynamic command is first given an id for its category and name; the manager then finds the
 * category through that id to describe, update or invoke the command. Small recording classes
 * stand in for the user interface and keep what they are told.
 */
#include "CoreTest.h"

#include <tvkctl/environment/Environment.h>
#include <tvkctl/link/LinkCtrlData.h>
#include <tvkfwk/commands/CmdUI.h>

using testing::ElementsAre;

namespace
{
struct RecordingCmdUI : CCmdUI
{
    explicit RecordingCmdUI(UINT nID) { m_nID = nID; }
    void Enable(BOOL bOn) override { enabled = bOn; }

    // Stays empty until Enable is called, so a test can tell a disabled command from one that was
    // never touched.
    std::optional<bool> enabled;
};

struct RecordingView : WLinkCtrlDataView
{
    BOOL UpdateView(DWORD dwHint) override
    {
        hints.push_back(dwHint);
        return TRUE;
    }

    std::vector<DWORD> hints;
};

using Commands = CoreTest;
using DynamicCommands = CoreTest;
} // namespace

TEST_F(Commands, FlagLettersSayWhereACommandMayGo)
{
    // T is 1, M is 2, A is 4 and R is 32, in either case: "rT" gives 33. Without a letter for a
    // place all three apply, so "C" gives 16 + 7 = 23. A single unknown character, even a space,
    // makes the whole result 0, which is why a shortcut such as "Ctrl+S" gives no flags.
    const std::pair<const char*, UINT> cases[] = {{"Open", 7},     {"Open\t", 7},   {"Open\tTMA", 7},
                                                  {"Open\tm", 2},  {"Open\tC", 23}, {"Open\trT", 33},
                                                  {"Open\tTx", 0}, {"Open\tT ", 0}, {"Open\tCtrl+S", 0}};
    for (const auto& [lpszText, nFlags] : cases)
        EXPECT_EQ(GetCommandUIFlags(lpszText), nFlags) << lpszText;
}

TEST_F(Commands, MnemonicsAndShortcutsAreStripped)
{
    // A doubled ampersand becomes one and a lone one disappears, even at the end. With Far East
    // menus a bracketed mnemonic goes together with its brackets, but "(mm)" has no ampersand and
    // stays, and the unfinished "(&" loses the ampersand alone.
    const struct
    {
        const char* lpszText;
        UINT nFlags;
        bool bFarEast;
        const char* lpszResult;
    } cases[] = {
        {"Save &As\tCtrl+S", kStripAll, false, "Save As"},
        {"Save &As\tCtrl+S", kStripAmpersands, false, "Save As\tCtrl+S"},
        {"Save &As\tCtrl+S", kStripShortcut, false, "Save &As"},
        {"Cut && &Dry&", kStripAll, false, "Cut & Dry"},
        {"Open(&O)...", kStripAmpersands, false, "Open(O)..."},
        {"Open(&O)...", kStripAmpersands, true, "Open..."},
        {"Size (mm) (&", kStripAmpersands, true, "Size (mm) ("},
    };
    for (const auto& [lpszText, nFlags, bFarEast, lpszResult] : cases)
    {
        OverrideEnvironmentTest(WEnvironmentTest::FarEast, bFarEast);
        EXPECT_EQ(StrippedMenuText(lpszText, nFlags), lpszResult);
    }
}

TEST_F(Commands, TheMasterMenuDescribesEachByItsFirstOccurrence)
{
    const WCommandInfo open = manager.GetCommandInformation(ID_OPEN);
    EXPECT_EQ(open.GetFullPath(TRUE), "&File\n&Open");
    EXPECT_EQ(open.GetCategoryName(), "File");
    EXPECT_EQ(open.GetDescription(), "Opens a page");
    EXPECT_TRUE(open.IsValid() && open.IsToolBarCmd() && open.IsReadOnlyCmd());
    EXPECT_FALSE(open.IsMenuCmd() || open.IsShortCutKeyCmd() || open.IsContainerCmd() || open.IsDynamicCmd());

    const WCommandInfo zoom = manager.GetCommandInformation(ID_ZOOM);
    // The path keeps the ampersand that belongs to the name while mnemonics are stripped. The
    // category is the innermost menu, here Scale and not View.
    EXPECT_EQ(zoom.GetFullPath(), "View\nScale\nCut & Zoom");
    EXPECT_EQ(zoom.GetCategoryName(TRUE), "&Scale");
    EXPECT_EQ(zoom.GetCommandName(), "Cut & Zoom");

    for (const UINT nUnknown : {0, ID_A, ID_FIRST_DYNAMIC})
        EXPECT_FALSE(manager.GetCommandInformation(nUnknown).IsValid());
}

TEST_F(Commands, TextsComeFromPlainAndTaggedStrings)
{
    // With index -1 the status bar takes the first line, the tip the second and the button the
    // third; an empty or absent line is replaced by the last one. With another index, status bar
    // and tip both ask for that line, while the button has no index and keeps its text.
    const struct
    {
        UINT nID;
        int nIndex;
        const char* lpszStatusTipAndButton;
    } cases[] = {
        {IDS_THREE_LINES, -1, "Status|Tip|Button"},
        {IDS_TWO_LINES, -1, "Status|Tip|Tip"},
        {IDS_EMPTY_MIDDLE_LINE, -1, "Status|Last|Last"},
        {IDS_THREE_LINES, 0, "Status|Status|Button"},
        {IDS_THREE_LINES, 3, "Button|Button|Button"},
        {IDS_THREE_LINES, 4, "||Button"},
        {IDS_TAGGED, -1, "Status|Open|"},
        {IDS_TAGGED, 2, "|Second|"},
        {IDS_MISSING, -1, "||"},
    };
    WCmdStringParser& parser = GetTvkUiData()->GetCmdStringParser();
    for (const auto& [nID, nIndex, lpszExpected] : cases)
    {
        // Filled beforehand, so that a call which finds no text must be seen to empty the string.
        CString strStatus = "stale", strTip = "stale", strButton = "stale";
        parser.GetStatusBarText(nID, strStatus, nIndex);
        parser.GetToolTipText(nID, strTip, nIndex);
        parser.GetButtonText(nID, strButton);
        EXPECT_EQ(strStatus + '|' + strTip + '|' + strButton, lpszExpected) << nID << ' ' << nIndex;
    }
}

TEST_F(DynamicCommands, TakeTheLowestFreeIdAndKeepItWhileReferenced)
{
    // Names and categories are told apart by case. Three ids are all there are, so a fourth name
    // gets 0, but asking again for a known name returns its id and adds a reference.
    EXPECT_EQ(IDs().AllocateID("Scripts", "a"), 500u);
    EXPECT_EQ(IDs().AllocateID("Scripts", "A"), 501u);
    EXPECT_EQ(IDs().AllocateID("scripts", "a"), 502u);
    EXPECT_EQ(IDs().AllocateID("Scripts", "b"), 0u);
    EXPECT_EQ(IDs().AllocateID("Scripts", "A"), 501u);

    // "A" was asked for twice, so its id survives the first release and is freed by the second. A
    // third release fails, and the next new name gets 501.
    EXPECT_TRUE(IDs().DeAllocateID(501));
    EXPECT_EQ(IDs().GetAllocatedID("Scripts", "A"), 501u);
    EXPECT_TRUE(IDs().DeAllocateID(501));
    EXPECT_FALSE(IDs().DeAllocateID(501));
    EXPECT_EQ(IDs().GetCmdNameFromID(501), nullptr);
    EXPECT_EQ(IDs().AllocateID("Scripts", "b"), 501u);
}

TEST_F(DynamicCommands, ReachTheirCategory)
{
    manager.AddDynamicCmdCategory(RUNTIME_CLASS(WCategory));
    const UINT nID = IDs().AllocateID("Scripts", "Cut & Dry");
    EXPECT_EQ(manager.GetCommandInformation(nID).GetDescription(), "Runs Cut & Dry");
    EXPECT_STREQ(IDs().GetCategoryNameFromCmd("Cut & Dry"), "Scripts");
    EXPECT_EQ(IDs().GetCategoryNameFromCmd("Other"), nullptr);

    RecordingCmdUI ui(nID);
    manager.UpdateDynamicCmd(&ui);
    EXPECT_EQ(ui.enabled, true);

    // A command that removes itself keeps its name while it runs, and is ignored afterwards.
    Scripts().onInvoke = [&] { IDs().DeAllocateID(nID); };
    manager.InvokeDynamicCmd(nID);
    manager.InvokeDynamicCmd(nID);
    EXPECT_THAT(Scripts().invoked, ElementsAre("Cut & Dry"));
}

TEST_F(DynamicCommands, OfAnUnknownCategoryExplainThemselves)
{
    const UINT nID = IDs().AllocateID("Plug-ins", "Blur");
    EXPECT_EQ(manager.GetCommandInformation(nID).GetDescription(), "Not available: Plug-ins, Blur");

    RecordingCmdUI ui(nID);
    manager.UpdateDynamicCmd(&ui);
    // No category answered, so the command is left as it was, neither enabled nor disabled.
    EXPECT_EQ(ui.enabled, std::nullopt);

    boxes.Expect();
    manager.InvokeDynamicCmd(nID);
    EXPECT_EQ(boxes.Shown().back().text, "The category \"Plug-ins\" is not available, so \"Blur\" cannot be run.");

    IDs().DeAllocateID(nID);
    // A category stays listed after its last id is gone.
    std::vector<std::string> names;
    for (POSITION pos = IDs().GetFirstCategory(); pos;)
        names.push_back(IDs().GetNextCategory(pos)->GetName());
    EXPECT_THAT(names, ElementsAre("Scripts", "Plug-ins"));
}

TEST_F(DynamicCommands, ViewsHearOfNewImagesAndEitherSideMayGoFirst)
{
    // Declared outside the block so that it outlives the category, which must then clear the
    // view's data source.
    RecordingView survivor;
    {
        ScriptCategory category;
        category.UpdateBitmapsOnUI();
        // This view dies at the end of the statement. It has to take itself off the category's
        // list, or the update below would call a destroyed object.
        category.RegisterDataView(*std::make_unique<RecordingView>());
        category.RegisterDataView(survivor);
        // Registering twice counts once: a single hint arrives.
        category.RegisterDataView(survivor);
        category.UpdateBitmapsOnUI();
    }
    EXPECT_THAT(survivor.hints, ElementsAre(kCategoryImagesChanged));
    EXPECT_EQ(survivor.GetDataSource(), nullptr);
}
