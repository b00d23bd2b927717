/*
 * Reads or replaces an entire file in one call and reports file errors through the return value.
 */
#include <tvkfwk/files/WholeFile.h>

#include <tvkfwk/files/Archive.h>
#include <tvkfwk/files/ReplacementFile.h>

std::optional<std::vector<BYTE>> ReadWholeFile(const char* lpszPath)
{
    try
    {
        // Writers are kept out so that the length still holds during the read.
        CFile file(lpszPath, CFile::modeRead | CFile::shareDenyWrite);
        CArchive archive(&file, CArchive::load);
        return archive.ReadBytes(static_cast<LONGLONG>(archive.GetBytesLeft()));
    }
    catch (const CException&)
    {
        return std::nullopt;
    }
}

bool ReplaceWholeFile(const char* lpszPath, std::span<const BYTE> bytes)
{
    try
    {
        // The target keeps its old contents until Commit; leaving earlier lets the destructor
        // delete the temporary file.
        ReplacementFile file;
        if (!file.Open(lpszPath))
            return false;
        file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
        file.Commit();
        return true;
    }
    catch (const CFileException&)
    {
        return false;
    }
}
