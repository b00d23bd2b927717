#pragma once

#include <tvkfwk/Export.h>

#include <windows.h>

/// Starts OLE on the calling thread unless it runs there already; it then runs until the thread ends. Drags and drop
/// targets call this themselves.
TVKFWK_API BOOL AfxOleInit();
