#include <tvkui/core/Profile.h>

#include <tvkctl/files/Profile.h>
#include <tvkctl/files/WorkspaceManager.h>
#include <tvkui/core/UiData.h>

namespace
{

const char* ChooseProfileFile(const char* lpszProfileFile)
{
    return lpszProfileFile ? lpszProfileFile : GetTvkUiData()->GetProfileFile().GetString();
}

} // namespace

BOOL TVKUIWriteProfileInt(const char* lpszSection, const char* lpszKey, int nValue, const char* lpszProfileFile)
{
    const CString strValue = std::to_string(nValue);
    if (WWorkspaceManager* pWorkspaces = GetTvkUiData()->GetWSManager())
        return pWorkspaces->SetProfileString(lpszSection, strValue, {lpszKey});
    return INIWriteString(ChooseProfileFile(lpszProfileFile), lpszSection, lpszKey, strValue);
}

int TVKUIGetProfileInt(const char* lpszSection, const char* lpszKey, int nDefault, const char* lpszProfileFile)
{
    if (const WWorkspaceManager* pWorkspaces = GetTvkUiData()->GetWSManager())
    {
        long lValue = 0;
        pWorkspaces->GetProfileLong(lpszSection, nDefault, lValue, {lpszKey});
        return lValue;
    }
    return static_cast<int>(GetPrivateProfileInt(lpszSection, lpszKey, nDefault, ChooseProfileFile(lpszProfileFile)));
}
