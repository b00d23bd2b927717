#include <tvkfwk/module/Resources.h>

#include "module/ResourceChain.h"

HINSTANCE AfxFindResourceHandle(const char* lpszName, const char* lpszType)
{
    for (const HMODULE hModule : ResourceChain())
    {
        if (::FindResource(hModule, lpszName, lpszType))
            return hModule;
    }
    return AfxGetResourceHandle();
}

std::span<const BYTE> FindResourceBytes(const char* lpszName, const char* lpszType)
{
    const HMODULE hModule = AfxFindResourceHandle(lpszName, lpszType);
    const HRSRC hResource = ::FindResource(hModule, lpszName, lpszType);
    const void* pBytes = hResource ? ::LockResource(::LoadResource(hModule, hResource)) : nullptr;
    if (!pBytes)
        return {};
    return {static_cast<const BYTE*>(pBytes), ::SizeofResource(hModule, hResource)};
}

std::wstring_view FindResourceString(UINT nID)
{
    // The system would look only at the low half of a larger ID, and find some other string.
    if (nID > MAXWORD)
        return {};

    // Strings are stored sixteen to a resource, so a module may have the resource and still lack the string.
    for (const HMODULE hModule : ResourceChain())
    {
        // With no room given, the system answers with a pointer to the resource itself.
        const wchar_t* pText = nullptr;
        if (const int nLength = ::LoadStringW(hModule, nID, reinterpret_cast<wchar_t*>(&pText), 0); nLength > 0)
            return {pText, static_cast<size_t>(nLength)};
    }
    return {};
}

HCURSOR LoadResourceCursor(UINT nID)
{
    return ::LoadCursor(AfxFindResourceHandle(MAKEINTRESOURCE(nID), RT_GROUP_CURSOR), MAKEINTRESOURCE(nID));
}

HICON LoadResourceIcon(UINT nID)
{
    return ::LoadIcon(AfxFindResourceHandle(MAKEINTRESOURCE(nID), RT_GROUP_ICON), MAKEINTRESOURCE(nID));
}
