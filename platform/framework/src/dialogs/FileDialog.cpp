#include <tvkfwk/dialogs/FileDialog.h>

#include "dialogs/ModalOwner.h"

CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCSTR lpszDefExt, LPCSTR lpszFileName, DWORD dwFlags, LPCSTR lpszFilter,
                         CWnd* pParentWnd)
    : m_bOpen(bOpenFileDialog), m_pParentWnd(pParentWnd), m_defaultExtension(lpszDefExt ? lpszDefExt : ""),
      m_filter(lpszFilter ? lpszFilter : "")
{
    std::ranges::replace(m_filter, '|', '\0');
    m_filter += '\0';
    std::string_view(lpszFileName ? lpszFileName : "").copy(m_path.data(), m_path.size() - 1);

    m_ofn.lStructSize = sizeof m_ofn;
    m_ofn.Flags = dwFlags | OFN_EXPLORER | OFN_ENABLESIZING;
    m_ofn.lpstrFile = m_path.data();
    m_ofn.nMaxFile = static_cast<DWORD>(m_path.size());
    m_ofn.lpstrDefExt = lpszDefExt ? m_defaultExtension.c_str() : nullptr;
    m_ofn.lpstrFilter = lpszFilter ? m_filter.c_str() : nullptr;
}

INT_PTR CFileDialog::DoModal()
{
    const ModalOwner owner(HandleOf(m_pParentWnd), ModalOwner::Disabled::BySystem);
    m_ofn.hwndOwner = owner.Handle();
    return (m_bOpen ? ::GetOpenFileName(&m_ofn) : ::GetSaveFileName(&m_ofn)) ? IDOK : IDCANCEL;
}
