#pragma once

// What the pages and dialogs of customisation do to the controls of their templates.

#include <tvkfwk/windows/Wnd.h>

/// A control's rectangle in the client coordinates of its dialog.
inline CRect ControlRect(const CWnd& dialog, const CWnd& control)
{
    CRect rect = control.GetWindowRect();
    dialog.ScreenToClient(&rect);
    return rect;
}

/// The same by its ID; empty for a control that the dialog does not have.
inline CRect ControlRect(const CWnd& dialog, UINT nID)
{
    const CWnd* pControl = dialog.GetDlgItem(static_cast<int>(nID));
    return pControl ? ControlRect(dialog, *pControl) : CRect();
}

/// Hides a control and takes it out of the keyboard's way; nothing for null.
inline void HideAndDisable(CWnd* pControl)
{
    if (!pControl)
        return;
    pControl->ShowWindow(SW_HIDE);
    pControl->EnableWindow(FALSE);
}
