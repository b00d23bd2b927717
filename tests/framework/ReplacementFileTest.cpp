#include "rig/Files.h"

#include <cstring>
#include <gmock/gmock.h>
#include <tvkfwk/files/Archive.h>
#include <tvkfwk/files/ReplacementFile.h>

using testing::ElementsAre;

namespace
{
class Replacement : public testing::Test
{
protected:
    Replacement() { folder.Write("a.cfg", {"the old layout"}); }

    void ExpectOnly(const char* lpszContents) const
    {
        EXPECT_THAT(folder.Files(), ElementsAre("a.cfg"));
        EXPECT_EQ(folder.Read("a.cfg"), Bytes{lpszContents});
    }

    TempFolder folder;
    const CString path = folder.Path("a.cfg");
    ReplacementFile file;
};
} // namespace

TEST_F(Replacement, TheTargetChangesOnlyAtTheCommit)
{
    ASSERT_TRUE(file.Open(path));
    file.Write("new", 3);
    EXPECT_EQ(folder.Read("a.cfg"), Bytes{"the old layout"});
    file.Commit();
    ExpectOnly("new");
}

TEST_F(Replacement, AWriterThatGivesUpLeavesTheOldFileAlone)
{
    {
        ReplacementFile abandoned;
        ASSERT_TRUE(abandoned.Open(path));
        CArchive(&abandoned, CArchive::store) << CString("half");
    }
    ExpectOnly("the old layout");
}

TEST_F(Replacement, AFailedWriteSpoilsTheCommitEvenWhenNobodySawIt)
{
    ASSERT_TRUE(file.Open(path));
    {
        const HANDLE hWritable = std::exchange(file.m_hFile, nullptr);
        CArchive(&file, CArchive::store) << CString("lost");
        file.m_hFile = hWritable;
    }
    EXPECT_THROW(file.Commit(), CFileException);
    ExpectOnly("the old layout");
}

TEST_F(Replacement, ATargetThatIsTakenMeanwhileFailsTheCommit)
{
    ASSERT_TRUE(file.Open(path));
    file.Write("new", 3);
    {
        const CFile reader(path, CFile::modeRead | CFile::shareDenyWrite);
        EXPECT_THROW(file.Commit(), CFileException);
    }
    ExpectOnly("the old layout");
}

TEST_F(Replacement, ATargetThatCannotBeWrittenIsRefusedAtOnce)
{
    CFileException error;
    {
        const CFile reader(path, CFile::modeRead | CFile::shareDenyWrite);
        EXPECT_FALSE(file.Open(path, CFile::modeWrite, &error));
        EXPECT_EQ(error.m_lOsError, DWORD{ERROR_SHARING_VIOLATION});
    }
    SetFileAttributes(path, FILE_ATTRIBUTE_READONLY);
    EXPECT_FALSE(file.Open(path));
    SetFileAttributes(path, FILE_ATTRIBUTE_NORMAL);
    EXPECT_FALSE(file.Open(folder.Path("missing\\a.cfg").c_str()));
    ExpectOnly("the old layout");
}

TEST_F(Replacement, TwoWritersDoNotShareATemporaryFile)
{
    ReplacementFile other;
    ASSERT_TRUE(file.Open(path) && other.Open(path));
    file.Write("first", 5);
    other.Write("second", 6);
    file.Commit();
    other.Close();
    ExpectOnly("first");
}

TEST_F(Replacement, WhatAWriterThatDiedLeftIsClearedByTheNextOne)
{
    // The temporary files of writers killed before their commits; the second is still open in a live one.
    folder.Write("a.cfg.~0", {"half of a layout"});
    ReplacementFile live;
    ASSERT_TRUE(live.Open(path));
    folder.Write("a.cfg.~2", {"half of another"});

    for (const char* lpszContents : {"new", "newer"})
    {
        ASSERT_TRUE(file.Open(path));
        file.Write(lpszContents, static_cast<UINT>(std::strlen(lpszContents)));
        file.Commit();
    }
    EXPECT_THAT(folder.Files(), ElementsAre("a.cfg", "a.cfg.~1"));
    EXPECT_EQ(folder.Read("a.cfg"), Bytes{"newer"});
    live.Close();
    ExpectOnly("newer");
}
