/*
 * Checks how shortcut keys are stored in files: the exact bytes, the choice between active,
 * default and factory file, and what happens when a file is old, damaged or locked. Most tests
 * prepare files in a temporary folder, register the tables, which loads the keys, and then compare
 * key texts, folder contents and the profile entry. Files and the profile entry must therefore be
 * in place before Register. Message boxes have to be announced before the call that shows them.
 */
#include "ShortcutTest.h"

#include <tvkctl/files/Profile.h>
#include <tvkui/core/IDManager.h>

using testing::ElementsAre;
using testing::HasSubstr;

namespace
{

class ShortcutFile : public ShortcutTest
{
protected:
    // Empty when the profile has no such entry, which is the state while the default file is in
    // use.
    std::optional<CString> ProfileEntry() const
    {
        return INIReadString(folder.Path("keys.ini").c_str(), "SHORT CUT KEYS", "ACTIVE FILE");
    }

    // Writes the full path straight into the profile, so it takes effect only with the next load.
    void MakeActive(const char* pszName) const
    {
        INIWriteString(folder.Path("keys.ini").c_str(), "SHORT CUT KEYS", "ACTIVE FILE", folder.Path(pszName).c_str());
    }

    bool Exists(const char* pszName) const { return std::ranges::count(folder.Files(), pszName) != 0; }

    void SetReadOnly(const char* pszName, bool bReadOnly) const
    {
        ::SetFileAttributes(folder.Path(pszName).c_str(), bReadOnly ? FILE_ATTRIBUTE_READONLY : FILE_ATTRIBUTE_NORMAL);
    }
};

TEST_F(ShortcutFile, IsWrittenByteForByteAndOnlyAfterAChange)
{
    ASSERT_TRUE(Register(TABLE_EMPTY, {{TABLE_EMPTY + 16, 0}}));
    // Saving with nothing changed succeeds but creates no file.
    EXPECT_TRUE(host->SaveShortcutKeys());
    EXPECT_FALSE(Exists(DEFAULT_FILE));

    Keys().AddShortcut(0, Seq{CTRL | 'K', 'C'}, CMD_COMMENT);
    Keys().AddDynamicShortcut(0, Seq{CTRL | 'K', CHARACTER | '!'}, "Scripts", "Tidy");
    EXPECT_TRUE(host->SaveShortcutKeys());

    // The count of tables comes first, then for each table its ID and the number of its first
    // strokes. After a stroke, 0 means that a count of following strokes comes next, and 1 that a
    // command does. So Ctrl+K (0x4B with the control flag) is followed by 0 and 2 for '!' and 'C'.
    // The ID 0xFFFFFFFF announces a dynamic command, stored by its two texts because its ID is not
    // lasting.
    Bytes expected = Header().U32(2);
    expected.U32(TABLE_EMPTY).U32(1).U32(0x4000004B).U32(0).U32(2);
    expected.U32(0x01000021).U32(1).U32(0xFFFFFFFF).Text("Scripts").Text("Tidy");
    expected.U32(0x00000043).U32(1).U32(CMD_COMMENT);
    expected.U32(TABLE_EMPTY + 16).U32(0);
    EXPECT_EQ(folder.Read(DEFAULT_FILE), expected);
    EXPECT_FALSE(Keys().IsModified());
}

TEST_F(ShortcutFile, ChangesSurviveARestartAndDynamicCommandsGetNewIds)
{
    ASSERT_TRUE(Register());
    Keys().RemoveShortcut(0, Seq{CTRL | 'S'});
    Keys().AddShortcut(0, Seq{CTRL | 'J', 'S'}, CMD_SAVE);
    // Takes an ID ahead of "Tidy". After the restart only "Tidy" comes back from the file, and so
    // it gets the first dynamic ID.
    TVKUIGetIDManager()->AllocateID("Scripts", "Other");
    Keys().AddDynamicShortcut(TABLE_TEXT, Seq{'T'}, "Scripts", "Tidy");

    Restart();
    ShowWindow();
    // Ctrl+S was removed and must add nothing to the commands; Ctrl+J,S gives the first one and
    // Ctrl+K,U the second.
    user.Keys({VK_CONTROL, 'S'}).Keys({VK_CONTROL, 'J'}).Key('S').Keys({VK_CONTROL, 'K'}).Key('U');
    host->ChangeCurrentShortcutKeyTable(TABLE_TEXT);
    user.Key('T');
    EXPECT_THAT(window.commands, ElementsAre(CMD_SAVE, CMD_UNCOMMENT, DYNAMIC_FIRST));
    EXPECT_STREQ(TVKUIGetIDManager()->GetCmdNameFromID(DYNAMIC_FIRST), "Tidy");
}

TEST_F(ShortcutFile, TheKeysShownFirstAreTheSameBeforeAndAfterARestart)
{
    ASSERT_TRUE(Register());
    Keys().AddShortcut(0, Seq{VK_F2}, CMD_COPY);
    Keys().AddShortcut(0, Seq{CTRL | VK_ADD}, CMD_COPY);
    Keys().AddShortcut(0, Seq{CTRL | 'Q', 'W'}, CMD_COPY);
    EXPECT_EQ(KeysOf(CMD_COPY), "F2\nCtrl+Num +\nCtrl+Q,W");

    Restart();
    EXPECT_EQ(KeysOf(CMD_COPY), "F2\nCtrl+Num +\nCtrl+Q,W") << "the file gives them back in another order";
}

TEST_F(ShortcutFile, AnOlderFileIsUpgradedAndWhatIsUnknownIsReadPast)
{
    // Command 100 becomes CMD_SAVE, and 101 is mapped to 0, which drops it.
    static const CmdUpgradeMapEntry upgrades[] = {{100, CMD_SAVE, 0}, {101, 0, 0}};
    host->AddVersionInformation(4, 0, 0, 0, 0, upgrades, 2);
    Bytes file = Header(4).U32(2);
    // Table 999 is not registered. Its entry must still be read to its full length, or the next
    // table would start at the wrong place, and its dynamic command must not take an ID.
    file.U32(999).U32(1).U32(VK_F2).U32(1).U32(0xFFFFFFFF).Text("Scripts").Text("Of an unknown table");
    file.U32(TABLE_MAIN).U32(4);
    // F3,A leads only to the dropped command 101, so F3 must end up free rather than stay behind
    // as an empty prefix.
    file.U32(VK_F3).U32(0).U32(1).U32('A').U32(1).U32(101);
    // Any value but 0 marks a command, here 7. F4 thereby belongs to CMD_SAVE, and the second F4,
    // a prefix for B, is ignored together with its CMD_COPY. F5 shows that reading goes on
    // correctly after it.
    file.U32(VK_F4).U32(7).U32(100);
    file.U32(VK_F4).U32(0).U32(1).U32('B').U32(1).U32(CMD_COPY);
    file.U32(VK_F5).U32(1).U32(CMD_NEW);
    folder.Write(DEFAULT_FILE, file);

    ASSERT_TRUE(Register());
    EXPECT_EQ(Keys().IsAssigned(0, Seq{VK_F3}, SCK_MODE_ALL), SCK_FREE);
    EXPECT_EQ(KeysOf(CMD_SAVE), "F4");
    EXPECT_EQ(KeysOf(CMD_COPY), "");
    EXPECT_EQ(KeysOf(CMD_NEW), "F5");
    EXPECT_FALSE(TVKUIGetIDManager()->IsAllocatedID(DYNAMIC_FIRST));
}

TEST_F(ShortcutFile, TheSourcesAreTheActiveFileTheDefaultFileAndTheFactoryFile)
{
    host->AddVersionInformation(7, 0, 0, 0, IDR_FACTORY_FILE);
    // Each source gives Copy another key, so the key tells which one was read: F2 the active file,
    // F3 the default file, F9 the factory file.
    folder.Write(DEFAULT_FILE, FileWith(VK_F3, CMD_COPY));
    folder.Write("mine.sck", FileWith(VK_F2, CMD_COPY));
    MakeActive("mine.sck");
    ASSERT_TRUE(Register());
    EXPECT_EQ(KeysOf(CMD_COPY), "F2");

    folder.Write("mine.sck", FileWith(VK_F2, CMD_COPY, 401));
    boxes.Expect();
    EXPECT_TRUE(host->LoadShortcutKeys());
    EXPECT_EQ(KeysOf(CMD_COPY), "F9") << "a refused version goes straight to the factory file";

    ::DeleteFile(folder.Path("mine.sck").c_str());
    EXPECT_TRUE(host->LoadShortcutKeys());
    EXPECT_EQ(KeysOf(CMD_COPY), "F3");
    // With the active file gone, the load also drops the profile entry that named it.
    EXPECT_EQ(ProfileEntry(), std::nullopt);

    folder.Write(DEFAULT_FILE, Bytes().Text("Another application"));
    boxes.Expect();
    EXPECT_TRUE(host->LoadShortcutKeys());
    EXPECT_EQ(KeysOf(CMD_COPY), "F9");
}

TEST_F(ShortcutFile, ADamagedFileFailsTheLoadAndIsNotWrittenOver)
{
    Bytes whole = Header().U32(1).U32(TABLE_MAIN).U32(2).U32(VK_F2).U32(1).U32(CMD_COPY);
    whole.U32(VK_F3).U32(0).U32(1).U32('A').U32(1).U32(0xFFFFFFFF).Text("Scripts").Text("Tidy");
    std::vector<Bytes> damaged{Header().U32(1).U32(TABLE_MAIN)};
    // Nests 100000 prefixes, each with a single following stroke, which a reader without a depth
    // limit would follow until its stack ran out.
    for (int nDepth = 0; nDepth < 100000; ++nDepth)
        damaged.front().U32(1).U32(VK_F3).U32(0);
    damaged.front().U32(0);
    // Cuts the valid file at every length from the bare header to one byte short of the whole.
    for (size_t nLength = Header().Size(); nLength < whole.Size(); ++nLength)
        damaged.push_back(whole.CutTo(nLength));

    ASSERT_TRUE(Register());
    for (const Bytes& file : damaged)
    {
        SCOPED_TRACE(file.Size());
        folder.Write(DEFAULT_FILE, file);
        EXPECT_FALSE(host->LoadShortcutKeys());
        EXPECT_EQ(Keys().IsAssigned(0, Seq{VK_F3}, SCK_MODE_ALL), SCK_FREE) << "no prefix that leads nowhere";
        // The failed load must not count as a change, or this save would replace the user's file
        // with the partial set.
        host->SaveShortcutKeys();
        EXPECT_TRUE(folder.Read(DEFAULT_FILE) == file);
    }
    // The last file tried lacks only its final byte, so its F2 entry was complete.
    EXPECT_EQ(KeysOf(CMD_COPY), "F2") << "what came before the damage stays";
}

TEST_F(ShortcutFile, TheLongestShortcutThatCanBeAddedCanBeReadBack)
{
    ASSERT_TRUE(Register());
    WKeySequence keys;
    // The strokes are all the same, so inserting at the front does not matter. A further F3 makes
    // the second sequence one stroke too long.
    for (int i = 0; i < WSCKTreeNode::MaxStrokes; ++i)
        keys.InsertFirst(WKeyStroke(VK_F2));
    WKeySequence tooLong = keys;
    tooLong.InsertFirst(WKeyStroke(VK_F3));
    EXPECT_TRUE(Keys().AddShortcut(0, &keys, CMD_COPY));
    EXPECT_FALSE(Keys().AddShortcut(0, &tooLong, CMD_COPY));

    Restart();
    EXPECT_EQ(Keys().IsAssigned(0, &keys, SCK_MODE_ALL), SCK_TAKEN);
}

TEST_F(ShortcutFile, ALoadOffersToSaveAndStopsWhenThatFails)
{
    folder.Write(DEFAULT_FILE, FileWith(VK_F2, CMD_COPY));
    ASSERT_TRUE(Register());
    Keys().AddShortcut(0, Seq{VK_F7}, CMD_SAVE);

    SetReadOnly(DEFAULT_FILE, true);
    // Yes answers the offer to save; the second box reports that the read-only file could not be
    // written. The load then stops, and the change stays pending.
    boxes.Expect(IDYES).Expect();
    EXPECT_FALSE(host->LoadShortcutKeys());
    EXPECT_THAT(boxes.Shown().at(0).text, HasSubstr(folder.Path(DEFAULT_FILE)));
    EXPECT_TRUE(Keys().IsModified());
    SetReadOnly(DEFAULT_FILE, false);

    boxes.Expect(IDYES);
    EXPECT_TRUE(host->LoadShortcutKeys());
    // F7 was saved by the answer Yes above. F8 is discarded by the answer No, so the reload leaves
    // F7 alone.
    Keys().AddShortcut(0, Seq{VK_F8}, CMD_SAVE);
    boxes.Expect(IDNO);
    EXPECT_TRUE(host->LoadShortcutKeys());
    EXPECT_EQ(KeysOf(CMD_SAVE), "F7");
}

TEST_F(ShortcutFile, SaveAsAndLoadSwitchBetweenSets)
{
    folder.Write(DEFAULT_FILE, FileWith(VK_F2, CMD_COPY));
    ASSERT_TRUE(Register());
    ShowWindow();

    Start([&] { Keys().SaveShortcutKeys(&window, TRUE); });
    // The name is given without an extension, and ".sck" is added to it.
    ChooseFile(folder.Path("mine"));
    EXPECT_EQ(ProfileEntry(), CString(folder.Path("mine.sck")));
    Keys().AddShortcut(0, Seq{VK_F7}, CMD_SAVE);
    Restart();
    EXPECT_EQ(KeysOf(CMD_SAVE), "F7");

    Start([&] { Keys().LoadShortcutKeys(&window, TRUE); });
    ChooseFile(folder.Path(DEFAULT_FILE));
    EXPECT_EQ(KeysOf(CMD_SAVE), "");
    // The default file is active whenever no entry exists, so choosing it removes the entry
    // instead of writing its path.
    EXPECT_EQ(ProfileEntry(), std::nullopt);
}

TEST_F(ShortcutFile, AFailedSaveAsKeepsTheEarlierFileActive)
{
    ASSERT_TRUE(Register());
    ShowWindow();

    // Stays open to the end of the test, which makes writing to the chosen file fail.
    const CFile inUse(folder.Path("busy.sck").c_str(), CFile::modeCreate | CFile::modeWrite);
    // Starts as TRUE, so that only a result from the call can make it FALSE.
    BOOL bSaved = TRUE;
    boxes.Expect();
    Start([&] { bSaved = Keys().SaveShortcutKeys(&window, TRUE); });
    ChooseFile(folder.Path("busy.sck"), true);
    EXPECT_FALSE(bSaved);
    EXPECT_EQ(ActiveFile(), folder.Path(DEFAULT_FILE));
    EXPECT_FALSE(Keys().IsModified());
}

TEST_F(ShortcutFile, ResetAsksAndDeletesOnlyTheDefaultFile)
{
    folder.Write(DEFAULT_FILE, FileWith(VK_F3, CMD_SAVE));
    folder.Write("mine.sck", FileWith(VK_F2, CMD_SAVE));
    MakeActive("mine.sck");
    ASSERT_TRUE(Register());

    boxes.Expect(IDNO);
    Keys().ResetToDefault(nullptr);
    EXPECT_EQ(KeysOf(CMD_SAVE), "F2");

    boxes.Expect(IDYES);
    Keys().ResetToDefault(nullptr);
    EXPECT_EQ(KeysOf(CMD_SAVE), "Ctrl+S");
    EXPECT_THAT(folder.Files(), ElementsAre("keys.ini", "mine.sck"));

    // No box is announced for this third call, so a question would fail the test by itself.
    Keys().ResetToDefault(nullptr);
    EXPECT_EQ(boxes.Shown().size(), 2u) << "with nothing to reset there is no question";
}

TEST_F(ShortcutFile, RevertBringsBackTheActiveFileAndItsContents)
{
    const Bytes before = FileWith(VK_F2, CMD_SAVE);
    folder.Write("mine.sck", before);
    MakeActive("mine.sck");
    ASSERT_TRUE(Register());
    ASSERT_TRUE(Keys().BeginCustomize());
    // Customizing does not nest: a second begin is refused, as is a second end below.
    EXPECT_FALSE(Keys().BeginCustomize());

    Keys().AddShortcut(0, Seq{VK_F7}, CMD_SAVE);
    // Overwrites mine.sck on disk, so reverting has to restore the contents from what
    // BeginCustomize kept, not just reload the file.
    host->SaveShortcutKeys();
    Keys().SetActiveFile(folder.Path("other.sck"));

    EXPECT_TRUE(Keys().RevertChanges(nullptr));
    EXPECT_EQ(folder.Read("mine.sck"), before);
    EXPECT_EQ(ActiveFile(), folder.Path("mine.sck"));
    EXPECT_EQ(KeysOf(CMD_SAVE), "F2");
    EXPECT_TRUE(Keys().EndCustomize());
    EXPECT_FALSE(Keys().EndCustomize());
}

TEST_F(ShortcutFile, RevertDeletesTheDefaultFileOnlyWhenItIsNew)
{
    ASSERT_TRUE(Register());
    Keys().BeginCustomize();
    Keys().AddShortcut(0, Seq{VK_F7}, CMD_COPY);
    host->SaveShortcutKeys();
    // There was no default file when customizing began, so the one written since is deleted.
    EXPECT_TRUE(Keys().RevertChanges(nullptr));
    EXPECT_FALSE(Exists(DEFAULT_FILE));
    EXPECT_EQ(KeysOf(CMD_COPY), "");
    Keys().EndCustomize();

    folder.Write(DEFAULT_FILE, FileWith(VK_F2, CMD_COPY));
    {
        // The exclusive lock keeps BeginCustomize from reading the file. The block ends the lock
        // before the revert, which must not mistake the unreadable file for a new one and delete
        // it.
        const CFile inUse(folder.Path(DEFAULT_FILE).c_str(), CFile::modeRead | CFile::shareExclusive);
        EXPECT_FALSE(Keys().BeginCustomize());
    }
    EXPECT_TRUE(Keys().RevertChanges(nullptr));
    EXPECT_EQ(KeysOf(CMD_COPY), "F2");
}

} // namespace
