#pragma once

#include <tvkui/Export.h>

#include <windows.h>

// Profile values go through the host's workspace manager when there is one. Otherwise they are kept in
// `lpszProfileFile`, or in the library's profile file when that is null.

TVKUI_API BOOL TVKUIWriteProfileInt(const char* lpszSection, const char* lpszKey, int nValue,
                                    const char* lpszProfileFile = nullptr);
TVKUI_API int TVKUIGetProfileInt(const char* lpszSection, const char* lpszKey, int nDefault,
                                 const char* lpszProfileFile = nullptr);
