#include <tvkctl/plugins/WndPlugIn.h>

#include <tvkfwk/windows/Wnd.h>

#include <algorithm>

WWndPlugIn::~WWndPlugIn() = default;

BOOL WWndPlugIn::PLGINHandlePreTrapMessage(UINT, WPARAM, LPARAM, LRESULT&)
{
    return FALSE;
}

BOOL WWndPlugIn::PLGINHandlePostTrapMessage(UINT, WPARAM, LPARAM, LRESULT&)
{
    return FALSE;
}

BOOL WWndPlugIn::PLGINCanHandleMessage(UINT nMessage, WPlugInStage stage) const
{
    return std::ranges::any_of(
        PLGINGetMsgMap(), [&](const WPlugInTrap& trap) { return trap.nMessage == nMessage && trap.stage == stage; });
}

HWND WWndPlugIn::GetClientHwnd() const
{
    return m_pClientWnd ? m_pClientWnd->m_hWnd : nullptr;
}
