#include <tvkfwk/application/WinThread.h>

#include "application/MessageLoop.h"
#include "windows/CurrentMessage.h"

#include <tvkfwk/application/WinApp.h>
#include <tvkfwk/objects/Exception.h>
#include <tvkfwk/objects/HandleMap.h>
#include <tvkfwk/scopes/ScopedValue.h>
#include <tvkfwk/windows/Wnd.h>

#include <process.h>

namespace
{
/// The system's own timer message, which blinks the caret.
constexpr UINT WM_CARET_TIMER = 0x0118;

thread_local CWinThread* t_pThread = nullptr;

/// Hidden top-level windows are told too: one may be waiting for idle time to show itself.
BOOL CALLBACK SendIdleUpdate(HWND hWnd, LPARAM)
{
    if (CWnd::FromHandlePermanent(hWnd))
        ::SendMessage(hWnd, WM_IDLEUPDATECMDUI, TRUE, 0);
    if (::IsWindowVisible(hWnd))
        CWnd::FromHandle(hWnd)->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE, TRUE);
    return TRUE;
}

bool LeadsUpTo(HWND hWnd, HWND hAncestor)
{
    while (hWnd && hWnd != hAncestor)
        hWnd = ::GetParent(hWnd);
    return hWnd != nullptr;
}

/// Empty when the user has been told already.
CString Describe(const std::exception_ptr& error)
{
    try
    {
        std::rethrow_exception(error);
    }
    catch (const CUserException&)
    {
        return {};
    }
    catch (const std::exception& exception)
    {
        return exception.what();
    }
    catch (...)
    {
        return "An unexpected error occurred.";
    }
}

struct WorkerStart
{
    CWinThread* pThread;
    AFX_THREADPROC pfnThreadProc;
    void* pParam;
};

unsigned __stdcall RunWorker(void* pStart)
{
    const WorkerStart start = *std::unique_ptr<WorkerStart>(static_cast<WorkerStart*>(pStart));
    SetCurrentThreadObject(start.pThread);
    const UINT nExitCode = start.pfnThreadProc(start.pParam);
    HandleMap::DeleteTemporaries();
    if (start.pThread->m_bAutoDelete)
        delete start.pThread;
    return nExitCode;
}
} // namespace

IMPLEMENT_DYNAMIC(CWinThread, CCmdTarget)

CWinThread::~CWinThread()
{
    if (m_hThread)
        ::CloseHandle(m_hThread);
    if (t_pThread == this)
        t_pThread = nullptr;
}

CWnd* CWinThread::GetMainWnd()
{
    return m_pActiveWnd ? m_pActiveWnd : m_pMainWnd ? m_pMainWnd : CWnd::GetActiveWindow();
}

DWORD CWinThread::ResumeThread()
{
    return ::ResumeThread(m_hThread);
}

void CWinThread::OnWindowDestroyed(const CWnd& window)
{
    if (m_pActiveWnd == &window)
        m_pActiveWnd = nullptr;
    if (m_pMainWnd != &window)
        return;
    m_pMainWnd = nullptr;
    if (m_bRunning)
        AfxPostQuitMessage(0);
}

BOOL CWinThread::InitInstance()
{
    return TRUE;
}

int CWinThread::Run()
{
    const ScopedValue running(m_bRunning, true);
    RunMessageLoop(
        *this, [] { return true; }, [this](LONG lCount) { return OnIdle(lCount); });
    return ExitInstance();
}

int CWinThread::ExitInstance()
{
    return m_msgCur.message == WM_QUIT ? static_cast<int>(m_msgCur.wParam) : 0;
}

BOOL CWinThread::PumpMessage()
{
    // A copy, since a handler may pump in its turn.
    MSG msg{};
    const bool bQuit = ::GetMessage(&msg, nullptr, 0, 0) <= 0;
    m_msgCur = msg;
    if (bQuit)
        return FALSE;

    try
    {
        if (PreTranslateMessage(&msg))
            return TRUE;
    }
    catch (...)
    {
        ProcessWndProcException(std::current_exception(), msg);
        return TRUE;
    }
    ::TranslateMessage(&msg);
    ::DispatchMessage(&msg);
    return TRUE;
}

BOOL CWinThread::PreTranslateMessage(MSG* pMsg)
{
    const auto mainWindow = [this] { return m_pActiveWnd ? m_pActiveWnd : m_pMainWnd; };
    const HWND hMain = HandleOf(mainWindow());
    const bool bPassesMain = LeadsUpTo(pMsg->hwnd, hMain);
    if (CWnd::WalkPreTranslateTree(hMain, pMsg))
        return TRUE;
    return pMsg->hwnd && !bPassesMain && mainWindow() && mainWindow()->PreTranslateMessage(pMsg);
}

BOOL CWinThread::OnIdle(LONG lCount)
{
    if (lCount <= 0)
        ::EnumThreadWindows(::GetCurrentThreadId(), SendIdleUpdate, 0);
    else if (!CurrentMessage::IsAnyBeingHandled())
        HandleMap::DeleteTemporaries();
    return lCount <= 0;
}

BOOL CWinThread::IsIdleMessage(MSG* pMsg)
{
    if (pMsg->message != WM_MOUSEMOVE && pMsg->message != WM_NCMOUSEMOVE)
        return pMsg->message != WM_PAINT && pMsg->message != WM_CARET_TIMER;

    // The system repeats the last move whenever windows change, and idle work may change windows.
    const MSG last = std::exchange(m_msgLastMouseMove, *pMsg);
    return last.message != pMsg->message || CPoint(last.pt) != CPoint(pMsg->pt);
}

LRESULT CWinThread::ProcessWndProcException(std::exception_ptr error, const MSG& msg)
{
    // Otherwise the box would bring the same paint back, and the same exception with it.
    if (msg.message == WM_PAINT)
        ::ValidateRect(msg.hwnd, nullptr);
    if (const CString text = Describe(error); !text.IsEmpty())
        AfxMessageBox(text, MB_OK | MB_ICONSTOP);
    return msg.message == WM_CREATE ? -1 : 0;
}

bool RunMessageLoop(CWinThread& thread, const std::function<bool()>& keepGoing, const std::function<bool(LONG)>& idle)
{
    bool bIdleWorkLeft = true;
    LONG lIdleCount = 0;
    for (;;)
    {
        // Looking runs the sent messages, any of which may end the loop.
        MSG msg{};
        const bool bWaiting = ::PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE);
        if (!keepGoing())
            return true;

        if (bWaiting)
        {
            if (!thread.PumpMessage())
                return false;
            if (thread.IsIdleMessage(&msg))
            {
                bIdleWorkLeft = true;
                lIdleCount = 0;
            }
        }
        else if (bIdleWorkLeft)
            bIdleWorkLeft = idle(lIdleCount++);
        else
            ::WaitMessage();
    }
}

void SetCurrentThreadObject(CWinThread* pThread)
{
    t_pThread = pThread;
}

CWinThread* AfxGetThread()
{
    return t_pThread;
}

CWnd* AfxGetMainWnd()
{
    return t_pThread ? t_pThread->GetMainWnd() : nullptr;
}

void AfxPostQuitMessage(int nExitCode)
{
    ::PostQuitMessage(nExitCode);
}

CWinThread* AfxBeginThread(AFX_THREADPROC pfnThreadProc, void* pParam, int nPriority, UINT nStackSize,
                           DWORD dwCreateFlags)
{
    auto pThread = std::make_unique<CWinThread>();
    auto pStart = std::make_unique<WorkerStart>(WorkerStart{pThread.get(), pfnThreadProc, pParam});
    unsigned nThreadID = 0;
    pThread->m_hThread = reinterpret_cast<HANDLE>(
        ::_beginthreadex(nullptr, nStackSize, RunWorker, pStart.get(), dwCreateFlags | CREATE_SUSPENDED, &nThreadID));
    if (!pThread->m_hThread)
        return nullptr;

    // Both belong to the thread from here on.
    pStart.release();
    CWinThread* pStarted = pThread.release();
    pStarted->m_nThreadID = nThreadID;
    ::SetThreadPriority(pStarted->m_hThread, nPriority);
    if (!(dwCreateFlags & CREATE_SUSPENDED))
        pStarted->ResumeThread();
    return pStarted;
}
