#pragma once

#include <tvkfwk/windows/Wnd.h>

#include <commdlg.h>

#include <optional>

/// The system's Print or Print Setup dialog.
class TVKFWK_API CPrintDialog
{
public:
    explicit CPrintDialog(BOOL bPrintSetupOnly,
                          DWORD dwFlags = PD_USEDEVMODECOPIES | PD_NOPAGENUMS | PD_HIDEPRINTTOFILE | PD_NOSELECTION,
                          CWnd* pParentWnd = nullptr);
    virtual ~CPrintDialog();
    CPrintDialog(const CPrintDialog&) = delete;
    CPrintDialog& operator=(const CPrintDialog&) = delete;

    /// Its device mode and device names are freed with the object.
    PRINTDLG m_pd{};

    /// IDOK or IDCANCEL.
    virtual INT_PTR DoModal();

private:
    CWnd* m_pParentWnd;
};
