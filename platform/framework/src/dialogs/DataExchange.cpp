#include <tvkfwk/dialogs/DataExchange.h>

#include <tvkfwk/application/WinApp.h>
#include <tvkfwk/objects/Exception.h>

#include <charconv>
#include <stdexcept>

namespace
{
[[noreturn]] void Refuse(CDataExchange* pDX, const std::string& reason)
{
    AfxMessageBox(reason.c_str());
    pDX->Fail();
}

template <class Number>
std::optional<Number> ParseNumber(CString text)
{
    text.TrimLeft();
    text.TrimRight();
    const std::string_view digits(static_cast<LPCSTR>(text));
    Number value{};
    const auto [pEnd, error] = std::from_chars(digits.begin(), digits.end(), value);
    return error == std::errc{} && pEnd == digits.end() ? std::optional(value) : std::nullopt;
}

template <class Number>
void ExchangeNumber(CDataExchange* pDX, int nIDC, Number& value, const char* pszRefusal)
{
    CString text(std::to_string(value).c_str());
    DDX_Text(pDX, nIDC, text);
    const std::optional<Number> parsed = ParseNumber<Number>(text);
    if (!parsed)
        Refuse(pDX, pszRefusal);
    value = *parsed;
}
} // namespace

HWND CDataExchange::PrepareCtrl(int nIDC)
{
    m_hWndLastControl = ::GetDlgItem(m_pDlgWnd->m_hWnd, nIDC);
    if (!m_hWndLastControl)
        throw std::invalid_argument("The dialog has no control " + std::to_string(nIDC) + ".");
    return m_hWndLastControl;
}

void CDataExchange::Fail()
{
    if (m_hWndLastControl)
    {
        ::SetFocus(m_hWndLastControl);
        if (::SendMessage(m_hWndLastControl, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)
            ::SendMessage(m_hWndLastControl, EM_SETSEL, 0, -1);
    }
    throw CUserException();
}

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl)
{
    if (!rControl.m_hWnd)
        rControl.SubclassWindow(pDX->PrepareCtrl(nIDC));
}

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value)
{
    CWnd* pControl = CWnd::FromHandle(pDX->PrepareCtrl(nIDC));
    if (pDX->m_bSaveAndValidate)
        value = pControl->GetWindowText();
    else if (pControl->GetWindowText() != value)
        pControl->SetWindowText(value);
}

void DDX_Text(CDataExchange* pDX, int nIDC, int& value)
{
    ExchangeNumber(pDX, nIDC, value, "Enter a whole number.");
}

void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value)
{
    ExchangeNumber(pDX, nIDC, value, "Enter a whole number that is not negative.");
}
