#pragma once

#include <windows.h>

#include <vector>

/// The modules in which resources are looked for, in order: the application, then the extension modules.
std::vector<HMODULE> ResourceChain();
