#pragma once

#include <tvkui/core/ConfigKinds.h>
#include <tvkui/Export.h>

#include <functional>

class CArchive;
class CFile;

// Each of these writes a body and ends the archive. They answer FALSE when the file cannot be opened, or when the body
// throws or cannot be written out; a named file is then as it was before.

using ConfigBodyWriter = std::function<void(CArchive& archive)>;

/// Writes the user's file in the current layout version: into `pFile` when given, else under the kind's name with the
/// prefix (null: the start-up record's).
TVKUI_API BOOL WriteConfigFile(const ConfigKind& kind, const char* lpszPrefix, CFile* pFile,
                               const ConfigBodyWriter& writeBody);

/// Writes the file at a path in the current layout version.
TVKUI_API BOOL WriteConfigPath(const ConfigKind& kind, const char* lpszPath, const ConfigBodyWriter& writeBody);

/// Writes into a storing archive from OpenConfigArchive or CreateConfigArchive, which may be null.
TVKUI_API BOOL WriteConfigBody(CArchive* pArchive, const ConfigBodyWriter& writeBody);
