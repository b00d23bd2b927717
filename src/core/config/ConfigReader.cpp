#include <tvkui/core/ConfigReader.h>

#include <tvkui/core/ConfigFile.h>
#include <tvkui/core/CustomizeMgr.h>
#include <tvkui/core/ResourceIds.h>
#include <tvkui/core/UiData.h>

namespace
{

UINT FindDefaultResID(const ConfigKind& kind, int nLayoutVersion)
{
    const WCustomizeMgr* pManager = TVKUIGetCustomizeMgr();
    return pManager ? pManager->GetDefaultResID(kind.factoryDefault, nLayoutVersion) : 0;
}

void ReportRefusedVersion(const ConfigKind& kind)
{
    ConfigFileErrorMessage(nullptr, kind.lpszTitle, TRUE, IDS_CONFIG_BAD_VERSION);
}

} // namespace

void ConfigReader::Closer::operator()(CArchive* pArchive) const
{
    CloseConfigArchive(pArchive);
}

ConfigReader::ConfigReader(const ConfigKind& kind, CArchive* pArchive, int nStoredVersion) : m_pArchive(pArchive)
{
    if (!m_pArchive)
        return;

    m_bVersionRefused = !WCustomizeMgr::IsMajorVersion(nStoredVersion, kind.numbering);
    if (m_bVersionRefused)
    {
        m_pArchive.reset();
        ReportRefusedVersion(kind);
    }
    else
        m_nLayoutVersion = WCustomizeMgr::GetPlxUIVersion(nStoredVersion, kind.numbering);
}

ConfigReader ConfigReader::OpenUserFile(const ConfigKind& kind, const char* lpszPrefix, CFile* pFile)
{
    int nVersion = 0;
    CArchive* pArchive =
        pFile ? CreateConfigArchive(TRUE, kind.lpszTitle, kind.dwTag, &nVersion, pFile)
              : OpenConfigArchive(TRUE, kind.lpszTitle, kind.dwTag, &nVersion, kind.lpszName, nullptr, lpszPrefix);
    return {kind, pArchive, nVersion};
}

ConfigReader ConfigReader::OpenPath(const ConfigKind& kind, const char* lpszPath)
{
    int nVersion = 0;
    CArchive* pArchive =
        OpenConfigArchive(TRUE, kind.lpszTitle, kind.dwTag, &nVersion, lpszPath, nullptr, nullptr, TRUE);
    return {kind, pArchive, nVersion};
}

ConfigReader ConfigReader::OpenResource(const ConfigKind& kind, UINT nResourceID)
{
    int nVersion = 0;
    CArchive* pArchive = OpenResConfigArchive(kind.lpszTitle, kind.dwTag, &nVersion, nResourceID);
    return {kind, pArchive, nVersion};
}

ConfigReader ConfigReader::OpenDefault(const ConfigKind& kind, int nLayoutVersion)
{
    const UINT nResourceID = FindDefaultResID(kind, nLayoutVersion);
    return nResourceID != 0 ? OpenResource(kind, nResourceID) : ConfigReader();
}

bool ConfigReader::Read(const std::function<void(CArchive& archive, int nLayoutVersion)>& read) const
{
    if (!m_pArchive)
        return false;
    try
    {
        read(*m_pArchive, m_nLayoutVersion);
        return true;
    }
    catch (const std::exception&)
    {
        return false;
    }
}

ConfigSources ChooseConfigSources(const ConfigKind& kind, ConfigReader userFile, bool bUseDefaults)
{
    const bool bOlder = userFile && userFile.LayoutVersion() < kCurrentLayoutVersion;
    if (bOlder && !bUseDefaults)
    {
        ReportRefusedVersion(kind);
        return {};
    }

    const bool bMerge = bOlder && FindDefaultResID(kind, userFile.LayoutVersion()) != 0;
    if (userFile && !bMerge)
        return {.primary = std::move(userFile), .bPrimaryIsUserFile = true};
    return {.primary = bUseDefaults ? ConfigReader::OpenDefault(kind) : ConfigReader(),
            .olderUserFile = std::move(userFile)};
}
