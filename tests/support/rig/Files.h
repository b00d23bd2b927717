#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

/// The contents of a file, written out field by field, independently of CArchive:
///     Bytes().Text("Title").U32(0x1CC95556).U16(402)
struct Bytes
{
    Bytes& U8(std::uint8_t nValue);
    Bytes& U16(std::uint16_t nValue);
    Bytes& U32(std::uint32_t nValue);
    /// A string of fewer than 255 characters: its length in one byte, then the characters.
    Bytes& Text(std::string_view text);
    Bytes& Raw(std::string_view bytes);
    Bytes& Append(const Bytes& other) { return Raw(other.data); }

    Bytes CutTo(size_t nLength) const { return {data.substr(0, nLength)}; }
    size_t Size() const { return data.size(); }
    bool operator==(const Bytes&) const = default;

    std::string data;
};

void PrintTo(const Bytes& bytes, std::ostream* pStream);

/// An empty folder that goes, with all in it, when the object does.
class TempFolder
{
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    /// The path of a file in the folder; without a name, the folder's, ending in a backslash.
    std::string Path(std::string_view name = {}) const;
    /// The names of the files in it, sorted.
    std::vector<std::string> Files() const;
    /// Throws when there is no such file.
    Bytes Read(std::string_view name) const;
    void Write(std::string_view name, const Bytes& bytes) const;

private:
    std::string m_path;
};
