#pragma once

#include <tvkfwk/module/Module.h>

#include <span>
#include <string_view>

/// The first module of the resource chain that has the resource; the application's when none has.
TVKFWK_API HINSTANCE AfxFindResourceHandle(const char* lpszName, const char* lpszType);

/// The bytes of a resource from the chain, valid while its module is loaded; empty when there is none.
TVKFWK_API std::span<const BYTE> FindResourceBytes(const char* lpszName, const char* lpszType);

/// The text of a string resource from the chain; empty when there is none.
TVKFWK_API std::wstring_view FindResourceString(UINT nID);

/// A cursor or icon from the chain, or null. It is shared: nobody destroys it.
TVKFWK_API HCURSOR LoadResourceCursor(UINT nID);
TVKFWK_API HICON LoadResourceIcon(UINT nID);
