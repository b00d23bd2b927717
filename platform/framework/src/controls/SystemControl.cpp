#include <tvkfwk/controls/SystemControl.h>

#include <tvkfwk/scopes/ScopedValue.h>

namespace
{
void RegisterCommonControls()
{
    static constexpr INITCOMMONCONTROLSEX classes{sizeof classes, ICC_WIN95_CLASSES};
    [[maybe_unused]] static const BOOL bRegistered = ::InitCommonControlsEx(&classes);
}
} // namespace

BOOL SystemControl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return Create(nullptr, dwStyle, rect, pParentWnd, nID);
}

BOOL SystemControl::Create(const char* lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    RegisterCommonControls();
    return CWnd::Create(m_lpszClassName, lpszText, dwStyle, rect, pParentWnd, nID);
}

BOOL SystemControl::CreateEx(DWORD dwExStyle, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    RegisterCommonControls();
    return CWnd::CreateEx(dwExStyle, m_lpszClassName, nullptr, dwStyle | WS_CHILD, rect, pParentWnd, nID);
}

void SystemControl::DrawItem(DRAWITEMSTRUCT*)
{
    m_bLeftToParent = true;
}

void SystemControl::MeasureItem(MEASUREITEMSTRUCT*)
{
    m_bLeftToParent = true;
}

BOOL SystemControl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_DRAWITEM || message == WM_MEASUREITEM)
    {
        const ScopedValue leftToParent(m_bLeftToParent, false);
        if (message == WM_DRAWITEM)
            DrawItem(reinterpret_cast<DRAWITEMSTRUCT*>(lParam));
        else
            MeasureItem(reinterpret_cast<MEASUREITEMSTRUCT*>(lParam));

        if (!m_bLeftToParent)
        {
            if (pResult)
                *pResult = TRUE;
            return TRUE;
        }
    }
    return CWnd::OnChildNotify(message, wParam, lParam, pResult);
}
