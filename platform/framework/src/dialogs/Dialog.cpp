#include <tvkfwk/dialogs/Dialog.h>

#include "dialogs/ModalOwner.h"
#include "windows/CurrentMessage.h"

#include <tvkfwk/application/WinThread.h>
#include <tvkfwk/module/Resources.h>
#include <tvkfwk/windows/CreationHook.h>

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, &CDialog::OnOK)
    ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_nIDTemplate(nIDTemplate), m_nIDHelp(nIDTemplate), m_pParentWnd(pParentWnd)
{
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd)
{
    m_nIDTemplate = nIDTemplate;
    if (m_nIDHelp == 0)
        m_nIDHelp = nIDTemplate;
    return CreateFromResource(HandleOf(pParentWnd ? pParentWnd : AfxGetMainWnd()));
}

BOOL CDialog::CreateFromResource(HWND hWndParent)
{
    const LPCSTR name = MAKEINTRESOURCE(m_nIDTemplate);
    const std::span<const BYTE> bytes = FindResourceBytes(name, RT_DIALOG);
    return !bytes.empty() && CreateFromTemplate(reinterpret_cast<const DLGTEMPLATE*>(bytes.data()), hWndParent,
                                                AfxFindResourceHandle(name, RT_DIALOG));
}

BOOL CDialog::CreateFromTemplate(const DLGTEMPLATE* pTemplate, HWND hWndParent, HINSTANCE hResources)
{
    const CreationHook hook(*this);
    return ::CreateDialogIndirect(hResources, pTemplate, hWndParent, DialogProc) != nullptr;
}

INT_PTR CDialog::DoModal()
{
    ModalOwner owner(HandleOf(m_pParentWnd), ModalOwner::Disabled::ByUs);
    const LifeWatch life(*this);
    m_bModal = true;
    const int nResult = CreateFromResource(owner.Handle()) ? owner.Run(*this) : -1;
    if (life.IsAlive())
        m_bModal = false;
    return nResult;
}

void CDialog::EndDialog(int nResult)
{
    if (m_bModal)
        EndModalLoop(nResult);
    else
        ShowWindow(SW_HIDE);
}

INT_PTR CALLBACK CDialog::DialogProc(HWND hWnd, UINT message, WPARAM, LPARAM)
{
    auto* pDialog = message == WM_INITDIALOG ? dynamic_cast<CDialog*>(FromHandlePermanent(hWnd)) : nullptr;
    if (!pDialog)
        return FALSE;
    try
    {
        return pDialog->OnInitDialog();
    }
    catch (...)
    {
        // A dialog that is only half set up must not be used.
        ReportEscapedException();
        pDialog->EndDialog(-1);
        return FALSE;
    }
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    if (UpdateData(TRUE))
        EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

BOOL CDialog::PreTranslateMessage(MSG* pMsg)
{
    return CWnd::PreTranslateMessage(pMsg) || PreTranslateInput(pMsg);
}

BOOL CDialog::OnCmdMsg(MappedMessage& message)
{
    return CWnd::OnCmdMsg(message) || RouteToOwner(*this, message);
}
