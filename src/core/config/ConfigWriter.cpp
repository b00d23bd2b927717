#include <tvkui/core/ConfigWriter.h>

#include <tvkfwk/scopes/ScopeExit.h>
#include <tvkui/core/ConfigFile.h>
#include <tvkui/core/CustomizeMgr.h>

namespace
{

int CurrentStoredVersion(const ConfigKind& kind)
{
    return WCustomizeMgr::GetModuleVersion(kCurrentLayoutVersion, kind.numbering);
}

} // namespace

BOOL WriteConfigFile(const ConfigKind& kind, const char* lpszPrefix, CFile* pFile, const ConfigBodyWriter& writeBody)
{
    int nVersion = CurrentStoredVersion(kind);
    CArchive* pArchive =
        pFile ? CreateConfigArchive(FALSE, kind.lpszTitle, kind.dwTag, &nVersion, pFile)
              : OpenConfigArchive(FALSE, kind.lpszTitle, kind.dwTag, &nVersion, kind.lpszName, nullptr, lpszPrefix);
    return WriteConfigBody(pArchive, writeBody);
}

BOOL WriteConfigPath(const ConfigKind& kind, const char* lpszPath, const ConfigBodyWriter& writeBody)
{
    int nVersion = CurrentStoredVersion(kind);
    CArchive* pArchive =
        OpenConfigArchive(FALSE, kind.lpszTitle, kind.dwTag, &nVersion, lpszPath, nullptr, nullptr, TRUE);
    return WriteConfigBody(pArchive, writeBody);
}

BOOL WriteConfigBody(CArchive* pArchive, const ConfigBodyWriter& writeBody)
{
    if (!pArchive)
        return FALSE;
    try
    {
        ScopeExit abandon([pArchive] { AbandonConfigArchive(pArchive); });
        writeBody(*pArchive);
        abandon.Dismiss();
    }
    catch (const std::exception&)
    {
        return FALSE;
    }
    return CloseConfigArchive(pArchive);
}
