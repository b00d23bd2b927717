#pragma once

#include <tvkctl/Export.h>
#include <tvkfwk/strings/String.h>

#include <initializer_list>
#include <windows.h>

/// The keys that lead to a value within its section, outermost first: `{"Docked", "Rows"}`.
using WProfileKeys = std::initializer_list<const char*>;

/// Keeps several sets of settings side by side, of which one is current. A workspace is a folder under the root; it
/// holds the configuration files, and the profile values in "Workspace.ini". A host may derive to keep them elsewhere.
class TVKCTL_API WWorkspaceManager
{
public:
    explicit WWorkspaceManager(const char* pszRootFolder, const char* pszWorkspace = "Default");
    virtual ~WWorkspaceManager();

    /// FALSE, and nothing changes, unless the name can be that of a folder directly under the root.
    BOOL SetCurrentWorkspace(const char* pszWorkspace);

    /// The path that a file of this name has in the current workspace.
    virtual CString MakeProfilePath(const char* pszFileName) const;

    virtual BOOL SetProfileString(const char* pszSection, const char* pszValue, WProfileKeys keys);

    /// Both give the default, and answer FALSE, when there is no such value.
    virtual BOOL GetProfileString(const char* pszSection, const char* pszDefault, CString& strValue,
                                  WProfileKeys keys) const;
    virtual BOOL GetProfileLong(const char* pszSection, long lDefault, long& lValue, WProfileKeys keys) const;

private:
    CString m_strRootFolder;
    CString m_strWorkspace;
};
