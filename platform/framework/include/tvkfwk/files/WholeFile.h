#pragma once

#include <tvkfwk/Export.h>

#include <windows.h>

#include <optional>
#include <span>
#include <vector>

/// The bytes of a file; nothing when it is missing or cannot be read.
TVKFWK_API std::optional<std::vector<BYTE>> ReadWholeFile(const char* lpszPath);

/// Makes `bytes` the contents of a file, through a ReplacementFile. After a failure the file is as it was.
TVKFWK_API bool ReplaceWholeFile(const char* lpszPath, std::span<const BYTE> bytes);
