#pragma once

#include <tvkfwk/application/WinThread.h>
#include <tvkfwk/documents/DocTemplate.h>
#include <tvkfwk/module/StandardIds.h>
#include <tvkfwk/strings/String.h>

#include <memory>
#include <vector>

/// What a message box shows.
struct MessageBoxRequest
{
    CString text;
    CString caption;
    UINT type = MB_OK;
    HWND owner = nullptr; ///< null: the main window, or the popup that is active over it
};

/// The application. There is one at a time; it is the thread object of the thread that constructs it.
/// A program with a loop of its own just constructs one and calls `PumpMessage` and `OnIdle`.
class TVKFWK_API CWinApp : public CWinThread
{
    DECLARE_DYNAMIC(CWinApp)

public:
    /// Without a name the application is called after its executable.
    explicit CWinApp(LPCSTR lpszAppName = nullptr);
    ~CWinApp() override;

    HINSTANCE m_hInstance = nullptr;
    CString m_strAppName; ///< the caption of message boxes
    LPCSTR m_lpCmdLine = "";
    int m_nCmdShow = SW_SHOWNORMAL;

    /// From the resource chain.
    HCURSOR LoadCursor(UINT nIDResource) const;
    HICON LoadIcon(UINT nIDResource) const;
    HCURSOR LoadStandardCursor(LPCSTR lpszCursorName) const;

    /// Shows every message box of the framework and the libraries; returns the button chosen.
    virtual int DoMessageBox(const MessageBoxRequest& request);

    /// Shows a topic of the help file that lies beside the program and has its name. Override it to show other help.
    virtual void WinHelp(DWORD_PTR dwData, UINT nCmd = HELP_CONTEXT);

    /// 1 begins a wait, -1 ends one, 0 shows the wait cursor again if a wait is on.
    virtual void DoWaitCursor(int nCode);
    BOOL IsWaiting() const { return m_nWaitCursorCount > 0; }

    /// Takes the template over and has it load its resources.
    void AddDocTemplate(CDocTemplate* pTemplate);
    const std::vector<std::unique_ptr<CDocTemplate>>& GetDocTemplates() const { return m_templates; }
    /// Opens a new document of the first template. A host maps ID_FILE_NEW to it.
    void OnFileNew();

    /// Closes the main window.
    void OnAppExit();

    DECLARE_MESSAGE_MAP()

private:
    std::vector<std::unique_ptr<CDocTemplate>> m_templates;
    int m_nWaitCursorCount = 0;
    HCURSOR m_hcurBeforeWait = nullptr;
};

/// Null when there is no application object.
TVKFWK_API CWinApp* AfxGetApp();
TVKFWK_API LPCSTR AfxGetAppName();

/// What a host's `WinMain` calls: `InitInstance`, `Run`, `ExitInstance`. Returns the exit code.
TVKFWK_API int AfxWinMain(CWinApp& app, LPCSTR lpCmdLine, int nCmdShow);

/// A message box with the application's name as its caption. Without an icon in `nType` it gets a question mark
/// when it asks yes or no, else an exclamation mark.
TVKFWK_API int AfxMessageBox(LPCSTR lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);
TVKFWK_API int AfxMessageBox(UINT nIDPrompt, UINT nType = MB_OK, UINT nIDHelp = 0);
/// A message box exactly as requested. Use it in place of `::MessageBox`, so that the application sees the box.
TVKFWK_API int AfxMessageBox(const MessageBoxRequest& request);

/// Shows the wait cursor for a scope.
class TVKFWK_API CWaitCursor
{
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;

    /// Shows it again after something, such as a message box, changed the cursor.
    void Restore();
};
