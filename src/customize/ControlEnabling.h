#pragma once

#include <tvkfwk/windows/Wnd.h>

namespace customize
{

/// Enables or disables the control `nID` of `dialog`, if there is one. A button that the user has just pressed may
/// disable itself: the focus then moves to `fallback` rather than stay on a disabled window, where Escape and Tab
/// would do nothing.
inline void EnableControl(CWnd& dialog, int nID, BOOL bEnable, CWnd& fallback)
{
    CWnd* pControl = dialog.GetDlgItem(nID);
    if (!pControl)
        return;
    if (!bEnable && ::GetFocus() == pControl->m_hWnd)
        fallback.SetFocus();
    pControl->EnableWindow(bEnable);
}

} // namespace customize
