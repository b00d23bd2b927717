/*
 * Splits, joins and creates file paths. The scans step by whole characters, so that a double-byte
 * trail byte equal to a backslash is not taken for a separator. UTLSplitPath does the parsing, and
 * finding or creating the folders of a path builds on it.
 */
#include <tvkctl/files/Paths.h>

#include <string>

namespace
{
CString Between(const char* pszStart, const char* pszEnd)
{
    return CString(pszStart, static_cast<int>(pszEnd - pszStart));
}

bool StartsWithDrive(const char* pszPath)
{
    // The test for an empty path comes first, so the second byte is read only when there is a
    // first.
    return pszPath[0] && !IsDBCSLeadByte(pszPath[0]) && pszPath[1] == ':';
}

bool IsFolder(const char* pszPath)
{
    const DWORD dwAttributes = GetFileAttributes(pszPath);
    return dwAttributes != INVALID_FILE_ATTRIBUTES && (dwAttributes & FILE_ATTRIBUTE_DIRECTORY);
}
} // namespace

BOOL UTLIsDirectorySeparator(char ch)
{
    return ch == '\\' || ch == '/';
}

WPathParts UTLSplitPath(const char* pszPath)
{
    // The four parts joined give back the input: C:\a.b\read.me.txt becomes C:, \a.b\, read.me and
    // .txt. Forgetting the dot at each separator keeps the one in a.b from starting the extension.
    const char* pszFolder = StartsWithDrive(pszPath) ? pszPath + 2 : pszPath;
    const char* pszName = pszFolder;
    const char* pszDot = nullptr;
    const char* pszEnd = pszFolder;
    for (; *pszEnd; pszEnd = CharNext(pszEnd))
    {
        if (UTLIsDirectorySeparator(*pszEnd))
        {
            pszName = pszEnd + 1;
            pszDot = nullptr;
        }
        else if (*pszEnd == '.')
        {
            pszDot = pszEnd;
        }
    }
    const char* pszExtension = pszDot ? pszDot : pszEnd;
    return {Between(pszPath, pszFolder), Between(pszFolder, pszName), Between(pszName, pszExtension), pszExtension};
}

CString UTLGetFolderOfPath(const char* pszPath)
{
    const WPathParts parts = UTLSplitPath(pszPath);
    return parts.strDrive + parts.strFolder;
}

void UTLAddSlashToEndOfString(CString& strPath)
{
    const char* pszPath = strPath;
    // An empty path stays empty, since a separator would turn it into the root.
    if (*pszPath && !UTLIsDirectorySeparator(*CharPrev(pszPath, pszPath + strPath.GetLength())))
        strPath += '\\';
}

BOOL UTLCreateFoldersOfPath(const char* pszPath)
{
    const CString strFolder = UTLGetFolderOfPath(pszPath);
    // Without a folder part the file lies in the current folder, and there is nothing to create.
    if (strFolder.IsEmpty() || IsFolder(strFolder))
        return TRUE;
    const char* pszFolder = strFolder;
    for (const char* pszAt = pszFolder; *pszAt; pszAt = CharNext(pszAt))
    {
        // Failures are expected on the way, for drives, shares and folders that exist.
        if (UTLIsDirectorySeparator(*pszAt))
            CreateDirectory(Between(pszFolder, pszAt), nullptr);
    }
    // For C:\a\b\f.txt the loop tries C:, C:\a and C:\a\b; this last look alone decides on
    // success.
    return IsFolder(strFolder);
}

CString IOUCreateAbsPathFromRelPath(const char* pszFolder, const char* pszPath)
{
    if (StartsWithDrive(pszPath) || UTLIsDirectorySeparator(*pszPath))
        return pszPath;

    CString strJoined = pszFolder;
    UTLAddSlashToEndOfString(strJoined);
    strJoined += pszPath;

    // This call returns the length with the terminator and the next one without it, so success is
    // a length below the size. On failure, or if the current folder grew in between, the plain
    // joined path is returned.
    std::string full(GetFullPathName(strJoined, 0, nullptr, nullptr), '\0');
    const DWORD nLength = GetFullPathName(strJoined, static_cast<DWORD>(full.size()), full.data(), nullptr);
    return nLength && nLength < full.size() ? CString(full.c_str()) : strJoined;
}
