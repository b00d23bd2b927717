// A window as the parent of controls: data exchange and command update.

#include <tvkfwk/dialogs/DataExchange.h>
#include <tvkfwk/objects/Exception.h>
#include <tvkfwk/scopes/ScopedValue.h>

namespace
{
bool IsPushButton(const CWnd& control)
{
    const DWORD dwType = control.GetStyle() & BS_TYPEMASK;
    return (control.SendMessage(WM_GETDLGCODE) & DLGC_BUTTON) &&
           (dwType == BS_PUSHBUTTON || dwType == BS_DEFPUSHBUTTON || dwType == BS_OWNERDRAW);
}

void UpdateControl(CWnd& parent, CWnd& control, CCmdTarget* pTarget, BOOL bDisableIfNoHandler)
{
    CCmdUI cmdUI;
    cmdUI.m_nID = static_cast<UINT>(control.GetDlgCtrlID());
    cmdUI.m_pOther = &control;

    MappedMessage update = MappedMessage::Update(cmdUI);
    if (!parent.CCmdTarget::OnCmdMsg(update))
        cmdUI.DoUpdate(pTarget, bDisableIfNoHandler && IsPushButton(control));
}
} // namespace

BOOL CWnd::UpdateData(BOOL bSaveAndValidate)
{
    const ScopedValue exchanging(m_bExchangingData, true);
    CDataExchange exchange(this, bSaveAndValidate);
    try
    {
        DoDataExchange(&exchange);
        return TRUE;
    }
    catch (const CUserException&)
    {
        return FALSE;
    }
}

void CWnd::DoDataExchange(CDataExchange*) {}

void CWnd::UpdateDialogControl(UINT nID, CCmdTarget* pTarget, BOOL bDisableIfNoHandler)
{
    if (CWnd* pControl = GetDlgItem(static_cast<int>(nID)))
        UpdateControl(*this, *pControl, pTarget, bDisableIfNoHandler);
}
