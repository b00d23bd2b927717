#include <tvkui/core/DeadCategory.h>

#include <tvkfwk/application/WinApp.h>
#include <tvkui/core/ResourceIds.h>

WDeadCategory::WDeadCategory(const char* lpszName) : m_strName(lpszName) {}

const char* WDeadCategory::GetName()
{
    return m_strName;
}

void WDeadCategory::SetName(const char* lpszName)
{
    m_strName = lpszName;
}

int WDeadCategory::GetCmdCount()
{
    return 0;
}

void WDeadCategory::Invoke(const char* lpszCommand)
{
    AfxMessageBox(CString::Formatted(IDS_DEAD_COMMAND_INVOKED, m_strName, lpszCommand), MB_OK);
}

const char* WDeadCategory::GetHelpText(const char* lpszCommand)
{
    m_strScratch.Format(IDS_DEAD_COMMAND_HELP, GetName(), lpszCommand);
    return m_strScratch;
}

void WDeadCategory::OnUpdateUI(CCmdUI*, const char*) {}
