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

/// For a state that one message reads and another sets.
void ExchangeState(CDataExchange* pDX, int nIDC, int& value, UINT getMessage, UINT setMessage)
{
    const HWND hControl = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = static_cast<int>(::SendMessage(hControl, getMessage, 0, 0));
    else
        ::SendMessage(hControl, setMessage, value, 0);
}

std::vector<HWND> RadioGroup(HWND hFirst)
{
    std::vector<HWND> buttons;
    HWND hControl = hFirst;
    do
    {
        if (::SendMessage(hControl, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON)
            buttons.push_back(hControl);
        hControl = ::GetWindow(hControl, GW_HWNDNEXT);
    } while (hControl && !(::GetWindowLong(hControl, GWL_STYLE) & WS_GROUP));
    return buttons;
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

void DDX_Check(CDataExchange* pDX, int nIDC, int& value)
{
    ExchangeState(pDX, nIDC, value, BM_GETCHECK, BM_SETCHECK);
}

void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index)
{
    ExchangeState(pDX, nIDC, index, CB_GETCURSEL, CB_SETCURSEL);
}

void DDX_Radio(CDataExchange* pDX, int nIDC, int& value)
{
    const std::vector<HWND> buttons = RadioGroup(pDX->PrepareCtrl(nIDC));
    if (pDX->m_bSaveAndValidate)
        value = -1;
    for (int i = 0; i < std::ssize(buttons); ++i)
    {
        if (!pDX->m_bSaveAndValidate)
            ::SendMessage(buttons[i], BM_SETCHECK, i == value, 0);
        else if (::SendMessage(buttons[i], BM_GETCHECK, 0, 0) == BST_CHECKED)
            value = i;
    }
}

void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal)
{
    if (pDX->m_bSaveAndValidate && (value < minVal || value > maxVal))
        Refuse(pDX, "Enter a number from " + std::to_string(minVal) + " to " + std::to_string(maxVal) + ".");
}

void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars)
{
    if (pDX->m_bSaveAndValidate && value.GetLength() > nChars)
        Refuse(pDX, "Enter no more than " + std::to_string(nChars) + " characters.");
}
