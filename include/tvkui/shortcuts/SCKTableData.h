#pragma once

#include <windows.h>

/// Table flag: a shortcut of the table may start with a plain typing key, without Ctrl or Alt.
inline constexpr UINT SCK_TABLE_MULTI_STROKE = 0x1;

/// One of the host's shortcut tables.
struct TSCKTableData
{
    UINT nTableID; ///< Also names the table's key-table resource and the string with its display name.
    UINT nFlags;   ///< 0 or SCK_TABLE_MULTI_STROKE.
};
