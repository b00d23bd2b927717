#include <tvkfwk/module/Module.h>

#include "module/ResourceChain.h"

#include <mutex>

namespace
{
std::mutex g_librariesMutex;

/// The latest first.
std::vector<const CDynLinkLibrary*> g_libraries;
} // namespace

AFX_MODULE_STATE* AfxGetModuleState()
{
    static AFX_MODULE_STATE state{::GetModuleHandle(nullptr), ::GetModuleHandle(nullptr)};
    return &state;
}

HINSTANCE AfxGetInstanceHandle()
{
    return AfxGetModuleState()->m_hCurrentInstanceHandle;
}

HINSTANCE AfxGetResourceHandle()
{
    return AfxGetModuleState()->m_hCurrentResourceHandle;
}

BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& module, HMODULE hModule)
{
    module = {hModule, hModule};
    return hModule != nullptr;
}

CDynLinkLibrary::CDynLinkLibrary(const AFX_EXTENSION_MODULE& module)
    : m_hModule(module.hModule), m_hResource(module.hResource)
{
    const std::lock_guard lock(g_librariesMutex);
    g_libraries.insert(g_libraries.begin(), this);
}

CDynLinkLibrary::~CDynLinkLibrary()
{
    const std::lock_guard lock(g_librariesMutex);
    std::erase(g_libraries, this);
}

std::vector<HMODULE> ResourceChain()
{
    std::vector<HMODULE> chain{AfxGetResourceHandle()};
    const std::lock_guard lock(g_librariesMutex);
    for (const CDynLinkLibrary* pLibrary : g_libraries)
        chain.push_back(pLibrary->m_hResource);
    return chain;
}
