#pragma once

#include <tvkui/core/ConfigKinds.h>
#include <tvkui/Export.h>

#include <functional>
#include <memory>

class CArchive;
class CFile;

/// A configuration file or factory default that is open for reading, behind a header whose version is accepted.
/// It is empty when there is no such source or it was refused, in which case the user has had one message.
class TVKUI_API ConfigReader
{
public:
    ConfigReader() = default;

    /// The user's file: `pFile` when given, else the kind's name with the prefix (null: the start-up record's).
    static ConfigReader OpenUserFile(const ConfigKind& kind, const char* lpszPrefix = nullptr, CFile* pFile = nullptr);
    static ConfigReader OpenPath(const ConfigKind& kind, const char* lpszPath);
    static ConfigReader OpenResource(const ConfigKind& kind, UINT nResourceID);
    /// The factory default that the customise manager has for a layout version. It may be an earlier version's.
    static ConfigReader OpenDefault(const ConfigKind& kind, int nLayoutVersion = kCurrentLayoutVersion);

    explicit operator bool() const { return m_pArchive != nullptr; }
    /// Whether the source was there and of the right kind, but of a version that cannot be read.
    bool IsVersionRefused() const { return m_bVersionRefused; }

    CArchive& Archive() const { return *m_pArchive; }
    int LayoutVersion() const { return m_nLayoutVersion; }

    /// Lets `read` read from the archive. False when the reader is empty or the file proves to be damaged.
    bool Read(const std::function<void(CArchive& archive, int nLayoutVersion)>& read) const;

private:
    struct TVKUI_API Closer
    {
        void operator()(CArchive* pArchive) const;
    };

    ConfigReader(const ConfigKind& kind, CArchive* pArchive, int nStoredVersion);

    std::unique_ptr<CArchive, Closer> m_pArchive;
    int m_nLayoutVersion = kCurrentLayoutVersion;
    bool m_bVersionRefused = false;
};

/// Where the toolbars, the menus or the status bar come from.
struct ConfigSources
{
    /// What to build from: the user's file or the current default. Empty: use the host's tables.
    ConfigReader primary;
    /// Whether `primary` is the user's file, so that the current default remains to be tried if it is damaged.
    bool bPrimaryIsUserFile = false;
    /// A user's file of an older version. Its differences from ConfigReader::OpenDefault(kind, its version) are to be
    /// merged into what was built.
    ConfigReader olderUserFile;
};

/// Puts the sources in their order: a current user's file; an older one merged into the current default, or read as it
/// is when its own default is not known; the current default; nothing. `userFile` may be empty.
/// Without `bUseDefaults` no default is opened, and an older file is refused with a message.
TVKUI_API ConfigSources ChooseConfigSources(const ConfigKind& kind, ConfigReader userFile, bool bUseDefaults = true);
