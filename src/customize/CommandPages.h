#pragma once

// What the pages with a command tree (toolbar, menu and shortcut-key pages) have in common.

#include <tvkfwk/windows/Wnd.h>
#include <tvkui/core/CustomizeMgr.h>
#include <tvkui/core/UiData.h>

namespace customize
{

/// The host gives each of these pages two templates, the second for when it keeps its settings in a workspace.
inline UINT PageTemplate(UINT nTemplate, UINT nWorkspaceTemplate)
{
    const WTvkUiData* pData = GetTvkUiData();
    return pData && pData->GetWSManager() ? nWorkspaceTemplate : nTemplate;
}

/// A new page starts without a command that an earlier page left selected.
inline void ForgetLinkedCommand()
{
    if (WCustomizeMgr* pCustomizeMgr = TVKUIGetCustomizeMgr())
        pCustomizeMgr->ResetLinkedCommand();
}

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
