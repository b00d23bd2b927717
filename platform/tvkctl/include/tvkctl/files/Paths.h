#pragma once

#include <tvkctl/Export.h>
#include <tvkfwk/strings/String.h>

#include <windows.h>

// Paths are multibyte strings: the second byte of a character is never taken for a separator.

/// Whether the character is a slash of either kind.
TVKCTL_API BOOL UTLIsDirectorySeparator(char ch);

/// The pieces of a path, which give the path again when joined.
struct WPathParts
{
    CString strDrive;     ///< "C:"
    CString strFolder;    ///< "\Tools\", with its last separator
    CString strName;      ///< "paint"
    CString strExtension; ///< ".exe"
};

TVKCTL_API WPathParts UTLSplitPath(const char* pszPath);

/// Drive and folder of a file's path, with the last separator.
TVKCTL_API CString UTLGetFolderOfPath(const char* pszPath);

/// Appends a backslash unless the string is empty or ends in a separator.
TVKCTL_API void UTLAddSlashToEndOfString(CString& strPath);

/// Makes every missing folder on the way to a file. TRUE when the file's folder then exists.
TVKCTL_API BOOL UTLCreateFoldersOfPath(const char* pszPath);

/// `pszPath` as seen from `pszFolder`, with "." and ".." resolved. A path that starts with a drive or a separator is
/// returned as it is.
TVKCTL_API CString IOUCreateAbsPathFromRelPath(const char* pszFolder, const char* pszPath);
