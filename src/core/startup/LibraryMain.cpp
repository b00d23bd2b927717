#include <tvkctl/startup/Startup.h>
#include <tvkfwk/module/Module.h>

#include <optional>

namespace
{

/// Keeps the library's resources in the resource chain, behind the application's.
std::optional<CDynLinkLibrary> g_ExtensionLink;

void JoinResourceChain(HINSTANCE hInstance)
{
    AFX_EXTENSION_MODULE module;
    AfxInitExtensionModule(module, hInstance);
    g_ExtensionLink.emplace(module);
}

} // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE hInstance, DWORD dwReason, LPVOID)
{
    if (dwReason == DLL_PROCESS_ATTACH)
        JoinResourceChain(hInstance);
    else if (dwReason == DLL_PROCESS_DETACH)
        CTLCLASS_TerminateSubClassing();
    return TRUE;
}
