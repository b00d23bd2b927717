#pragma once

#include <windows.h>

/// Remembers when a drop-down last closed. A press on its own button closes a menu or a drop-down window, and the same
/// press then reaches the button: arriving this soon after the close, it must not open it again.
class DropDownCloseClock
{
public:
    /// Whether the drop-down closed so recently that the press arriving now is the one that closed it.
    BOOL ClosedJustNow() const { return m_dwClosed && ::GetTickCount() - m_dwClosed <= ReopenDelay; }
    void RecordClose() { m_dwClosed = ::GetTickCount(); }

private:
    static constexpr DWORD ReopenDelay = 50;
    DWORD m_dwClosed = 0;
};
