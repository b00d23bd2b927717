/*
 * Reads and writes values in INI files and finds the path of the common one. Reading tells a
 * missing key from an empty value. Writing creates the folders first, as the system call creates
 * the file but not its folders.
 */
#include <tvkctl/files/Profile.h>

#include <tvkctl/files/Paths.h>

#include <cstring>
#include <shlobj.h>
#include <string>

namespace
{
constexpr char CommonFileInAppData[] = "Tavik\\Common.ini";

/// No line of a profile file can hold this, so it tells a missing key from an empty value.
constexpr char Missing[] = "\n.";

CString& ChosenCommonFile()
{
    // Built at first use, so static initialisers elsewhere can already call in.
    static CString strPath;
    return strPath;
}
} // namespace

CString INIGetCommonIniFile()
{
    if (!ChosenCommonFile().IsEmpty())
        return ChosenCommonFile();
    char szAppData[MAX_PATH] = "";
    SHGetFolderPath(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, szAppData);
    return IOUCreateAbsPathFromRelPath(szAppData, CommonFileInAppData);
}

void INISetCommonIniFile(const char* pszPath)
{
    // An empty path brings back the default one.
    ChosenCommonFile() = pszPath;
}

std::optional<CString> INIReadString(const char* pszFile, const char* pszSection, const char* pszKey)
{
    std::string value(MAX_PATH, '\0');
    // A result of size - 1 means that the text may have been cut, so the buffer doubles, from 260
    // to 520 and on, and the value is read again.
    while (GetPrivateProfileString(pszSection, pszKey, Missing, value.data(), static_cast<DWORD>(value.size()),
                                   pszFile) == value.size() - 1)
        value.resize(value.size() * 2);

    if (std::strcmp(value.c_str(), Missing) == 0)
        return std::nullopt;
    return value.c_str();
}

BOOL INIWriteString(const char* pszFile, const char* pszSection, const char* pszKey, const char* pszValue)
{
    // A null value deletes the key.
    return UTLCreateFoldersOfPath(pszFile) && WritePrivateProfileString(pszSection, pszKey, pszValue, pszFile);
}
