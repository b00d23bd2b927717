#pragma once

#include <tvkfwk/dialogs/DataExchange.h>
#include <tvkfwk/windows/Wnd.h>

/// A dialog, modal or modeless, from a template in the resource chain.
class TVKFWK_API CDialog : public CWnd
{
    DECLARE_DYNAMIC(CDialog)

public:
    CDialog() = default;
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);

    /// Modeless. Without a parent the main window owns the dialog.
    virtual BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);

    /// Shows the dialog with its owner disabled, and returns what was given to `EndDialog`; -1 when it cannot be
    /// created or the thread is told to quit.
    virtual INT_PTR DoModal();
    /// Ends a modal dialog; hides a modeless one.
    void EndDialog(int nResult);

    /// Fills the controls through `UpdateData`. TRUE lets the system choose the focus.
    virtual BOOL OnInitDialog();

    void MapDialogRect(RECT* lpRect) const { ::MapDialogRect(m_hWnd, lpRect); }

    BOOL PreTranslateMessage(MSG* pMsg) override;
    /// Commands (IDs from 0x8000) that the dialog leaves go to its owner, then to the application.
    BOOL OnCmdMsg(MappedMessage& message) override;

protected:
    /// Ends the dialog when `UpdateData` accepts the controls' contents.
    virtual void OnOK();
    virtual void OnCancel();

    UINT m_nIDTemplate = 0;
    UINT m_nIDHelp = 0; ///< the template's ID unless a derived class says otherwise
    CWnd* m_pParentWnd = nullptr;

    /// The dialog procedure of every template; all it does is call `OnInitDialog`.
    static INT_PTR CALLBACK DialogProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    using CWnd::Create;

    BOOL CreateFromResource(HWND hWndParent);
    BOOL CreateFromTemplate(const DLGTEMPLATE* pTemplate, HWND hWndParent, HINSTANCE hResources);

    bool m_bModal = false;
};
