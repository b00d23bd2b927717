#include <tvkfwk/dialogs/PropertySheet.h>

#include "dialogs/ModalOwner.h"

#include <tvkfwk/application/WinThread.h>

namespace
{
/// The start of an extended dialog template, which the system's headers do not declare.
struct ExtendedTemplateHead
{
    static constexpr WORD SIGNATURE = 0xFFFF;

    WORD version;
    WORD signature;
    DWORD helpID;
    DWORD exStyle;
    DWORD style;
};

bool IsPageTurningKey(const MSG& msg)
{
    return msg.message == WM_KEYDOWN && (msg.wParam == VK_TAB || msg.wParam == VK_PRIOR || msg.wParam == VK_NEXT) &&
           ::GetKeyState(VK_CONTROL) < 0;
}
} // namespace

IMPLEMENT_DYNAMIC(CPropertySheet, CWnd)

BEGIN_MESSAGE_MAP(CPropertySheet, CWnd)
    ON_MESSAGE(WM_INITDIALOG, &CPropertySheet::HandleInitDialog)
    ON_WM_CLOSE()
    ON_WM_SYSCOMMAND()
END_MESSAGE_MAP()

CPropertySheet::CPropertySheet(LPCSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : m_strCaption(pszCaption), m_pParentWnd(pParentWnd)
{
    m_psh.dwSize = sizeof m_psh;
    m_psh.nStartPage = iSelectPage;
}

CPropertySheet::CPropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet("", pParentWnd, iSelectPage)
{
    m_strCaption.LoadString(nIDCaption);
}

INT_PTR CPropertySheet::DoModal()
{
    m_bModeless = FALSE;
    m_dwStyle = styleDefault;
    m_dwExStyle = 0;
    ModalOwner owner(HandleOf(m_pParentWnd), ModalOwner::Disabled::ByUs);
    return CreateSheetWindow(owner.Handle()) ? owner.Run(*this) : -1;
}

BOOL CPropertySheet::Create(CWnd* pParentWnd, DWORD dwStyle, DWORD dwExStyle)
{
    m_bModeless = TRUE;
    m_dwStyle = dwStyle;
    m_dwExStyle = dwExStyle;
    if (!CreateSheetWindow(HandleOf(pParentWnd ? pParentWnd : AfxGetMainWnd())))
        return FALSE;
    if (dwStyle == styleDefault)
        ShowWindow(SW_SHOW);
    return TRUE;
}

BOOL CPropertySheet::CreateSheetWindow(HWND hWndParent)
{
    std::vector<HPROPSHEETPAGE> handles;
    for (CPropertyPage* pPage : m_pages)
        handles.push_back(pPage->CreatePageHandle());
    if (handles.empty() || std::ranges::count(handles, nullptr) > 0)
    {
        std::ranges::for_each(handles, [](HPROPSHEETPAGE hPage) { hPage&& ::DestroyPropertySheetPage(hPage); });
        return FALSE;
    }

    // Even a modal sheet is modeless to the system, whose own loop would neither pre-translate nor idle.
    PROPSHEETHEADER header = m_psh;
    header.dwFlags = (header.dwFlags & ~PSH_PROPSHEETPAGE) | PSH_MODELESS | PSH_USECALLBACK;
    header.hwndParent = hWndParent;
    header.pszCaption = header.pszCaption ? header.pszCaption : static_cast<LPCSTR>(m_strCaption);
    header.nPages = static_cast<UINT>(handles.size());
    header.phpage = handles.data();
    header.pfnCallback = SheetCallback;

    const CreationHook hook(*this);
    return ::PropertySheet(&header) > 0;
}

int CALLBACK CPropertySheet::SheetCallback(HWND, UINT message, LPARAM lParam)
{
    if (message == PSCB_PRECREATE)
        static_cast<CPropertySheet*>(CreationHook::GetWaitingWindow())
            ->AdjustTemplate(reinterpret_cast<DLGTEMPLATE*>(lParam));
    return 0;
}

void CPropertySheet::AdjustTemplate(DLGTEMPLATE* pTemplate) const
{
    const auto adjust = [this](DWORD dwStyle, DWORD dwExStyle) {
        if (m_dwStyle == styleDefault)
            return std::pair<DWORD, DWORD>(dwStyle & ~WS_VISIBLE, dwExStyle | m_dwExStyle);
        // The font bits say how the rest of the template is laid out. Tab must find its way into a child sheet.
        return std::pair<DWORD, DWORD>(m_dwStyle | (dwStyle & DS_SHELLFONT),
                                       m_dwExStyle | ((m_dwStyle & WS_CHILD) ? WS_EX_CONTROLPARENT : 0));
    };

    auto* pExtended = reinterpret_cast<ExtendedTemplateHead*>(pTemplate);
    if (pExtended->signature == ExtendedTemplateHead::SIGNATURE)
        std::tie(pExtended->style, pExtended->exStyle) = adjust(pExtended->style, pExtended->exStyle);
    else
        std::tie(pTemplate->style, pTemplate->dwExtendedStyle) = adjust(pTemplate->style, pTemplate->dwExtendedStyle);
}

LRESULT CPropertySheet::HandleInitDialog(WPARAM, LPARAM)
{
    return OnInitDialog();
}

BOOL CPropertySheet::OnInitDialog()
{
    const auto bSetFocus = static_cast<BOOL>(Default());
    if (m_bModeless)
        RemoveButtons();
    return bSetFocus;
}

void CPropertySheet::RemoveButtons()
{
    const CRect window = GetWindowRect();
    CRect client = GetClientRect();
    ClientToScreen(&client);
    const CRect tabs = GetTabControl()->GetWindowRect();
    const int nSurplus = client.bottom - tabs.bottom - (tabs.left - client.left);
    SetWindowPos(nullptr, 0, 0, window.Width(), window.Height() - nSurplus, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);

    for (const int nID : {IDOK, IDCANCEL, ID_APPLY_NOW, IDHELP})
    {
        if (CWnd* pButton = GetDlgItem(nID))
        {
            pButton->ShowWindow(SW_HIDE);
            pButton->EnableWindow(FALSE);
        }
    }
}

BOOL CPropertySheet::ContinueModal()
{
    // After OK or Cancel the system leaves the sheet without a current page.
    if (CWnd::ContinueModal() && !SendMessage(PSM_GETCURRENTPAGEHWND))
        EndModalLoop(m_nOutcome);
    return CWnd::ContinueModal();
}

void CPropertySheet::EndDialog(int nEndID)
{
    if (m_bModeless)
        DestroyWindow();
    else
        EndModalLoop(nEndID);
}

BOOL CPropertySheet::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // Enter and Escape stand for buttons that a modeless sheet does not have.
    const bool bClosing = LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL;
    return CWnd::OnCommand(wParam, lParam) || (bClosing && m_bModeless);
}

void CPropertySheet::OnClose()
{
    if (m_bModeless)
        DestroyWindow();
    else
        PressButton(PSBTN_CANCEL);
}

void CPropertySheet::OnSysCommand(UINT nID, LPARAM)
{
    constexpr UINT SYSTEM_COMMAND_MASK = 0xFFF0;
    if ((nID & SYSTEM_COMMAND_MASK) == SC_CLOSE)
        SendMessage(WM_CLOSE);
    else
        Default();
}

void CPropertySheet::AddPage(CPropertyPage* pPage)
{
    m_pages.push_back(pPage);
    if (!m_hWnd)
        return;
    const HPROPSHEETPAGE hPage = pPage->CreatePageHandle();
    if (!hPage)
    {
        m_pages.pop_back();
        throw std::invalid_argument("The page has no dialog template.");
    }
    SendMessage(PSM_ADDPAGE, 0, reinterpret_cast<LPARAM>(hPage));
}

void CPropertySheet::RemovePage(CPropertyPage* pPage)
{
    RemovePage(GetPageIndex(pPage));
}

void CPropertySheet::RemovePage(int nPage)
{
    CPropertyPage* pPage = GetPage(nPage);
    if (!pPage)
        return;
    const LifeWatch page(*pPage);
    if (m_hWnd)
        SendMessage(PSM_REMOVEPAGE, nPage);
    std::erase(m_pages, pPage);
    if (page.IsAlive())
        pPage->DestroyWindow();
}

CPropertyPage* CPropertySheet::GetPage(int nPage) const
{
    return nPage >= 0 && nPage < GetPageCount() ? m_pages[nPage] : nullptr;
}

int CPropertySheet::GetPageIndex(const CPropertyPage* pPage) const
{
    const auto found = std::ranges::find(m_pages, pPage);
    return found != m_pages.end() ? static_cast<int>(found - m_pages.begin()) : -1;
}

int CPropertySheet::GetActiveIndex() const
{
    if (!m_hWnd)
        return static_cast<int>(m_psh.nStartPage);
    return static_cast<int>(::SendDlgItemMessage(m_hWnd, AFX_IDC_TAB_CONTROL, TCM_GETCURSEL, 0, 0));
}

BOOL CPropertySheet::SetActivePage(int nPage)
{
    if (!GetPage(nPage))
        return FALSE;
    if (m_hWnd)
        return SendMessage(PSM_SETCURSEL, nPage) != 0;
    m_psh.nStartPage = static_cast<UINT>(nPage);
    return TRUE;
}

void CPropertySheet::SetTitle(LPCSTR lpszText)
{
    m_strCaption = lpszText;
    if (m_hWnd)
        SendMessage(PSM_SETTITLE, 0, reinterpret_cast<LPARAM>(lpszText));
}

BOOL CPropertySheet::PreTranslateMessage(MSG* pMsg)
{
    if (CWnd::PreTranslateMessage(pMsg))
        return TRUE;
    if (IsPageTurningKey(*pMsg) && SendMessage(PSM_ISDIALOGMESSAGE, 0, reinterpret_cast<LPARAM>(pMsg)))
        return TRUE;
    return PreTranslateInput(pMsg);
}

BOOL CPropertySheet::OnCmdMsg(MappedMessage& message)
{
    return CWnd::OnCmdMsg(message) || RouteToOwner(*this, message);
}
