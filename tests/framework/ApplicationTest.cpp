/*
 * Runs an application object through its whole life and checks worker threads, message boxes and
 * wait cursors. ShortLivedApp creates its window in InitInstance, asks to exit from its first idle
 * call and notes in its log what happened, while AfxWinMain passes on the result of ExitInstance.
 */
#include "WindowFixture.h"

namespace
{
/// Asks to exit the first time it is idle.
class ShortLivedApp : public CWinApp
{
public:
    Log log;

    BOOL InitInstance() override
    {
        m_pMainWnd = &m_window;
        return CreateTopLevel(m_window);
    }

    BOOL OnIdle(LONG lCount) override
    {
        // Idle processing can come round more than once, so the log doubles as the mark that the
        // exit was already requested.
        if (log.empty())
        {
            log.push_back("idle");
            RouteCommand(ID_APP_EXIT);
        }
        return CWinApp::OnIdle(lCount);
    }

    int ExitInstance() override
    {
        // The main window must be gone, and m_pMainWnd null, by the time this runs. The other text
        // makes the test fail if it is not.
        log.push_back(m_pMainWnd ? "exit with a window" : "exit");
        return 5;
    }

private:
    CWnd m_window;
};

using Application = UiTest;
} // namespace

TEST_F(Application, RunsUntilItsMainWindowIsGone)
{
    ShortLivedApp app;
    EXPECT_EQ(AfxWinMain(app, "", SW_SHOW), 5);
    EXPECT_THAT(app.log, testing::ElementsAre("idle", "exit"));
}

TEST_F(Application, AWorkerHasAThreadObjectOfItsOwn)
{
    CWinThread* pSeen = nullptr;
    const AFX_THREADPROC work = [](void* pParam) {
        *static_cast<CWinThread**>(pParam) = AfxGetThread();
        return 9u;
    };
    // The thread starts suspended so that m_bAutoDelete can be cleared before it runs. Otherwise
    // the object could delete itself at the end of the thread, and the unique_ptr would delete it
    // a second time.
    const std::unique_ptr<CWinThread> pWorker(
        AfxBeginThread(work, &pSeen, THREAD_PRIORITY_LOWEST, 0, CREATE_SUSPENDED));
    pWorker->m_bAutoDelete = FALSE;
    pWorker->ResumeThread();
    ASSERT_EQ(WaitForSingleObject(pWorker->m_hThread, 15000), WAIT_OBJECT_0);

    DWORD dwExitCode = 0;
    GetExitCodeThread(pWorker->m_hThread, &dwExitCode);
    EXPECT_EQ(dwExitCode, 9u);
    EXPECT_EQ(pSeen, pWorker.get());
    EXPECT_EQ(AfxGetThread(), AfxGetApp());
}

TEST_F(Application, AMessageBoxGetsTheNameAndAFittingIcon)
{
    // Answers are queued in order: IDNO for the first box, the default for the second.
    boxes.Expect(IDNO).Expect();
    EXPECT_EQ(AfxMessageBox("Sure?", MB_YESNO), IDNO);
    AfxMessageBox("Done.", MB_ICONINFORMATION);
    EXPECT_EQ(boxes.Shown().at(0).caption, AfxGetAppName());
    // The question asked for no icon and gets one that suits its buttons; the second box keeps the
    // icon it named.
    EXPECT_EQ(boxes.Shown().at(0).nType, UINT{MB_YESNO | MB_ICONQUESTION});
    EXPECT_EQ(boxes.Shown().at(1).nType, UINT{MB_ICONINFORMATION});
}

TEST_F(Application, WaitCursorsNest)
{
    const HCURSOR hCross = LoadCursor(nullptr, IDC_CROSS);
    SetCursor(hCross);
    {
        const CWaitCursor outer;
        {
            const CWaitCursor inner;
        }
        // The end of the inner object must not bring back the cross, since the outer one still
        // waits.
        EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_WAIT));
    }
    EXPECT_EQ(GetCursor(), hCross);
}
