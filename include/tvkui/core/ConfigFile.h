#pragma once

// The framing that all configuration files share: where they are, their header and their messages.
// Readers and writers of a file's body will find ConfigReader.h and ConfigWriter.h easier to use.

#include <tvkfwk/strings/String.h>
#include <tvkui/Export.h>

class CArchive;
class CFile;

/// Makes the path of "<prefix><name>.<extension>" in the configuration folder, or where the workspace manager puts
/// it. A null prefix is the start-up record's; a null extension is "cfg". FALSE before TVKUIInit.
TVKUI_API BOOL BuildConfigFilePath(CString& strPath, const char* lpszName, const char* lpszExtension = nullptr,
                                   const char* lpszPrefix = nullptr);

/// Creates the missing folders on the way to a file.
TVKUI_API void CreateConfigFolders(const char* lpszPath);

/// Opens a configuration file; with `bFullPath` the name is its path. Storing empties the file at once.
/// Tells the user of every failure except that there is no file to load.
TVKUI_API BOOL OpenConfigFile(CFile* pFile, BOOL bLoad, const char* lpszName, const char* lpszExtension = nullptr,
                              const char* lpszPrefix = nullptr, BOOL bFullPath = FALSE);

/// Storing: writes the header and returns `nVersion`. Loading: returns the version in the header, or tells the user
/// that the file is not this application's file of that kind and returns -1.
TVKUI_API int SerialiseConfigHeader(CArchive* pArchive, const char* lpszTitle, DWORD dwTag, int nVersion);

/// Shows one of the IDS_CONFIG_ messages about the file at `lpszPath`, or about `lpszTitle` when the path is null.
TVKUI_API void ConfigFileErrorMessage(const char* lpszPath, const char* lpszTitle, BOOL bLoad, UINT nMessageID);

/// \name Archives
/// Each gives an archive that stands behind the header, or null. `*pnVersion` is the version to write, or receives
/// the version read. End the archive with CloseConfigArchive or AbandonConfigArchive.
/// @{

/// Over a named file, with the messages of OpenConfigFile. What is stored goes to a temporary file, which takes the
/// place of the named one in CloseConfigArchive.
TVKUI_API CArchive* OpenConfigArchive(BOOL bLoad, const char* lpszTitle, DWORD dwTag, int* pnVersion,
                                      const char* lpszName, const char* lpszExtension = nullptr,
                                      const char* lpszPrefix = nullptr, BOOL bFullPath = FALSE);
/// Over an open file, which stays open and the caller's.
TVKUI_API CArchive* CreateConfigArchive(BOOL bLoad, const char* lpszTitle, DWORD dwTag, int* pnVersion, CFile* pFile);
/// Over a resource of type RT_TVKUI_CONFIG. A missing resource gives no message.
TVKUI_API CArchive* OpenResConfigArchive(const char* lpszTitle, DWORD dwTag, int* pnVersion, UINT nResourceID);
/// @}

/// Completes and deletes the archive (null is allowed). FALSE when what was stored could not be written out; a named
/// file is then as it was before. Does not throw.
TVKUI_API BOOL CloseConfigArchive(CArchive* pArchive);
/// Deletes an archive whose body could not be completed. A named file stays as it was before.
TVKUI_API void AbandonConfigArchive(CArchive* pArchive);
