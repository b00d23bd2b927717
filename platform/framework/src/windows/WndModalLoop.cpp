#include <tvkfwk/windows/Wnd.h>

#include "application/MessageLoop.h"
#include "windows/CurrentMessage.h"

namespace
{
bool IdleWhileModal(CWinThread& thread, HWND hModal, LONG lCount)
{
    if (const HWND hOwner = ::GetParent(hModal); hOwner && lCount == 0)
        ::SendMessage(hOwner, WM_ENTERIDLE, MSGF_DIALOGBOX, reinterpret_cast<LPARAM>(hModal));
    const bool bWindowWantsMore = ::SendMessage(hModal, WM_KICKIDLE, MSGF_DIALOGBOX, lCount) != 0;
    return thread.OnIdle(lCount) || bWindowWantsMore;
}
} // namespace

int CWnd::RunModalLoop()
{
    // The caller may hold temporary wrappers, just as a handler may.
    const CurrentMessage likeAHandler(m_hWnd, WM_NULL, 0, 0);
    CWinThread anyThread;
    CWinThread& thread = AfxGetThread() ? *AfxGetThread() : anyThread;
    const LifeWatch life(*this);

    const bool bEnded = RunMessageLoop(
        thread, [&] { return life.IsAlive() && m_hWnd && ContinueModal(); },
        [&](LONG lCount) { return IdleWhileModal(thread, m_hWnd, lCount); });
    if (!bEnded)
        AfxPostQuitMessage(static_cast<int>(thread.GetLastPumpedMessage().wParam));
    if (!life.IsAlive())
        return -1;
    m_bContinueModal = true;
    return std::exchange(m_nModalResult, -1);
}

BOOL CWnd::ContinueModal()
{
    return m_bContinueModal;
}

void CWnd::EndModalLoop(int nResult)
{
    m_nModalResult = nResult;
    m_bContinueModal = false;
}
