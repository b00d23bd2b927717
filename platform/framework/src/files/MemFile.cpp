/*
 * Offers the CFile interface over bytes in memory, either an owned buffer that grows or attached
 * bytes that can only be read. Attached bytes are not copied and must outlive their use here;
 * closing discards the owned ones.
 */
#include <tvkfwk/files/MemFile.h>

#include <algorithm>

IMPLEMENT_DYNAMIC(CMemFile, CFile)

void CMemFile::Attach(const void* pBytes, size_t nSize)
{
    CMemFile::Close();
    m_attached.emplace(static_cast<const BYTE*>(pBytes), nSize);
}

void CMemFile::Close()
{
    m_owned = std::vector<BYTE>();
    m_attached.reset();
    m_nPosition = 0;
}

void CMemFile::Abort()
{
    CMemFile::Close();
}

UINT CMemFile::Read(void* pBuffer, UINT nCount)
{
    // Seek may leave the position past the end, where a read yields 0 bytes.
    const std::span<const BYTE> rest = GetBytes().subspan(std::min(m_nPosition, GetBytes().size()));
    const auto nRead = static_cast<UINT>(std::min<size_t>(nCount, rest.size()));
    std::copy_n(rest.begin(), nRead, static_cast<BYTE*>(pBuffer));
    m_nPosition += nRead;
    return nRead;
}

void CMemFile::Write(const void* pBuffer, UINT nCount)
{
    std::vector<BYTE>& bytes = WritableBytes();
    // Writing 5 bytes at position 15 of a 10-byte file makes it 20 long, with zeros in bytes 10 to
    // 14.
    bytes.resize(std::max(bytes.size(), m_nPosition + nCount));
    std::copy_n(static_cast<const BYTE*>(pBuffer), nCount, bytes.begin() + m_nPosition);
    m_nPosition += nCount;
}

void CMemFile::Flush()
{
    // The bytes are already where they will stay.
}

ULONGLONG CMemFile::Seek(LONGLONG lOffset, UINT nFrom)
{
    const ULONGLONG nOrigin = nFrom == begin ? 0 : nFrom == current ? m_nPosition : GetLength();
    // The unsigned sum wraps for negative offsets and the cast restores the sign: 10 and -20 give
    // -10, which is refused.
    const auto nPosition = static_cast<LONGLONG>(nOrigin + lOffset);
    if (nPosition < 0)
        throw CFileException(ERROR_NEGATIVE_SEEK, m_strFileName);
    return m_nPosition = nPosition;
}

void CMemFile::SetLength(ULONGLONG nLength)
{
    WritableBytes().resize(nLength);
    m_nPosition = std::min<size_t>(m_nPosition, nLength);
}

std::vector<BYTE>& CMemFile::WritableBytes()
{
    if (m_attached)
        throw CFileException(ERROR_WRITE_PROTECT, m_strFileName);
    return m_owned;
}
