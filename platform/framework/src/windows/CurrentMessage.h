#pragma once

#include <windows.h>

/// Marks a message as the one being handled, for a scope. Scopes nest as sends do.
class CurrentMessage
{
public:
    CurrentMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    ~CurrentMessage();
    CurrentMessage(const CurrentMessage&) = delete;
    CurrentMessage& operator=(const CurrentMessage&) = delete;

    /// The innermost message; a blank one when none is being handled.
    static MSG& Get();
    static bool IsAnyBeingHandled();
    /// Whether another window has passed the innermost message on unchanged, as bars do to their owners.
    static bool IsForwarded();

private:
    MSG m_msg;
    CurrentMessage* m_pOuter;
};

/// Reports the exception being handled, and returns the result for the current message.
LRESULT ReportEscapedException() noexcept;
