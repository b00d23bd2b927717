#pragma once

#include <tvkfwk/files/File.h>

#include <concepts>
#include <cstdint>
#include <vector>

/// A number that has one width on every platform. Sizes and pointers must be narrowed on purpose.
template <class T>
concept ArchiveNumber =
    (std::integral<T> && sizeof(T) <= 4 && !std::same_as<T, bool>) || std::same_as<T, float> || std::same_as<T, double>;

/// A buffered stream of little-endian fields over a file, for either storing or loading.
///
/// Loading trusts nothing: a short read throws CArchiveException, and so does a length or count that the rest of the
/// file cannot hold, before anything is allocated for it. The file's own failures throw CFileException.
class TVKFWK_API CArchive
{
public:
    enum Mode : UINT
    {
        store = 0,
        load = 1
    };

    /// Starts at the file's current position. The file is borrowed.
    CArchive(CFile* pFile, UINT nMode, int nBufSize = 4096);
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    /// Closes the archive but cannot report a failure: a writer that cares calls Close.
    ~CArchive();

    BOOL IsLoading() const { return m_bLoading; }
    BOOL IsStoring() const { return !m_bLoading; }

    /// Null once the archive is closed.
    CFile* GetFile() const { return m_pFile; }

    /// Brings the file's position to the archive's: writes out the buffer, or gives back what was read ahead.
    void Flush();

    /// Flushes and lets go of the file, which stays open.
    void Close();

    /// Lets go of the file and drops what is buffered.
    void Abort();

    /// Reads exactly `nCount` bytes and returns that number.
    UINT Read(void* pBuffer, UINT nCount);
    void Write(const void* pBuffer, UINT nCount);

    BYTE ReadUInt8() { return ReadAs<BYTE>(); }
    WORD ReadUInt16() { return ReadAs<WORD>(); }
    DWORD ReadUInt32() { return ReadAs<DWORD>(); }
    int ReadInt32() { return ReadAs<int>(); }
    void WriteUInt8(BYTE value) { *this << value; }
    void WriteUInt16(WORD value) { *this << value; }
    void WriteUInt32(DWORD value) { *this << value; }
    void WriteInt32(int value) { *this << value; }

    /// Reads a number, a CString, a CPoint, a CSize or a CRect.
    template <class T>
    T ReadAs()
    {
        T value{};
        *this >> value;
        return value;
    }

    template <ArchiveNumber T>
    CArchive& operator<<(T value)
    {
        Write(&value, sizeof value);
        return *this;
    }

    template <ArchiveNumber T>
    CArchive& operator>>(T& value)
    {
        Read(&value, sizeof value);
        return *this;
    }

    /// A string is its length and its bytes. A length below 0xFF takes one byte; one below 0xFFFE, 0xFF and 16 bits;
    /// any other, 0xFF, 0xFFFF and 32 bits.
    CArchive& operator<<(const CString& text);
    CArchive& operator>>(CString& text);

    /// 32 bits a coordinate, in the order of the structure.
    CArchive& operator<<(const POINT& point) { return *this << point.x << point.y; }
    CArchive& operator>>(POINT& point) { return *this >> point.x >> point.y; }
    CArchive& operator<<(const SIZE& size) { return *this << size.cx << size.cy; }
    CArchive& operator>>(SIZE& size) { return *this >> size.cx >> size.cy; }
    CArchive& operator<<(const RECT& rect) { return *this << rect.left << rect.top << rect.right << rect.bottom; }
    CArchive& operator>>(RECT& rect) { return *this >> rect.left >> rect.top >> rect.right >> rect.bottom; }

    /// Stores or loads the fields in turn, so that a record's layout is written down once.
    template <class... Fields>
    void Exchange(Fields&... fields)
    {
        if (IsLoading())
            (*this >> ... >> fields);
        else
            (*this << ... << fields);
    }

    /// The bytes that a loading archive has not yet read.
    ULONGLONG GetBytesLeft() const;

    /// Returns a count just read, or throws when it is negative or that many elements cannot be left in the file.
    int CheckCount(LONGLONG nCount, UINT nMinBytesEach = 1) const;

    /// Reads a 32-bit count or length and checks it.
    int ReadBoundedCount(UINT nMinBytesEach = 1) { return CheckCount(ReadUInt32(), nMinBytesEach); }

    /// Checks a length just read, and reads that many bytes.
    std::vector<BYTE> ReadBytes(LONGLONG nLength);

private:
    friend class ArchiveNesting;

    size_t ReadAhead() const { return m_buffer.size() - m_nRead; }
    void RequireDirection(bool bLoading) const;
    void FillBuffer();
    DWORD ReadStringLength();
    void WriteStringLength(DWORD nLength);

    CFile* m_pFile;
    const bool m_bLoading;
    const size_t m_nBufSize;
    std::vector<BYTE> m_buffer;
    size_t m_nRead = 0;
    int m_nDepth = 0;
};

/// Caps recursion: a reader of records that nest holds one of these at each level. The level beyond `nMaxDepth`
/// throws CArchiveException. Storing is not limited.
class TVKFWK_API ArchiveNesting
{
public:
    static constexpr int defaultMaxDepth = 64;

    explicit ArchiveNesting(CArchive& ar, int nMaxDepth = defaultMaxDepth);
    ArchiveNesting(const ArchiveNesting&) = delete;
    ArchiveNesting& operator=(const ArchiveNesting&) = delete;
    ~ArchiveNesting() { --m_archive.m_nDepth; }

private:
    CArchive& m_archive;
};
