/*
 * Starts OLE once per thread; a failed start is tried again on the next call.
 */
#include <tvkfwk/ole/OleInit.h>

#include <ole2.h>

BOOL AfxOleInit()
{
    thread_local bool bRunning = false;
    if (!bRunning)
        bRunning = SUCCEEDED(::OleInitialize(nullptr));
    return bRunning;
}
