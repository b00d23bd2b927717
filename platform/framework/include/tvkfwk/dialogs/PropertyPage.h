#pragma once

#include <tvkfwk/dialogs/Dialog.h>
#include <tvkfwk/windows/CreationHook.h>

#include <prsht.h>

#include <optional>

/// A page of a `CPropertySheet`. Its window is made when it is first shown, so a page that the user never opened
/// gets no `OnInitDialog`, `OnOK` or `OnCancel`.
class TVKFWK_API CPropertyPage : public CDialog
{
    DECLARE_DYNAMIC(CPropertyPage)

public:
    CPropertyPage() : CPropertyPage(0) {}
    /// Without a caption string the tab shows the template's caption.
    explicit CPropertyPage(UINT nIDTemplate, UINT nIDCaption = 0);
    void Construct(UINT nIDTemplate, UINT nIDCaption = 0);

    /// May be changed until the page is given to the system.
    PROPSHEETPAGE m_psp{};

    /// Enables or disables the sheet's Apply button on this page's account.
    void SetModified(BOOL bChanged = TRUE);

    /// Fills the controls again through `UpdateData`, except the first time. FALSE refuses to become the active page.
    virtual BOOL OnSetActive();
    /// Takes the controls' contents through `UpdateData`; FALSE keeps the page active.
    virtual BOOL OnKillActive();
    /// OK or Apply: calls `OnOK`. FALSE keeps the sheet open.
    virtual BOOL OnApply();
    /// FALSE refuses Cancel.
    virtual BOOL OnQueryCancel();
    void OnOK() override;
    void OnCancel() override;

    /// The sheet does the keyboard handling for its pages.
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    CString m_strCaption;

private:
    friend class CPropertySheet;

    BOOL OnSheetNotify(UINT nCode, LRESULT* pResult);
    void ReportOutcome(int nButton);
    HPROPSHEETPAGE CreatePageHandle();
    static UINT CALLBACK PageCallback(HWND hWnd, UINT message, PROPSHEETPAGE* pPage);

    /// Set from the request for a window until the end of the first activation.
    std::optional<CreationHook> m_creation;
};
