/*
 * Notes whether two files exist and reads the active one's bytes on construction, so that a later
 * restore can write those bytes back or, when there were none to read, remove a default file
 * created in between.
 */
#include "shortcuts/FileSnapshot.h"

#include <tvkfwk/files/File.h>
#include <tvkfwk/files/WholeFile.h>

namespace
{

bool FileExists(const CString& strPath)
{
    CFileStatus status;
    return CFile::GetStatus(strPath, status);
}

} // namespace

ShortcutFileSnapshot::ShortcutFileSnapshot(const CString& strActivePath, const CString& strDefaultPath)
    : m_strActivePath(strActivePath), m_strDefaultPath(strDefaultPath), m_bActiveExisted(FileExists(strActivePath)),
      m_bDefaultExisted(FileExists(strDefaultPath)), m_contents(ReadWholeFile(strActivePath))
{
}

bool ShortcutFileSnapshot::Restore() const
{
    if (!m_contents)
    {
        if (!m_bDefaultExisted)
            DeleteFileIfPresent(m_strDefaultPath);
        return true;
    }

    // A file that was left alone needs no writing, and may well be read-only.
    return ReadWholeFile(m_strActivePath) == m_contents || ReplaceWholeFile(m_strActivePath, *m_contents);
}

bool DeleteFileIfPresent(const CString& strPath)
{
    // A delete that fails because there was no file counts as success; only a file that still
    // exists gives false.
    return ::DeleteFile(strPath) || !FileExists(strPath);
}
