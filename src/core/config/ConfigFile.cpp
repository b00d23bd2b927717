// Where a configuration file is, how it is opened, its header, and the messages about all three.

#include <tvkui/core/ConfigFile.h>

#include <tvkctl/files/Paths.h>
#include <tvkctl/files/WorkspaceManager.h>
#include <tvkfwk/application/WinApp.h>
#include <tvkfwk/files/Archive.h>
#include <tvkfwk/windows/Wnd.h>
#include <tvkui/core/ResourceIds.h>
#include <tvkui/core/UiData.h>

namespace
{

constexpr char kDefaultExtension[] = "cfg";
constexpr int kRefusedHeader = -1;

struct ConfigHeader
{
    CString strAppID;
    CString strSecondID;
    CString strTitle;
    DWORD dwTag = 0;
    WORD wVersion = 0;

    void Exchange(CArchive& archive) { archive.Exchange(strAppID, strSecondID, strTitle, dwTag, wVersion); }
};

int ReadVersion(CArchive& archive, const ConfigHeader& expected)
{
    try
    {
        ConfigHeader header;
        header.Exchange(archive);
        const bool bOurs = header.strAppID == expected.strAppID && header.strTitle == expected.strTitle &&
                           header.dwTag == expected.dwTag;
        return bOurs ? header.wVersion : kRefusedHeader;
    }
    catch (const CException&)
    {
        return kRefusedHeader;
    }
}

BOOL OpenOrReport(CFile& file, const CString& strPath, BOOL bLoad)
{
    constexpr UINT kLoadFlags = CFile::modeRead | CFile::shareDenyWrite;
    constexpr UINT kStoreFlags = CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive;
    if (file.Open(strPath, bLoad ? kLoadFlags : kStoreFlags))
        return TRUE;
    ConfigFileErrorMessage(strPath, nullptr, bLoad, IDS_CONFIG_CANNOT_OPEN);
    return FALSE;
}

UINT ClosingSentenceID(BOOL bLoad, UINT nMessageID)
{
    if (!bLoad)
        return IDS_CONFIG_WRITE_CLOSING;
    return nMessageID == IDS_CONFIG_READ_ONLY ? IDS_CONFIG_READ_ONLY_CLOSING : IDS_CONFIG_READ_CLOSING;
}

} // namespace

BOOL BuildConfigFilePath(CString& strPath, const char* lpszName, const char* lpszExtension, const char* lpszPrefix)
{
    const WTvkUiData* pUiData = GetTvkUiData();
    if (!pUiData)
        return FALSE;

    const CString strPrefix = lpszPrefix ? CString(lpszPrefix) : pUiData->GetConfigPrefix();
    const CString strFileName = strPrefix + lpszName + '.' + (lpszExtension ? lpszExtension : kDefaultExtension);
    const WWorkspaceManager* pWorkspaces = pUiData->GetWSManager();
    strPath = pWorkspaces ? pWorkspaces->MakeProfilePath(strFileName) : pUiData->GetConfigFolder() + strFileName;
    return TRUE;
}

void CreateConfigFolders(const char* lpszPath)
{
    UTLCreateFoldersOfPath(lpszPath);
}

BOOL OpenConfigFile(CFile* pFile, BOOL bLoad, const char* lpszName, const char* lpszExtension, const char* lpszPrefix,
                    BOOL bFullPath)
{
    CString strPath = lpszName;
    if (!bFullPath && !BuildConfigFilePath(strPath, lpszName, lpszExtension, lpszPrefix))
        return FALSE;

    if (CFileStatus status; !CFile::GetStatus(strPath, status))
    {
        if (bLoad)
            return FALSE;
        CreateConfigFolders(strPath);
    }
    else if (status.m_attribute & CFile::readOnly)
    {
        ConfigFileErrorMessage(strPath, nullptr, bLoad, IDS_CONFIG_READ_ONLY);
        if (!bLoad)
            return FALSE;
    }
    return OpenOrReport(*pFile, strPath, bLoad);
}

int SerialiseConfigHeader(CArchive* pArchive, const char* lpszTitle, DWORD dwTag, int nVersion)
{
    const WTvkUiData& uiData = *GetTvkUiData();
    ConfigHeader header{uiData.GetAppID(), uiData.GetSecondID(), lpszTitle, dwTag, static_cast<WORD>(nVersion)};
    if (pArchive->IsStoring())
    {
        header.Exchange(*pArchive);
        return nVersion;
    }

    const int nVersionRead = ReadVersion(*pArchive, header);
    if (nVersionRead == kRefusedHeader)
        ConfigFileErrorMessage(nullptr, lpszTitle, TRUE, IDS_CONFIG_FOREIGN);
    return nVersionRead;
}

void ConfigFileErrorMessage(const char* lpszPath, const char* lpszTitle, BOOL bLoad, UINT nMessageID)
{
    const CString strSubject = lpszPath ? CString::Formatted(IDS_CONFIG_FILE_PHRASE, lpszPath) : CString(lpszTitle);
    AfxMessageBox(MessageBoxRequest{
        .text =
            CString::Formatted(nMessageID, strSubject) + CString::FromResource(ClosingSentenceID(bLoad, nMessageID)),
        .caption = CString::FromResource(bLoad ? IDS_CONFIG_READ_CAPTION : IDS_CONFIG_WRITE_CAPTION),
        .type = MB_OK,
        .owner = HandleOf(AfxGetMainWnd()),
    });
}
