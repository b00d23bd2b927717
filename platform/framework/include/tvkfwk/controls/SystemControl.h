#pragma once

#include <tvkfwk/windows/Wnd.h>

/// What the wrappers of the system's controls have in common. Their operations are the control's messages, and
/// answer as those do.
class TVKFWK_API SystemControl : public CWnd
{
public:
    /// Creates the control as a child of `pParentWnd`.
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    BOOL Create(const char* lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID = noID);
    BOOL CreateEx(DWORD dwExStyle, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    using CWnd::Create;
    using CWnd::CreateEx;

    /// An owner-drawn control overrides these. Without that, the message goes on to the parent.
    virtual void DrawItem(DRAWITEMSTRUCT* pDraw);
    virtual void MeasureItem(MEASUREITEMSTRUCT* pMeasure);

protected:
    static constexpr UINT noID = 0xFFFF;

    explicit SystemControl(const char* lpszClassName) : m_lpszClassName(lpszClassName) {}

    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    /// Sends a message whose parameters and result are numbers or pointers.
    template <class Result = int, class W = int, class L = int>
    Result Send(UINT message, W wParam = 0, L lParam = 0) const
    {
        return Convert<Result>(::SendMessage(m_hWnd, message, Convert<WPARAM>(wParam), Convert<LPARAM>(lParam)));
    }

private:
    template <class To, class From>
    static To Convert(From value)
    {
        if constexpr (std::is_pointer_v<To> || std::is_pointer_v<From>)
            return reinterpret_cast<To>(value);
        else
            return static_cast<To>(value);
    }

    const char* m_lpszClassName;
    bool m_bLeftToParent = false;
};
