#include <tvkfwk/dialogs/PrintDialog.h>

#include "dialogs/ModalOwner.h"

#include <tvkfwk/scopes/Handles.h>

#include <cstring>

CPrintDialog::CPrintDialog(BOOL bPrintSetupOnly, DWORD dwFlags, CWnd* pParentWnd) : m_pParentWnd(pParentWnd)
{
    m_pd.lStructSize = sizeof m_pd;
    m_pd.Flags = dwFlags | (bPrintSetupOnly ? PD_PRINTSETUP : PD_RETURNDC);
}

CPrintDialog::~CPrintDialog()
{
    ::GlobalFree(m_pd.hDevMode);
    ::GlobalFree(m_pd.hDevNames);
}

INT_PTR CPrintDialog::DoModal()
{
    const ModalOwner owner(HandleOf(m_pParentWnd), ModalOwner::Disabled::BySystem);
    m_pd.hwndOwner = owner.Handle();
    return ::PrintDlg(&m_pd) ? IDOK : IDCANCEL;
}
