#pragma once

#include <tvkfwk/controls/SystemControl.h>

class TVKFWK_API CEdit : public SystemControl
{
    DECLARE_DYNAMIC(CEdit)

    CEdit() : SystemControl(WC_EDIT) {}

    BOOL GetModify() const { return Send(EM_GETMODIFY); }
    void SetModify(BOOL bModified = TRUE) { Send(EM_SETMODIFY, bModified); }
    BOOL SetReadOnly(BOOL bReadOnly = TRUE) { return Send(EM_SETREADONLY, bReadOnly); }
    void LimitText(int nChars = 0) { Send(EM_LIMITTEXT, nChars); }

    void GetSel(int& nStart, int& nEnd) const { Send(EM_GETSEL, &nStart, &nEnd); }

    /// 0 and -1 select everything. The caret is brought into view unless `bNoScroll`.
    void SetSel(int nStart, int nEnd, BOOL bNoScroll = FALSE);

    BOOL CanUndo() const { return Send(EM_CANUNDO); }
    BOOL Undo() { return Send(EM_UNDO); }
    void Clear() { Send(WM_CLEAR); }
    void Copy() { Send(WM_COPY); }
    void Cut() { Send(WM_CUT); }
    void Paste() { Send(WM_PASTE); }
};
