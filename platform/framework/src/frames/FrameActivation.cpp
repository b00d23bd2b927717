// A frame and the floating frames that it owns with MFS_SYNCACTIVE are one family: active together, enabled together.

#include <tvkfwk/frames/MiniFrameWnd.h>

namespace
{

/// The frame whose activation the window follows, or null.
CFrameWnd* SyncedOwnerOf(HWND hWnd)
{
    const CMiniFrameWnd* pFrame = DYNAMIC_DOWNCAST(CMiniFrameWnd, CWnd::FromHandlePermanent(hWnd));
    if (!pFrame || !(pFrame->GetStyle() & MFS_SYNCACTIVE))
        return nullptr;
    // Only direct ownership counts, and the owner must itself be a CFrameWnd object. Otherwise the
    // downcast gives null and the frame is its own family head.
    return DYNAMIC_DOWNCAST(CFrameWnd, CWnd::FromHandlePermanent(::GetWindow(hWnd, GW_OWNER)));
}

BOOL CALLBACK CollectWindow(HWND hWnd, LPARAM windows)
{
    reinterpret_cast<std::vector<HWND>*>(windows)->push_back(hWnd);
    return TRUE;
}

} // namespace

CFrameWnd& CFrameWnd::GetFamilyHead()
{
    CFrameWnd* const pOwner = SyncedOwnerOf(m_hWnd);
    return pOwner ? *pOwner : *this;
}

std::vector<HWND> CFrameWnd::GetSyncedFrames() const
{
    // Only top-level windows of the current thread are listed, so a frame created on another
    // thread is not found.
    std::vector<HWND> frames;
    ::EnumThreadWindows(::GetCurrentThreadId(), CollectWindow, reinterpret_cast<LPARAM>(&frames));
    std::erase_if(frames, [this](HWND hWnd) { return SyncedOwnerOf(hWnd) != this; });
    return frames;
}

void CFrameWnd::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized)
{
    CFrameWnd& head = GetFamilyHead();
    // On deactivation the window that gains activation decides. If a frame hands over to its own
    // floating frame, SyncedOwnerOf(hActive) is the head, bActive stays true and no caption is
    // redrawn.
    const HWND hActive = nState == WA_INACTIVE ? HandleOf(pWndOther) : m_hWnd;
    const bool bActive = hActive == head.m_hWnd || SyncedOwnerOf(hActive) == &head;
    // The new state is stored before the messages go out, because OnNcActivate reads it while they
    // are handled.
    if (std::exchange(head.m_bFamilyActive, bActive) != bActive)
    {
        head.SendMessage(WM_NCACTIVATE, bActive);
        for (const HWND hFrame : head.GetSyncedFrames())
            ::SendMessage(hFrame, WM_NCACTIVATE, bActive, 0);
    }
    CWnd::OnActivate(nState, pWndOther, bMinimized);
}

BOOL CFrameWnd::OnNcActivate(BOOL bActive)
{
    // The caption is drawn active while the family is, even when the system passes FALSE for this
    // one window. Returning TRUE lets a deactivation proceed.
    DefWindowProc(WM_NCACTIVATE, bActive || GetFamilyHead().m_bFamilyActive, 0);
    return TRUE;
}

void CFrameWnd::OnEnable(BOOL bEnable)
{
    for (const HWND hFrame : GetSyncedFrames())
        ::EnableWindow(hFrame, bEnable);
}
