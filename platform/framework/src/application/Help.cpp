#include <tvkfwk/application/WinApp.h>

#include <tvkfwk/windows/Wnd.h>

#include <string>

void CWinApp::WinHelp(DWORD_PTR dwData, UINT nCmd)
{
    char szProgram[MAX_PATH] = "";
    ::GetModuleFileName(nullptr, szProgram, MAX_PATH);
    const std::string program = szProgram;
    const std::string helpFile = program.substr(0, program.rfind('.')) + ".hlp";
    ::WinHelp(m_pMainWnd ? m_pMainWnd->m_hWnd : nullptr, helpFile.c_str(), nCmd, dwData);
}
