#include "dialogs/ModalOwner.h"

#include <tvkfwk/application/WinApp.h>

namespace
{
/// Smaller IDs are those of controls, which mean something else in every dialog.
constexpr UINT FIRST_COMMAND_ID = 0x8000;

HWND ChooseOwner(HWND hWanted)
{
    if (hWanted)
        return ::GetAncestor(hWanted, GA_ROOT);
    const HWND hMain = ::GetAncestor(HandleOf(AfxGetMainWnd()), GA_ROOT);
    // A floating bar may have been active last, but only a modal window disables the main window.
    return hMain && !::IsWindowEnabled(hMain) ? ::GetLastActivePopup(hMain) : hMain;
}
} // namespace

ModalOwner::ModalOwner(HWND hWanted, Disabled how) : m_hOwner(ChooseOwner(hWanted))
{
    if (const HWND hCapture = ::GetCapture())
        ::SendMessage(hCapture, WM_CANCELMODE, 0, 0);
    if (const HWND hTop = ::GetAncestor(m_hOwner, GA_ROOTOWNER); hTop != m_hOwner)
        Disable(hTop);
    if (how == Disabled::ByUs)
        Disable(m_hOwner);
}

void ModalOwner::Disable(HWND hWnd)
{
    if (hWnd && hWnd != ::GetDesktopWindow() && ::IsWindowEnabled(hWnd))
    {
        ::EnableWindow(hWnd, FALSE);
        m_disabled.push_back(hWnd);
    }
}

void ModalOwner::Enable()
{
    for (const HWND hWnd : std::exchange(m_disabled, {}))
        ::EnableWindow(hWnd, TRUE);
}

int ModalOwner::Run(CWnd& window)
{
    const LifeWatch life(window);
    const HWND hWnd = window.m_hWnd;
    if (window.ContinueModal())
        window.ShowWindow(SW_SHOWNORMAL);
    const int nResult = window.RunModalLoop();

    // The owner must be able to take the activation before the window goes, or another program would get it.
    Enable();
    if (m_hOwner && ::GetActiveWindow() == hWnd)
        ::SetActiveWindow(m_hOwner);
    if (life.IsAlive())
        window.DestroyWindow();
    return nResult;
}

BOOL RouteToOwner(const CWnd& window, MappedMessage& message)
{
    const bool bCommand =
        message.kind == MessageKind::Update || (message.kind == MessageKind::Command && message.code == 0);
    if (!bCommand || message.id < FIRST_COMMAND_ID)
        return FALSE;
    if (CWnd* pOwner = window.GetOwner(); pOwner && pOwner->OnCmdMsg(message))
        return TRUE;
    return AfxGetApp() && AfxGetApp()->OnCmdMsg(message);
}
