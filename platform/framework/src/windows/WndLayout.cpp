// Where a window is, and how it shares its client area among its bars.

#include <tvkfwk/windows/Wnd.h>

namespace
{
constexpr UINT MOVE_ONLY = SWP_NOZORDER | SWP_NOACTIVATE;
constexpr int USUAL_BAR_COUNT = 8;

void MapRect(HWND hFrom, HWND hTo, RECT* pRect)
{
    ::MapWindowPoints(hFrom, hTo, reinterpret_cast<POINT*>(pRect), 2);
}

RECT WorkAreaOf(HWND hWnd)
{
    MONITORINFO monitor{.cbSize = sizeof monitor};
    ::GetMonitorInfo(::MonitorFromWindow(hWnd, MONITOR_DEFAULTTOPRIMARY), &monitor);
    return monitor.rcWork;
}

/// Where a span of `length` starts when centred on another and then pushed inside the limits.
int CentreSpan(int length, int overFrom, int overTo, int limitFrom, int limitTo)
{
    return std::max(limitFrom, std::min((overFrom + overTo - length) / 2, limitTo - length));
}

/// Offers the layout to the bars in z-order; returns the left-over window, if there is one.
HWND OfferLayout(const CWnd& parent, UINT nIDFirst, UINT nIDLast, UINT nIDLeftOver, AFX_SIZEPARENTPARAMS& layout)
{
    HWND hLeftOver = nullptr;
    for (const HWND hChild : parent.GetChildHandles())
    {
        const UINT nID = LOWORD(::GetDlgCtrlID(hChild));
        if (nID == nIDLeftOver)
            hLeftOver = hChild;
        else if (nID >= nIDFirst && nID <= nIDLast && CWnd::FromHandlePermanent(hChild))
            ::SendMessage(hChild, WM_SIZEPARENT, 0, reinterpret_cast<LPARAM>(&layout));
    }
    return nIDLeftOver != 0 ? hLeftOver : nullptr;
}
} // namespace

CRect CWnd::GetWindowRect() const
{
    CRect rect(0, 0, 0, 0);
    GetWindowRect(&rect);
    return rect;
}

CRect CWnd::GetClientRect() const
{
    CRect rect(0, 0, 0, 0);
    GetClientRect(&rect);
    return rect;
}

void CWnd::ClientToScreen(RECT* lpRect) const
{
    MapRect(m_hWnd, HWND_DESKTOP, lpRect);
}

void CWnd::ScreenToClient(RECT* lpRect) const
{
    MapRect(HWND_DESKTOP, m_hWnd, lpRect);
}

void CWnd::MapWindowPoints(CWnd* pwndTo, RECT* lpRect) const
{
    MapRect(m_hWnd, HandleOf(pwndTo), lpRect);
}

void CWnd::MapWindowPoints(CWnd* pwndTo, POINT* lpPoint, UINT nCount) const
{
    ::MapWindowPoints(m_hWnd, HandleOf(pwndTo), lpPoint, nCount);
}

void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint)
{
    ::MoveWindow(m_hWnd, x, y, nWidth, nHeight, bRepaint);
}

void CWnd::MoveWindow(const RECT* lpRect, BOOL bRepaint)
{
    MoveWindow(lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top, bRepaint);
}

BOOL CWnd::SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags)
{
    return ::SetWindowPos(m_hWnd, HandleOf(pWndInsertAfter), x, y, cx, cy, nFlags);
}

BOOL CWnd::GetWindowPlacement(WINDOWPLACEMENT* lpwndpl) const
{
    lpwndpl->length = sizeof *lpwndpl;
    return ::GetWindowPlacement(m_hWnd, lpwndpl);
}

BOOL CWnd::SetWindowPlacement(const WINDOWPLACEMENT* lpwndpl)
{
    WINDOWPLACEMENT placement = *lpwndpl;
    placement.length = sizeof placement;
    return ::SetWindowPlacement(m_hWnd, &placement);
}

void CWnd::CenterWindow(CWnd* pAlternateOwner)
{
    const CWnd* pParent = (GetStyle() & WS_CHILD) ? GetParent() : nullptr;
    const CWnd* pOver = pAlternateOwner ? pAlternateOwner : pParent ? pParent : GetWindow(GW_OWNER);

    CRect limits = pParent ? pParent->GetClientRect() : CRect(WorkAreaOf(pOver ? pOver->m_hWnd : m_hWnd));
    CRect over = limits;
    if (pOver && pOver != pParent && pOver->IsWindowVisible() && !pOver->IsIconic())
    {
        over = pOver->GetWindowRect();
        MapRect(HWND_DESKTOP, HandleOf(pParent), &over);
    }

    const CRect rect = GetWindowRect();
    SetWindowPos(nullptr, CentreSpan(rect.Width(), over.left, over.right, limits.left, limits.right),
                 CentreSpan(rect.Height(), over.top, over.bottom, limits.top, limits.bottom), 0, 0,
                 SWP_NOSIZE | MOVE_ONLY);
}

void CWnd::CalcWindowRect(RECT* lpClientRect, UINT nAdjustType)
{
    const DWORD dwIgnored = nAdjustType == adjustBorder ? WS_EX_CLIENTEDGE : 0;
    ::AdjustWindowRectEx(lpClientRect, GetStyle(), FALSE, GetExStyle() & ~dwIgnored);
}

void CWnd::RepositionBars(UINT nIDFirst, UINT nIDLast, UINT nIDLeftOver, UINT nFlags, RECT* lpRectParam,
                          const RECT* lpRectClient, BOOL bStretch)
{
    const UINT nMode = nFlags & ~reposNoPosLeftOver;
    AFX_SIZEPARENTPARAMS layout{.hDWP = nMode == reposQuery ? nullptr : ::BeginDeferWindowPos(USUAL_BAR_COUNT),
                                .rect = lpRectClient ? *lpRectClient : static_cast<RECT>(GetClientRect()),
                                .bStretch = bStretch};
    const HWND hLeftOver = OfferLayout(*this, nIDFirst, nIDLast, nIDLeftOver, layout);

    if (nMode == reposQuery)
    {
        *lpRectParam = bStretch ? layout.rect : RECT{0, 0, layout.sizeTotal.cx, layout.sizeTotal.cy};
        return;
    }
    if (hLeftOver && !(nFlags & reposNoPosLeftOver))
    {
        CRect rect(layout.rect);
        if (nMode == reposExtra)
            rect.DeflateRect(lpRectParam->left, lpRectParam->top, lpRectParam->right, lpRectParam->bottom);
        FromHandle(hLeftOver)->CalcWindowRect(&rect);
        AfxRepositionWindow(&layout, hLeftOver, &rect);
    }
    if (layout.hDWP)
        ::EndDeferWindowPos(layout.hDWP);
}

void AfxRepositionWindow(AFX_SIZEPARENTPARAMS* lpLayout, HWND hWnd, const RECT* lpRect)
{
    if (lpLayout && !lpLayout->hDWP)
        return;

    RECT present{};
    ::GetWindowRect(hWnd, &present);
    MapRect(HWND_DESKTOP, ::GetParent(hWnd), &present);
    if (::EqualRect(&present, lpRect))
        return;

    const CRect rect(*lpRect);
    if (lpLayout)
        lpLayout->hDWP = ::DeferWindowPos(lpLayout->hDWP, hWnd, nullptr, rect.left, rect.top, rect.Width(),
                                          rect.Height(), MOVE_ONLY);
    else
        ::SetWindowPos(hWnd, nullptr, rect.left, rect.top, rect.Width(), rect.Height(), MOVE_ONLY);
}
