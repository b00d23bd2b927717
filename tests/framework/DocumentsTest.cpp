#include "DocumentIds.h"
#include "rig/UiTest.h"

#include <tvkfwk/application/WinApp.h>
#include <tvkfwk/documents/Document.h>
#include <tvkfwk/documents/View.h>
#include <tvkfwk/frames/MDIChildWnd.h>
#include <tvkfwk/frames/MDIFrameWnd.h>

using testing::ElementsAre;

namespace
{

class Letter : public CDocument
{
    DECLARE_DYNCREATE(Letter)

    int nSignatures = 0;

protected:
    void OnSign() { ++nSignatures; }
    void OnUpdateRecent(CCmdUI* pCmdUI)
    {
        pCmdUI->m_pMenu->DeleteMenu(pCmdUI->m_nIndex, MF_BYPOSITION);
        pCmdUI->Enable();
    }
    DECLARE_MESSAGE_MAP()
};

IMPLEMENT_DYNCREATE(Letter, CDocument)

BEGIN_MESSAGE_MAP(Letter, CDocument)
    ON_COMMAND(CMD_SIGN, &Letter::OnSign)
    ON_UPDATE_COMMAND_UI(CMD_RECENT, &Letter::OnUpdateRecent)
END_MESSAGE_MAP()

class LetterView : public CView
{
    DECLARE_DYNCREATE(LetterView)

    void OnDraw(CDC* pDC) override { pDC->TextOut(0, 0, GetDocument()->GetTitle()); }
};

IMPLEMENT_DYNCREATE(LetterView, CView)

class MultipleDocuments : public UiTest
{
protected:
    void SetUp() override
    {
        frame->LoadFrame(IDR_NO_DOCUMENT);
        statusLine.Create("STATIC", "", WS_CHILD, CRect(), frame, AFX_IDW_STATUS_BAR);
        AfxGetApp()->m_pMainWnd = frame;
        Show(frame);
    }

    void TearDown() override
    {
        UiTest::TearDown();
        AfxGetApp()->m_pMainWnd = nullptr;
        frame->DestroyWindow();
        EXPECT_TRUE(letters.GetDocuments().empty());
        EXPECT_TRUE(::IsMenu(letters.m_hMenuShared));
    }

    Letter& NewLetter()
    {
        CDocument* pDoc = nullptr;
        Start([&] { pDoc = letters.OpenDocumentFile(nullptr); });
        return *static_cast<Letter*>(pDoc);
    }

    void Choose(const char* pszMenu, const char* pszEntry)
    {
        user.Click(MenuBarEntry(frame, pszMenu));
        user.Click(MenuEntry(pszEntry));
    }

    CMultiDocTemplate letters{IDR_LETTER, RUNTIME_CLASS(Letter), RUNTIME_CLASS(CMDIChildWnd),
                              RUNTIME_CLASS(LetterView)};
    CMDIFrameWnd* frame = new CMDIFrameWnd;
    CWnd statusLine;
};

TEST_F(MultipleDocuments, TheActiveDocumentGetsTheCommandsTheFocusAndTheTitle)
{
    Letter& first = NewLetter();
    Letter& second = NewLetter();
    EXPECT_EQ(TextOf(frame), "Post Office - Letter2");
    EXPECT_EQ(::GetFocus(), second.GetViews().front()->m_hWnd);
    Choose("Letter", "Sign");

    Choose("Window", "1 Letter1");
    EXPECT_EQ(TextOf(frame), "Post Office - Letter1");
    EXPECT_EQ(::GetFocus(), first.GetViews().front()->m_hWnd);
    user.Keys({VK_CONTROL, 'G'}).Keys({VK_CONTROL, 'G'});

    EXPECT_EQ(first.nSignatures, 2);
    EXPECT_EQ(second.nSignatures, 1);
}

TEST_F(MultipleDocuments, ClosingADocumentClosesItsWindowsAndBringsTheFramesMenuBack)
{
    Letter& letter = NewLetter();
    Choose("Window", "New Window");
    EXPECT_EQ(letter.GetViews().size(), 2u);

    Choose("Letter", "Close");
    EXPECT_EQ(frame->MDIGetActive(), nullptr);
    EXPECT_TRUE(letters.GetDocuments().empty());
    EXPECT_THAT(EntriesOf(::GetMenu(*frame)), ElementsAre("File"));
    EXPECT_EQ(TextOf(frame), "Post Office");
}

TEST_F(MultipleDocuments, ANewWindowIsMaximisedLikeTheOneBeforeIt)
{
    NewLetter();
    Start([&] { frame->MDIGetActive()->MDIMaximize(); });
    NewLetter();

    EXPECT_TRUE(frame->MDIGetActive()->IsZoomed());
    EXPECT_EQ(TextOf(frame), "Post Office - [Letter2]");
}

TEST_F(MultipleDocuments, AnOpeningMenuIsUpdatedAndItsEntriesExplainThemselves)
{
    NewLetter();
    user.Click(MenuBarEntry(frame, "Letter"));
    EXPECT_THAT(EntriesOf(OpenMenu()), ElementsAre("Unhandled", "Sign", "Close"));
    EXPECT_TRUE(::GetMenuState(OpenMenu(), CMD_UNHANDLED, MF_BYCOMMAND) & MF_GRAYED);

    user.MoveTo(MenuEntry("Sign"));
    EXPECT_EQ(TextOf(statusLine), "Signs the letter");
    user.Key(VK_MENU);
    EXPECT_EQ(TextOf(statusLine), "Ready");
}

using SingleDocument = UiTest;

TEST_F(SingleDocument, OneMainFrameServesEveryNewDocument)
{
    CSingleDocTemplate letters(IDR_LETTER, RUNTIME_CLASS(Letter), RUNTIME_CLASS(CFrameWnd), RUNTIME_CLASS(LetterView));
    letters.LoadTemplate();
    CDocument* const pDoc = letters.OpenDocumentFile(nullptr);
    CWnd* const pFrame = AfxGetApp()->m_pMainWnd;
    ASSERT_TRUE(pFrame);
    EXPECT_EQ(TextOf(pFrame), "Writer - Letter");
    EXPECT_EQ(letters.OpenDocumentFile("Invoice"), pDoc);
    EXPECT_EQ(TextOf(pFrame), "Writer - Invoice");

    Start([&] { pFrame->SendMessage(WM_CLOSE); });
    EXPECT_TRUE(letters.GetDocuments().empty());
    EXPECT_EQ(AfxGetApp()->m_pMainWnd, nullptr);
}

} // namespace
