#include <tvkfwk/windows/MouseLoop.h>

namespace
{
enum class Verdict
{
    GoOn,
    End,
    Cancel
};

/// Holds the mouse capture for a scope, unless it is taken away.
class MouseCapture
{
public:
    explicit MouseCapture(HWND hWnd) : m_hWnd(hWnd) { ::SetCapture(hWnd); }
    ~MouseCapture()
    {
        if (IsHeld())
            ::ReleaseCapture();
    }

    bool IsHeld() const { return ::GetCapture() == m_hWnd; }

private:
    HWND m_hWnd;
};

bool Contains(const std::vector<UINT>& messages, UINT message)
{
    return std::ranges::find(messages, message) != messages.end();
}

Verdict HandleKey(const MouseLoop& loop, const MSG& msg)
{
    const bool bDown = msg.message == WM_KEYDOWN;
    if (loop.onKey)
        loop.onKey(static_cast<UINT>(msg.wParam), bDown);
    if (bDown && msg.wParam == VK_ESCAPE && loop.bEscapeCancels)
        return Verdict::Cancel;
    if (loop.bDispatchKeys)
        ::DispatchMessage(&msg);
    return Verdict::GoOn;
}

Verdict Handle(const MouseLoop& loop, const MSG& msg)
{
    if (Contains(loop.endMessages, msg.message))
        return Verdict::End;
    if (Contains(loop.cancelMessages, msg.message))
        return Verdict::Cancel;
    if (msg.message == WM_KEYDOWN || msg.message == WM_KEYUP)
        return HandleKey(loop, msg);

    if (msg.message != WM_MOUSEMOVE)
        ::DispatchMessage(&msg);
    else if (loop.onMove)
        loop.onMove(msg);
    return Verdict::GoOn;
}

bool RepostIfQuit(const MSG& msg)
{
    if (msg.message == WM_QUIT)
        ::PostQuitMessage(static_cast<int>(msg.wParam));
    return msg.message == WM_QUIT;
}
} // namespace

std::optional<MSG> MouseLoop::Run(CWnd& window) const
{
    if (!window.m_hWnd || ::GetCapture())
        return std::nullopt;

    const MouseCapture capture(window.m_hWnd);
    for (;;)
    {
        // A sent message may take the capture away while we look, so the wait cannot be left to GetMessage.
        MSG msg{};
        const bool bWaiting = ::PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE);
        if (!capture.IsHeld())
            return std::nullopt;
        if (!bWaiting || !::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
        {
            if (!bWaiting)
                ::WaitMessage();
            continue;
        }

        const Verdict verdict = RepostIfQuit(msg) ? Verdict::Cancel : Handle(*this, msg);
        if (verdict != Verdict::GoOn)
            return verdict == Verdict::End ? std::optional(msg) : std::nullopt;
    }
}

bool DispatchPendingPaints()
{
    MSG msg{};
    while (::PeekMessage(&msg, nullptr, WM_PAINT, WM_PAINT, PM_REMOVE))
    {
        if (RepostIfQuit(msg))
            return false;
        ::DispatchMessage(&msg);
    }
    return !::PeekMessage(&msg, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE);
}

DesktopLock::DesktopLock() : m_bLocked(::LockWindowUpdate(::GetDesktopWindow()))
{
    m_dc.Attach(
        ::GetDCEx(::GetDesktopWindow(), nullptr, DCX_WINDOW | DCX_CACHE | (m_bLocked ? DCX_LOCKWINDOWUPDATE : 0)));
}

DesktopLock::~DesktopLock()
{
    if (m_bLocked)
        ::LockWindowUpdate(nullptr);
    ::ReleaseDC(::GetDesktopWindow(), m_dc.Detach());
}
