/*
 * Keeps a stack of the messages being handled, one per thread, linked through the CurrentMessage
 * objects themselves. The constructor puts an object on top and the destructor restores the one
 * beneath, so objects must end in reverse order, as locals do.
 */
#include "windows/CurrentMessage.h"

#include <tvkfwk/application/WinThread.h>

namespace
{
thread_local CurrentMessage* t_pInnermost = nullptr;
thread_local MSG t_blank{};
} // namespace

CurrentMessage::CurrentMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
    : m_msg{hWnd, message, wParam, lParam}, m_pOuter(std::exchange(t_pInnermost, this))
{
}

CurrentMessage::~CurrentMessage()
{
    t_pInnermost = m_pOuter;
}

MSG& CurrentMessage::Get()
{
    return t_pInnermost ? t_pInnermost->m_msg : t_blank;
}

bool CurrentMessage::IsAnyBeingHandled()
{
    return t_pInnermost != nullptr;
}

bool CurrentMessage::IsForwarded()
{
    const MSG& msg = Get();
    for (const CurrentMessage* pScope = t_pInnermost; pScope; pScope = pScope->m_pOuter)
    {
        const MSG& outer = pScope->m_msg;
        if (outer.message != msg.message || outer.wParam != msg.wParam || outer.lParam != msg.lParam)
            return false;
        // An equal message for the same window decides nothing, so the search goes on outwards
        // until the window or the message differs.
        if (outer.hwnd != msg.hwnd)
            return true;
    }
    return false;
}

LRESULT ReportEscapedException() noexcept
{
    // Serves as the handler when AfxGetThread gives null.
    CWinThread anyThread;
    CWinThread* pThread = AfxGetThread() ? AfxGetThread() : &anyThread;
    return pThread->ProcessWndProcException(std::current_exception(), CurrentMessage::Get());
}
