#pragma once

#include <tvkfwk/windows/Wnd.h>

#include <commdlg.h>

#include <array>
#include <string>

/// The system's Open or Save As dialog.
class TVKFWK_API CFileDialog
{
public:
    /// `lpszFilter` has the form "Text (*.txt)|*.txt|All files|*.*||".
    explicit CFileDialog(BOOL bOpenFileDialog, LPCSTR lpszDefExt = nullptr, LPCSTR lpszFileName = nullptr,
                         DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCSTR lpszFilter = nullptr,
                         CWnd* pParentWnd = nullptr);
    virtual ~CFileDialog() = default;
    CFileDialog(const CFileDialog&) = delete;
    CFileDialog& operator=(const CFileDialog&) = delete;

    OPENFILENAME m_ofn{};

    /// IDOK or IDCANCEL.
    virtual INT_PTR DoModal();
    CString GetPathName() const { return m_path.data(); }

private:
    bool m_bOpen;
    CWnd* m_pParentWnd;
    std::string m_defaultExtension;
    std::string m_filter;
    std::array<char, MAX_PATH> m_path{};
};
