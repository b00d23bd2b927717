/*
 * Moves data between memory and a CFile through one buffer, in a direction fixed at construction.
 * Storing gathers bytes until the buffer reaches its size or is flushed; loading refills it from
 * the file whenever it runs dry. The lengths of strings and byte blocks pass CheckCount before
 * memory is allocated for them. A storing archive should be closed explicitly, because the
 * destructor swallows the error of a failed last write.
 */
#include <tvkfwk/files/Archive.h>

#include <tvkfwk/scopes/ScopeExit.h>

#include <algorithm>
#include <bit>
#include <climits>

static_assert(std::endian::native == std::endian::little, "Numbers are copied to and from files as they are.");

namespace
{
// Each says that a wider field follows.
constexpr BYTE byteEscape = 0xFF;
constexpr WORD wordEscape = 0xFFFF;

/// No string is written with this 16-bit length.
constexpr WORD reservedStringLength = 0xFFFE;
} // namespace

// The buffer holds at least 1 byte, since a read of zero bytes would look like the end of the file
// to FillBuffer.
CArchive::CArchive(CFile* pFile, UINT nMode, int nBufSize)
    : m_pFile(pFile), m_bLoading(nMode & load), m_nBufSize(std::max(nBufSize, 1))
{
}

CArchive::~CArchive()
{
    try
    {
        Close();
    }
    catch (const std::exception&)
    {
    }
}

void CArchive::Flush()
{
    // Empties the buffer even when the write throws, so the destructor does not try the same bytes
    // again.
    const ScopeExit emptyBuffer([&] {
        m_buffer.clear();
        m_nRead = 0;
    });
    // Hands unread bytes back to the file: with 4096 buffered and 100 consumed, the position moves
    // back by 3996.
    if (m_bLoading && ReadAhead() > 0)
        m_pFile->Seek(-static_cast<LONGLONG>(ReadAhead()), CFile::current);
    else if (!m_bLoading && !m_buffer.empty())
        m_pFile->Write(m_buffer.data(), static_cast<UINT>(m_buffer.size()));
}

void CArchive::Close()
{
    const ScopeExit letGo([&] { Abort(); });
    Flush();
}

void CArchive::Abort()
{
    m_pFile = nullptr;
    m_buffer.clear();
    m_nRead = 0;
}

void CArchive::RequireDirection(bool bLoading) const
{
    if (!m_pFile || m_bLoading != bLoading)
        throw CArchiveException(bLoading ? CArchiveException::writeOnly : CArchiveException::readOnly);
}

void CArchive::FillBuffer()
{
    std::vector<BYTE> bytes(m_nBufSize);
    bytes.resize(m_pFile->Read(bytes.data(), static_cast<UINT>(bytes.size())));
    if (bytes.empty())
        throw CArchiveException(CArchiveException::endOfFile);
    m_buffer = std::move(bytes);
    m_nRead = 0;
}

UINT CArchive::Read(void* pBuffer, UINT nCount)
{
    RequireDirection(true);
    for (size_t nCopied = 0; nCopied < nCount;)
    {
        if (ReadAhead() == 0)
            FillBuffer();
        const size_t nStep = std::min(nCount - nCopied, ReadAhead());
        std::copy_n(m_buffer.data() + m_nRead, nStep, static_cast<BYTE*>(pBuffer) + nCopied);
        m_nRead += nStep;
        nCopied += nStep;
    }
    return nCount;
}

void CArchive::Write(const void* pBuffer, UINT nCount)
{
    RequireDirection(false);
    const auto* pBytes = static_cast<const BYTE*>(pBuffer);
    m_buffer.insert(m_buffer.end(), pBytes, pBytes + nCount);
    if (m_buffer.size() >= m_nBufSize)
        Flush();
}

// Lengths up to 254 take one byte, up to 65533 an escape byte and 16 bits, and larger ones both
// escapes and 32 bits. So 300 is stored as FF 2C 01, and 65534 as FF FF FF FE FF 00 00.
void CArchive::WriteStringLength(DWORD nLength)
{
    if (nLength < byteEscape)
        WriteUInt8(static_cast<BYTE>(nLength));
    else if (nLength < reservedStringLength)
        *this << byteEscape << static_cast<WORD>(nLength);
    else
        *this << byteEscape << wordEscape << nLength;
}

DWORD CArchive::ReadStringLength()
{
    if (const BYTE nShort = ReadUInt8(); nShort != byteEscape)
        return nShort;

    const WORD nMedium = ReadUInt16();
    if (nMedium == reservedStringLength)
        throw CArchiveException();
    return nMedium == wordEscape ? ReadUInt32() : nMedium;
}

CArchive& CArchive::operator<<(const CString& text)
{
    WriteStringLength(text.GetLength());
    Write(text.GetString(), text.GetLength());
    return *this;
}

CArchive& CArchive::operator>>(CString& text)
{
    std::string bytes(CheckCount(ReadStringLength()), '\0');
    Read(bytes.data(), static_cast<UINT>(bytes.size()));
    text = std::move(bytes);
    return *this;
}

ULONGLONG CArchive::GetBytesLeft() const
{
    RequireDirection(true);
    const ULONGLONG nLength = m_pFile->GetLength();
    // A position past the end counts as the end, so the unsigned subtraction cannot wrap. Length
    // 1000, position 600 and 50 unread buffered bytes give 450.
    return ReadAhead() + nLength - std::min(m_pFile->GetPosition(), nLength);
}

int CArchive::CheckCount(LONGLONG nCount, UINT nMinBytesEach) const
{
    if (nCount < 0 || nCount > INT_MAX)
        throw CArchiveException(CArchiveException::endOfFile);

    // Most counts fit what is buffered, which spares asking the file.
    const ULONGLONG nNeeded = static_cast<ULONGLONG>(nCount) * nMinBytesEach;
    if (nNeeded > ReadAhead() && nNeeded > GetBytesLeft())
        throw CArchiveException(CArchiveException::endOfFile);
    return static_cast<int>(nCount);
}

std::vector<BYTE> CArchive::ReadBytes(LONGLONG nLength)
{
    std::vector<BYTE> bytes(CheckCount(nLength));
    Read(bytes.data(), static_cast<UINT>(bytes.size()));
    return bytes;
}

ArchiveNesting::ArchiveNesting(CArchive& ar, int nMaxDepth) : m_archive(ar)
{
    // Throws before counting, because no destructor runs for an object whose constructor failed.
    // With a limit of 3, a load is refused when the depth is already 3.
    if (ar.IsLoading() && ar.m_nDepth >= nMaxDepth)
        throw CArchiveException(CArchiveException::tooDeep);
    ++ar.m_nDepth;
}
