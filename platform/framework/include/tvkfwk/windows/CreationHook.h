#pragma once

#include <tvkfwk/Export.h>

#include <windows.h>

class CWnd;

/// Makes an object that of the next window which this thread creates, before that window's first message.
/// For windows that the system creates on our behalf: dialogs, sheets, pages, document windows.
class TVKFWK_API CreationHook
{
public:
    explicit CreationHook(CWnd& window);
    ~CreationHook();
    CreationHook(const CreationHook&) = delete;
    CreationHook& operator=(const CreationHook&) = delete;

    /// False when creation failed before there was a window.
    bool HasAttached() const { return m_pWindow == nullptr; }

    /// The object that waits for its window, or null.
    static CWnd* GetWaitingWindow();

private:
    static LRESULT CALLBACK HookProc(int nCode, WPARAM wParam, LPARAM lParam);
    void Unhook();

    CWnd* m_pWindow;
    CreationHook* m_pOuter;
    HHOOK m_hHook;
};
