// An extension module with one class and a few resources, which the framework's tests load and unload.

#include <tvkfwk/files/MemFile.h>
#include <tvkfwk/module/Module.h>

#include <optional>

class ExtensionFile : public CMemFile
{
    DECLARE_SERIAL(ExtensionFile)
};

IMPLEMENT_SERIAL(ExtensionFile, CMemFile, 7)

extern "C" BOOL WINAPI DllMain(HINSTANCE hInstance, DWORD dwReason, LPVOID)
{
    static AFX_EXTENSION_MODULE module;
    static std::optional<CDynLinkLibrary> library;
    if (dwReason == DLL_PROCESS_ATTACH && AfxInitExtensionModule(module, hInstance))
        library.emplace(module);
    return TRUE;
}
