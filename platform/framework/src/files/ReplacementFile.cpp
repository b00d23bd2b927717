#include <tvkfwk/files/ReplacementFile.h>

#include <tvkfwk/scopes/ScopeExit.h>

#include <algorithm>
#include <string_view>

IMPLEMENT_DYNAMIC(ReplacementFile, CFile)

namespace
{
/// Another writer, or one that crashed, may have taken a name.
constexpr int temporaryNameAttempts = 1000;

/// Why an existing target may not be written, or ERROR_SUCCESS.
DWORD ProbeTarget(const char* lpszTarget)
{
    CFileStatus status;
    if (!CFile::GetStatus(lpszTarget, status))
        return ERROR_SUCCESS;
    if (status.m_attribute & (CFile::readOnly | CFile::directory))
        return ERROR_ACCESS_DENIED;

    CFileException error;
    CFile().Open(lpszTarget, CFile::modeWrite | CFile::shareExclusive, &error);
    return error.m_lOsError;
}

/// Whether a name in the target's folder is that of a temporary file that CreateBeside makes for the target.
bool IsTemporaryName(const char* lpszName, const CString& target)
{
    const std::string_view name(lpszName);
    const std::string_view stem(target.GetString() + target.ReverseFind('\\') + 1);
    if (!name.starts_with(stem) || name.substr(stem.size(), 2) != ".~" || name.size() == stem.size() + 2)
        return false;
    return std::ranges::all_of(name.substr(stem.size() + 2), [](char c) { return c >= '0' && c <= '9'; });
}

/// Deletes what writers that died before their commits left beside the target. A live writer holds its temporary
/// file open without sharing, which keeps it from being deleted.
void DeleteLeftovers(const CString& target)
{
    WIN32_FIND_DATA found;
    const HANDLE hFind = ::FindFirstFile(target + ".~*", &found);
    if (hFind == INVALID_HANDLE_VALUE)
        return;
    const CString folder = target.Left(target.ReverseFind('\\') + 1);
    do
    {
        if (IsTemporaryName(found.cFileName, target))
            ::DeleteFile(folder + found.cFileName);
    } while (::FindNextFile(hFind, &found));
    ::FindClose(hFind);
}

/// Creates a file that did not exist. Returns the system's error, or ERROR_SUCCESS.
DWORD CreateBeside(const CString& target, HANDLE& hFile, CString& path)
{
    for (int nAttempt = 0; nAttempt < temporaryNameAttempts; ++nAttempt)
    {
        const CString candidate = CString::Formatted("%s.~%d", target, nAttempt);
        hFile = ::CreateFile(candidate, GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                             nullptr);
        if (hFile != INVALID_HANDLE_VALUE)
        {
            path = candidate;
            return ERROR_SUCCESS;
        }
        if (const DWORD lOsError = ::GetLastError(); lOsError != ERROR_FILE_EXISTS)
            return lOsError;
    }
    return ERROR_FILE_EXISTS;
}
} // namespace

ReplacementFile::~ReplacementFile()
{
    ReplacementFile::Abort();
}

BOOL ReplacementFile::Open(const char* lpszFileName, UINT, CFileException* pError)
{
    Abort();
    m_strFileName = lpszFileName;

    DWORD lOsError = m_strFileName.IsEmpty() ? ERROR_PATH_NOT_FOUND : ProbeTarget(m_strFileName);
    if (lOsError == ERROR_SUCCESS)
        lOsError = CreateBeside(m_strFileName, m_hFile, m_strTemporary);
    if (lOsError != ERROR_SUCCESS && pError)
        *pError = CFileException(lOsError, m_strFileName);
    return lOsError == ERROR_SUCCESS;
}

void ReplacementFile::Write(const void* pBuffer, UINT nCount)
{
    // Remembered, since the exception may be lost in an archive's destructor.
    ScopeExit failure([&] { m_bIncomplete = true; });
    CFile::Write(pBuffer, nCount);
    failure.Dismiss();
}

void ReplacementFile::Commit()
{
    const ScopeExit cleanUp([&] { Abort(); });
    if (m_bIncomplete)
        throw CFileException(ERROR_WRITE_FAULT, m_strFileName);

    Flush();
    CFile::Close();
    Check(::MoveFileEx(m_strTemporary, m_strFileName, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH));
    m_strTemporary.Empty();
    DeleteLeftovers(m_strFileName);
}

void ReplacementFile::Close()
{
    Abort();
}

void ReplacementFile::Abort()
{
    CFile::Abort();
    if (!m_strTemporary.IsEmpty())
        ::DeleteFile(m_strTemporary);
    m_strTemporary.Empty();
    m_bIncomplete = false;
}
