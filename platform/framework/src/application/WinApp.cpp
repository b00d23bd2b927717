#include <tvkfwk/application/WinApp.h>

#include "application/MessageLoop.h"

#include <tvkfwk/module/Resources.h>
#include <tvkfwk/windows/Wnd.h>

namespace
{
CWinApp* g_pApp = nullptr;

CString ExecutableName()
{
    std::array<char, MAX_PATH> buffer{};
    ::GetModuleFileName(nullptr, buffer.data(), buffer.size());
    const std::string_view path(buffer.data());
    const std::string_view file = path.substr(path.find_last_of('\\') + 1);
    return std::string(file.substr(0, file.find_last_of('.'))).c_str();
}
} // namespace

IMPLEMENT_DYNAMIC(CWinApp, CWinThread)

BEGIN_MESSAGE_MAP(CWinApp, CWinThread)
    ON_COMMAND(ID_APP_EXIT, &CWinApp::OnAppExit)
END_MESSAGE_MAP()

CWinApp::CWinApp(LPCSTR lpszAppName)
    : m_hInstance(::GetModuleHandle(nullptr)), m_strAppName(lpszAppName ? CString(lpszAppName) : ExecutableName())
{
    m_nThreadID = ::GetCurrentThreadId();
    g_pApp = this;
    SetCurrentThreadObject(this);

    const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
    ::InitCommonControlsEx(&controls);
}

CWinApp::~CWinApp()
{
    if (g_pApp == this)
        g_pApp = nullptr;
}

HCURSOR CWinApp::LoadCursor(UINT nIDResource) const
{
    return LoadResourceCursor(nIDResource);
}

HICON CWinApp::LoadIcon(UINT nIDResource) const
{
    return LoadResourceIcon(nIDResource);
}

HCURSOR CWinApp::LoadStandardCursor(LPCSTR lpszCursorName) const
{
    return ::LoadCursor(nullptr, lpszCursorName);
}

void CWinApp::DoWaitCursor(int nCode)
{
    const bool bWasWaiting = IsWaiting();
    m_nWaitCursorCount = std::max(0, m_nWaitCursorCount + nCode);
    if (IsWaiting())
    {
        const HCURSOR hPrevious = ::SetCursor(LoadStandardCursor(IDC_WAIT));
        if (!bWasWaiting)
            m_hcurBeforeWait = hPrevious;
    }
    else if (bWasWaiting)
    {
        ::SetCursor(m_hcurBeforeWait);
    }
}

void CWinApp::OnAppExit()
{
    if (m_pMainWnd)
        m_pMainWnd->SendMessage(WM_CLOSE);
}

CWinApp* AfxGetApp()
{
    return g_pApp;
}

LPCSTR AfxGetAppName()
{
    return g_pApp ? static_cast<LPCSTR>(g_pApp->m_strAppName) : "";
}

int AfxWinMain(CWinApp& app, LPCSTR lpCmdLine, int nCmdShow)
{
    app.m_lpCmdLine = lpCmdLine;
    app.m_nCmdShow = nCmdShow;
    if (app.InitInstance() && app.m_pMainWnd)
        return app.Run();

    if (app.m_pMainWnd)
        app.m_pMainWnd->DestroyWindow();
    return app.ExitInstance();
}

CWaitCursor::CWaitCursor()
{
    if (g_pApp)
        g_pApp->BeginWaitCursor();
}

CWaitCursor::~CWaitCursor()
{
    if (g_pApp)
        g_pApp->EndWaitCursor();
}

void CWaitCursor::Restore()
{
    if (g_pApp)
        g_pApp->RestoreWaitCursor();
}
