#pragma once

#include <tvkfwk/windows/Wnd.h>

/// One run of `CWnd::DoDataExchange`: from the members to the controls, or back.
class TVKFWK_API CDataExchange
{
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate) : m_pDlgWnd(pDlgWnd), m_bSaveAndValidate(bSaveAndValidate) {}

    CWnd* m_pDlgWnd;
    BOOL m_bSaveAndValidate; ///< TRUE from the controls to the members

    /// The control to exchange with next. Throws `std::invalid_argument` when the dialog has none with that ID.
    HWND PrepareCtrl(int nIDC);
    /// Throws `CUserException`, which `UpdateData` catches, and puts the focus on the control prepared last. The caller
    /// has told the user why.
    [[noreturn]] void Fail();

private:
    HWND m_hWndLastControl = nullptr;
};

/// Makes `rControl` the object of the control, the first time.
TVKFWK_API void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);

TVKFWK_API void DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
/// A text that is no number of the type is refused with a message.
TVKFWK_API void DDX_Text(CDataExchange* pDX, int nIDC, int& value);
TVKFWK_API void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value);
