#include <tvkfwk/windows/CreationHook.h>

#include "windows/CurrentMessage.h"

#include <tvkfwk/windows/Wnd.h>

namespace
{
thread_local CreationHook* t_pWaiting = nullptr;

/// The system may make a thread's input-method windows while it makes the thread's first window.
bool IsInputMethodWindow(HWND hWnd)
{
    std::array<char, 16> name{};
    ::GetClassName(hWnd, name.data(), name.size());
    return (::GetClassLongPtr(hWnd, GCL_STYLE) & CS_IME) || ::lstrcmpi(name.data(), "IME") == 0;
}
} // namespace

CreationHook::CreationHook(CWnd& window)
    : m_pWindow(&window), m_pOuter(std::exchange(t_pWaiting, this)),
      m_hHook(::SetWindowsHookEx(WH_CBT, HookProc, nullptr, ::GetCurrentThreadId()))
{
}

CreationHook::~CreationHook()
{
    if (!HasAttached())
        Unhook();
}

CWnd* CreationHook::GetWaitingWindow()
{
    return t_pWaiting ? t_pWaiting->m_pWindow : nullptr;
}

void CreationHook::Unhook()
{
    ::UnhookWindowsHookEx(m_hHook);
    CreationHook** ppLink = &t_pWaiting;
    while (*ppLink != this)
        ppLink = &(*ppLink)->m_pOuter;
    *ppLink = m_pOuter;
}

LRESULT CALLBACK CreationHook::HookProc(int nCode, WPARAM wParam, LPARAM lParam)
{
    const auto hWnd = reinterpret_cast<HWND>(wParam);
    if (nCode != HCBT_CREATEWND || !t_pWaiting || IsInputMethodWindow(hWnd))
        return ::CallNextHookEx(nullptr, nCode, wParam, lParam);

    CWnd* pWindow = std::exchange(t_pWaiting->m_pWindow, nullptr);
    t_pWaiting->Unhook();
    try
    {
        pWindow->SubclassWindow(hWnd);
    }
    catch (...)
    {
        ReportEscapedException();
    }
    // The hooks further on may be those of outer scopes, which must not take this window too.
    return t_pWaiting ? 0 : ::CallNextHookEx(nullptr, nCode, wParam, lParam);
}
