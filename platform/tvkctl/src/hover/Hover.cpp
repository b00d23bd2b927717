/*
 * Works out which window the mouse is over from the messages given to TrackHover, and posts an
 * enter and a leave message when that changes. A move goes through OnMove to ChangeHoveredWindow,
 * which updates the shared g_hHovered, calls the observers and then posts. Afterwards the system
 * is asked to report when the mouse leaves, and that report comes back through TrackHover to clear
 * the hovered window.
 */
#include <tvkctl/hover/Hover.h>

#include "hover/HoverTracker.h"

#include <tvkfwk/windows/Wnd.h>

#include <vector>

namespace
{
constexpr WPARAM AnyMouseButton = MK_LBUTTON | MK_RBUTTON | MK_MBUTTON;

HWND g_hHovered = nullptr;
bool g_bOverNonClient = false;

std::vector<WHoverObserver*>& Observers()
{
    static std::vector<WHoverObserver*> observers;
    return observers;
}

/// False for a window without an object of its own, which would not know the message.
bool PostHoverMessage(HWND hWnd, UINT nMessage, HWND hOther)
{
    return hWnd && CWnd::FromHandlePermanent(hWnd) &&
           PostMessage(hWnd, nMessage, reinterpret_cast<WPARAM>(hWnd), reinterpret_cast<LPARAM>(hOther));
}

/// True when a window was told that it has been entered.
bool ChangeHoveredWindow(HWND hWnd)
{
    // Set before anyone is told, so observers that ask GetHoveredWindow get the new window.
    const HWND hLeft = std::exchange(g_hHovered, hWnd);
    if (hLeft == hWnd)
        return false;
    for (WHoverObserver* pObserver : Observers())
        pObserver->OnHoverChanged(hWnd);
    PostHoverMessage(hLeft, WM_TVK_MOUSELEAVE, hWnd);
    return PostHoverMessage(hWnd, WM_TVK_MOUSEENTER, hLeft);
}

void AskToBeToldOfLeaving(HWND hWnd, bool bNonClient)
{
    g_bOverNonClient = bNonClient;
    TRACKMOUSEEVENT request{sizeof request, TME_LEAVE | (bNonClient ? TME_NONCLIENT : 0U), hWnd};
    TrackMouseEvent(&request);
}

/// A window that holds the capture gets the moves outside it too.
bool IsInClientArea(const MSG& move)
{
    CRect client;
    GetClientRect(move.hwnd, &client);
    return client.PtInRect(CPoint(move.lParam));
}

void OnMove(const MSG& move, bool bNonClient)
{
    if (!bNonClient && !IsInClientArea(move))
    {
        ChangeHoveredWindow(nullptr);
        return;
    }
    // Crossing between client area and frame of one window goes on, to renew the request for the
    // other kind of leaving, but posts nothing.
    if (move.hwnd == g_hHovered && bNonClient == g_bOverNonClient)
        return;
    const bool bEntered = ChangeHoveredWindow(move.hwnd);
    // The move left the queue before the enter message went in, so it is posted again for the
    // window to see it after being entered. On its return it stops at the test above, as window
    // and area are then unchanged.
    if (bEntered && !bNonClient && !(move.wParam & AnyMouseButton))
        PostMessage(move.hwnd, move.message, move.wParam, move.lParam);
    AskToBeToldOfLeaving(move.hwnd, bNonClient);
}
} // namespace

void TrackHover(const MSG& msg)
{
    switch (msg.message)
    {
    case WM_MOUSEMOVE:
    case WM_NCMOUSEMOVE:
        OnMove(msg, msg.message == WM_NCMOUSEMOVE);
        break;
    case WM_MOUSELEAVE:
    case WM_NCMOUSELEAVE:
        // A leave message of the other kind is a late one from the area that the mouse has already
        // exchanged for this one.
        if (msg.hwnd == g_hHovered && (msg.message == WM_NCMOUSELEAVE) == g_bOverNonClient)
            ChangeHoveredWindow(nullptr);
        break;
    }
}

void ForgetHover()
{
    g_hHovered = nullptr;
}

HWND GetHoveredWindow()
{
    return g_hHovered;
}

WHoverObserver::WHoverObserver()
{
    Observers().push_back(this);
}

WHoverObserver::~WHoverObserver()
{
    std::erase(Observers(), this);
}
