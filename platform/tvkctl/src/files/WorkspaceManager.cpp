/*
 * Keeps settings per workspace, in Workspace.ini in a folder named after the workspace under the
 * root folder. Switching the workspace changes just the name, so later reads and writes go to
 * another file. The folder is created when a value is written.
 */
#include <tvkctl/files/WorkspaceManager.h>

#include <tvkctl/files/Paths.h>
#include <tvkctl/files/Profile.h>

#include <cstdlib>
#include <cstring>

namespace
{
constexpr char DefaultWorkspace[] = "Default";
constexpr char ValuesFile[] = "Workspace.ini";

bool IsFolderName(const char* pszName)
{
    bool bHasLetter = false;
    for (const char* pszAt = pszName; *pszAt; pszAt = CharNext(pszAt))
    {
        if (std::strchr("\\/:*?\"<>|", *pszAt))
            return false;
        // A name that is empty or made of dots and blanks is refused: one like .. would lead out
        // of the root folder. A digit counts as a letter here.
        bHasLetter |= *pszAt != '.' && *pszAt != ' ';
    }
    return bHasLetter;
}

CString JoinKeys(WProfileKeys keys)
{
    CString strJoined;
    for (const char* pszKey : keys)
    {
        if (!strJoined.IsEmpty())
            strJoined += '/';
        // Grid and Width become Grid/Width, the same entry that the single key Grid/Width would
        // name.
        strJoined += pszKey;
    }
    return strJoined;
}
} // namespace

WWorkspaceManager::WWorkspaceManager(const char* pszRootFolder, const char* pszWorkspace)
    : m_strRootFolder(pszRootFolder), m_strWorkspace(DefaultWorkspace)
{
    UTLAddSlashToEndOfString(m_strRootFolder);
    // A refused name leaves the default set above.
    SetCurrentWorkspace(pszWorkspace);
}

WWorkspaceManager::~WWorkspaceManager() = default;

BOOL WWorkspaceManager::SetCurrentWorkspace(const char* pszWorkspace)
{
    if (!IsFolderName(pszWorkspace))
        return FALSE;
    m_strWorkspace = pszWorkspace;
    return TRUE;
}

CString WWorkspaceManager::MakeProfilePath(const char* pszFileName) const
{
    return m_strRootFolder + m_strWorkspace + "\\" + pszFileName;
}

BOOL WWorkspaceManager::SetProfileString(const char* pszSection, const char* pszValue, WProfileKeys keys)
{
    return INIWriteString(MakeProfilePath(ValuesFile), pszSection, JoinKeys(keys), pszValue);
}

BOOL WWorkspaceManager::GetProfileString(const char* pszSection, const char* pszDefault, CString& strValue,
                                         WProfileKeys keys) const
{
    const std::optional<CString> strStored = INIReadString(MakeProfilePath(ValuesFile), pszSection, JoinKeys(keys));
    // strValue is set in both cases, and a stored empty value still returns TRUE.
    strValue = strStored.value_or(pszDefault);
    return strStored.has_value();
}

BOOL WWorkspaceManager::GetProfileLong(const char* pszSection, long lDefault, long& lValue, WProfileKeys keys) const
{
    CString strValue;
    GetProfileString(pszSection, "", strValue, keys);
    const char* pszValue = strValue;
    char* pszEnd = nullptr;
    // Text after the digits is ignored, so 12px gives 12. Parsing at 64 bits and then cutting to
    // long makes 4294967295 read as -1.
    const long long nParsed = std::strtoll(pszValue, &pszEnd, 10);
    const bool bIsNumber = pszEnd != pszValue;
    lValue = bIsNumber ? static_cast<long>(nParsed) : lDefault;
    return bIsNumber;
}
