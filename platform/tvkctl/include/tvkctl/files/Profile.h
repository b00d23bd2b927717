#pragma once

#include <tvkctl/Export.h>
#include <tvkfwk/strings/String.h>

#include <optional>
#include <windows.h>

/// The profile file that all applications of the family share: "Tavik\Common.ini" in the user's application data,
/// unless another was set. It need not exist.
TVKCTL_API CString INIGetCommonIniFile();

/// An empty path brings the usual file back.
TVKCTL_API void INISetCommonIniFile(const char* pszPath);

/// A value of a profile file, however long; nothing when the key is missing.
TVKCTL_API std::optional<CString> INIReadString(const char* pszFile, const char* pszSection, const char* pszKey);

/// Writes a value, making the file and its folders if need be. A null value removes the key.
TVKCTL_API BOOL INIWriteString(const char* pszFile, const char* pszSection, const char* pszKey, const char* pszValue);
