/*
 * Checks how the toolbar configuration file is written, opened and refused, and which source wins
 * when several could supply the settings. A file is a header (application id, second id, title,
 * tag and version) followed by a body, which in these tests is a single string. Save and Load take
 * the same route as the library's callers, while hand-made bytes cover what Save would not
 * produce. Failures are judged by three things together: the result, the message box and the files
 * left in the folder.
 */
#include "CoreTest.h"

#include <tvkctl/files/WorkspaceManager.h>
#include <tvkfwk/files/Archive.h>
#include <tvkfwk/files/MemFile.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace
{
constexpr char kFile[] = "abcbars.cfg";

class ConfigFile : public CoreTest
{
protected:
    // Without pFile the text goes to the user's file in the folder, otherwise into the caller's
    // file at its current position.
    static BOOL Save(const char* lpszText, CFile* pFile = nullptr)
    {
        return WriteConfigFile(kToolBarFile, nullptr, pFile, [&](CArchive& archive) { archive << CString(lpszText); });
    }

    /// The string that is the body; "none" without one.
    static std::string BodyOf(const ConfigReader& reader)
    {
        // Remains if the reader has nothing open, since Read then does not call the lambda.
        CString strText = "none";
        reader.Read([&](CArchive& archive, int) { strText = archive.ReadAs<CString>(); });
        return strText.GetString();
    }

    static std::string Load() { return BodyOf(ConfigReader::OpenUserFile(kToolBarFile)); }

    // At least one box must have been shown before this is called, as back() needs an element.
    std::string LastMessage() const { return boxes.Shown().back().caption + ": " + boxes.Shown().back().text; }
    std::string FilePhrase() const { return "The file \"" + folder.Path(kFile) + '"'; }
};
} // namespace

TEST_F(ConfigFile, HeaderHasTheseBytes)
{
    ASSERT_TRUE(Save("x"));
    // Strings carry their length in front: 3 for "App", 1 for "2" and octal 32, which is 26, for
    // the title. Then come four bytes of tag and the version with its low byte first, 0x0192 =
    // 402. The body "x" follows directly.
    EXPECT_EQ(folder.Read(kFile),
              Bytes().Raw("\003App\0012\032Toolbar Configuration File\x56\x55\xC9\x1C\x92\x01\001x"));
    EXPECT_THAT(folder.Files(), ElementsAre(kFile));
    EXPECT_TRUE(LeakCheck::Around([] { EXPECT_TRUE(Save("again") && Load() == "again"); }));
}

TEST_F(ConfigFile, ACutOrForeignHeaderGivesOneMessageAndNoArchive)
{
    const char* const lpszTitle = kToolBarFile.lpszTitle;
    // The first three differ from a good header in one field each: the case of the id, the title,
    // the tag. The fourth claims a string of 0x7FFFFFF0 characters with only a few bytes behind
    // it.
    std::vector<Bytes> files = {
        Bytes().Text("app").Text("2").Text(lpszTitle).U32(kToolBarFile.dwTag).U16(402),
        Bytes().Text("App").Text("2").Text(kMenuFile.lpszTitle).U32(kToolBarFile.dwTag).U16(402),
        Bytes().Text("App").Text("2").Text(lpszTitle).U32(kMenuFile.dwTag).U16(402),
        Bytes().U8(0xFF).U16(0xFFFF).U32(0x7FFFFFF0).Raw("a length that the file cannot hold"),
    };
    // Cuts the header at each length from 0 to one byte short, so an empty file counts as damaged,
    // unlike a missing one.
    for (size_t nLength = 0; nLength < Header(kToolBarFile).Size(); ++nLength)
        files.push_back(Header(kToolBarFile).CutTo(nLength));

    for (const Bytes& file : files)
    {
        SCOPED_TRACE(testing::PrintToString(file));
        folder.Write(kFile, file);
        boxes.Expect();
        int nVersion = 0;
        EXPECT_EQ(OpenConfigArchive(TRUE, lpszTitle, kToolBarFile.dwTag, &nVersion, "bars"), nullptr);
    }
    EXPECT_EQ(LastMessage(), "Loading Settings: Toolbar Configuration File is damaged or belongs to another "
                             "application.\n\nThe default settings will be used.");
}

TEST_F(ConfigFile, AMissingFileOrAnotherSecondIdGivesNoMessage)
{
    EXPECT_EQ(Load(), "none");
    EXPECT_FALSE(ConfigReader::OpenResource(kToolBarFile, 999));

    // A second id of "9" instead of "2" is accepted and the body is read as usual.
    folder.Write(kFile,
                 Bytes().Text("App").Text("9").Text(kToolBarFile.lpszTitle).U32(kToolBarFile.dwTag).U16(402).Text("x"));
    EXPECT_EQ(Load(), "x");
}

TEST_F(ConfigFile, AReadOnlyFileIsReadButNotWritten)
{
    ASSERT_TRUE(Save("old"));
    const Bytes before = folder.Read(kFile);
    SetFileAttributes(folder.Path(kFile).c_str(), FILE_ATTRIBUTE_READONLY);

    // A box is announced before the call that raises it. Reading warns but still delivers the
    // settings; writing warns and fails.
    boxes.Expect();
    EXPECT_EQ(Load(), "old");
    EXPECT_EQ(LastMessage(), "Loading Settings: " + FilePhrase() +
                                 " is read-only.\n\nIts settings will be used, but changes to them cannot be saved.");

    boxes.Expect();
    EXPECT_FALSE(Save("new"));
    EXPECT_EQ(LastMessage(),
              "Saving Settings: " + FilePhrase() + " is read-only.\n\nYour settings have not been saved.");
    EXPECT_EQ(folder.Read(kFile), before);
    EXPECT_THAT(folder.Files(), ElementsAre(kFile));
}

TEST_F(ConfigFile, AFileInUseCannotBeOpenedEitherWay)
{
    ASSERT_TRUE(Save("old"));
    {
        // Shares nothing, so neither reading nor writing can open the file until the block ends
        // and closes it.
        const CFile holder(folder.Path(kFile).c_str(), CFile::modeReadWrite | CFile::shareExclusive);
        boxes.Expect().Expect();
        EXPECT_EQ(Load(), "none");
        EXPECT_THAT(LastMessage(), HasSubstr("Loading Settings: " + FilePhrase() + " cannot be opened."));
        EXPECT_FALSE(Save("new"));
        EXPECT_THAT(LastMessage(), HasSubstr("Saving Settings: " + FilePhrase() + " cannot be opened."));
    }
    EXPECT_EQ(Load(), "old");
}

TEST_F(ConfigFile, ASaveThatFailsLeavesTheOldFileAndNoOther)
{
    ASSERT_TRUE(Save("old"));
    const Bytes before = folder.Read(kFile);
    // Lives outside the callbacks because the second one must keep the old file open after it
    // returns, when the new file is to take its place.
    std::optional<CFile> holder;

    const ConfigBodyWriter failures[] = {
        [&](CArchive& archive) {
            // Flushed so that the new data has left the archive before the old file is compared:
            // it must still be whole, which means that the writing goes somewhere else first.
            archive << CString('x', 10000);
            archive.Flush();
            EXPECT_EQ(folder.Read(kFile), before) << "a crash at this point would lose the layout";
            throw CFileException(ERROR_DISK_FULL);
        },
        [&](CArchive&) { holder.emplace(folder.Path(kFile).c_str(), CFile::modeRead | CFile::shareDenyWrite); },
    };
    for (const ConfigBodyWriter& writeBody : failures)
    {
        EXPECT_FALSE(WriteConfigFile(kToolBarFile, nullptr, nullptr, writeBody));
        EXPECT_EQ(folder.Read(kFile), before);
        EXPECT_THAT(folder.Files(), ElementsAre(kFile));
    }
}

TEST_F(ConfigFile, ACallersFileStaysOpenAndStandsBehindWhatWasRead)
{
    CMemFile file;
    ASSERT_TRUE(Save("first", &file) && Save("second", &file));
    // Rewound once. The first read must leave the file exactly behind its own body, whatever the
    // archive buffered ahead, or the second would not find its header.
    file.SeekToBegin();
    EXPECT_EQ(BodyOf(ConfigReader::OpenUserFile(kToolBarFile, nullptr, &file)), "first");
    EXPECT_EQ(BodyOf(ConfigReader::OpenUserFile(kToolBarFile, nullptr, &file)), "second");
    EXPECT_THAT(folder.Files(), IsEmpty());
}

TEST_F(ConfigFile, AWorkspaceManagerAloneDecidesWhereFilesAndProfileValuesLive)
{
    ASSERT_TRUE(Save("plain"));
    TVKUIWriteProfileInt("Section", "Key", -5);
    EXPECT_THAT(folder.Read("profile.ini").data, HasSubstr("Key=-5"));

    // None of these folders exists yet; the first save has to make them.
    WWorkspaceManager workspaces(folder.Path("not\\yet\\made").c_str(), "Mine");
    StartLibrary(&workspaces);
    EXPECT_EQ(Load(), "none");
    EXPECT_EQ(TVKUIGetProfileInt("Section", "Key", 7), 7);

    ASSERT_TRUE(Save("mine"));
    TVKUIWriteProfileInt("Section", "Key", -6);
    EXPECT_EQ(folder.Read("not\\yet\\made\\Mine\\abcbars.cfg"), Header(kToolBarFile).Text("mine"));
    EXPECT_EQ(TVKUIGetProfileInt("Section", "Key", 7), -6);

    // Without the manager the plain places count again, and the -5 written there was not touched
    // by the -6.
    StartLibrary();
    EXPECT_EQ(TVKUIGetProfileInt("Section", "Key", 7), -5);
}

TEST_F(ConfigFile, SourcesAreTakenInOrder)
{
    manager.AddVersionInformation(5, IDR_BARS_OF_VERSION_5, 0, 0, 0);
    manager.AddVersionInformation(7, IDR_BARS_OF_VERSION_7, 0, 0, 0);

    // 402 is the version that Save writes, and such a file is used alone. With defaults, one of
    // 300 is merged into the newer default, while one of 100 is still used alone. Without defaults
    // 300 is refused, and 401 is refused in favour of the default.
    const struct
    {
        int nStoredVersion;
        bool bUseDefaults;
        const char* lpszPrimary;
        const char* lpszToMerge;
        bool bRefused;
    } cases[] = {
        {402, true, "user", "none", false},        {402, false, "user", "none", false},
        {300, true, "new default", "user", false}, {100, true, "user", "none", false},
        {300, false, "none", "none", true},        {401, true, "new default", "none", true},
    };
    for (const auto& expected : cases)
    {
        SCOPED_TRACE(expected.nStoredVersion);
        folder.Write(kFile, Header(kToolBarFile, expected.nStoredVersion).Text("user"));
        if (expected.bRefused)
            boxes.Expect();
        const ConfigSources sources =
            ChooseConfigSources(kToolBarFile, ConfigReader::OpenUserFile(kToolBarFile), expected.bUseDefaults);
        EXPECT_EQ(BodyOf(sources.primary), expected.lpszPrimary);
        EXPECT_EQ(BodyOf(sources.olderUserFile), expected.lpszToMerge);
    }
    EXPECT_THAT(LastMessage(), HasSubstr("Toolbar Configuration File was written by a version"));
    // Version 6 has no bars of its own and gets those of 5, the nearest below it, not those of 7.
    EXPECT_EQ(BodyOf(ConfigReader::OpenDefault(kToolBarFile, 6)), "old default");
}
