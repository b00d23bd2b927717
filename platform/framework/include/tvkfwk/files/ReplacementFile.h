#pragma once

#include <tvkfwk/files/File.h>

/// Replaces a file safely. What is written goes to a temporary file beside the target, and only Commit puts it in
/// the target's place. Closing or destroying the object without that leaves the old file, and no temporary one. A
/// commit also deletes the temporary files that writers which never reached theirs left beside the target.
class TVKFWK_API ReplacementFile : public CFile
{
    DECLARE_DYNAMIC(ReplacementFile)

    ReplacementFile() = default;
    ~ReplacementFile() override;

    /// Starts an empty replacement for `lpszFileName`, whatever the flags. Fails where opening the target itself for
    /// writing would: when it is read-only, in use or a folder, or its folder is missing.
    BOOL Open(const char* lpszFileName, UINT nOpenFlags = modeWrite, CFileException* pError = nullptr) override;

    void Write(const void* pBuffer, UINT nCount) override;

    /// Flushes and closes the file, and makes it the target. On failure, or after a write that failed, it abandons
    /// the replacement and throws CFileException. Close an archive on this file first.
    void Commit();

    /// These abandon the replacement.
    void Close() override;
    void Abort() override;

private:
    CString m_strTemporary;
    bool m_bIncomplete = false;
};
