/*
 * Lets the mouse switch from an open drop-down to a neighbouring one by resting on it.
 * SetHoverCapture makes a WHoverTimer the holder and starts a thread timer, whose ticks look for a
 * neighbour under the mouse. Once one is found twice running, the holder is asked to close, and
 * the first tick after it has released the capture opens the neighbour. WHoverTimer objects enter
 * and leave the shared HoverCapture in their constructor and destructor, and the plug-in ties one
 * to the life of its window.
 */
#include <tvkctl/hover/HoverTimer.h>

#include <tvkfwk/windows/Wnd.h>

#include <algorithm>
#include <vector>

/// Who holds the hover capture, and the timer that watches the mouse meanwhile. A timer is needed because the open
/// drop-down's own loop keeps the mouse messages to itself.
class HoverCapture
{
public:
    static HoverCapture& Instance()
    {
        static HoverCapture capture;
        return capture;
    }

    void Add(WHoverTimer& timer) { m_all.push_back(&timer); }

    void Remove(WHoverTimer& timer)
    {
        std::erase(m_all, &timer);
        // None of the three may outlive the object, as the next tick would call through it.
        for (WHoverTimer** ppTimer : {&m_pHolder, &m_pRestedOn, &m_pNext})
        {
            if (*ppTimer == &timer)
                *ppTimer = nullptr;
        }
        StopWhenIdle();
    }

    bool Take(WHoverTimer& timer, UINT nKinds)
    {
        m_pHolder = &timer;
        m_nKinds = nKinds;
        m_pRestedOn = nullptr;
        m_pNext = nullptr;
        GetCursorPos(&m_openedAt);
        // A timer that is still running is kept, so there is at most one.
        if (!m_nTimerId)
            m_nTimerId = SetTimer(nullptr, 0, DwellMilliseconds, OnTimer);
        return m_nTimerId != 0;
    }

    void Release()
    {
        m_pHolder = nullptr;
        // The timer runs on if a neighbour is waiting in m_pNext, since the next tick has to open
        // it.
        StopWhenIdle();
    }

    const WHoverTimer* Holder() const { return m_pHolder; }

private:
    static constexpr UINT DwellMilliseconds = 80;

    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD)
    {
        HoverCapture& capture = Instance();
        if (capture.m_pHolder)
            capture.WatchMouse();
        else
            capture.OpenNext();
    }

    void WatchMouse()
    {
        WHoverTimer* pBefore = std::exchange(m_pRestedOn, NeighbourUnderMouse());
        // The first tick over a neighbour just remembers it; the second finds the same one and
        // asks the holder to close. If the holder stays open, it is asked again at each tick while
        // the mouse rests there.
        m_pNext = m_pRestedOn == pBefore ? m_pRestedOn : nullptr;
        if (m_pNext)
            m_pHolder->OnHoverClose();
    }

    void OpenNext()
    {
        // Emptied first, so that StopWhenIdle can end the timer and OnHoverOpen is free to take
        // the capture and start a new one.
        WHoverTimer* pNext = std::exchange(m_pNext, nullptr);
        StopWhenIdle();
        if (pNext)
            pNext->OnHoverOpen();
    }

    WHoverTimer* NeighbourUnderMouse() const
    {
        CPoint point;
        GetCursorPos(&point);
        // A mouse that merely lies on a neighbour must not take over from a drop-down opened with the keyboard.
        if (point == m_openedAt)
            return nullptr;
        const auto found = std::ranges::find_if(m_all, [&](const WHoverTimer* pTimer) {
            // The holder's nKinds is a mask: with 3 it accepts neighbours of kind 1 or 2, but not
            // 4.
            return pTimer != m_pHolder && (pTimer->m_nKind & m_nKinds) && pTimer->HoverHitTest(point);
        });
        return found == m_all.end() ? nullptr : *found;
    }

    void StopWhenIdle()
    {
        if (m_nTimerId && !m_pHolder && !m_pNext)
            KillTimer(nullptr, std::exchange(m_nTimerId, 0));
    }

    std::vector<WHoverTimer*> m_all;
    WHoverTimer* m_pHolder = nullptr;
    WHoverTimer* m_pRestedOn = nullptr;
    WHoverTimer* m_pNext = nullptr;
    UINT m_nKinds = 0;
    CPoint m_openedAt;
    UINT_PTR m_nTimerId = 0;
};

WHoverTimer::WHoverTimer(UINT nKind) : m_nKind(nKind)
{
    HoverCapture::Instance().Add(*this);
}

WHoverTimer::~WHoverTimer()
{
    HoverCapture::Instance().Remove(*this);
}

BOOL WHoverTimer::SetHoverCapture(CWnd* pWnd, UINT nKinds)
{
    // Without a window the one set earlier stays in use.
    if (pWnd)
        m_hHoverWnd = pWnd->m_hWnd;
    return HoverCapture::Instance().Take(*this, nKinds);
}

void WHoverTimer::ReleaseHoverCapture()
{
    // A late release by a former holder must not end the capture of the one that followed it.
    if (HasHoverCapture())
        HoverCapture::Instance().Release();
}

BOOL WHoverTimer::HasHoverCapture() const
{
    return HoverCapture::Instance().Holder() == this;
}

BOOL WHoverTimer::HoverHitTest(CPoint point) const
{
    if (!m_hHoverWnd || !IsWindowEnabled(m_hHoverWnd))
        return FALSE;
    const HWND hUnder = WindowFromPoint(point);
    return hUnder == m_hHoverWnd || IsChild(m_hHoverWnd, hUnder);
}

WHoverTimerPlugin::WHoverTimerPlugin(WHoverTimer& timer) : m_timer(timer) {}

std::span<const WPlugInTrap> WHoverTimerPlugin::PLGINGetMsgMap() const
{
    static constexpr WPlugInTrap traps[] = {{WM_DESTROY, WPlugInStage::Before}};
    return traps;
}

void WHoverTimerPlugin::PrePlug()
{
    m_timer.SetHoverWindow(GetClientHwnd());
}

BOOL WHoverTimerPlugin::PLGINHandlePreTrapMessage(UINT, WPARAM, LPARAM, LRESULT&)
{
    m_timer.ReleaseHoverCapture();
    // The handle is about to die; with none, HoverHitTest finds nothing.
    m_timer.SetHoverWindow(nullptr);
    return FALSE;
}
