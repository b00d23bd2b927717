#include <tvkfwk/windows/MouseLoop.h>

#include <algorithm>
#include <array>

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

/// How often a loop that has nothing to do looks whether its button is still down.
constexpr DWORD kReleasePoll = 100;

struct Release
{
    UINT message;
    int nVirtualKey;
    std::array<UINT, 4> presses;
};

/// The releases that end the loop, of the button whose press the loop was started from. The state of the keys is no
/// guide: looking at the queue for paints may already have taken the release into account.
std::vector<Release> ReleasesAwaited(const std::vector<UINT>& endMessages)
{
    static constexpr Release kReleases[] = {
        {WM_LBUTTONUP, VK_LBUTTON, {WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, WM_NCLBUTTONDOWN, WM_NCLBUTTONDBLCLK}},
        {WM_RBUTTONUP, VK_RBUTTON, {WM_RBUTTONDOWN, WM_RBUTTONDBLCLK, WM_NCRBUTTONDOWN, WM_NCRBUTTONDBLCLK}},
        {WM_MBUTTONUP, VK_MBUTTON, {WM_MBUTTONDOWN, WM_MBUTTONDBLCLK, WM_NCMBUTTONDOWN, WM_NCMBUTTONDBLCLK}}};
    const MSG* pCurrent = CWnd::GetCurrentMessage();
    std::vector<Release> awaited;
    for (const Release& release : kReleases)
    {
        if (Contains(endMessages, release.message) && pCurrent &&
            std::ranges::find(release.presses, pCurrent->message) != release.presses.end())
            awaited.push_back(release);
    }
    return awaited;
}

/// The key state names the buttons as they are on the mouse, the messages as the user has chosen them: with the buttons
/// swapped, a left-button message comes from the right button.
int PhysicalButton(int nVirtualKey)
{
    if (!::GetSystemMetrics(SM_SWAPBUTTON))
        return nVirtualKey;
    return nVirtualKey == VK_LBUTTON ? VK_RBUTTON : nVirtualKey == VK_RBUTTON ? VK_LBUTTON : nVirtualKey;
}

/// Input that comes faster than the loop starts may have had its release sent to the window that was under the pointer
/// before the capture was taken. The button is up, nothing is waiting in the queue, and nothing that ends the loop will
/// come.
std::optional<MSG> ReleaseElsewhere(HWND hWnd, const std::vector<Release>& awaited)
{
    if (awaited.empty() || std::ranges::any_of(awaited, [](const Release& release) {
            return ::GetAsyncKeyState(PhysicalButton(release.nVirtualKey)) < 0;
        }))
        return std::nullopt;
    MSG msg{.hwnd = hWnd, .message = awaited.front().message, .time = static_cast<DWORD>(::GetMessageTime())};
    ::GetCursorPos(&msg.pt);
    CPoint client = msg.pt;
    ::ScreenToClient(hWnd, &client);
    msg.lParam = MAKELPARAM(client.x, client.y);
    return msg;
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

    const std::vector<Release> awaited = ReleasesAwaited(endMessages);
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
            if (bWaiting)
                continue;
            if (std::optional<MSG> release = ReleaseElsewhere(window.m_hWnd, awaited))
                return release;
            ::MsgWaitForMultipleObjects(0, nullptr, FALSE, kReleasePoll, QS_ALLINPUT);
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
