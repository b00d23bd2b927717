#pragma once

#include <tvkfwk/controls/SystemControl.h>

/// A tool is a rectangle of a window, named by that window and an ID, or with the ID 0 the window as a whole.
class TVKFWK_API CToolTipCtrl : public SystemControl
{
    DECLARE_DYNAMIC(CToolTipCtrl)

    CToolTipCtrl() : SystemControl(TOOLTIPS_CLASS) {}

    /// Creates the tip as a popup that `pOwner` owns.
    BOOL Create(CWnd* pOwner, DWORD dwStyle = 0);

    BOOL AddTool(CWnd* pWnd, const char* lpszText = LPSTR_TEXTCALLBACK, const RECT* pRect = nullptr, UINT_PTR nID = 0);
    void DelTool(CWnd* pWnd, UINT_PTR nID = 0);

    void Activate(BOOL bActivate) { Send(TTM_ACTIVATE, bActivate); }
    void RelayEvent(const MSG* pMsg) { Send(TTM_RELAYEVENT, 0, pMsg); }
    int SetMaxTipWidth(int nWidth) { return Send(TTM_SETMAXTIPWIDTH, 0, nWidth); }
};
