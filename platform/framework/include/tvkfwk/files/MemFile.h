#pragma once

#include <tvkfwk/files/File.h>

#include <optional>
#include <span>
#include <vector>

/// A file in memory: growing bytes of its own, or a read-only view of someone else's.
class TVKFWK_API CMemFile : public CFile
{
    DECLARE_DYNAMIC(CMemFile)

    CMemFile() = default;

    /// Starts at the beginning of these bytes, which the file owns.
    explicit CMemFile(std::vector<BYTE> bytes) : m_owned(std::move(bytes)) {}

    /// Reads from the given bytes, which must outlive their use here. Writing then throws.
    void Attach(const void* pBytes, size_t nSize);

    /// The whole content, valid until the file next changes.
    std::span<const BYTE> GetBytes() const { return m_attached ? *m_attached : std::span(m_owned); }

    /// Empties the file.
    void Close() override;
    void Abort() override;
    UINT Read(void* pBuffer, UINT nCount) override;
    void Write(const void* pBuffer, UINT nCount) override;
    void Flush() override;
    ULONGLONG Seek(LONGLONG lOffset, UINT nFrom) override;
    ULONGLONG GetPosition() const override { return m_nPosition; }
    ULONGLONG GetLength() const override { return GetBytes().size(); }
    void SetLength(ULONGLONG nLength) override;

private:
    std::vector<BYTE>& WritableBytes();

    std::vector<BYTE> m_owned;
    std::optional<std::span<const BYTE>> m_attached;
    size_t m_nPosition = 0;
};
