#pragma once

#include <tvkfwk/strings/String.h>

#include <optional>
#include <vector>

/// The shortcut files as they were when a customisation began.
class ShortcutFileSnapshot
{
public:
    ShortcutFileSnapshot(const CString& strActivePath, const CString& strDefaultPath);

    /// False when the active file was there but could not be read.
    bool IsComplete() const { return m_contents || !m_bActiveExisted; }

    /// Puts the active file's contents back; without them, deletes a default file that has appeared since.
    /// False when the active file cannot be written, which then stays as it is.
    bool Restore() const;

    const CString& GetFileToActivate() const { return m_bActiveExisted ? m_strActivePath : m_strDefaultPath; }

private:
    CString m_strActivePath;
    CString m_strDefaultPath;
    bool m_bActiveExisted;
    bool m_bDefaultExisted;
    std::optional<std::vector<BYTE>> m_contents;
};

/// False when the file is still there.
bool DeleteFileIfPresent(const CString& strPath);
