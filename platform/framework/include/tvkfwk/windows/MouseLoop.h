#pragma once

#include <tvkfwk/windows/Wnd.h>

#include <functional>
#include <optional>
#include <vector>

/// The modal loop of a drag, a resize or a sweep. The caller says what ends it and what cancels it:
///
///     const DesktopLock desktop;
///     if (MouseLoop{.onMove = [&](const MSG& msg) { Move(desktop.DC(), msg.pt); }}.Run(*this))
///         EndDrag();
///     else
///         CancelDrag();
struct TVKFWK_API MouseLoop
{
    /// Gets each `WM_MOUSEMOVE`; `MSG::pt` is the point on the screen.
    std::function<void(const MSG&)> onMove;
    /// Gets the virtual key of each `WM_KEYDOWN` (true) and `WM_KEYUP` (false).
    std::function<void(UINT nKey, bool bDown)> onKey;
    std::vector<UINT> endMessages{WM_LBUTTONUP};
    std::vector<UINT> cancelMessages{WM_RBUTTONDOWN};
    bool bEscapeCancels = true;
    /// Whether keys go on to the window with the focus. Every message not named here always does.
    bool bDispatchKeys = false;

    /// Captures the mouse for `window` and returns the message that ended the loop, or nothing when it was cancelled.
    /// Losing the capture or the window cancels too, and so does `WM_QUIT`, which is posted again. The capture is
    /// released on every way out. Does nothing, as if cancelled, while any window holds the capture. Started from the
    /// press of a button whose release ends it, the loop also ends when that button is up and nothing is waiting: the
    /// release went to another window before the capture was taken. It then returns a release made up at the pointer.
    std::optional<MSG> Run(CWnd& window) const;
};

/// Lets windows finish painting before an outline is drawn over them. False when the thread has been told to quit;
/// `WM_QUIT` stays in the queue.
TVKFWK_API bool DispatchPendingPaints();

/// Keeps all windows from drawing while it exists, and gives a device context for outlines on the whole screen.
class TVKFWK_API DesktopLock
{
public:
    DesktopLock();
    ~DesktopLock();
    DesktopLock(const DesktopLock&) = delete;
    DesktopLock& operator=(const DesktopLock&) = delete;

    CDC& DC() const { return m_dc; }

private:
    bool m_bLocked;
    mutable CDC m_dc;
};
