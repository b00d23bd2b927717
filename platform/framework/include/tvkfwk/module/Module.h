#pragma once

#include <tvkfwk/Export.h>

#include <windows.h>

/// What the application and all its extension modules share. Both handles start as the executable's.
struct AFX_MODULE_STATE
{
    HINSTANCE m_hCurrentInstanceHandle;

    /// The head of the resource chain.
    HINSTANCE m_hCurrentResourceHandle;
};

TVKFWK_API AFX_MODULE_STATE* AfxGetModuleState();
TVKFWK_API HINSTANCE AfxGetInstanceHandle();
TVKFWK_API HINSTANCE AfxGetResourceHandle();

/// A DLL that extends the application with classes and resources.
struct AFX_EXTENSION_MODULE
{
    HMODULE hModule = nullptr;

    /// Where its resources are; the DLL itself unless changed.
    HMODULE hResource = nullptr;
};

/// Fills in `module` from the handle that the DLL's entry point was given. FALSE for a null handle.
TVKFWK_API BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& module, HMODULE hModule);

/// Keeps an extension module in the resource chain for as long as it lives: behind the application, and ahead of the
/// modules that joined earlier. The DLL owns it.
class TVKFWK_API CDynLinkLibrary
{
public:
    explicit CDynLinkLibrary(const AFX_EXTENSION_MODULE& module);
    CDynLinkLibrary(const CDynLinkLibrary&) = delete;
    CDynLinkLibrary& operator=(const CDynLinkLibrary&) = delete;
    ~CDynLinkLibrary();

    const HMODULE m_hModule;
    const HMODULE m_hResource;
};
