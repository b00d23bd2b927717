/*
 * Builds binary contents byte by byte and keeps a test's files in a temporary folder of their own.
 * The writers return the object itself, so calls can be chained, and they all end in appending to
 * one string.
 */
#include "Files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <windows.h>

namespace fs = std::filesystem;

Bytes& Bytes::U8(std::uint8_t nValue)
{
    data += static_cast<char>(nValue);
    return *this;
}

Bytes& Bytes::U16(std::uint16_t nValue)
{
    // Low byte first: 402 is 0x0192 and becomes 92 01.
    return U8(LOBYTE(nValue)).U8(HIBYTE(nValue));
}

Bytes& Bytes::U32(std::uint32_t nValue)
{
    // The low word goes first, so 0x1CC95556 becomes 56 55 C9 1C.
    return U16(LOWORD(nValue)).U16(HIWORD(nValue));
}

Bytes& Bytes::Text(std::string_view text)
{
    return U8(static_cast<std::uint8_t>(text.size())).Raw(text);
}

Bytes& Bytes::Raw(std::string_view bytes)
{
    data += bytes;
    return *this;
}

void PrintTo(const Bytes& bytes, std::ostream* pStream)
{
    // The byte is widened to int because a stream would print it as a character.
    for (const unsigned char byte : bytes.data)
        *pStream << std::hex << std::setw(2) << std::setfill('0') << int{byte} << ' ';
}

TempFolder::TempFolder()
{
    for (int nNumber = 0; m_path.empty(); ++nNumber)
    {
        const fs::path path = fs::temp_directory_path() / ("tvkui" + std::to_string(nNumber));
        // False means that the folder exists already, so the next number is tried. Two processes
        // therefore never share one.
        if (fs::create_directory(path))
            m_path = path.string() + '\\';
    }
}

TempFolder::~TempFolder()
{
    // Windows refuses to delete read-only files, so their attributes are reset before the removal.
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(m_path, ignored))
        SetFileAttributesW(entry.path().c_str(), FILE_ATTRIBUTE_NORMAL);
    fs::remove_all(m_path, ignored);
}

std::string TempFolder::Path(std::string_view name) const
{
    return m_path + std::string(name);
}

std::vector<std::string> TempFolder::Files() const
{
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(m_path))
        names.push_back(entry.path().filename().string());
    std::ranges::sort(names);
    return names;
}

Bytes TempFolder::Read(std::string_view name) const
{
    std::ifstream file(Path(name), std::ios::binary);
    if (!file)
        throw std::runtime_error("no file " + std::string(name));
    return {{std::istreambuf_iterator<char>(file), {}}};
}

void TempFolder::Write(std::string_view name, const Bytes& bytes) const
{
    // Binary mode keeps a 0A byte from becoming 0D 0A. An existing file is replaced.
    std::ofstream(Path(name), std::ios::binary) << bytes.data;
}
