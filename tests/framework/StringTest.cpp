#include <gtest/gtest.h>
#include <mbctype.h>
#include <tvkfwk/scopes/ScopeExit.h>
#include <tvkfwk/strings/String.h>

TEST(String, ATrailByteIsNeverTakenForACharacter)
{
    constexpr int japanese = 932;
    const ScopeExit restore([nCodePage = _getmbcp()] { _setmbcp(nCodePage); });
    ASSERT_EQ(_setmbcp(japanese), 0);

    // The second byte of this character has the code of a backslash.
    const CString character = "\x95\x5C";
    CString path = character + "\\" + character;
    EXPECT_EQ(path.Find('\\'), 2);
    EXPECT_EQ(path.Find("\\", 3), -1);
    EXPECT_EQ(path.FindOneOf("/\\"), 2);
    EXPECT_EQ(path.ReverseFind('\\'), 2);
    EXPECT_EQ(path.TrimRight("\\").GetLength(), 5);
    EXPECT_EQ(path.Replace('\\', '/'), 1);
    EXPECT_EQ(path, character + "/" + character);
    EXPECT_EQ(CString("a\x95").Find('b'), -1);
}

TEST(String, PositionsOutsideTheTextAreBroughtInside)
{
    const CString text = "abc";
    EXPECT_EQ(text.Left(-1), "");
    EXPECT_EQ(text.Right(9), "abc");
    EXPECT_EQ(text.Mid(9), "");
    EXPECT_EQ(text.Mid(1, INT_MAX), "bc");
    EXPECT_EQ(CString(" \t").Trim(), "");
}

TEST(String, FormatsAtAnyLengthAndFromItself)
{
    CString text('x', 5000);
    text.Format("%s|%s|%03d", text, "y", 7);
    EXPECT_EQ(text, CString('x', 5000) + "|y|007");
}

TEST(String, AnEmptyFieldIsToldFromAMissingOne)
{
    CString field;
    EXPECT_TRUE(AfxExtractSubString(field, "a\n\nc", 2));
    EXPECT_EQ(field, "c");
    EXPECT_TRUE(AfxExtractSubString(field, "a\n\nc", 1));
    EXPECT_EQ(field, "");
    EXPECT_FALSE(AfxExtractSubString(field, "a\n\nc", 3));
}
