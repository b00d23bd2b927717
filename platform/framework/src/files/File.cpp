/*
 * Wraps a Win32 file handle and turns failed system calls into a CFileException that carries the
 * file name. Open translates its flags into CreateFile arguments through the helpers at the top
 * and reports failure by its result, while the constructor throws. The handle is
 * INVALID_HANDLE_VALUE whenever no file is open, which Close and Abort rely on. Close reports an
 * error; Abort ignores it and so suits the destructor.
 */
#include <tvkfwk/files/File.h>

#include <utility>

IMPLEMENT_DYNAMIC(CFile, CObject)

namespace
{
constexpr UINT sharingMask = 0x70;

DWORD AccessFor(UINT nOpenFlags)
{
    if (nOpenFlags & CFile::modeReadWrite)
        return GENERIC_READ | GENERIC_WRITE;
    return nOpenFlags & CFile::modeWrite ? GENERIC_WRITE : GENERIC_READ;
}

DWORD SharingFor(UINT nOpenFlags)
{
    // The flags name what others are denied, while the system wants what they are allowed, so
    // denying writes yields FILE_SHARE_READ. Other values share nothing.
    switch (nOpenFlags & sharingMask)
    {
    case CFile::shareDenyWrite:
        return FILE_SHARE_READ;
    case CFile::shareDenyRead:
        return FILE_SHARE_WRITE;
    case CFile::shareDenyNone:
        return FILE_SHARE_READ | FILE_SHARE_WRITE;
    default:
        return 0;
    }
}

DWORD DispositionFor(UINT nOpenFlags)
{
    // modeNoTruncate counts only together with modeCreate. CREATE_ALWAYS empties an existing file,
    // OPEN_ALWAYS keeps its contents.
    if (!(nOpenFlags & CFile::modeCreate))
        return OPEN_EXISTING;
    return nOpenFlags & CFile::modeNoTruncate ? OPEN_ALWAYS : CREATE_ALWAYS;
}

void CheckCall(BOOL bSucceeded, const char* lpszFileName)
{
    if (bSucceeded)
        return;
    // Read before the exception is built, as further system calls could overwrite it.
    const DWORD lOsError = ::GetLastError();
    throw CFileException(lOsError, lpszFileName);
}
} // namespace

CFile::CFile(const char* lpszFileName, UINT nOpenFlags)
{
    CFileException error;
    if (!CFile::Open(lpszFileName, nOpenFlags, &error))
        throw error;
}

CFile::~CFile()
{
    CFile::Abort();
}

BOOL CFile::Open(const char* lpszFileName, UINT nOpenFlags, CFileException* pError)
{
    CFile::Abort();
    m_strFileName = lpszFileName;
    m_hFile = ::CreateFile(m_strFileName, AccessFor(nOpenFlags), SharingFor(nOpenFlags), nullptr,
                           DispositionFor(nOpenFlags), FILE_ATTRIBUTE_NORMAL, nullptr);
    if (m_hFile == INVALID_HANDLE_VALUE && pError)
        *pError = CFileException(::GetLastError(), m_strFileName);
    return m_hFile != INVALID_HANDLE_VALUE;
}

void CFile::Close()
{
    // The member is reset before the result is checked, so the destructor does not repeat a failed
    // close.
    if (m_hFile != INVALID_HANDLE_VALUE)
        Check(::CloseHandle(std::exchange(m_hFile, INVALID_HANDLE_VALUE)));
}

void CFile::Abort()
{
    if (m_hFile != INVALID_HANDLE_VALUE)
        ::CloseHandle(std::exchange(m_hFile, INVALID_HANDLE_VALUE));
}

UINT CFile::Read(void* pBuffer, UINT nCount)
{
    DWORD nRead = 0;
    Check(::ReadFile(m_hFile, pBuffer, nCount, &nRead, nullptr));
    return nRead;
}

void CFile::Write(const void* pBuffer, UINT nCount)
{
    DWORD nWritten = 0;
    Check(::WriteFile(m_hFile, pBuffer, nCount, &nWritten, nullptr));
    // WriteFile can succeed and still write less than asked.
    if (nWritten != nCount)
        throw CFileException(ERROR_DISK_FULL, m_strFileName);
}

void CFile::Flush()
{
    // Access is denied to a file that is open for reading only, which has nothing to flush.
    Check(::FlushFileBuffers(m_hFile) || ::GetLastError() == ERROR_ACCESS_DENIED);
}

ULONGLONG CFile::Seek(LONGLONG lOffset, UINT nFrom)
{
    LARGE_INTEGER position{};
    // nFrom goes to the system unchanged, so begin, current and end must equal FILE_BEGIN,
    // FILE_CURRENT and FILE_END.
    Check(::SetFilePointerEx(m_hFile, {.QuadPart = lOffset}, &position, nFrom));
    return position.QuadPart;
}

ULONGLONG CFile::GetPosition() const
{
    LARGE_INTEGER position{};
    Check(::SetFilePointerEx(m_hFile, {}, &position, current));
    return position.QuadPart;
}

ULONGLONG CFile::GetLength() const
{
    LARGE_INTEGER length{};
    Check(::GetFileSizeEx(m_hFile, &length));
    return length.QuadPart;
}

void CFile::SetLength(ULONGLONG nLength)
{
    // SetEndOfFile cuts or extends at the file pointer, which therefore stays at the new end.
    Seek(nLength, begin);
    Check(::SetEndOfFile(m_hFile));
}

BOOL CFile::GetStatus(const char* lpszFileName, CFileStatus& rStatus)
{
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!lpszFileName || !::GetFileAttributesEx(lpszFileName, GetFileExInfoStandard, &data))
        return FALSE;

    rStatus.m_mtime = CTime(data.ftLastWriteTime);
    rStatus.m_size = ULARGE_INTEGER{{data.nFileSizeLow, data.nFileSizeHigh}}.QuadPart;
    // Keeps the low eight attribute bits. A file without special attributes reports 0 instead of
    // FILE_ATTRIBUTE_NORMAL.
    rStatus.m_attribute = static_cast<BYTE>(data.dwFileAttributes & ~FILE_ATTRIBUTE_NORMAL);
    return TRUE;
}

void CFile::Remove(const char* lpszFileName)
{
    CheckCall(::DeleteFile(lpszFileName), lpszFileName);
}

void CFile::Rename(const char* lpszOldName, const char* lpszNewName)
{
    CheckCall(::MoveFile(lpszOldName, lpszNewName), lpszOldName);
}

void CFile::Check(BOOL bSucceeded) const
{
    CheckCall(bSucceeded, m_strFileName);
}
