#pragma once

#include <tvkfwk/objects/Exception.h>
#include <tvkfwk/objects/Object.h>
#include <tvkfwk/strings/String.h>
#include <tvkfwk/time/Time.h>

struct CFileStatus
{
    CTime m_mtime;
    ULONGLONG m_size = 0;

    /// Bits of CFile::Attribute.
    BYTE m_attribute = 0;
};

/// An unbuffered file on disk, and the interface of every other kind of file. Failures throw CFileException, except
/// where an operation returns BOOL.
class TVKFWK_API CFile : public CObject
{
    DECLARE_DYNAMIC(CFile)

    /// Without a sharing flag a file is opened exclusively.
    enum OpenFlags : UINT
    {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeCreate = 0x1000,
        modeNoTruncate = 0x2000
    };

    enum Attribute : BYTE
    {
        normal = 0,
        readOnly = FILE_ATTRIBUTE_READONLY,
        hidden = FILE_ATTRIBUTE_HIDDEN,
        directory = FILE_ATTRIBUTE_DIRECTORY
    };

    enum SeekPosition : UINT
    {
        begin = FILE_BEGIN,
        current = FILE_CURRENT,
        end = FILE_END
    };

    CFile() = default;
    CFile(const char* lpszFileName, UINT nOpenFlags);
    ~CFile() override;

    /// Closes the file that was open, if any. A failure is described in `*pError`.
    virtual BOOL Open(const char* lpszFileName, UINT nOpenFlags, CFileException* pError = nullptr);

    /// Does nothing when the file is closed.
    virtual void Close();

    /// Closes the file and never throws.
    virtual void Abort();

    /// Returns the number of bytes read, fewer than asked at the end of the file.
    virtual UINT Read(void* pBuffer, UINT nCount);
    virtual void Write(const void* pBuffer, UINT nCount);

    /// Returns once what was written is on the disk.
    virtual void Flush();

    /// Returns the new position.
    virtual ULONGLONG Seek(LONGLONG lOffset, UINT nFrom);
    virtual ULONGLONG GetPosition() const;
    virtual ULONGLONG GetLength() const;
    virtual void SetLength(ULONGLONG nLength);
    void SeekToBegin() { Seek(0, begin); }

    /// FALSE when nothing of that name exists.
    static BOOL GetStatus(const char* lpszFileName, CFileStatus& rStatus);
    static void Remove(const char* lpszFileName);
    static void Rename(const char* lpszOldName, const char* lpszNewName);

    HANDLE m_hFile = INVALID_HANDLE_VALUE;

protected:
    /// Throws the system's last error unless the call succeeded.
    void Check(BOOL bSucceeded) const;

    CString m_strFileName;
};
