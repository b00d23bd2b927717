#pragma once

#include <tvkfwk/commands/CmdTarget.h>

#include <exception>

class CWnd;

/// The body of a worker thread; returns its exit code.
using AFX_THREADPROC = UINT (*)(void* pParam);

/// A thread: the application's own, with its message loop, or a worker started by `AfxBeginThread`.
class TVKFWK_API CWinThread : public CCmdTarget
{
    DECLARE_DYNAMIC(CWinThread)

public:
    CWinThread() = default;
    ~CWinThread() override;

    CWnd* m_pMainWnd = nullptr;   ///< `Run` ends when this window is destroyed
    CWnd* m_pActiveWnd = nullptr; ///< the in-place frame, while one is active
    HANDLE m_hThread = nullptr;   ///< a worker's handle, closed with the object
    DWORD m_nThreadID = 0;
    BOOL m_bAutoDelete = TRUE; ///< a worker's object deletes itself when the thread ends

    /// The active in-place frame, else the main window, else the active window.
    virtual CWnd* GetMainWnd();
    DWORD ResumeThread();

    virtual BOOL InitInstance();
    /// Pumps messages, and idles when there are none, until `WM_QUIT`. Returns `ExitInstance`.
    virtual int Run();
    /// Returns the exit code, by default that of `WM_QUIT`.
    virtual int ExitInstance();

    /// Waits for one message, pre-translates and dispatches it. FALSE for `WM_QUIT`.
    virtual BOOL PumpMessage();
    /// Offers the message to its window and that window's parents, and last to the main window.
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    /// Pass 0 sends `WM_IDLEUPDATECMDUI` to the thread's windows, and may be asked for at any time. Pass 1 frees the
    /// temporary wrappers, unless a handler is running. TRUE asks for another pass.
    virtual BOOL OnIdle(LONG lCount);
    /// Whether the message may have changed something, so that idle work should start again.
    virtual BOOL IsIdleMessage(MSG* pMsg);
    /// The message that `PumpMessage` took last.
    const MSG& GetLastPumpedMessage() const { return m_msgCur; }

    /// Called for an exception that leaves a handler; reports it and returns the message's result.
    virtual LRESULT ProcessWndProcException(std::exception_ptr error, const MSG& msg);

    /// Forgets the window if it is the main or the active one.
    void OnWindowDestroyed(const CWnd& window);

private:
    bool m_bRunning = false;
    MSG m_msgCur{};
    MSG m_msgLastMouseMove{};
};

/// The calling thread's object; null in a thread that the framework does not know.
TVKFWK_API CWinThread* AfxGetThread();
/// `GetMainWnd` of the calling thread; null without a thread object.
TVKFWK_API CWnd* AfxGetMainWnd();
TVKFWK_API void AfxPostQuitMessage(int nExitCode);

/// Starts a worker; null on failure. The object goes when the thread ends: to keep it, start with
/// `CREATE_SUSPENDED`, clear `m_bAutoDelete`, resume it, and delete it yourself.
TVKFWK_API CWinThread* AfxBeginThread(AFX_THREADPROC pfnThreadProc, void* pParam,
                                      int nPriority = THREAD_PRIORITY_NORMAL, UINT nStackSize = 0,
                                      DWORD dwCreateFlags = 0);
