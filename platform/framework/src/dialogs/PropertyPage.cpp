#include <tvkfwk/dialogs/PropertyPage.h>

#include <tvkfwk/dialogs/PropertySheet.h>
#include <tvkfwk/module/Resources.h>

IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)

CPropertyPage::CPropertyPage(UINT nIDTemplate, UINT nIDCaption)
{
    Construct(nIDTemplate, nIDCaption);
}

void CPropertyPage::Construct(UINT nIDTemplate, UINT nIDCaption)
{
    m_nIDTemplate = m_nIDHelp = nIDTemplate;
    m_psp = {.dwSize = sizeof m_psp, .dwFlags = PSP_USECALLBACK};
    m_psp.pszTemplate = MAKEINTRESOURCE(nIDTemplate);
    m_psp.pfnDlgProc = DialogProc;
    m_psp.lParam = reinterpret_cast<LPARAM>(this);
    m_psp.pfnCallback = PageCallback;
    if (nIDCaption != 0)
        m_strCaption.LoadString(nIDCaption);
}

HPROPSHEETPAGE CPropertyPage::CreatePageHandle()
{
    PROPSHEETPAGE page = m_psp;
    if (!(page.dwFlags & PSP_DLGINDIRECT))
    {
        if (!page.hInstance)
            page.hInstance = AfxFindResourceHandle(page.pszTemplate, RT_DIALOG);
        if (!::FindResource(page.hInstance, page.pszTemplate, RT_DIALOG))
            return nullptr;
    }
    if (!m_strCaption.IsEmpty() && !(page.dwFlags & PSP_USETITLE))
    {
        page.dwFlags |= PSP_USETITLE;
        page.pszTitle = m_strCaption;
    }
    return ::CreatePropertySheetPage(&page);
}

UINT CALLBACK CPropertyPage::PageCallback(HWND, UINT message, PROPSHEETPAGE* pPage)
{
    if (message == PSPCB_CREATE)
    {
        auto* pSelf = reinterpret_cast<CPropertyPage*>(pPage->lParam);
        pSelf->m_creation.emplace(*pSelf);
    }
    return TRUE;
}

void CPropertyPage::SetModified(BOOL bChanged)
{
    ::SendMessage(::GetParent(m_hWnd), bChanged ? PSM_CHANGED : PSM_UNCHANGED, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

BOOL CPropertyPage::OnSetActive()
{
    // OnInitDialog has only just filled the controls the first time, and may have gone on to change them.
    if (!m_creation)
        UpdateData(FALSE);
    return TRUE;
}

BOOL CPropertyPage::OnKillActive()
{
    return UpdateData(TRUE);
}

BOOL CPropertyPage::OnApply()
{
    OnOK();
    return TRUE;
}

BOOL CPropertyPage::OnQueryCancel()
{
    return TRUE;
}

// The sheet ends itself, so a page does not end anything as a dialog would.

void CPropertyPage::OnOK() {}

void CPropertyPage::OnCancel() {}

BOOL CPropertyPage::PreTranslateMessage(MSG* pMsg)
{
    return CWnd::PreTranslateMessage(pMsg);
}

BOOL CPropertyPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const UINT nCode = reinterpret_cast<const NMHDR*>(lParam)->code;
    if (nCode == PSN_APPLY || nCode == PSN_RESET)
        ReportOutcome(nCode == PSN_APPLY ? IDOK : IDCANCEL);
    return CDialog::OnNotify(wParam, lParam, pResult) || OnSheetNotify(nCode, pResult);
}

void CPropertyPage::ReportOutcome(int nButton)
{
    if (auto* pSheet = dynamic_cast<CPropertySheet*>(GetParent()))
        pSheet->m_nOutcome = nButton;
}

BOOL CPropertyPage::OnSheetNotify(UINT nCode, LRESULT* pResult)
{
    switch (nCode)
    {
    case PSN_SETACTIVE:
        *pResult = OnSetActive() ? 0 : -1;
        m_creation.reset();
        return TRUE;
    case PSN_KILLACTIVE:
        *pResult = !OnKillActive();
        return TRUE;
    case PSN_APPLY:
        *pResult = OnApply() ? PSNRET_NOERROR : PSNRET_INVALID_NOCHANGEPAGE;
        return TRUE;
    case PSN_QUERYCANCEL:
        *pResult = !OnQueryCancel();
        return TRUE;
    case PSN_RESET:
        OnCancel();
        return TRUE;
    default:
        return FALSE;
    }
}
